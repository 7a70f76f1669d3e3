#pragma once
// A run controller scene for the death path: the controller fixture's recording runner and chaser, which
// here also record the jump, the catch and the fall into water, a lane track, the helmet, and the
// run's mission reports.
#include <memory>
#include <string>
#include <vector>

#include "controller_fixture.h"
#include "engine/anim/animation_state.h"
#include "game/progression/mission_reports.h"
#include "game/run/revive.h"
#include "game/runner/hhelmet.h"
#include "game/services/ads_controller.h"
#include "game/ui/ui_screen_controller.h"

namespace ControllerTesting {

class DeathRunner : public RecordingCharacter {
  public:
    int jumps = 0;
    void Jump() override { ++jumps; }
    using BasePlayer::Jump;
};

class DeathGuard : public RecordingGuard {
  public:
    void CatchPlayer(float pos) override {
        calls.push_back("Catch " + std::to_string(static_cast<int>(pos)));
    }
    void FallIntoWater() override { calls.push_back("FallIntoWater"); }
    engine::Routine ResetCatchUpCoroutine(float duration) override {
        calls.push_back("ResetCatchUp " + std::to_string(duration));
        co_return;
    }
    void ResetModelRootPosition() override { calls.push_back("ResetModelRoot"); }
};

// A screen controller that records the popups asked for and the game-over hand-over; the in-run screen is
// always on top.
class RecordingScreens : public UIScreenController {
  public:
    std::vector<std::string> queued;
    int gameOvers = 0;
    std::string topScreen = "IngameUI";
    void QueuePopup(const std::string& popupName) override { queued.push_back(popupName); }
    void GameOverTriggered() override { ++gameOvers; }
    std::string GetTopScreenName() const override { return topScreen; }
    void ShowMainMenu() override {}
    void Awake() override {}
    void Start() override {}
    void LateUpdate() override {}
};

class RecordingAds : public ADSController {
  public:
    int interstitials = 0;
    void ShowInterstitial() override { ++interstitials; }
    void Start() override {}
};

struct MissionReport {
    TaskTarget target;
    std::int32_t amount;
};

class DeathFixture : public ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        SaveMeManager::ResetSaveMeForNewRun();
        MissionReports::SetRecorder([this](TaskTarget target, std::int32_t amount, int) {
            reports.push_back({target, amount});
        });
    }
    void TearDown() override {
        MissionReports::SetRecorder({});
        SaveMeManager::ResetSaveMeForNewRun();
        ControllerFixture::TearDown();
    }

    // The scene with a lane track, a helmet, the revive sequence and, when asked, a recording screen
    // controller and ads controller; the run started and on foot.
    void MakeRunningScene(bool withScreens = false) {
        if (withScreens) {
            screens = world().CreateGameObject("MessageCenter")->AddComponent<RecordingScreens>();
            ads = world().CreateGameObject("Ads")->AddComponent<RecordingAds>();
        }
        track = MakeTrack();
        revive = world().CreateGameObject("Revive")->AddComponent<Revive>();
        helmet = world().CreateGameObject("Attachments")->AddComponent<HHelmet>();
        MakeScene<DeathRunner, DeathGuard>();
        runner = static_cast<DeathRunner*>(character);
        StartRunAndFinishIntro();
    }

    // The runner's clip "intoWater" playing, as a fall into water shows it.
    void PlayIntoWater() {
        engine::Animation* animation = model->characterAnimation.get();
        animation->AddClip(std::make_shared<engine::AnimationClip>("intoWater"), "intoWater");
        animation->GetState("intoWater")->SetEnabled(true);
    }

    int Reports(TaskTarget target) const {
        int count = 0;
        for (const MissionReport& report : reports) count += report.target == target ? 1 : 0;
        return count;
    }

    // Game time from now until `done` holds, at most `seconds`; a negative value when it never did.
    template <class Done>
    float SecondsUntil(Done done, float seconds = 10.0f) {
        const float from = engine::Time::time();
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            Frame();
            if (done()) return engine::Time::time() - from;
        }
        return -1.0f;
    }

    RecordingScreens* screens = nullptr;
    RecordingAds* ads = nullptr;
    Revive* revive = nullptr;
    Track* track = nullptr;
    HHelmet* helmet = nullptr;
    DeathRunner* runner = nullptr;
    std::vector<MissionReport> reports;
};

}  // namespace ControllerTesting
