#pragma once
// The continue offer as a death shows it, on the game's own templates: the real screen controller under a
// UI root with the HUD "IngameUI" on top, a run controller that is in a run but steps nothing, an ads
// controller that answers whether a video is ready or showing and keeps the videos asked of it, a slide-in
// queue that counts its net-error notices, and a revive sequence that only counts revives and skipped
// continues (the run itself is not the point). Frames are stepped by a headless runner and taps and keys
// go through the real input system.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/http.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/popups/save_me_popup.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/run/save_me_manager.h"
#include "game/services/ads_controller.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/popups/counting_slider.h"
#include "tests/game/run/recording_revive.h"
#include "tests/game/ui/ui_root_scene.h"
#include "tests/support/game_test_scene.h"
#include "tests/support/log_lines.h"

namespace PopupTesting {

constexpr const char* kSaveMe = "UI Root/Popups/SaveMePopup";
constexpr const char* kUseKeys = "UI Root/Popups/SaveMePopup/UseKeys";
constexpr const char* kWatchVideo = "UI Root/Popups/SaveMePopup/WatchVideo";
constexpr const char* kGiveUp = "UI Root/Popups/SaveMePopup/GiveUp";
constexpr const char* kNotEnough = "UI Root/Popups/NotEnoughCurencyPopup";
constexpr const char* kCancel = "UI Root/Popups/NotEnoughCurencyPopup/Cancel";
constexpr const char* kFreeVideo = "UI Root/Popups/NotEnoughCurencyPopup/FreeVideo";
constexpr const char* kBuy = "UI Root/Popups/NotEnoughCurencyPopup/Buy";

// In a run, stepping nothing: the HUD and the back key ask it whether a run is on.
class StandInGame : public Game {
  public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

class ScriptedAds : public ADSController {
  public:
    struct Video {
        int rewardId;
        std::function<void(bool)> rewarded;
    };
    bool videoLoaded = false;
    bool videoShowing = false;
    std::vector<Video> videos;

    void Start() override {}
    bool IsRewardLoaded() const override { return videoLoaded; }
    bool IsRewardShowing() const override { return videoShowing; }
    void ShowRewardBasedVideo(int id, const std::string& tag, std::function<void(bool)> callback,
                              std::function<void()>) override {
        rewardedId = id;
        rewardedTag = tag;
        rewarded = callback;
        videos.push_back({id, std::move(callback)});
    }
};

using PopupTesting::CountingSlider;

using RunTesting::RecordingRevive;

struct SpentKeys {
    TaskTarget target;
    int amount;
    int taskToIgnore;
    bool operator==(const SpentKeys&) const = default;
};

class SaveMeFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Http::SetNetworkReachableForTests(true);
        engine::Screen::SetSize(720, 1280);
        MissionReports::SetRecorder([this](TaskTarget target, std::int32_t amount, int ignore) {
            reports.push_back({target, amount, ignore});
        });
        engine::World& w = world();
        engine::GameObject* services = w.CreateGameObject("Services");
        ads = services->AddComponent<ScriptedAds>();
        slider = w.CreateGameObject("Slider", services->transform())->AddComponent<CountingSlider>();
        revive = w.CreateGameObject("Revive")->AddComponent<RecordingRevive>();
        game = w.CreateGameObject("Game")->AddComponent<StandInGame>();
        game->IsInGame.SetValue(true);
        const GameTesting::UiRootScene ui = GameTesting::BeginUiRootScene(w);
        controller = ui.controller;
        w.FinishConstruction(*ui.rootObject);
        Frame();
        controller->PushScreen(std::string("IngameUI"));
        Frame();
        ASSERT_EQ(controller->GetTopScreenName(), "IngameUI") << Complaints();
    }

    void TearDown() override {
        MissionReports::SetRecorder(nullptr);
        engine::Time::SetTimeScale(1.0f);
        engine::Http::SetNetworkReachableForTests(std::nullopt);
    }

    // As the death wait offers a continue: the run stopped, the offer opened, the popup queued.
    void Offer(int price) {
        SaveMeManager::_numberOfUsedKeysInCurrentRun = price;
        SaveMeManager::OpenOffer();
        controller->QueuePopup(std::string("SaveMePopup"));
        Frame();
        ASSERT_EQ(controller->GetCurrentPopupName(), "SaveMePopup") << Complaints();
        popup = dynamic_cast<SaveMePopup*>(controller->GetScreenFromCache("SaveMePopup"));
        ASSERT_NE(popup, nullptr);
    }

    void Frame(int frames = 1) { headless.Step(frames); }
    void Seconds(float seconds) { Frame(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Tap(const std::string& path) {
        const engine::ui::DriveResult result = driver.Tap(path);
        ASSERT_TRUE(result.ok) << path << ": " << result.message;
    }
    void Escape() { driver.Key(engine::KeyCode::Escape); }

    engine::GameObject* Find(const std::string& path) { return world().Find(path); }
    bool Shown(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    std::string ClockText() {
        engine::GameObject* number = Find(std::string(kSaveMe) + "/Clock/Number");
        return number ? number->GetComponent<engine::ui::Label>()->text : "";
    }
    float RingFill() {
        engine::GameObject* ring = Find(std::string(kSaveMe) + "/Clock/Ring");
        return ring ? ring->GetComponent<engine::ui::Sprite>()->fillAmount : -1.0f;
    }
    bool NoPopup() const { return controller->IsPopupQueueEmpty(); }

    // Warnings and errors, but the shipped missions' own (no mission sets in a test profile).
    std::string Complaints() { return GameTesting::WarningsAndErrors(log(), "Missions:"); }
    int Logged(const std::string& part) { return GameTesting::LinesContaining(log(), part); }

    engine::World& world() { return scene.world(); }
    engine::LogCapture& log() { return scene.log(); }

    GameTesting::GameTestScene scene{GameTesting::ShippedContent()};
    engine::Headless headless{world(), engine::HeadlessOptions{kFrame}};
    engine::ui::Driver driver{headless};

    UIScreenController* controller = nullptr;
    ScriptedAds* ads = nullptr;
    CountingSlider* slider = nullptr;
    RecordingRevive* revive = nullptr;
    StandInGame* game = nullptr;
    SaveMePopup* popup = nullptr;
    std::vector<SpentKeys> reports;
};

}  // namespace PopupTesting
