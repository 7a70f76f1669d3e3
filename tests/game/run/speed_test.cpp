// The runner's speed: the ramp of a profile, the endless and race intros, the frozen clock, and the race's
// profile switches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/run/speed.h"
#include "game/run/speed_manager.h"
#include "game/track/track.h"
#include "stats_fixture.h"

namespace {

using Info = SpeedManager::SpeedInfo;
using RunStatsTesting::StatsFixture;

// A run controller that only tells the mode.
class ModeGame final : public Game {
  public:
    // The empty overrides keep the base run's start-up and frame logic from running, so a test
    // steps the speed by itself.
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

class SpeedTest : public StatsFixture {
  protected:
    // Sixty frames make one second, so frame counts below divide by 60 to give ramp time.
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        StatsFixture::SetUp();
        // The flag is static and holds the ramp while set, so it is cleared both before and after
        // a test.
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
        engine::GameObject* controller = world().CreateUnderConstruction("Game", nullptr);
        game_ = controller->AddComponent<ModeGame>();
        manager_ = controller->AddComponent<SpeedManager>();
        // The values are minimum, maximum and ramp seconds. Race climbs 50 in 100 s, or 0.5 per
        // second; sprint climbs 5 per second; low has equal ends and so no climb at all.
        manager_->raceSpeed = Info{150, 200, 100};
        manager_->sprintSpeed = Info{250, 300, 10};
        manager_->lowSpeed = Info{120, 120, 50};
        world().FinishConstruction(*controller);
    }
    void TearDown() override {
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
        StatsFixture::TearDown();
    }

    // The race tests set the game mode before calling this. The world owns the runner, so the
    // reference is good only until the scene is torn down.
    Speed& MakeRunner() {
        engine::GameObject* runner = world().CreateUnderConstruction("Runner", nullptr);
        Speed* speed = runner->AddComponent<Speed>();
        world().FinishConstruction(*runner);
        return *speed;
    }
    // Frames as the run controller steps them: the world, then the speed's own update.
    void Frames(Speed& speed, int count) {
        for (int i = 0; i < count; ++i) {
            world().Step(kFrame);
            speed.OnUpdate();
        }
    }

    ModeGame* game_ = nullptr;
    SpeedManager* manager_ = nullptr;
};

TEST_F(SpeedTest, RampRunsBetweenTheProfilesEnds) {
    const Info info{110, 220, 200};
    struct Case {
        float t;
        bool up;
        float expected;
    };
    // The rate is 110 / 200 = 0.55 per second, so 100 s gives 110 + 55 = 165 either way. Times
    // past 200 s stay at the end value instead of overshooting, and 199.99 checks that the ramp
    // meets its end without a jump.
    const std::vector<Case> cases = {{0, true, 110},    {100, true, 165},  {199.99f, true, 219.99f},
                                     {200, true, 220},  {500, true, 220},  {0, false, 220},
                                     {100, false, 165}, {200, false, 110}, {900, false, 110}};
    for (const Case& c : cases) {
        EXPECT_NEAR(manager_->SetSpeed(c.t, info, c.up), c.expected, 0.01f)
            << c.t << (c.up ? " up" : " down");
    }
    EXPECT_FLOAT_EQ(manager_->GetAcc(info), 0.55f);
}

TEST_F(SpeedTest, EndlessIntroStartsTheRampAtItsMinimum) {
    Speed& speed = MakeRunner();
    EXPECT_EQ(speed.currentLevelSpeed, 110.0f);
    // A second passes before the intro, yet the intro still announces 110: ramp time counts from
    // Intro, not from the runner's creation.
    Frames(speed, 60);
    std::vector<float> announced;
    speed.OnSpeedChanged.Add([&](float s) { announced.push_back(s); });
    speed.Intro();
    EXPECT_EQ(announced, std::vector<float>{110.0f});
    Frames(speed, 600);
    // Ten seconds at 0.55 per second give 115.5; the tolerance is worth about five frames.
    EXPECT_NEAR(speed.currentLevelSpeed, 110.0f + 0.55f * 10.0f, 0.05f);
    EXPECT_EQ(speed.currentSpeed, 110.0f) << "the running state applies the level speed, not the ramp";
    speed.SetCurrentSpeedToLevelSpeed();
    EXPECT_EQ(speed.currentSpeed, 110.0f) << "only in a race";
}

TEST_F(SpeedTest, LevelSpeedHoldsWhileAPurchaseIsOpenOrOnTheTutorialTrack) {
    engine::GameObject* trackObject = world().CreateUnderConstruction("Track", nullptr);
    Track* track = trackObject->AddComponent<Track>();
    world().FinishConstruction(*trackObject);
    Speed& speed = MakeRunner();
    speed.Intro();
    Frames(speed, 120);
    // Two seconds into the ramp, about 111.1.
    const float before = speed.currentLevelSpeed;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = true;
    Frames(speed, 120);
    EXPECT_EQ(speed.currentLevelSpeed, before);
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    track->SetIsRunningOnTutorialTrack(true);
    Frames(speed, 120);
    EXPECT_EQ(speed.currentLevelSpeed, before);
    track->SetIsRunningOnTutorialTrack(false);
    Frames(speed, 60);
    // One second of ramp adds 0.55. Had the four held seconds counted too, the speed would have
    // jumped by about 2.75.
    EXPECT_NEAR(speed.currentLevelSpeed, before + 0.55f, 0.02f) << "the ramp goes on from where it stood";
}

TEST_F(SpeedTest, RaceRunsAtTheRaceMaximumFromTheFirstFrame) {
    game_->SetGameManager(false);
    ASSERT_TRUE(game_->IsInRaceGame());
    Speed& speed = MakeRunner();
    speed.Intro();
    EXPECT_EQ(speed.currentLevelSpeed, 150.0f) << "the ramp at its start";
    Frames(speed, 1);
    EXPECT_EQ(speed.currentLevelSpeed, 200.0f);
    speed.SetCurrentSpeedToLevelSpeed();
    EXPECT_EQ(speed.currentSpeed, 200.0f);
}

TEST_F(SpeedTest, SprintEasesBackLinearlyToTheRaceMaximum) {
    game_->SetGameManager(false);
    Speed& speed = MakeRunner();
    speed.Intro();
    Frames(speed, 1);
    speed.ActivateSprintSpeed();
    EXPECT_EQ(speed.currentLevelSpeed, 250.0f) << "entered at the sprint's minimum";
    // Ten seconds is the sprint's whole ramp, 250 to 300.
    Frames(speed, 600);
    EXPECT_NEAR(speed.currentLevelSpeed, 300.0f, 0.01f);
    int ended = 0;
    speed.DeactivateSprintSpeed([&] { ++ended; });
    // From 300 back to 200 at a tenth of the race's ramp time for that drop: 100 / 0.5 x 0.1 = 20 s.
    Frames(speed, 600);
    // Halfway through the 20 s the speed has lost 50 of the 100, and the callback must not have
    // run yet.
    EXPECT_NEAR(speed.currentLevelSpeed, 250.0f, 0.5f);
    EXPECT_EQ(ended, 0);
    // Ten frames more than the remaining 10 s, so rounding cannot leave the ease unfinished. The
    // extra frames also show that the callback runs only once.
    Frames(speed, 610);
    EXPECT_EQ(speed.currentLevelSpeed, 200.0f);
    EXPECT_EQ(ended, 1);
}

TEST_F(SpeedTest, FlatProfilesNeverStallAProfileSwitch) {
    game_->SetGameManager(false);
    Speed& speed = MakeRunner();
    speed.Intro();
    Frames(speed, 1);
    // The low profile's rate is 0, so working out a start time by dividing by it would give no
    // finite number; the ramp has to start at the current time instead.
    speed.ActivateLowSpeedInfo();
    EXPECT_TRUE(std::isfinite(speed.internalStartTime)) << "a flat profile is entered now";
    EXPECT_NEAR(speed.internalStartTime, engine::Time::fixedTime(), 1e-4f);
    Frames(speed, 1);
    EXPECT_EQ(speed.currentLevelSpeed, 120.0f);
    // A race profile without a ramp: the ease back has no length and ends at once.
    manager_->raceSpeed = Info{200, 200, 100};
    speed.ActivateSprintSpeed();
    int ended = 0;
    speed.DeactivateSprintSpeed([&] { ++ended; });
    // No frame has run since the call, so the callback fired inside DeactivateSprintSpeed itself.
    // Callers must be ready for that.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(speed.currentLevelSpeed, 200.0f);
    // The high speed switch keeps the same rule: its callback also runs within the call, taking
    // the count to 2.
    speed.ActivateHighSpeedInfo(false);
    speed.DeactivateHighSpeedInfo([&] { ++ended; });
    EXPECT_EQ(ended, 2);
    // A further frame must not bring the old profile back or move the speed off 200.
    Frames(speed, 1);
    EXPECT_EQ(speed.currentLevelSpeed, 200.0f);
}

}  // namespace
