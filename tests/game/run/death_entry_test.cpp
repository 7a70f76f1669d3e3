// The run controller's death entry: the tutorial's move back, the helmet that takes the hit, and the
// death in its order with the fall to the ground a fall into water skips; and the hits that lead there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "death_fixture.h"
#include "engine/physics/character_controller.h"

namespace ControllerTesting {
namespace {

// The flags set up the scene and the test body derives the expected outcome from them: the
// tutorial outranks everything else, and water outranks the helmet.
struct DieCase {
    const char* name;
    bool tutorial;
    bool movingBack;  // a second fatal hit while the first move back runs
    bool helmet;
    bool water;
};

class DeathEntryTest : public DeathFixture, public ::testing::WithParamInterface<DieCase> {};

TEST_P(DeathEntryTest, DieTakesTheTutorialTheHelmetOrTheDeathPath) {
    const DieCase& c = GetParam();
    MakeRunningScene();
    track->SetIsRunningOnTutorialTrack(c.tutorial);
    runner->track.Reset(track);
    int moveBacks = 0;
    // This handler and the two below write to locals by reference, so they are valid only while
    // the test body runs.
    runner->OnTutorialMoveBackToCheckPoint.Add(game, [&moveBacks](float) { ++moveBacks; });
    if (c.helmet) helmet->SetActive(true);
    if (c.water) {
        game->type = BasePlayer::CriticalHitType::FallIntoWater;
        PlayIntoWater();
    }
    guard->isShowing = true;
    // Drops whatever was recorded while the scene was built, so that the front entry checked at
    // the end is the chaser's first reaction to the death.
    guard->calls.clear();
    runner->trackIndex = 2;
    std::vector<std::string> order;
    game->OnGameOver.Add(game, [&order](GameStats&) { order.push_back("OnGameOver"); });
    // A static event, unlike OnGameOver on the instance; both write to one list so that their
    // relative order can be compared.
    Game::OnGameEnded.Add(game, [&order] { order.push_back("OnGameEnded"); });

    game->Die();
    // Ten frames are about 0.17 s, while the first move back is still running; the second Die must
    // not start another, so the count below stays at 1.
    if (c.movingBack) {
        Frame(10);
        game->Die();
    }
    // About a second of frames, so that a delayed death would also show up in the checks that
    // expect none.
    Frame(static_cast<int>(1.0f / kFrame));

    // Tested before the helmet and the water, because TutorialWithHelmetInWater sets all three and
    // still expects just the move back.
    if (c.tutorial) {
        EXPECT_EQ(moveBacks, 1);
        EXPECT_FALSE(game->isDead);
        EXPECT_TRUE(order.empty());
        return;
    }
    EXPECT_EQ(moveBacks, 0);
    // A helmet that takes the hit is told to stop, the runner jumps once, and the run stays in its
    // running state with no game-over event.
    if (c.helmet && !c.water) {
        EXPECT_EQ(helmet->stop, CharacterAttachment::StopFlag::Stop);
        EXPECT_EQ(runner->jumps, 1);
        EXPECT_FALSE(game->isDead);
        EXPECT_EQ(game->GetCharacterState(), running);
        EXPECT_TRUE(order.empty());
        return;
    }
    // Plain, Water and HelmetInWater get here. For the last one, an untouched stop flag shows that
    // the worn helmet was not spent on a fall into water.
    EXPECT_EQ(helmet->stop, CharacterAttachment::StopFlag::None);
    EXPECT_EQ(runner->jumps, 0);
    EXPECT_TRUE(game->isDead);
    EXPECT_TRUE(stats->pausePowerups);
    EXPECT_EQ(order, (std::vector<std::string>{"OnGameOver", "OnGameEnded"}));
    EXPECT_EQ(game->GetCharacterState(), nullptr);
    EXPECT_FALSE(guard->enabled());
    // Has to be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_FALSE(guard->calls.empty());
    const std::string catchAtLane = "Catch " + std::to_string(static_cast<int>(track->GetTrackX(2)));
    EXPECT_EQ(guard->calls.front(), c.water ? "FallIntoWater" : catchAtLane);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeathEntryTest,
    ::testing::Values(DieCase{"Tutorial", true, false, false, false},
                      DieCase{"TutorialHitAgainWhileMovingBack", true, true, false, false},
                      DieCase{"TutorialWithHelmetInWater", true, false, true, true},
                      DieCase{"Helmet", false, false, true, false},
                      DieCase{"HelmetInWater", false, false, true, true},
                      DieCase{"Plain", false, false, false, false},
                      DieCase{"Water", false, false, false, true}),
    [](const ::testing::TestParamInfo<DieCase>& info) { return std::string(info.param.name); });

struct FallCase {
    const char* name;
    BasePlayer::CriticalHitType hit;
    // Whether the body has to land before the continue may be offered.
    bool fallsFirst;
};

class DeathFallTest : public DeathFixture, public ::testing::WithParamInterface<FallCase> {};

TEST_P(DeathFallTest, ADeathInTheAirFallsToTheGroundFirstUnlessItIsIntoWater) {
    const FallCase& c = GetParam();
    MakeRunningScene(true);
    // A body high over a scene with no ground: a fall would never end.
    runner->characterController.Reset(runner->gameObject()->AddComponent<engine::CharacterController>());
    constexpr float kHeight = 50.0f;
    runner->transform()->SetPosition({0.0f, kHeight, 0.0f});
    // The hit type has to be in place before Die, which picks between falling and skipping the
    // fall by it.
    game->type = c.hit;

    game->Die();
    const float offeredAfter = SecondsUntil([] { return SaveMeManager::IsOfferOpen(); }, 1.5f);

    if (c.fallsFirst) {
        // A negative time means the offer did not open within the 1.5 s; with no ground to land
        // on, the death stays in its fall.
        EXPECT_LT(offeredAfter, 0.0f);
        EXPECT_LT(runner->transform()->position().y, kHeight - 10.0f);
        // The death is not reported either while the body is still falling.
        EXPECT_EQ(Reports(TaskTarget::TimeDeath), 0);
        return;
    }
    // Without a fall the offer opens after half a second, give or take three frames, and the
    // height is exactly unchanged.
    EXPECT_NEAR(offeredAfter, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(runner->transform()->position().y, kHeight);
    EXPECT_EQ(screens->queued, std::vector<std::string>{"SaveMePopup"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeathFallTest,
    ::testing::Values(FallCase{"IntoWater", BasePlayer::CriticalHitType::FallIntoWater, false},
                      FallCase{"Obstacle", BasePlayer::CriticalHitType::HitObstacle, true},
                      FallCase{"Barrier", BasePlayer::CriticalHitType::Barrier, true}),
    [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

class DeathHitsTest : public DeathFixture {};

TEST_F(DeathHitsTest, ADeathStopsAPendingStumbleDeath) {
    MakeRunningScene();
    // Already stumbling, so the next stumble starts the delayed fatal hit that Die has to cancel.
    runner->SetIsStumbling(true);
    runner->OnStumble.Invoke(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                             BasePlayer::StumbleVerticalHit::Middle, "Obstacle");
    game->Die();
    // Well past the fifth of a second after which a pending stumble death would strike.
    Frame(static_cast<int>(0.5f / kFrame));
    // The stumble death would have handed a second hit to the state; none was made.
    EXPECT_TRUE(running->hits.empty());
}

TEST_F(DeathHitsTest, OnlyASecondStumbleTurnsFatalAfterAFifthOfASecondUnlessAFlightBegan) {
    MakeRunningScene();
    auto stumble = [this] {
        runner->OnStumble.Invoke(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                                 BasePlayer::StumbleVerticalHit::Middle, "Obstacle");
    };
    stumble();  // a first stumble: the runner is not stumbling yet
    Frame(30);
    EXPECT_TRUE(running->hits.empty());

    runner->SetIsStumbling(true);
    // Set to something other than None so that the reset to None checked below is a visible
    // change.
    game->type = BasePlayer::CriticalHitType::HitObstacle;
    stumble();
    // 0.18 s is 10.8 frames, cut to 10, or about 0.167 s: just short of the delay. The three
    // frames after it bring the total to 13, about 0.217 s, just past it.
    Frame(static_cast<int>(0.18f / kFrame));
    EXPECT_TRUE(running->hits.empty());
    Frame(3);
    EXPECT_EQ(running->hits, std::vector<BasePlayer::CriticalHitType>{BasePlayer::CriticalHitType::None});
    EXPECT_EQ(game->type, BasePlayer::CriticalHitType::None);

    stumble();
    // The flight begins inside the delay; 20 frames, about 0.33 s, then outlast it, and the count
    // stays at the one hit from before.
    game->PickupFlypack();
    Frame(20);
    EXPECT_EQ(running->hits.size(), 1u);
}

TEST_F(DeathHitsTest, TheChasersCatchLengthensTheDeathWaitToTheReviveWait) {
    MakeRunningScene();
    game->reviveWaitTime = 5.0f;
    // The catch comes before Die, so the longer wait is already in force when the death begins.
    guard->OnCatchPlayer.Invoke();
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 8;
    game->Die();
    // The two checks bracket the 5 s wait: at about 4.5 s the menu is not back yet, at about 5.5 s
    // it is.
    Frame(static_cast<int>(4.5f / kFrame));
    EXPECT_FALSE(game->IsInTopMenu.Value());
    Frame(static_cast<int>(1.0f / kFrame));
    EXPECT_TRUE(game->IsInTopMenu.Value());
}

}  // namespace
}  // namespace ControllerTesting
