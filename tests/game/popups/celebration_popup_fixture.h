#pragma once
// The celebration popup on a small template of its own (tests/data/celebration: boxes with "down" and "up"
// clips, prizes, the real label block, prompt, high-score widget and super-box effect), laid over the
// shipped resources, under the real screen controller with an overlay camera. The model presenter records
// the celebration's calls and puts a stand-in model under its tutorial anchor. Frames are stepped by a
// headless runner; taps and keys go through the real input system.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "game/popups/celebration_popup.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/startup/strings.h"
#include "game/ui/ui_model_controller.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/progression/reward_record.h"
#include "tests/game/ui/ui_root_scene.h"
#include "tests/support/game_test_scene.h"
#include "tests/support/log_lines.h"

namespace CelebrationTesting {

constexpr const char* kPopup = "UI Root/Popups/CelebrationPopup";
constexpr const char* kOpen = "UI Root/Popups/CelebrationPopup/Open";
constexpr const char* kContinue = "UI Root/Popups/CelebrationPopup/Continue";
constexpr const char* kBackground = "UI Root/Popups/CelebrationPopup/Background";
constexpr const char* kSkip = "UI Root/Popups/CelebrationPopup/Skip";

// The celebration's calls, in order; a shown model is an object under the tutorial anchor until the
// celebration takes the models down.
class RecordingModels : public UIModelController {
  public:
    std::vector<std::string> calls;

    engine::GameObject* ShowCharacterInCelebration(Characters::CharacterType charType, int themeIndex,
                                                   ModelScreen screen) override {
        calls.push_back("ShowCharacterInCelebration " + std::string(engine::EnumName(charType)) + " " +
                        std::to_string(themeIndex) + " " + std::to_string(static_cast<int>(screen)));
        return PlaceModel();
    }
    void ActivateCelebrationHelmWithStripes(const std::string& moto, ModelScreen screen) override {
        calls.push_back("ActivateCelebrationHelmWithStripes " + moto + " " +
                        std::to_string(static_cast<int>(screen)));
        PlaceModel();
    }
    void DeactivateCelebrationPopupModels() override {
        calls.push_back("DeactivateCelebrationPopupModels");
        if (!TutorialPopupAnchor) return;
        for (engine::Transform* child :
             std::vector<engine::Transform*>(TutorialPopupAnchor->transform()->children().begin(),
                                             TutorialPopupAnchor->transform()->children().end()))
            engine::Destroy(child->gameObject());
    }
    int modelsShown() const {
        int shown = 0;
        if (!TutorialPopupAnchor) return 0;
        for (const engine::Transform* child : TutorialPopupAnchor->transform()->children())
            if (!child->gameObject()->destroyed()) ++shown;
        return shown;
    }

  private:
    engine::GameObject* PlaceModel() {
        return TutorialPopupAnchor
                   ? world().CreateGameObject("CelebrationModel", TutorialPopupAnchor->transform())
                   : nullptr;
    }
};

using RewardTesting::Reward;

inline CelebrationReward Coins(CelebrationRewardOrigin origin, int amount, std::int64_t uid) {
    return Reward(origin, CelebrationRewardType::coins, amount, uid);
}

inline CelebrationReward HighScore(std::int64_t uid) {
    return Reward(CelebrationRewardOrigin::NewHighScore, CelebrationRewardType::highscore, 0, uid);
}

// `top` laid over `base`, entry by entry, as symbolic links under `out`: the test's templates win.
inline void OverlayFolders(const std::filesystem::path& top, const std::filesystem::path& base,
                           const std::filesystem::path& out) {
    namespace fs = std::filesystem;
    fs::create_directories(out);
    for (const fs::directory_entry& entry : fs::directory_iterator(top)) {
        const fs::path name = entry.path().filename();
        if (entry.is_directory() && fs::is_directory(base / name))
            OverlayFolders(entry.path(), base / name, out / name);
        else
            fs::create_symlink(entry.path(), out / name);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(base)) {
        const fs::path name = entry.path().filename();
        if (!fs::exists(fs::symlink_status(out / name))) fs::create_symlink(entry.path(), out / name);
    }
}

struct Report {
    TaskTarget target;
    int amount;
};

class CelebrationFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        RewardManager::canShowMultipleQueuedCelebrations = false;
        engine::Time::SetTimeScale(1.0f);
        const std::filesystem::path resources = scene.folder() / "resources";
        OverlayFolders(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "celebration" / "Resources",
                       ZARVO_ASSETS_DIR "/Resources", resources);
        engine::Resources::SetFolder(resources);
        Strings::SetLanguage("english");
        engine::Screen::SetSize(720, 1280);
        MissionReports::SetRecorder([this](TaskTarget target, std::int32_t amount, int) {
            reports.push_back({target, amount});
        });

        engine::World& w = world();
        const GameTesting::UiRootScene ui = GameTesting::BeginUiRootScene(w);
        controller = ui.controller;
        engine::GameObject* overlay = w.CreateUnderConstruction("Overlay", ui.rootObject->transform());
        controller->CameraOverlay2d.Reset(overlay->AddComponent<engine::Camera>());
        engine::GameObject* modelsObject = w.CreateUnderConstruction("Models", nullptr);
        models = modelsObject->AddComponent<RecordingModels>();
        engine::GameObject* anchor =
            w.CreateUnderConstruction("CelebrationPopupAnchor", modelsObject->transform());
        anchor->transform()->SetLocalPosition({0, 0, 500});
        models->CelebrationPopupAnchor.Reset(anchor);
        models->TutorialPopupAnchor.Reset(
            w.CreateUnderConstruction("TutorialPopupAnchor", modelsObject->transform()));
        w.FinishConstruction(*modelsObject);
        w.FinishConstruction(*ui.rootObject);
        Frame();
    }

    void TearDown() override {
        MissionReports::SetRecorder(nullptr);
        RewardManager::canShowMultipleQueuedCelebrations = false;
        engine::Time::SetTimeScale(1.0f);
    }

    PlayerInfo& Profile() { return PlayerInfo::Instance(); }
    void Queue(std::vector<CelebrationReward> rewards) { Profile().SetPendingRewards(std::move(rewards)); }

    // Opens the celebration as the popup queue does and finds it.
    void Open() {
        controller->QueuePopup(std::string("CelebrationPopup"));
        Frame();
        popup = dynamic_cast<CelebrationPopup*>(controller->GetScreenFromCache("CelebrationPopup"));
        ASSERT_NE(popup, nullptr) << Complaints();
    }

    void Frame(int frames = 1) { headless.Step(frames); }
    // Frames until `seconds` of game time have passed (at least one).
    void Seconds(float seconds) {
        const float until = engine::Time::time() + seconds - 1e-4f;
        do Frame();
        while (engine::Time::time() < until);
    }
    // Frames until the condition holds; false after `limit` frames.
    template <class F>
    bool FramesUntil(F condition, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    bool Tap(const std::string& path) {
        const engine::ui::DriveResult result = driver.Tap(path);
        EXPECT_TRUE(result.ok) << path << ": " << result.message;
        return result.ok;
    }
    void Escape() { driver.Key(engine::KeyCode::Escape); }

    bool HitAreaOn(const char* path) {
        engine::GameObject* object = world().Find(path);
        const auto* collider = object ? object->GetComponent<engine::BoxCollider>() : nullptr;
        return collider && collider->enabled();
    }
    bool OpenOn() { return HitAreaOn(kOpen); }
    bool ContinueOn() { return HitAreaOn(kContinue); }
    bool Shown() const { return popup && popup->isActive(); }

    // Waits for the continue prompt of the current reward.
    bool UntilContinueWait() {
        return FramesUntil([&] { return popup->waitingForInput(); });
    }
    // Opens the box at the front: a tap on the open control once it takes taps.
    void OpenBox() {
        ASSERT_TRUE(FramesUntil([&] { return OpenOn(); })) << "the open control never took taps";
        Tap(kOpen);
    }
    // The continue tap, anywhere on the popup.
    void Continue() {
        ASSERT_TRUE(UntilContinueWait()) << "the continue prompt never came";
        Tap(kBackground);
    }

    int Reported(TaskTarget target) const {
        int count = 0;
        for (const Report& report : reports)
            if (report.target == target) ++count;
        return count;
    }
    int Logged(const std::string& part) { return GameTesting::LinesContaining(log(), part); }
    // Warnings and errors, but the shipped missions' own (no mission sets in a test profile).
    std::string Complaints() { return GameTesting::WarningsAndErrors(log(), "Missions:"); }

    engine::World& world() { return scene.world(); }
    engine::LogCapture& log() { return scene.log(); }

    GameTesting::GameTestScene scene{GameTesting::ShippedContent()};
    engine::Headless headless{world(), engine::HeadlessOptions{kFrame}};
    engine::ui::Driver driver{headless};

    UIScreenController* controller = nullptr;
    RecordingModels* models = nullptr;
    CelebrationPopup* popup = nullptr;
    std::vector<Report> reports;
};

}  // namespace CelebrationTesting
