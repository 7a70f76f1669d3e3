// The run controller's entry points for the runner, the power-ups and the ads, and its speed properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller_fixture.h"
#include "game/services/ads_controller.h"

namespace ControllerTesting {
namespace {

// Drives the run controller through the calls other parts of the game make on it and checks what
// reaches the state, the stats and the ads. The fixture supplies the controller and its partners,
// and SetUp lays out the track and the scene and runs two frames before a test begins. This ads
// controller keeps each request in a list and shows no video, so a test can inspect what was
// passed on.
class RecordingAds : public ADSController {
  public:
    struct Call {
        int id;
        std::string tag;
        bool hasRewarded;
        bool hasClosed;
    };
    std::vector<Call> calls;
    void ShowRewardBasedVideo(int rewardedId, const std::string& tag, std::function<void(bool)> rewarded,
                              std::function<void()> rewardClosed) override {
        // The callbacks are neither kept nor called; the list notes just whether each one was set.
        calls.push_back({rewardedId, tag, static_cast<bool>(rewarded), static_cast<bool>(rewardClosed)});
    }
};

class GameEntryPointsTest : public ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        MakeTrack();
        MakeScene();
        Frame(2);
    }
};

TEST_F(GameEntryPointsTest, NormalizedGameSpeedMeasuresAgainstAPositiveProfileMinimumOnly) {
    const struct {
        float min;
        float current;
        float expected;
    } cases[] = {{110.0f, 220.0f, 2.0f},
                 {110.0f, 110.0f, 1.0f},
                 {200.0f, 100.0f, 0.5f},
                 {0.0f, 220.0f, 1.0f},
                 {-5.0f, 220.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min);
        SpeedManager::SpeedInfo profile;
        profile.min = c.min;
        speed->SetSpeedInfo(profile);
        game->SetCurrentSpeed(c.current);
        // The result is the current speed over the profile's minimum: 220 / 110 = 2 and 100 / 200
        // = 0.5. A minimum of 0 or less cannot be divided by sensibly, so the answer is then 1 at
        // any speed.
        EXPECT_EQ(game->CurrentSpeed(), c.current);
        EXPECT_FLOAT_EQ(game->NormalizedGameSpeed(), c.expected);
    }
}

TEST_F(GameEntryPointsTest, CriticalHitsReachTheCurrentStateAndAreDroppedWithoutOne) {
    character->OnCriticalHit.Invoke(BasePlayer::CriticalHitType::MovingTrain);
    // No state has been entered yet, so the hit leaves no trace, not even in the controller's own
    // record of the last type.
    EXPECT_EQ(game->type, BasePlayer::CriticalHitType::None);

    game->ChangeState(running);
    character->OnCriticalHit.Invoke(BasePlayer::CriticalHitType::HitObstacle);
    EXPECT_EQ(game->type, BasePlayer::CriticalHitType::HitObstacle);
    EXPECT_EQ(running->hits,
              std::vector<BasePlayer::CriticalHitType>{BasePlayer::CriticalHitType::HitObstacle});
}

TEST_F(GameEntryPointsTest, AHeadStartAfterADeathDoesNothing) {
    game->ChangeState(running);
    int raised = 0;
    game->OnTurboHeadstartInput.Add(game, [&raised] { ++raised; });
    game->isDead = true;
    game->Megaheadstart();
    EXPECT_EQ(game->GetCharacterState(), running);
    EXPECT_FALSE(flypack->headStart);
    EXPECT_EQ(raised, 0);

    // The same call on a living runner does start the head start, which shows that the death flag
    // alone held it back above.
    game->isDead = false;
    game->Megaheadstart();
    EXPECT_TRUE(game->IsInFlypackMode());
    EXPECT_EQ(flypack->powerType, PropType::headstart);
    EXPECT_EQ(raised, 1);
}

TEST_F(GameEntryPointsTest, ASpringShoePickupAlwaysRestoresTheJumpsLeft) {
    game->springLevel = 4;
    game->ChangeState(running);
    game->PickupPogostick(false);
    EXPECT_TRUE(game->IsInSpringJumpMode());
    // Stands for a bounce with most of its jumps used up. The second pickup sets the count back to
    // the spring level, 4, and does not add to what is left.
    game->springJumpsLeft = 1;
    // A second pickup during the bounce.
    game->PickupPogostick(true);
    EXPECT_EQ(game->springJumpsLeft, 4);
    // The flag follows the argument of the latest pickup, true here after the false of the first.
    EXPECT_TRUE(springJump->willShowPickup);
    EXPECT_EQ(stats->powerJumperPickups(), 2);
}

TEST_F(GameEntryPointsTest, ARewardedVideoGoesToTheAdsControllerWithTheHeadStartIdWhenNamed) {
    RecordingAds* ads = world().CreateGameObject("Ads")->AddComponent<RecordingAds>();
    game->showRewardAd(
        3, [](bool) {}, "");
    game->showRewardAd(
        3, [](bool) {}, "headstart");
    ASSERT_EQ(ads->calls.size(), 2u);
    EXPECT_EQ(ads->calls[0].id, 3);
    EXPECT_EQ(ads->calls[0].tag, "");
    // The name swaps the requested id 3 for 7, while an empty tag lets 3 through. The tag itself
    // is passed on unchanged in both calls.
    EXPECT_EQ(ads->calls[1].id, 7);
    EXPECT_EQ(ads->calls[1].tag, "headstart");
    for (const RecordingAds::Call& call : ads->calls) {
        EXPECT_TRUE(call.hasRewarded);
        EXPECT_FALSE(call.hasClosed);
    }
}

TEST_F(GameEntryPointsTest, ARaceWithoutItsRecordLaysNothingAndSaysSoOnce) {
    game->SetGameManager(false);
    EXPECT_TRUE(game->IsInRaceGame());
    // Cleared after the switch to the race, so the count below covers just the three calls that
    // follow.
    log().Clear();
    for (int i = 0; i < 3; ++i) game->LayTrackChunks();
    int lines = 0;
    for (const engine::LogEntry& entry : log().entries())
        if (entry.message.find("Record is missing") != std::string::npos) ++lines;
    // Laying chunks is a repeated call, so three attempts must leave one line in the log and not
    // three.
    EXPECT_EQ(lines, 1);
    game->SetGameManager(true);
    EXPECT_TRUE(game->IsInEndlessGame());
}

}  // namespace
}  // namespace ControllerTesting
