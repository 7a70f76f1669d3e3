#pragma once
// The in-run HUD as a run shows it, for the HUD and badge tests: the real screen controller under a UI root
// with the templates of tests/data/hud (the HUD "IngameUI" with every widget it drives, "PauseUI" whose
// Resume button goes back to it, "FrontUI", "NoNetworkPopup", the background panel), a run controller that
// records its pauses and keeps its pause state, a laid track, the runner, a scripted ads controller and a
// slide-in queue that counts its net-error notices. Frames are stepped by a headless runner (game time and
// real time advance by the frame; game time stands still while paused) and taps go through the real input
// system. The wall clock is a fake one on a Sunday just before noon UTC, at a moment a 32-bit float holds
// exactly (as "OnceVideoPowerTime" stores it); the preferences are fresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/http.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/util/clock.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/runner/character.h"
#include "game/services/ads_controller.h"
#include "game/services/video_power_button.h"
#include "game/startup/strings.h"
#include "game/track/track.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/message_center.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/popups/counting_slider.h"
#include "tests/game/ui/ui_root_scene.h"
#include "tests/support/game_test_scene.h"

namespace HudTesting {

// A run controller without frame work whose pause is the real one (clock and pause state); it records the
// pauses asked of it as "<pause>,<ad>" and the returns to the menu.
class HudGame : public Game {
  public:
    std::vector<std::string> pauses;
    int topMenus = 0;

    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void StartTopMenu() override { ++topMenus; }
    void TriggerPause(bool pauseGame, bool ad) override {
        pauses.push_back(std::string(pauseGame ? "true" : "false") + "," + (ad ? "true" : "false"));
        Game::TriggerPause(pauseGame, ad);
    }
};

// Answers whether a video is loaded and records the videos started.
class ScriptedAds : public ADSController {
  public:
    struct Video {
        int rewardId;
        std::string tag;
        bool operator==(const Video&) const = default;
    };
    bool videoLoaded = false;
    std::vector<Video> videos;

    bool IsRewardLoaded() const override { return videoLoaded; }
    void ShowRewardBasedVideo(int rewardId, const std::string& tag, std::function<void(bool)>,
                              std::function<void()>) override {
        videos.push_back({rewardId, tag});
    }
};

using PopupTesting::CountingSlider;

inline GameTesting::GameTestSceneOptions HudContent() {
    GameTesting::GameTestSceneOptions options;
    options.resources = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "hud" / "Resources";
    options.preferences = true;
    return options;
}

constexpr const char* kHudPath = "UI Root/Screens/IngameUI";
constexpr const char* kPauseButton = "UI Root/Screens/IngameUI/Pause";
constexpr const char* kVideoButton = "UI Root/Screens/IngameUI/VideoPower";
constexpr const char* kResumeButton = "UI Root/Screens/PauseUI/Resume";

class HudFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // 2026-03-29 11:58:56 UTC, a Sunday; a multiple of 128 s.
    static constexpr std::int64_t kNow = 1'774'785'536;
    static constexpr const char* kToday = "Sunday";

    // Builds the scene; a test without a run controller clears `withGame` first.
    void SetUp() override {
        engine::Clock::SetSource(clock);
        engine::Http::SetNetworkReachableForTests(true);
        Strings::ResetForTests();
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetDpi(320);
        engine::World& w = world();

        engine::GameObject* services = w.CreateGameObject("Services");
        ads = services->AddComponent<ScriptedAds>();
        slider = w.CreateGameObject("Slider", services->transform())->AddComponent<CountingSlider>();
        track = &GameTesting::MakeLaneTrack(w);
        runner = w.CreateGameObject("Character")->AddComponent<Character>();
        if (withGame) {
            game = w.CreateGameObject("Game")->AddComponent<HudGame>();
            game->track.Reset(track);
        }

        const GameTesting::UiRootScene ui = GameTesting::BeginUiRootScene(w);
        controller = ui.controller;
        w.FinishConstruction(*ui.rootObject);

        Frame();
    }

    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Http::SetNetworkReachableForTests(std::nullopt);
        engine::Clock::ResetSource();
        Strings::ResetForTests();
    }

    // A run starts: the run controller's start event, then the HUD is pushed over the front screen.
    void StartRun() {
        Game::OnGameStarted.Invoke();
        controller->PushScreen("IngameUI");
        hud = dynamic_cast<IngameScreen*>(controller->GetScreenFromCache("IngameUI"));
        ASSERT_NE(hud, nullptr) << "the HUD template has no IngameScreen";
        Frame();
    }
    // The run's intro ends: the offers may come.
    void EndIntro() {
        game->isReadyForSlideinPowerups = true;
        game->isReadyForVideoPowerups = true;
    }
    // The pause button, then the pause as the pause screen makes it.
    void Pause() {
        Tap(kPauseButton);
        ASSERT_EQ(controller->GetTopScreenName(), "PauseUI");
        game->TriggerPause(true, false);
    }
    // Focus lost for `frames` frames, then back.
    void LoseFocus(int frames) {
        Notify(engine::InputEvent::Kind::FocusLost);
        Frame(frames);
        Notify(engine::InputEvent::Kind::FocusGained);
        Frame();
    }

    void Frame(int frames = 1) { headless.Step(frames); }
    // Steps until `done` holds, at most `maxFrames`; the frames run.
    int FramesUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        return headless.RunUntil(done, maxFrames);
    }
    void Tap(const std::string& path) {
        const engine::ui::DriveResult result = driver.Tap(path);
        ASSERT_TRUE(result.ok) << result.message;
    }
    void Notify(engine::InputEvent::Kind kind) {
        engine::InputEvent event;
        event.kind = kind;
        headless.ScheduleInput(headless.framesRun() + 1, event);
    }

    // The run's score becomes `score` at the next frame (one point a meter at multiplier 1).
    void RunTo(float meters) { GameStats::Instance().meters = meters; }

    template <class T>
    T* Find(const std::string& path) const {
        engine::GameObject* object = scene.world().Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    VideoPowerButton& VideoButton() {
        auto* button = Find<VideoPowerButton>(kVideoButton);
        EXPECT_NE(button, nullptr);
        return *button;
    }
    // An object under the HUD, found also while it or the HUD is inactive.
    engine::GameObject* HudChild(const std::string& child) {
        engine::Transform* found = hud ? hud->transform()->Find(child) : nullptr;
        EXPECT_NE(found, nullptr) << child;
        return found ? found->gameObject() : nullptr;
    }
    engine::ui::Label& HudLabel(const std::string& child) {
        engine::GameObject* found = HudChild(child);
        auto* label = found ? found->GetComponent<engine::ui::Label>() : nullptr;
        EXPECT_NE(label, nullptr) << child;
        return *label;
    }
    std::string LoggedErrors() {
        std::string out;
        for (const engine::LogEntry& entry : log().entries())
            if (entry.level == engine::LogLevel::Error) out += entry.message + "\n";
        return out;
    }

    engine::World& world() { return scene.world(); }
    engine::LogCapture& log() { return scene.log(); }

    bool withGame = true;
    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(engine::DateTime::FromUnixSeconds(kNow));
    GameTesting::GameTestScene scene{HudContent()};
    engine::Headless headless{world(), engine::HeadlessOptions{kFrame}};
    engine::ui::Driver driver{headless};

    UIScreenController* controller = nullptr;
    ScriptedAds* ads = nullptr;
    CountingSlider* slider = nullptr;
    Track* track = nullptr;
    Character* runner = nullptr;
    HudGame* game = nullptr;
    IngameScreen* hud = nullptr;
};

}  // namespace HudTesting
