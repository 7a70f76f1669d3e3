// The revive sequence after a paid continue, in its order, where it puts the runner, and what it leaves
// behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "death_fixture.h"
#include "game/track/track_piece.h"

namespace ControllerTesting {
namespace {

// Each test brings a runner to a pending or completed death, triggers the revive, then checks the
// state both when OnRevive is raised and in the frames after it. OnRevive listeners copy what they
// see into locals, because the sequence has moved on by the time the stepping call returns. The
// parameterized suite reuses the same path from death to offer with different causes of death.
class ReviveTest : public DeathFixture {
  protected:
    // Dead, and waiting on the continue offer.
    void DieAndWaitForTheOffer() {
        game->Die();
        ASSERT_GT(SecondsUntil([] { return SaveMeManager::IsOfferOpen(); }), 0.0f);
    }
};

TEST_F(ReviveTest, TheRunnerIsPutBackAfterTheEffectThenJumpsTheNextFrame) {
    MakeRunningScene(true);
    DieAndWaitForTheOffer();
    // Drops the calls made during set-up and death, so the exact list compared below holds only
    // the revive's own.
    guard->calls.clear();
    struct AtRevive {
        bool dead = false;
        // Null is also the value expected later, so this field alone proves nothing; dead starts
        // false and is expected true, which shows the listener ran.
        const CharacterState* state = nullptr;
        int raised = 0;
    } atRevive;
    revive->OnRevive.Add(game, [&] {
        atRevive.dead = game->isDead;
        atRevive.state = game->GetCharacterState();
        ++atRevive.raised;
    });
    // Set beforehand so that finding it false later shows the revive cleared it.
    stats->pausePowerups = true;
    ASSERT_TRUE(SaveMeManager::ResolveOffer(SaveMeManager::Continue::Revive, "test"));

    // The effect plays for 0.144 s first.
    Frame(static_cast<int>(0.12f / kFrame));
    EXPECT_EQ(atRevive.raised, 0);
    EXPECT_TRUE(game->isDead);
    // This wait starts about 0.12 s in and may last 0.2 s, so it spans the effect's end at 0.144
    // s.
    const int revivedAfter =
        static_cast<int>(SecondsUntil([&] { return atRevive.raised > 0; }, 0.2f) / kFrame);
    EXPECT_GE(revivedAfter, 1);
    // Raised before the controller is back in Running.
    EXPECT_TRUE(atRevive.dead);
    EXPECT_EQ(atRevive.state, nullptr);
    EXPECT_FALSE(game->isDead);
    EXPECT_EQ(game->GetCharacterState(), running);
    EXPECT_TRUE(game->IsInGame.Value());
    EXPECT_FALSE(stats->pausePowerups);
    EXPECT_FALSE(runner->IsJumping());
    EXPECT_TRUE(guard->enabled());
    // Comparing whole vectors makes an extra, missing or reordered call fail.
    EXPECT_EQ(guard->calls,
              (std::vector<std::string>{"Mute", "ResetCatchUp " + std::to_string(guard->resetCatchUpDuration),
                                        "ResetModelRoot", "Hide"}));

    // Zeroed so the speed checked after the next frame can only come from the jump.
    runner->verticalSpeed = 0.0f;
    Frame();
    EXPECT_TRUE(runner->IsJumping());
    EXPECT_FALSE(runner->IsFalling());
    EXPECT_FLOAT_EQ(runner->verticalSpeed, runner->CalculateJumpVerticalSpeed(15.0f));
    EXPECT_EQ(atRevive.raised, 1);
}

TEST_F(ReviveTest, AStumbleDeathPendingFromBeforeTheReviveDoesNothing) {
    MakeRunningScene();
    runner->SetIsStumbling(true);
    runner->OnStumble.Invoke(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                             BasePlayer::StumbleVerticalHit::Middle, "Obstacle");
    Frame(3);
    game->Revive();
    EXPECT_FALSE(runner->IsStumbling());
    // A pending death needs time to land; checking right after the revive would pass too early.
    Frame(static_cast<int>(0.5f / kFrame));
    EXPECT_TRUE(running->hits.empty());
    EXPECT_FALSE(game->isDead);
}

struct ReviveSpotCase {
    const char* name;
    BasePlayer::CriticalHitType hit;
    bool toTheCheckpoint;
};

class ReviveSpotTest : public ReviveTest, public ::testing::WithParamInterface<ReviveSpotCase> {};

TEST_P(ReviveSpotTest, OnlyAFallIntoWaterPutsTheRunnerAtTheCheckpointBeforeTheReviveIsRaised) {
    const ReviveSpotCase& c = GetParam();
    MakeRunningScene(true);
    // The chunk under the runner, its last checkpoint in the left lane; the runner died in the right one.
    TrackPiece* chunk = world().CreateGameObject("chunk")->AddComponent<TrackPiece>();
    chunk->zSize = 10000.0f;
    chunk->CheckPoints = {{0, 0.0f}};
    runner->track.Reset(track);
    runner->SetOnTrackPiece(chunk);
    // Current lane, target lane and x agree, so no lane change is under way, and lane 2 differs
    // from the checkpoint's lane 0.
    runner->trackIndex = runner->trackIndexTarget = 2;
    runner->x = track->GetTrackX(2);
    // Set before the death because Die() takes no cause.
    game->type = c.hit;
    DieAndWaitForTheOffer();
    // No lane is -1, so it marks that the listener has not run yet.
    int laneAtRevive = -1;
    float xAtRevive = 0.0f;
    revive->OnRevive.Add(game, [&] {
        laneAtRevive = runner->trackIndex;
        xAtRevive = runner->x;
    });
    ASSERT_TRUE(SaveMeManager::ResolveOffer(SaveMeManager::Continue::Revive, "test"));
    ASSERT_GT(SecondsUntil([&] { return laneAtRevive != -1; }, 0.5f), 0.0f);

    // IntoWater expects lane 0 and its x; Obstacle and Train expect the runner still in lane 2.
    const int lane = c.toTheCheckpoint ? 0 : 2;
    EXPECT_EQ(laneAtRevive, lane);
    EXPECT_FLOAT_EQ(xAtRevive, track->GetTrackX(lane));
    EXPECT_EQ(runner->trackIndex, lane);
    EXPECT_FALSE(game->isDead);
}

// The names become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReviveSpotTest,
    ::testing::Values(ReviveSpotCase{"IntoWater", BasePlayer::CriticalHitType::FallIntoWater, true},
                      ReviveSpotCase{"Obstacle", BasePlayer::CriticalHitType::HitObstacle, false},
                      ReviveSpotCase{"Train", BasePlayer::CriticalHitType::Train, false}),
    [](const ::testing::TestParamInfo<ReviveSpotCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ControllerTesting
