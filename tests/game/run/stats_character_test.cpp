// The runner's events counted into the run's statistics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/run/character_stats.h"
#include "game/runner/character.h"
#include "stats_fixture.h"

namespace {

using RunStatsTesting::StatsFixture;
using Reports = std::vector<std::string>;
using Player = BasePlayer;

// Raises the runner's events directly, so each count is tested without playing a run.
class StatsCharacterTest : public StatsFixture {
  protected:
    void SetUp() override {
        StatsFixture::SetUp();
        // Both components are added before the object wakes, so CharacterStats wakes with the
        // Character already beside it.
        engine::GameObject* runner = world().CreateUnderConstruction("Runner", nullptr);
        character_ = runner->AddComponent<Character>();
        runner->AddComponent<CharacterStats>();
        world().FinishConstruction(*runner);
        world().Step(1.0f / 60.0f);
        // Counts and reports from waking and the first frame are dropped, so each test starts from
        // nothing.
        stats().Reset();
        stats().Take();
    }

    Character* character_ = nullptr;
};

TEST_F(StatsCharacterTest, ActionsCountByLaneAndObstacle) {
    character_->OnChangeTrack.Invoke(Player::OnChangeTrackDirection::Left);
    character_->OnJump.Invoke();
    for (int lane : {0, 1, 2, 2}) {
        // The lane is set before the event because a roll is counted for the lane the runner is
        // in: 0, 1, 2, 2 gives one left, one centre and two right.
        character_->trackIndex = lane;
        character_->OnRoll.Invoke();
    }
    using Obstacle = Character::ObstacleType;
    for (Obstacle type : {Obstacle::JumpHighBarrier, Obstacle::JumpTrain, Obstacle::RollBarrier,
                          Obstacle::JumpBarrier, Obstacle::None}) {
        character_->OnPassedObstacle.Invoke(type);
    }
    // A second source for the same count: with the JumpTrain obstacle passed above it makes the
    // two jumps over trains.
    character_->OnJumpOverTrain.Invoke();
    EXPECT_EQ(stats().trackChanges, 1);
    EXPECT_EQ(stats().jumps(), 1);
    EXPECT_EQ(stats().rolls(), 4);
    EXPECT_EQ(stats().rollsLeftTrack(), 1);
    EXPECT_EQ(stats().rollsCenterTrack(), 1);
    EXPECT_EQ(stats().rollsRightTrack(), 2);
    EXPECT_EQ(stats().jumpBarrier(), 2) << "a high barrier is a jump barrier too";
    EXPECT_EQ(stats().jumpHighBarrier(), 1);
    EXPECT_EQ(stats().dodgeBarrier(), 1);
    EXPECT_EQ(stats().jumpsOverTrains(), 2);
}

// The tag matters only for HitObstacle. A DoubleStumble tagged HitBarrier and a None tagged
// HitTrain count nothing, and a HitObstacle with an unknown tag is ignored too.
TEST_F(StatsCharacterTest, FatalHitsCountByTypeAndByTheHitTag) {
    using Hit = Player::CriticalHitType;
    struct Case {
        Hit type;
        const char* lastHitTag;
        int movingTrainHit, fallIntoWater, trainHit, barrierHit;
    };
    const std::vector<Case> cases = {
        {Hit::MovingTrain, "HitMovingTrain", 1, 0, 0, 0},
        {Hit::FallIntoWater, "FallIntoWater", 0, 1, 0, 0},
        {Hit::Train, "", 0, 0, 1, 0},
        {Hit::Barrier, "", 0, 0, 0, 1},
        {Hit::HitObstacle, "HitTrain", 0, 0, 1, 0},
        {Hit::HitObstacle, "HitBarrier", 0, 0, 0, 1},
        {Hit::HitObstacle, "Untagged", 0, 0, 0, 0},
        {Hit::DoubleStumble, "HitBarrier", 0, 0, 0, 0},
        {Hit::None, "HitTrain", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        stats().Reset();
        // These two are zeroed explicitly as well, so a hit from an earlier case can't show up in
        // this one.
        stats().SetMovingTrainHit(0);
        stats().SetFallIntoWater(0);
        character_->lastHitTag = c.lastHitTag;
        character_->OnCriticalHit.Invoke(c.type);
        const std::string what = std::string(engine::EnumName(c.type)) + " tagged " + c.lastHitTag;
        EXPECT_EQ(stats().movingTrainHit(), c.movingTrainHit) << what;
        EXPECT_EQ(stats().fallIntoWater(), c.fallIntoWater) << what;
        EXPECT_EQ(stats().trainHit(), c.trainHit) << what;
        EXPECT_EQ(stats().barrierHit(), c.barrierHit) << what;
    }
    // Take also empties the reports gathered by the loop, so the one expected below can only come
    // from the next hit.
    stats().Reset();
    stats().Take();
    character_->lastHitTag = "HitBarrier";
    character_->OnCriticalHit.Invoke(Hit::HitObstacle);
    EXPECT_EQ(stats().Take(), Reports{"CrashBarriers 1"}) << "the crash-barriers mission can be completed";
}

// Only the name varies between cases. Matching is by particular names: "collider" is silent while
// "collider stumble" is a train bump, and "JumpBarrier" counts as a train, unlike "blocker_jump".
// An empty name falls to the train as well.
TEST_F(StatsCharacterTest, StumblesReportABumpByColliderName) {
    const std::vector<std::pair<std::string, Reports>> cases = {
        {"lightSignal", {"BumpLightSignal 1"}},
        {"bush", {"BumpBush 1"}},
        {"powerbox", {"BumpBush 1"}},
        {"side", {}},
        {"collider", {}},
        {"collider stumble", {"BumpTrain 1"}},
        {"blocker_jump", {"BumpBarrier 1"}},
        {"blocker_roll", {"BumpBarrier 1"}},
        {"blocker_standard", {"BumpBarrier 1"}},
        {"JumpBarrier", {"BumpTrain 1"}},
        {"", {"BumpTrain 1"}},
    };
    for (const auto& [name, reports] : cases) {
        character_->OnStumble.Invoke(Player::StumbleType::Normal, Player::StumbleHorizontalHit::Center,
                                     Player::StumbleVerticalHit::Middle, name);
        // Take hands over the reports and clears them, so each name is judged on its own stumble
        // alone.
        EXPECT_EQ(stats().Take(), reports) << "'" << name << "'";
    }
}

}  // namespace
