// In a race: the speed strips, the energy sprint and the finish line; and the tutorial's move back to a
// checkpoint and the revive's placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collisions_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/track_piece.h"

namespace CollisionsTesting {
namespace {

using Lines = std::vector<std::string>;
using Handle = PClient::SingleRaceHandleData::Type;

// Turns the common collision setup into a race and adds the speed-up events to the same list as
// stumbles and fatal hits, so a test that expects an exact list also proves that no stumble
// slipped in.
class CharacterRaceTest : public CollisionsFixture {
  protected:
    void SetUp() override {
        // The base setup comes first because everything below reaches into the world, game and
        // runner it prepares.
        CollisionsFixture::SetUp();
        race_ = world().CreateGameObject("Race")->AddComponent<RecordingRaceManager>();
        // With the game manager off, the game counts as a race, and the strips report to the race
        // manager added above.
        game().SetGameManager(false);
        runner().OnSpeedUpStart.Add(&runner(), [this] { events().lines.push_back("SpeedUpStart"); });
        runner().OnSpeedUpEnd.Add(&runner(), [this] { events().lines.push_back("SpeedUpEnd"); });
    }
    RecordingRaceManager& race() { return *race_; }
    void AddStrip(const std::string& name, float frontZ) {
        // The final true makes the strip a trigger, so the runner passes through it. It is 20
        // deep: with its front at 20 it ends at z 40.
        AddObstacle(name, "Untagged", "Obstacle", {18, 30, 20}, frontZ, 0, 0, true);
    }

  private:
    RecordingRaceManager* race_ = nullptr;
};

TEST_F(CharacterRaceTest, SpeedStripsSwitchTheSpeedProfileUnlessASprintRuns) {
    struct Case {
        const char* strip;
        bool sprinting;
        std::vector<Handle> handles;
        std::vector<std::string> speedCalls;
        Lines events;
    };
    const Case cases[] = {
        {"speedup",
         false,
         {Handle::StartSpeedup, Handle::EndSpeedup},
         {"ActivateHighSpeedInfo", "DeactivateHighSpeedInfo"},
         {"SpeedUpStart", "SpeedUpEnd"}},
        {"speedup", true, {}, {}, {}},
        {"speeddown",
         false,
         {Handle::StartSpeeddown, Handle::EndSpeeddown},
         {"ActivateLowSpeedInfo", "DeactivateLowSpeedInfo"},
         {}},
        {"speeddown", true, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.strip) + (c.sprinting ? " during a sprint" : ""));
        // Rebuilds the fixture for each case, since recorded calls would otherwise pile up from
        // one case to the next. References taken before this point must not be used after it.
        TearDown();
        SetUp();
        // Only the flag is set, without starting a sprint, so the recorded calls can come from the
        // strip alone.
        runner().isInSprint = c.sprinting;
        AddStrip(c.strip, 20);
        // Eighty steps of 1 carry the runner in at the front and out past the strip's end at z 40,
        // so both the start and the end are recorded.
        for (int i = 0; i < 80; ++i) {
            body().Move({0, 0, 1});
            Sync();
            Frame();
        }
        EXPECT_EQ(race().handles, c.handles);
        EXPECT_EQ(speed().calls, c.speedCalls);
        EXPECT_EQ(events().lines, c.events);
    }
}

TEST_F(CharacterRaceTest, TheFinishLineEndsTheRace) {
    AddStrip("finishLine", 20);
    Approach({0, 0, 1}, 40);
    EXPECT_EQ(race().finishes, 1);
    EXPECT_EQ(events().lines, Lines{});
}

TEST_F(CharacterRaceTest, TheEnergySprintStartsAndEndsOnceTheSpeedHasEasedBack) {
    Lines seen;
    runner().OnSprintStart.Add(&runner(), [&seen] { seen.push_back("SprintStart"); });
    runner().OnSprintEnd.Add(&runner(), [&seen] { seen.push_back("SprintEnd"); });
    runner().HandleSprintStart();
    EXPECT_TRUE(runner().isInSprint);
    // Asking for the end does not finish the sprint. It reports EndSprint and starts the easing,
    // while isInSprint stays true and SprintEnd is held back until the speed's callback runs.
    runner().HandleSprintEnd();
    EXPECT_EQ(race().handles, (std::vector<Handle>{Handle::StartSprint, Handle::EndSprint}));
    EXPECT_EQ(speed().calls, (std::vector<std::string>{"ActivateSprintSpeed", "DeactivateSprintSpeed"}));
    EXPECT_EQ(seen, (Lines{"SprintStart"}));
    EXPECT_TRUE(runner().isInSprint);
    // An assertion that stops the test, because the next line calls this callback.
    ASSERT_TRUE(speed().sprintEnd);
    speed().sprintEnd();  // the speed has eased back
    EXPECT_EQ(seen, (Lines{"SprintStart", "SprintEnd"}));
    EXPECT_FALSE(runner().isInSprint);
}

class CharacterPlacementTest : public CollisionsFixture {};

TEST_F(CharacterPlacementTest, BackToTheCheckpointWithCollisionsOffAndTheStateCleared) {
    std::vector<float> moves;
    int starts = 0;
    runner().OnTutorialMoveBackToCheckPoint.Add(&runner(), [&moves](float time) { moves.push_back(time); });
    runner().OnTutorialStartFromCheckPoint.Add(&runner(), [&starts] { ++starts; });
    // Two lanes' width and 150 units are to be undone: the runner goes from x 40 to lane 1 at x
    // 20, and from z 150 to 0.
    runner().x = 40.0f;
    runner().z = 150.0f;
    runner().trackIndex = runner().trackIndexTarget = 2;
    runner().trackMovement = 1;

    runner().SetBackToCheckPoint(1.0f);  // no tutorial chunk laid: checkpoint 0

    EXPECT_EQ(moves, std::vector<float>{1.0f});
    // The null entry means the running state is taken away at once; it is put back only on
    // arrival, as the last check shows.
    EXPECT_EQ(game().states, std::vector<CharacterState*>{nullptr});
    EXPECT_TRUE(runner().stopColliding);
    EXPECT_FALSE(body().enabled());
    // The lane index changes immediately, although x is still on its way for the whole second.
    EXPECT_EQ(runner().trackIndex, 1);
    EXPECT_EQ(runner().trackMovement, 0);
    for (int i = 0; i < 30; ++i) world().Step(kFrame);
    EXPECT_NEAR(runner().x, 30.0f, 1.0f);  // smooth-step halfway
    EXPECT_EQ(starts, 0);
    // Together with the first 30 this makes 62 frames, two more than the one-second move needs, so
    // rounding in the summed time cannot leave it unfinished.
    for (int i = 0; i < 32; ++i) world().Step(kFrame);
    EXPECT_FLOAT_EQ(runner().x, 20.0f);
    EXPECT_FLOAT_EQ(runner().z, 0.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(runner().stopColliding);
    EXPECT_TRUE(body().enabled());
    EXPECT_EQ(game().states, (std::vector<CharacterState*>{nullptr, &running()}));
}

TEST_F(CharacterPlacementTest, AReviveStandsTheRunnerInTheLaneOfTheChunksLastCheckpoint) {
    TrackPiece* chunk = world().CreateGameObject("chunk")->AddComponent<TrackPiece>();
    chunk->zSize = 300.0f;
    // Each pair is a lane and a distance. The runner at z 150 is beyond both, and the second pair
    // decides: lane 0, at x 0.
    chunk->CheckPoints = {{2, 20.0f}, {0, 100.0f}};
    runner().SetOnTrackPiece(chunk);
    Place({0, 0, 150});
    // A lane change left over from before the revive must be cleared, or the runner would start
    // out drifting from its new lane.
    runner().trackMovement = 1;
    runner().MoveCharacterToRevivePosition();
    EXPECT_EQ(runner().trackIndex, 0);
    EXPECT_EQ(runner().trackIndexTarget, 0);
    EXPECT_FLOAT_EQ(runner().trackIndexPosition, 0.0f);
    EXPECT_EQ(runner().trackMovement, 0);
    EXPECT_FLOAT_EQ(runner().x, 0.0f);
    EXPECT_NEAR(runner().position().y, 15.0f, 0.5f);

    // No checkpoint, or no chunk: the runner stays where it is.
    for (bool withChunk : {true, false}) {
        chunk->CheckPoints.clear();
        runner().SetOnTrackPiece(withChunk ? chunk : nullptr);
        // Puts the runner back on the ground, and the next line puts it in lane 1, so an unwanted
        // placement would show as a height near 15 or as lane 0.
        Place({0, 0, 150});
        runner().trackIndex = 1;
        runner().MoveCharacterToRevivePosition();
        EXPECT_EQ(runner().trackIndex, 1);
        EXPECT_NEAR(runner().position().y, 0.0f, 0.01f);
    }
}

}  // namespace
}  // namespace CollisionsTesting
