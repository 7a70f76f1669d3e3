// The spring-shoe bounce on a fixed frame: the runner's path along the curve, the hangtime, the landing
// 800 ahead with the spring hand-over, swipes through the input system, a flight cutting a bounce short,
// and the coin rows along it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/mathf.h"
#include "game/runner/coin_magnet.h"
#include "game/track/pickup.h"
#include "game/track/track_object.h"
#include "spring_jump_fixture.h"

namespace SpringTesting {
namespace {

// Tolerance for positions and heights that are added up or interpolated in floats.
constexpr float kNear = 1e-3f;

class SpringJumpBounceTest : public SpringJumpFixture {
  protected:
    // The runner's forward step per frame during a bounce.
    static constexpr float kStep = kSpeed * kFrame;

    // Call this after MakeBounceScene, which creates the spring, and before the pickup, or OnStart
    // may be missed. The counters add up over all bounces of a test.
    void CountEvents() {
        spring->OnStart.Add(spring, [this] { ++starts; });
        spring->OnHangtime.Add(spring, [this] {
            ++hangtimes;
            // The position is noted inside the event, because the runner has moved on by the time
            // a test looks.
            hangtimeZ.push_back(runner->z);
        });
        spring->OnStop.Add(spring, [this] { ++stops; });
    }

    int starts = 0;
    int hangtimes = 0;
    int stops = 0;
    std::vector<float> hangtimeZ;
};

// The expected height is worked out afresh each frame from the runner's own z, so the check
// doesn't depend on the frame at which the bounce began.
TEST_F(SpringJumpBounceTest, TheHeightFadesInFromTheTakeOffHeightThenFollowsTheCurve) {
    MakeBounceScene();
    PickUpSpringShoes();
    int bounceFrames = 0;
    bool sawFade = false;
    bool sawCurve = false;
    // The limit keeps a bounce that never ends from hanging the test; the frame count below then
    // fails.
    for (; bounceFrames < 1000; ++bounceFrames) {
        Frame();
        // Leaving before the increment keeps the hand-over frame out of the count.
        if (!game->IsInSpringJumpMode()) break;
        const float progress = runner->z / spring->jumpDistance;
        // Halfway through the fade the height is midway between the take-off height of 10 and
        // jumpHeight. After it, the fixture's flat curve gives jumpHeight itself.
        const float expected =
            progress <= spring->fadeInPosition
                ? engine::Mathf::Lerp(kTakeOffHeight, spring->jumpHeight, progress / spring->fadeInPosition)
                : spring->jumpHeight;
        ASSERT_NEAR(runner->position().y, expected, kNear) << "at z " << runner->z;
        // The middle lane's offset from the left edge, at world x 0.
        ASSERT_NEAR(runner->position().x, 0.0f, kNear);
        ASSERT_NEAR(runner->position().z, runner->z, kNear);
        // Both parts of the path must really be visited, otherwise the height checks could pass
        // having tried just one branch.
        sawFade = sawFade || (progress > 0.0f && progress < spring->fadeInPosition);
        sawCurve = sawCurve || progress > spring->fadeInPosition;
    }
    EXPECT_TRUE(sawFade);
    EXPECT_TRUE(sawCurve);
    // A partial last step still costs a whole frame: a distance of 800 at 3 a frame would be 266.7
    // steps, so 267 frames.
    EXPECT_EQ(bounceFrames, static_cast<int>(std::ceil(spring->jumpDistance / kStep)));
}

TEST_F(SpringJumpBounceTest, OnHangtimeFiresOnceOnTheFirstFramePastItsPosition) {
    MakeBounceScene();
    CountEvents();
    PickUpSpringShoes();
    BounceToTheEnd();
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(hangtimes, 1);
    const float hangtimeAt = spring->hangtimePosition * spring->jumpDistance;
    EXPECT_GT(hangtimeZ.front(), hangtimeAt);
    // Being past the position by no more than one step proves that no earlier frame could have
    // raised the event; kNear absorbs rounding.
    EXPECT_LE(hangtimeZ.front(), hangtimeAt + kStep + kNear);
    EXPECT_FALSE(spring->reachedHangtime);  // cleared by the landing, for the next bounce
}

// springLevel is the level during the bounce, and stopsRaised how often OnStop must fire by its
// end: once at level 0, not at all while jumps are left.
struct LandingCase {
    const char* name;
    int springLevel;
    int stopsRaised;
};

class SpringJumpLandingTest : public SpringJumpBounceTest,
                              public ::testing::WithParamInterface<LandingCase> {};

TEST_P(SpringJumpLandingTest, TheBounceEnds800AheadAndHandsBackToRunningWithTheSpringTransition) {
    const LandingCase& c = GetParam();
    MakeBounceScene();
    CountEvents();
    game->springLevel = c.springLevel;
    // An attachment that was paused comes back with the landing.
    CharacterAttachmentCollection& attachments = game->Attachment();
    CoinMagnet* magnet = runner->gameObject()->AddComponent<CoinMagnet>();
    // Checks that the collection finds this very magnet, so the pause checks below look at the
    // attachment the game handles.
    ASSERT_EQ(attachments.CoinMagnet(), magnet);
    attachments.Add(*magnet);
    // Paused by hand before the pickup, so the test shows that the bounce leaves it paused and the
    // landing resumes it.
    magnet->PauseAttachment();
    PickUpSpringShoes();

    Frame(10);
    ASSERT_TRUE(game->IsInSpringJumpMode());
    EXPECT_TRUE(spring->isActive);
    EXPECT_FALSE(body->detectCollisions);
    EXPECT_FALSE(runner->IsGrounded.Value());
    EXPECT_FALSE(model->meshBlobShadow->enabled());
    EXPECT_EQ(bounceGame->enemyResets, 1);
    EXPECT_EQ(stats->pickedUpPowerups(), 1);
    EXPECT_TRUE(magnet->IsPaused());

    BounceToTheEnd();
    EXPECT_EQ(game->GetCharacterState(), running);
    EXPECT_FALSE(spring->isActive);
    EXPECT_GE(runner->z, spring->jumpDistance);
    // The landing is noticed on a whole frame, so the runner may overshoot the distance, but by
    // less than one step.
    EXPECT_LT(runner->z, spring->jumpDistance + kStep);
    EXPECT_TRUE(running->transitionFromPogostick);
    // Despite its name, finalJumpSpeed enters as a height: sqrt(2 * h * g) is the launch speed
    // that rises h under gravity g, here with h = 5.
    EXPECT_FLOAT_EQ(runner->verticalSpeed, std::sqrt(2.0f * spring->finalJumpSpeed * runner->gravity));
    EXPECT_TRUE(body->detectCollisions);
    EXPECT_FALSE(magnet->IsPaused());
    EXPECT_EQ(stops, c.stopsRaised);
    // Still the one reset from the start of the bounce; the landing adds none.
    EXPECT_EQ(bounceGame->enemyResets, 1);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(JumpsLeft, SpringJumpLandingTest,
                         ::testing::Values(LandingCase{"LastJumpRaisesOnStop", 0, 1},
                                           LandingCase{"JumpsLeftKeepTheSpringLook", 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpringJumpBounceTest, TheCameraRisesIntoItsOffsetAndAimsAboveTheRunner) {
    // Curves constant at 1 apply the full camera offset and full aim following, so the expected
    // values need no blending.
    MakeBounceScene([](SpringJump& s) {
        s.cameraCurve.curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        s.cameraAimFollowCurve.curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    });
    PickUpSpringShoes();
    BounceToTheEnd();
    ASSERT_EQ(game->GetCharacterState(), running);
    // The landing frame leaves the camera where the last bounce frame put it, at the end of the curve,
    // where the offset is all the bounce's own.
    const float z = runner->z;
    EXPECT_NEAR(characterCamera->position.y, spring->jumpHeight + spring->cameraOffset.y, 0.05f);
    EXPECT_NEAR(characterCamera->position.z, z + spring->cameraOffset.z, 0.05f);
    EXPECT_NEAR(characterCamera->target.y, spring->jumpHeight + spring->cameraAimOffset, kNear);
    EXPECT_NEAR(characterCamera->target.z, z, kNear);
    EXPECT_NEAR(characterCamera->position.x, 0.0f, kNear);
    EXPECT_NEAR(characterCamera->target.x, 0.0f, kNear);
}

TEST_F(SpringJumpBounceTest, ASwipeDownLandsAtOnceAndRollsWhileTheCoinsAndBoxWaitUntil100PastTheEnd) {
    // With the default five rows, start 0 and end 5 leave slots 1 to 4, and three lanes each make
    // the 12 coins expected below.
    MakeBounceScene([](SpringJump& s) {
        s.startRowPosition = 0;
        s.endRowPosition = 5;
    });
    CountEvents();
    PickUpSpringShoes(true);
    Frame(100);
    ASSERT_TRUE(game->IsInSpringJumpMode());
    ASSERT_EQ(coins->coins().size(), 12u);
    ASSERT_TRUE(spring->box()->activeSelf());

    const float zBefore = runner->z;
    // The stroke spans three frames, but the bounce must end on the move event, before the pointer
    // is released.
    Stroke({0.0f, -100.0f});
    EXPECT_EQ(game->GetCharacterState(), running);
    EXPECT_EQ(runner->rolls, 1);
    EXPECT_TRUE(running->transitionFromPogostick);
    EXPECT_FLOAT_EQ(runner->verticalSpeed, std::sqrt(2.0f * spring->finalJumpSpeed * runner->gravity));
    EXPECT_EQ(stops, 1);
    // The press frame still bounced; the swipe's frame handed over before moving the runner again.
    EXPECT_NEAR(runner->z, zBefore + kStep, kNear);

    // Running moves the runner on from here; the clean-up waits for the same point as a full bounce.
    runner->z = spring->jumpDistance + 99.0f;
    Frame(3);
    EXPECT_EQ(coins->coins().size(), 12u);
    EXPECT_TRUE(spring->box()->activeSelf());
    // The clean-up point is inclusive: 99 past the end keeps everything, exactly 100 clears it.
    runner->z = spring->jumpDistance + 100.0f;
    Frame();
    EXPECT_TRUE(coins->coins().empty());
    EXPECT_FALSE(spring->box()->activeSelf());
    // Each child's own active flag is on again although the box is off, so the next bounce starts
    // from a full set.
    for (const auto& pickup : spring->list()) EXPECT_TRUE(pickup->gameObject()->activeSelf());
}

TEST_F(SpringJumpBounceTest, SideSwipesChangeLaneOverTheBouncesLengthAndAnUpSwipeDoesNothing) {
    MakeBounceScene();
    PickUpSpringShoes();
    Frame(5);
    Stroke({-100.0f, 0.0f});
    Stroke({100.0f, 0.0f});
    Stroke({0.0f, 100.0f});
    ASSERT_TRUE(game->IsInSpringJumpMode());
    // The lane change is given a length, so its time follows from the speed: a length of 60 at
    // speed 120 would take 0.5 seconds.
    const float duration = spring->characterChangeTrackLength / kSpeed;
    // The durations are compared exactly, so the expected value has to come from the same
    // division.
    EXPECT_EQ(runner->changes, (std::vector<std::pair<int, float>>{{-1, duration}, {1, duration}}));
    EXPECT_EQ(runner->rolls, 0);
    EXPECT_TRUE(spring->isActive);
}

TEST_F(SpringJumpBounceTest, AJetpackStopsABounceWithoutTheHandOverAndTheNextBounceHasItsOwnHangtime) {
    MakeBounceScene([](SpringJump& s) {
        s.startRowPosition = 0;
        s.endRowPosition = 5;
    });
    CountEvents();
    game->springLevel = 2;  // a landing would not raise OnStop; the stop does
    PickUpSpringShoes();
    // The flight must cut in after the hangtime event. Only then would a flag left set by the stop
    // swallow the second bounce's event.
    headless().RunUntil([this] { return hangtimes > 0; }, 1000);
    ASSERT_EQ(hangtimes, 1);

    game->StartFlypack();
    Frame();
    EXPECT_TRUE(game->IsInFlypackMode());
    EXPECT_FALSE(spring->isActive);
    EXPECT_EQ(stops, 1);
    const float zAtTakeOff = runner->z;
    Frame(20);
    // The bounce is over: it no longer moves the runner, and its landing never ran.
    EXPECT_EQ(runner->z, zAtTakeOff);
    EXPECT_TRUE(game->IsInFlypackMode());
    // The hand-over flag is set by a landing, so it staying clear shows that the bounce was cut
    // off and didn't land.
    EXPECT_FALSE(running->transitionFromPogostick);
    EXPECT_EQ(stops, 1);
    // The coins still go once the flight has carried the runner past the bounce's end.
    EXPECT_EQ(coins->coins().size(), 12u);
    runner->z = spring->jumpDistance + 100.0f;
    Frame();
    EXPECT_TRUE(coins->coins().empty());

    // Puts the runner back at z 0 for a full second bounce; two hangtimes in total prove that the
    // first left nothing behind.
    PickUpSpringShoes();
    BounceToTheEnd();
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(hangtimes, 2);
}

TEST_F(SpringJumpBounceTest, ABounceStartedSoonAfterALandingKeepsItsCoinsAndBoxUntilItsOwnEnd) {
    MakeBounceScene([](SpringJump& s) {
        s.startRowPosition = 0;
        s.endRowPosition = 5;
    });
    PickUpSpringShoes(true);
    BounceToTheEnd();
    // Spring shoes again 50 after the landing, before the first bounce's clean-up point at 900.
    PickUpSpringShoes(true, spring->jumpDistance + 50.0f);
    Frame();
    ASSERT_TRUE(game->IsInSpringJumpMode());
    // The second bounce starts at 850, 50 past the first one's end at 800, and runs 800 more: 2 *
    // 800 + 50 = 1650.
    const float secondEnd = 2.0f * spring->jumpDistance + 50.0f;
    EXPECT_NEAR(spring->box()->transform()->position().z, secondEnd, kNear);
    // Runs to 950, beyond the first bounce's clean-up point at 900, while the second is still in
    // the air.
    headless().RunUntil([this] { return runner->z > spring->jumpDistance + 150.0f; }, 1000);
    ASSERT_TRUE(game->IsInSpringJumpMode());
    // Two bounces of four rows and three lanes: 2 * 12.
    EXPECT_EQ(coins->coins().size(), 24u);  // the first bounce's rows go with the second's
    EXPECT_TRUE(spring->box()->activeSelf());

    BounceToTheEnd();
    // The clean-up point has moved to 1750, and one frame there clears both sets of coins.
    runner->z = secondEnd + 100.0f;
    Frame();
    EXPECT_TRUE(coins->coins().empty());
    EXPECT_FALSE(spring->box()->activeSelf());
}

// The first three numbers go into the spring's fields; slots lists the row positions that must
// then hold coins, nearest first.
struct RowCase {
    const char* name;
    int rows;
    int startRowPosition;
    int endRowPosition;
    std::vector<int> slots;
};

TEST_F(SpringJumpBounceTest, CoinRowsLieOnTheSlotsStrictlyBetweenStartAndEndAtTheCurvesHeight) {
    const RowCase cases[] = {
        {"the defaults lay none", 5, 1, 1, {}},
        {"the scene's four rows", 5, 0, 5, {1, 2, 3, 4}},
        {"one slot between two", 5, 2, 4, {3}},
        {"a start below zero begins at slot 0", 4, -3, 2, {0, 1}},
        {"an end past the rows goes on past the end", 4, 2, 6, {3, 4, 5}},
        {"no slots", 0, 0, 5, {}},
    };
    MakeBounceScene([](SpringJump& s) {
        // Rising straight from 0 to 1, so each row's height shows its slot.
        s.jumpCurve.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    });
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        spring->rows = c.rows;
        spring->startRowPosition = c.startRowPosition;
        spring->endRowPosition = c.endRowPosition;
        // Every case starts again at z 0, so coins left from the previous case would be counted
        // with the new ones.
        coins->ReleaseCoins();
        PickUpSpringShoes();
        Frame();
        ASSERT_TRUE(game->IsInSpringJumpMode());
        const auto& placed = coins->coins();
        ASSERT_EQ(placed.size(), 3 * c.slots.size());
        for (std::size_t row = 0; row < c.slots.size(); ++row) {
            const float slot = static_cast<float>(c.slots[row]);
            // Slot 1 of 5 lies at 800 / 5 = 160. A case with no rows expects no slots, so this
            // loop never divides by zero.
            const float z = slot * spring->jumpDistance / static_cast<float>(c.rows);
            // The height is capped at the curve's end: slot 5 of 4 lies at z 1000, past the
            // landing, but at jumpHeight like slot 4.
            const float height = std::min(slot / static_cast<float>(c.rows), 1.0f) * spring->jumpHeight;
            for (std::size_t lane = 0; lane < 3; ++lane) {
                // Coins are stored row by row and from left to right, so row 1's middle coin has
                // index 4, and the lanes stand at x -20, 0 and 20.
                const glm::vec3 at = placed[3 * row + lane]->transform()->position();
                EXPECT_NEAR(at.x, -20.0f + 20.0f * static_cast<float>(lane), kNear) << "row " << row;
                EXPECT_NEAR(at.y, height, kNear) << "row " << row;
                EXPECT_NEAR(at.z, z, kNear) << "row " << row;
            }
        }
    }
}

}  // namespace
}  // namespace SpringTesting
