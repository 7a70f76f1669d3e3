// Frame cost of a menu screen: 300 widgets from two atlases (80 labels, one changing every frame, 20
// buttons) in three panels, one a clipped scroll view, drawn by a UI camera through its UI draw list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

namespace {

// Both sprites lie inside the 256 by 256 texture: "fill" has 8-pixel borders for slicing, "icon"
// has none. Each call makes its own texture, so two atlases with the same layout still differ in
// texture.
std::shared_ptr<const engine::ui::Atlas> MakeAtlas(const char* name) {
    auto texture = std::make_shared<engine::Texture2D>(256, 256);
    std::string json = std::string(R"({"atlas": ")") + name + R"(", "width": 256, "height": 256, "sprites": [
        {"name": "fill", "x": 0, "y": 0, "w": 64, "h": 64, "border": [8, 8, 8, 8]},
        {"name": "icon", "x": 64, "y": 0, "w": 32, "h": 32, "border": [0, 0, 0, 0]}]})";
    return engine::ui::Atlas::Parse(json, texture, name);
}

enum class Measure {
    Frame,           // the whole frame, drawn by the null back-end
    LayoutAndBatch,  // just the UI's layout and batch building
    GlFrame,         // the whole frame drawn by OpenGL into a window (needs DISPLAY)
};

// Builds the same screen for every measure, so the results can be compared; only the back-end, the
// work done per step and the warm-up length differ. The benchmark's argument is nonzero when the
// first label is to change each frame.
void RunMenuScreen(benchmark::State& state, Measure measure) {
    const bool changing = state.range(0) != 0;
    using namespace engine;
    using namespace engine::ui;
    // Declared before the world so that it is destroyed after it: the world's render system may
    // hold a back-end made from this window.
    std::unique_ptr<Window> window;
    if (measure == Measure::GlFrame) {
        window = std::getenv("DISPLAY") ? CreateGlWindow({"ui bench", 540, 960, false, false}) : nullptr;
        if (!window) {
            // A machine without a display gets a skipped benchmark with a message. The return
            // comes before the timing loop, so nothing is measured.
            state.SkipWithError("no GL window: DISPLAY unset or without OpenGL 3.3");
            return;
        }
    }
    World world;
    if (window) world.GetSystem<RenderSystem>().SetBackend(CreateGlBackend(*window));
    auto menu = MakeAtlas("Menu");
    auto icons = MakeAtlas("Icons");
    GameObject* root = world.CreateGameObject("UI Root");
    root->AddComponent<UiRoot>();
    GameObject* cameraObject = world.CreateGameObject("Camera", root->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -100});
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<UiCamera>();

    Panel* panels[3];
    for (int p = 0; p < 3; ++p) {
        GameObject* go = world.CreateGameObject("Panel" + std::to_string(p), root->transform());
        panels[p] = go->AddComponent<Panel>();
        panels[p]->depth = p;
    }
    // The third panel is the scroll view; its clip region differs from the other two panels, which
    // keep their default clipping.
    panels[2]->clipping = Clipping::Hard;
    panels[2]->clipRegion = {0, 0, 400, 400};
    panels[2]->gameObject()->AddComponent<ScrollView>();

    std::vector<Label*> labels;
    int made = 0;
    // Lays widgets out six to a row, 80 apart across and 40 apart down. Slot 0 is at (-200, 400),
    // slot 5 at (200, 400) and slot 6 starts the next row at (-200, 360).
    auto place = [&](GameObject* parent, int i) {
        GameObject* go = world.CreateGameObject("W" + std::to_string(made++), parent->transform());
        go->transform()->SetLocalPosition(
            {static_cast<float>((i % 6) * 80 - 200), static_cast<float>(400 - (i / 6) * 40), 0});
        return go;
    };
    // Widgets are dealt to the panels in turn, 100 each, and i / 3 is the slot within the panel.
    // Widget 7 goes to panel 1, slot 2, at (-40, 400). Labels, buttons and sprites are thus spread
    // over all three panels.
    for (int i = 0; i < 300; ++i) {
        GameObject* parent = panels[i % 3]->gameObject();
        GameObject* go = place(parent, i / 3);
        if (i < 80) {
            Label* l = go->AddComponent<Label>();
            l->text = "Label " + std::to_string(i);
            l->fontSize = 20;
            l->width = 76;
            l->height = 30;
            l->depth = 2;
            labels.push_back(l);
        } else {
            Sprite* s = go->AddComponent<Sprite>();
            // Odd widgets take the sliced "fill" from the menu atlas at depth 1, even ones the
            // simple "icon" from the other atlas at depth 0, so both atlases and both sprite types
            // occur in each panel.
            s->SetAtlas(i % 2 ? menu : icons);
            s->spriteName = i % 2 ? "fill" : "icon";
            s->type = i % 2 ? SpriteType::Sliced : SpriteType::Simple;
            s->width = 76;
            s->height = 36;
            s->depth = i % 2;
            // Widgets 80 to 99 are the buttons; the 200 after them are plain sprites.
            if (i < 100) {
                go->AddComponent<BoxCollider>();
                go->AddComponent<Button>();
            }
        }
    }
    auto& render = world.GetSystem<RenderSystem>();
    auto& ui = UiSystem::Of(world);
    // Kept outside the step so its buffer is reused from frame to frame and building the text adds
    // no allocation of its own to the count.
    std::string text;
    int frame = 0;
    auto step = [&] {
        text = "Score ";
        text += std::to_string(frame++ % 1000);
        // The text is built in both variants and only assigned when changing, so the two differ by
        // the label's update and not by the string work.
        if (changing) labels[0]->text = text;
        if (measure != Measure::LayoutAndBatch) {
            world.Step(1.0f / 60.0f);
            return;
        }
        // Calls the UI system directly, leaving the rest of the world step, drawing included, out
        // of the time.
        ui.OnLateFrame(world);
    };
    // A whole cycle of the changing label first, so every glyph and buffer it needs has been met once
    // (a second of frames is enough to time drawing).
    const int warmUp = measure == Measure::GlFrame ? 60 : 1000;
    for (int i = 0; i < warmUp; ++i) step();
    // Taken after the warm-up, so first-time allocations stay out of the count. The counter below
    // is an average: 5 allocations over 1000 frames show as 0.005, so even a rare one leaves it
    // above zero.
    std::size_t before = bench::AllocationCount();
    for (auto _ : state) step();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    // These are read once after the loop, so they are not averages over the run.
    state.counters["quads"] = static_cast<double>(ui.lastStats().quads);
    state.counters["draw_calls"] = static_cast<double>(ui.lastStats().drawCalls);
    state.counters["rebuilt"] = static_cast<double>(ui.lastStats().rebuilt);
    state.counters["ui_draw_calls"] = static_cast<double>(render.lastStats().uiDrawCalls);
}
void BM_MenuScreenFrame(benchmark::State& state) {
    RunMenuScreen(state, Measure::Frame);
}
void BM_MenuScreenLayoutAndBatch(benchmark::State& state) {
    RunMenuScreen(state, Measure::LayoutAndBatch);
}
void BM_MenuScreenFrameGl(benchmark::State& state) {
    RunMenuScreen(state, Measure::GlFrame);
}
// Argument: whether one label changes every frame.
BENCHMARK(BM_MenuScreenFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuScreenLayoutAndBatch)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuScreenFrameGl)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
