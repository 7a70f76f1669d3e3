// Frame cost of the in-run HUD in a stepped world, with score and coins rewritten every frame (the coins
// growing and falling back, so their text gets longer and shorter), the score booster's multiplier count-up
// and fades, three power-up bars running down and the two slide-in offers moving in and out.
//
// BM_HudFrame takes "IngameUI" from the packaged resources, pushed by the real screen controller over a
// run controller without frame work, and drives it through the run statistics as a run does.
// BM_HudFrameBuiltInCode is a HUD of the same widgets built in code, without the game's components: the
// toolkit's share of the frame.
//
// Each reports the median, 99.9th percentile and worst frame and the heap allocations of the timed frames.
// With HUD_FRAME_ALLOCATION_STACKS=1 in the environment it also takes the call stack of every allocation in
// the timed frames and prints the distinct stacks, most frequent first (timings are then not comparable).
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/frame_times.h"
#include "bench/support/measured_frame.h"
#include "bench/support/sandbox.h"
#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/runtime/headless.h"
#include "engine/ui/atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/slider.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "game/progression/player_info.h"
#include "game/progression/upgrades.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/message_center.h"
#include "game/ui/slidein_powerup_helper.h"
#include "game/ui/ui_screen_controller.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

bool WantsStacks() {
    const char* value = std::getenv("HUD_FRAME_ALLOCATION_STACKS");
    return value && std::string_view(value) != "0" && std::string_view(value) != "";
}

std::shared_ptr<const engine::ui::Atlas> MakeAtlas() {
    auto texture = std::make_shared<engine::Texture2D>(256, 256);
    return engine::ui::Atlas::Parse(R"({"atlas": "Hud", "width": 256, "height": 256, "sprites": [
        {"name": "panel", "x": 0, "y": 0, "w": 64, "h": 64, "border": [12, 12, 12, 12]},
        {"name": "bar", "x": 64, "y": 0, "w": 64, "h": 16, "border": [0, 0, 0, 0]},
        {"name": "coin", "x": 128, "y": 0, "w": 32, "h": 32, "border": [0, 0, 0, 0]},
        {"name": "icon", "x": 160, "y": 0, "w": 48, "h": 48, "border": [0, 0, 0, 0]}]})",
                                    texture, "Hud");
}

// Writes `value` into `label` without going through a temporary string, padded with zeros to `width`.
void WriteNumber(engine::ui::Label& label, std::string_view prefix, long value, int width = 0) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const int count = static_cast<int>(end - digits.data());
    std::string& text = label.text;
    text.assign(prefix);
    for (int i = count; i < width; ++i) text.push_back('0');
    text.append(digits.data(), end);
}

// A HUD built in code with the toolkit's widgets, laid out as the in-run screen is.
class HudScene {
  public:
    HudScene() : atlas_(MakeAtlas()) {
        using namespace engine;
        using namespace engine::ui;
        Singletons::ResetAll();
        Screen::SetSize(1080, 1920);
        GameObject* rootObject = world_.CreateGameObject("UI Root");
        rootObject->AddComponent<UiRoot>();
        GameObject* cameraObject = world_.CreateGameObject("Camera", rootObject->transform());
        cameraObject->transform()->SetLocalPosition({0, 0, -100});
        cameraObject->AddComponent<Camera>();
        cameraObject->AddComponent<UiCamera>();
        GameObject* panelObject = world_.CreateGameObject("IngameUI", rootObject->transform());
        panelObject->AddComponent<Panel>();

        GameObject* topRight = Corner(*panelObject, "TopRight", Pivot::TopRight);
        AddSprite(*topRight, "ScoreBG", "panel", SpriteType::Sliced, {-150, -40}, 280, 70, 0);
        score_ = AddLabel(*topRight, "Score", {-150, -40}, 40, 1);
        AddSprite(*topRight, "CoinIcon", "coin", SpriteType::Simple, {-250, -110}, 40, 40, 0);
        coins_ = AddLabel(*topRight, "Coins", {-130, -110}, 34, 1);
        GameObject* topLeft = Corner(*panelObject, "TopLeft", Pivot::TopLeft);
        AddSprite(*topLeft, "Multiplier", "panel", SpriteType::Sliced, {70, -40}, 110, 70, 0);
        multiplier_ = AddLabel(*topLeft, "MultiplierLabel", {70, -40}, 36, 1);
        multiplier_->overflow = Overflow::ResizeFreely;

        GameObject* bottomLeft = Corner(*panelObject, "BottomLeft", Pivot::BottomLeft);
        for (int i = 0; i < 3; ++i) {
            const float y = 40.0f + 70.0f * static_cast<float>(i);
            AddSprite(*bottomLeft, "IconBG", "panel", SpriteType::Sliced, {40, y}, 60, 60, 0);
            AddSprite(*bottomLeft, "Icon", "icon", SpriteType::Simple, {40, y}, 48, 48, 1);
            AddSprite(*bottomLeft, "SliderBG", "panel", SpriteType::Sliced, {160, y}, 180, 24, 0);
            Sprite* fill = AddSprite(*bottomLeft, "Fill", "bar", SpriteType::Filled, {160, y}, 176, 20, 1);
            ProgressBar* bar =
                world_.CreateGameObject("Bar", bottomLeft->transform())->AddComponent<ProgressBar>();
            bar->foreground = fill;
            bars_.push_back(bar);
        }
        for (int i = 0; i < 2; ++i) {
            GameObject* button = world_.CreateGameObject("Offer", bottomLeft->transform());
            button->transform()->SetLocalPosition({-100, 300.0f + 150.0f * static_cast<float>(i), 0});
            AddSprite(*button, "Background", "panel", SpriteType::Sliced, {0, 0}, 120, 120, 0);
            AddSprite(*button, "Icon", "icon", SpriteType::Simple, {0, 10}, 48, 48, 1);
            Label* amount = AddLabel(*button, "Amount", {30, -40}, 28, 2);
            amount->text = std::to_string(3 + i);
            offers_.push_back(button);
        }
        world_.Step(kFrame);
    }
    ~HudScene() { engine::Singletons::ResetAll(); }
    HudScene(const HudScene&) = delete;
    HudScene& operator=(const HudScene&) = delete;

    void Frame() {
        ++frame_;
        // The score rises every frame; the coins rise too and go back to 0 now and then, so their text
        // gets longer and shorter.
        WriteNumber(*score_, "", frame_ * 37 % 2000000, 6);
        WriteNumber(*coins_, "", frame_ % 1200);
        // The booster: one step every half second, each fading from white to blue.
        const int step = frame_ / 30 % 6;
        WriteNumber(*multiplier_, "x", 5 + step);
        const float fade = static_cast<float>(frame_ % 30) / 30.0f;
        multiplier_->color =
            engine::Color::Lerp(engine::Color::white, engine::Color(0.0f, 0.61f, 1.0f, 1.0f), fade);
        for (std::size_t i = 0; i < bars_.size(); ++i) {
            const int period = 300 + 120 * static_cast<int>(i);
            bars_[i]->SetValue(1.0f - static_cast<float>(frame_ % period) / static_cast<float>(period));
        }
        // The offers slide in and back out every two seconds.
        if (frame_ % 120 == 0) {
            const bool in = frame_ / 120 % 2 == 0;
            for (std::size_t i = 0; i < offers_.size(); ++i)
                engine::ui::SpringPosition::Begin(
                    *offers_[i], {in ? 60.0f : -100.0f, 300.0f + 150.0f * static_cast<float>(i), 0}, 13);
        }
        world_.Step(kFrame);
    }

    const engine::ui::UiSystem::Stats& stats() { return engine::ui::UiSystem::Of(world_).lastStats(); }

  private:
    engine::GameObject* Corner(engine::GameObject& parent, const char* name, engine::ui::Pivot side) {
        engine::GameObject* corner = world_.CreateGameObject(name, parent.transform());
        corner->AddComponent<engine::ui::SideAnchor>()->side = side;
        return corner;
    }
    engine::ui::Sprite* AddSprite(engine::GameObject& parent, const char* name, const char* sprite,
                                  engine::ui::SpriteType type, glm::vec2 at, int width, int height,
                                  int depth) {
        engine::GameObject* go = world_.CreateGameObject(name, parent.transform());
        go->transform()->SetLocalPosition({at, 0});
        auto* s = go->AddComponent<engine::ui::Sprite>();
        s->SetAtlas(atlas_);
        s->spriteName = sprite;
        s->type = type;
        s->width = width;
        s->height = height;
        s->depth = depth;
        return s;
    }
    engine::ui::Label* AddLabel(engine::GameObject& parent, const char* name, glm::vec2 at, int size,
                                int depth) {
        engine::GameObject* go = world_.CreateGameObject(name, parent.transform());
        go->transform()->SetLocalPosition({at, 0});
        auto* l = go->AddComponent<engine::ui::Label>();
        l->bold = true;
        l->fontSize = size;
        l->width = 240;
        l->height = size + 10;
        l->depth = depth;
        l->alignment = engine::ui::Alignment::Right;
        l->effect = engine::ui::LabelEffect::Shadow;
        return l;
    }

    engine::World world_;
    std::shared_ptr<const engine::ui::Atlas> atlas_;
    engine::ui::Label* score_ = nullptr;
    engine::ui::Label* coins_ = nullptr;
    engine::ui::Label* multiplier_ = nullptr;
    std::vector<engine::ui::ProgressBar*> bars_;
    std::vector<engine::GameObject*> offers_;
    int frame_ = 0;
};

// The in-run HUD "IngameUI" as a run shows it: the screen controller under a UI root pushes it over a run
// controller without frame work; each frame the run's meters and coins grow, the power-ups' times run down
// as the run controller runs them, the booster restarts every four seconds and the offers slide in and out.
class TemplateHud {
  public:
    // A run controller whose own frame work is left out: only its flags and pause are read.
    class IdleGame : public Game {
      public:
        void Awake() override {}
        void Start() override {}
        void Update() override {}
    };

    TemplateHud() : headless_(world_, {kFrame, 7}) {
        using namespace engine;
        Screen::SetSize(1080, 1920);
        Upgrades::LoadFile();
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetTutorialCompleted(true);
        player.SetUpgradeAmount(PropType::headstart2000, 3);
        player.SetUpgradeAmount(PropType::scorebooster, 3);
        player.SetScoreBoosterQuery([] { return GameStats::Instance().scoreBoosterActivated(); });
        game_ = world_.CreateGameObject("Game")->AddComponent<IdleGame>();

        GameObject* rootObject = world_.CreateUnderConstruction("UI Root", nullptr);
        auto* uiRoot = rootObject->AddComponent<ui::UiRoot>();
        uiRoot->manualHeight = 1280;
        uiRoot->manualWidth = 720;
        GameObject* cameraObject = world_.CreateUnderConstruction("Camera", rootObject->transform());
        cameraObject->transform()->SetLocalPosition({0, 0, -100});
        cameraObject->AddComponent<Camera>();
        auto* uiCamera = cameraObject->AddComponent<ui::UiCamera>();
        GameObject* background = world_.CreateUnderConstruction("Background", rootObject->transform());
        GameObject* screens = world_.CreateUnderConstruction("Screens", rootObject->transform());
        GameObject* popups = world_.CreateUnderConstruction("Popups", rootObject->transform());
        GameObject* centre = world_.CreateUnderConstruction("MessageCenter", rootObject->transform());
        centre->AddComponent<MessageCenter>();
        controller_ = centre->AddComponent<UIScreenController>();
        controller_->backgroundAnchor.Reset(background->transform());
        controller_->screenAnchor.Reset(screens->transform());
        controller_->popupAnchor.Reset(popups->transform());
        controller_->uiCamera.Reset(uiCamera);
        controller_->root.Reset(uiRoot);
        world_.FinishConstruction(*rootObject);
        headless_.Step(1);

        Game::OnGameStarted.Invoke();
        controller_->PushScreen("IngameUI");
        hud_ = dynamic_cast<IngameScreen*>(controller_->GetScreenFromCache("IngameUI"));
        if (!hud_) return;
        headless_.Step(1);
        GameStats& stats = GameStats::Instance();
        // A run far enough on that the score has its seven digits: they stay seven for the timed frames.
        stats.meters = 60000;
        for (PropType type : {PropType::coinmagnet, PropType::doubleMultiplier, PropType::hhelmet})
            powerups_.push_back(stats.RegisterPowerup(type));
        // The run's intro ends: the offers slide in.
        game_->isReadyForSlideinPowerups = true;
        headless_.Step(1);
        offers_ = SlideinPowerupHelper::Instance();
    }
    ~TemplateHud() { PlayerInfo::Instance().SetScoreBoosterQuery(nullptr); }
    TemplateHud(const TemplateHud&) = delete;
    TemplateHud& operator=(const TemplateHud&) = delete;

    bool ready() const { return hud_ && offers_ && offers_->powerupButtons.size() == 2; }

    void Frame() {
        ++frame_;
        GameStats& stats = GameStats::Instance();
        stats.meters += 0.5f;  // 30 m/s
        stats.SetCoins(frame_ % 1200);
        stats.UpdatePowerupTimes(kFrame);
        // The bars run down and start again full, as a new pickup of the same power-up would.
        for (std::size_t i = 0; i < powerups_.size(); ++i)
            if (powerups_[i]->timeLeft < 0.5f)
                powerups_[i]->timeLeft = PlayerInfo::Instance().GetPowerupDuration(powerups_[i]->type);
        if (frame_ % 240 == 0) stats.SetScoreBoosterActivated(false);
        if (frame_ % 240 == 1) stats.SetScoreBoosterActivated(true);
        if (frame_ % 90 == 0) {
            const int button = frame_ / 90 % 2;
            if (frame_ / 180 % 2 == 0)
                offers_->ShowPowerup(button);
            else
                offers_->HidePowerup(false, button);
        }
        headless_.Step(1);
    }

    const engine::ui::UiSystem::Stats& stats() { return engine::ui::UiSystem::Of(world_).lastStats(); }

  private:
    engine::World world_;
    engine::Headless headless_;
    IdleGame* game_ = nullptr;
    UIScreenController* controller_ = nullptr;
    IngameScreen* hud_ = nullptr;
    SlideinPowerupHelper* offers_ = nullptr;
    std::vector<std::shared_ptr<ActiveProp>> powerups_;
    int frame_ = 0;
};

// Times `frames` one by one after `warmUp` untimed ones, with their allocations.
template <class Scene>
void TimeFrames(benchmark::State& state, Scene& scene, int warmUp) {
    const bool stacks = WantsStacks();
    for (int i = 0; i < warmUp; ++i) scene.Frame();
    if (stacks) bench::WarmAllocationTracer();
    std::vector<double> micros;
    micros.reserve(1 << 20);
    std::size_t allocations = 0;
    std::size_t framesAllocating = 0;
    for (auto _ : state) {
        if (stacks)
            bench::ArmAllocationTraces(std::numeric_limits<std::size_t>::max(),
                                       static_cast<long>(micros.size()));
        const bench::MeasuredFrame frame = bench::MeasureFrame([&] { scene.Frame(); });
        allocations += frame.allocations;
        if (frame.allocations) ++framesAllocating;
        if (micros.size() < micros.capacity()) micros.push_back(frame.micros);
    }
    bench::ReportFrameTimes(state, micros);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
    state.counters["quads"] = static_cast<double>(scene.stats().quads);
    state.counters["rebuilt"] = static_cast<double>(scene.stats().rebuilt);
    if (stacks) bench::PrintAllocationTraces(stderr);
}

void BM_HudFrame(benchmark::State& state) {
    bench::Sandbox sandbox;
    if (!sandbox.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    TemplateHud hud;
    if (!hud.ready()) {
        state.SkipWithError("IngameUI did not come up with its slide-in offers");
        return;
    }
    // A whole cycle of the coin count and two of the booster first, so every glyph and buffer is met.
    TimeFrames(state, hud, 1200);
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

void BM_HudFrameBuiltInCode(benchmark::State& state) {
    HudScene hud;
    // Two whole cycles of the coin count first, so every glyph and buffer the labels need has been met.
    TimeFrames(state, hud, 2400);
}
BENCHMARK(BM_HudFrameBuiltInCode)->Unit(benchmark::kMicrosecond);

}  // namespace
