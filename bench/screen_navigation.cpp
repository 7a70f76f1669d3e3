// Navigation cost once templates are cached: pushing a 200-widget screen over another and going back,
// and pushing a popup over a shown one (its panels lifted above the shown one's) and closing it. Each
// iteration is one pair of verbs. `objects_made` counts scene objects created while timing: any template
// instantiated after the first visit shows there.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/sandbox.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_root.h"
#include "game/popups/ui_message_helper.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_model_controller.h"
#include "game/ui/ui_screen_controller.h"

namespace {

// `widgets` labels and sprites over `panels` panels, the first at `firstDepth`.
std::string ScreenYaml(const std::string& name, int widgets, int panels, int firstDepth) {
    // Nesting in the result rests on the indentation alone: panels sit two spaces in, their
    // widgets six, so the literals below must keep their leading spaces in step.
    std::string yaml = "name: " + name + "\ncomponents:\n  - UIBaseScreen:\nchildren:\n";
    for (int p = 0; p < panels; ++p) {
        // Panels take consecutive depths: three panels from firstDepth 0 get 0, 1 and 2.
        yaml += "  - name: Panel" + std::to_string(p) +
                "\n    components:\n      - Panel: {depth: " + std::to_string(firstDepth + p) +
                "}\n    children:\n";
        // Striding by the panel count deals the widgets out in turn, so widget w lands in panel w
        // % panels and none is repeated. With 200 widgets over 3 panels they hold 67, 67 and 66.
        // `panels` must be above zero or the stride never advances.
        for (int w = p; w < widgets; w += panels) {
            // Six columns 80 apart run from x = -200 to 200, and each row is 40 lower than the
            // last, starting at y = 400. Widget 8 is in column 2 of row 1: (-40, 360).
            const std::string position =
                "[" + std::to_string((w % 6) * 80 - 200) + ", " + std::to_string(400 - (w / 6) * 40) + ", 0]";
            yaml += "      - name: W" + std::to_string(w) + "\n        transform: {position: " + position +
                    "}\n        components:\n";
            // Every fourth widget is a label, so a 200-widget screen has 50 labels and 150
            // sprites.
            if (w % 4 == 0)
                yaml += "          - Label: {text: \"Label " + std::to_string(w) +
                        "\", fontSize: 20, width: 76, height: 30}\n";
            else
                yaml += "          - Sprite: {spriteName: fill, width: 76, height: 36}\n";
        }
    }
    return yaml;
}

// Writes the templates into a resources folder of their own and points the resources at it.
class BenchTemplates {
  public:
    BenchTemplates() {
        // The object's address goes into the name, so two instances alive at once in one process
        // get different folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zarvo-screen-bench-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        Write("Prefabs/screens/BenchMenuA", ScreenYaml("BenchMenuA", 200, 3, 0));
        Write("Prefabs/screens/BenchMenuB", ScreenYaml("BenchMenuB", 200, 3, 0));
        Write("Prefabs/Screens/NotebookPanel", ScreenYaml("NotebookPanel", 4, 1, -10));
        Write("Prefabs/popups/BenchPopupA", ScreenYaml("BenchPopupA", 40, 2, 10));
        // Its panels start at depths 0 and 1, below the 10 and 11 of BenchPopupA. Pushed over that
        // popup, it therefore has to be lifted to appear on top.
        Write("Prefabs/popups/BenchPopupB", ScreenYaml("BenchPopupB", 40, 2, 0));
        engine::Resources::SetFolder(folder_);
        // The cache is cleared once the new folder is in place, so that later loads read the files
        // just written and not templates kept from before.
        engine::Template::ClearCache();
    }
    ~BenchTemplates() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would share the folder, and whichever object was destroyed first would delete it
    // under the other.
    BenchTemplates(const BenchTemplates&) = delete;
    BenchTemplates& operator=(const BenchTemplates&) = delete;

  private:
    void Write(const std::string& path, const std::string& yaml) {
        // `path` carries its own subfolders, such as Prefabs/popups, so the parent to create is
        // deeper than folder_ itself.
        const std::filesystem::path file = folder_ / (path + ".yaml");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything loads it.
        std::ofstream(file) << yaml;
    }
    std::filesystem::path folder_;
};

// A UI root with the controller under it, its screen and popup anchors, the menu models and the centre
// message.
struct NavigationScene {
    NavigationScene() {
        engine::GameObject* rootObject = world.CreateGameObject("UI Root");
        rootObject->AddComponent<engine::ui::UiRoot>();
        engine::GameObject* screens = world.CreateGameObject("Screens", rootObject->transform());
        engine::GameObject* popups = world.CreateGameObject("Popups", rootObject->transform());
        engine::GameObject* centre = world.CreateGameObject("MessageCenter", rootObject->transform());
        controller = centre->AddComponent<UIScreenController>();
        controller->screenAnchor.Reset(screens->transform());
        controller->popupAnchor.Reset(popups->transform());
        // Backgrounds share the screens' transform and have no object of their own.
        controller->backgroundAnchor.Reset(screens->transform());
        // The menu models' presenter and the centre message, as the main scene has them.
        engine::GameObject* models = world.CreateGameObject("MenuElements3D");
        auto* presenter = models->AddComponent<UIModelController>();
        for (engine::Ref<engine::GameObject>* anchor :
             {&presenter->CharacterAnchor, &presenter->GameOverAnchor, &presenter->CelebrationPopupAnchor,
              &presenter->PauseScreenAnchor})
            anchor->Reset(world.CreateGameObject("Anchor", models->transform()));
        controller->MenuElements3D.Reset(models);
        controller->messageHelper.Reset(centre->AddComponent<UIMessageHelper>());
    }
    // The world owns the scene that the constructor builds; `controller` is a plain pointer to a
    // component in it and is valid only as long as the world.
    engine::World world;
    UIScreenController* controller = nullptr;
};

void BM_PushScreenAndBack(benchmark::State& state) {
    bench::Sandbox sandbox;
    BenchTemplates templates;
    // Declared last and so destroyed first: the scene is gone before the templates' folder is
    // removed and the sandbox ends.
    NavigationScene scene;
    UIScreenController& controller = *scene.controller;
    // Both screens are visited once before timing, which leaves their first instantiation out of
    // the loop. Going back then returns to BenchMenuA, the state each iteration starts from and
    // must restore.
    controller.PushScreen("BenchMenuA");
    controller.PushScreen("BenchMenuB");
    controller.BackToPrevious();
    // Without this check a failed load would leave the loop timing pushes that show nothing.
    if (!controller.GetScreenFromCache("BenchMenuA") || !controller.GetScreenFromCache("BenchMenuB")) {
        state.SkipWithError("the bench screens did not load");
        return;
    }
    const std::size_t objectsBefore = scene.world.objects().size();
    for (auto _ : state) {
        controller.PushScreen("BenchMenuB");
        controller.BackToPrevious();
    }
    // The difference covers the whole loop and is not divided by the iterations: one object made
    // per pair over 1000 pairs would read 1000, and full reuse reads 0.
    state.counters["objects_made"] = static_cast<double>(scene.world.objects().size() - objectsBefore);
    state.counters["stack"] = static_cast<double>(controller.screenStack().size());
}

void BM_PushPopupAndClose(benchmark::State& state) {
    bench::Sandbox sandbox;
    BenchTemplates templates;
    NavigationScene scene;
    UIScreenController& controller = *scene.controller;
    controller.PushScreen("BenchMenuA");
    // BenchPopupA is the popup already shown; BenchPopupB is then pushed over it and closed once
    // untimed, so that the loop repeats a visit already made.
    controller.QueuePopup("BenchPopupA");
    controller.PushPopup("BenchPopupB");
    controller.ClosePopup(nullptr);
    if (!controller.GetScreenFromCache("BenchPopupA") || !controller.GetScreenFromCache("BenchPopupB")) {
        state.SkipWithError("the bench popups did not load");
        return;
    }
    const std::size_t objectsBefore = scene.world.objects().size();
    for (auto _ : state) {
        controller.PushPopup("BenchPopupB");
        controller.ClosePopup(nullptr);
    }
    state.counters["objects_made"] = static_cast<double>(scene.world.objects().size() - objectsBefore);
    // Read after the last close. Each iteration pairs one push with one close, so a figure that
    // grows with the iteration count means popups are being left behind.
    state.counters["queue"] = static_cast<double>(controller.popupQueue().size());
}

BENCHMARK(BM_PushScreenAndBack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushPopupAndClose)->Unit(benchmark::kMicrosecond);

}  // namespace
