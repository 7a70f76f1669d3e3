// The runner's lane changes on the real controller: edge stumbles, chaining, reversal, lean, and the
// changes that could not advance by a finite step.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "lanes_fixture.h"

namespace {

using Direction = BasePlayer::OnChangeTrackDirection;
using LanesTesting::LanesFixture;

// Track x of each lane (lanes 20 apart from the left marker).
constexpr float kLaneX[] = {0.0f, 20.0f, 40.0f};

class BasePlayerLanesTest : public LanesFixture {
  protected:
    // The directions reported so far, in order. Restart does not empty the list, so tests that
    // loop over cases clear it.
    std::vector<Direction> changes;

    void SetUp() override {
        LanesFixture::SetUp();
        runner().OnChangeTrack.Add([this](Direction direction) { changes.push_back(direction); });
    }

    // The initial lane has to be set before Restart(), which places the runner in it.
    void StartIn(int lane) {
        runner().SetInitialTrackIndex(lane);
        runner().Restart();
        Step();
    }

    // Steps until no change is in progress; the frames that took.
    int StepUntilSettled() {
        // trackMovement holds the direction of the running change and is 0 when there is none.
        // Callers require a result above 0, which shows that the wait ended.
        return StepUntil([this] { return runner().trackMovement == 0; });
    }
};

TEST_F(BasePlayerLanesTest, EdgeStumblesOnceThenChangesNormally) {
    struct Case {
        const char* name;
        int lane;
        int outward;
        BasePlayer::StumbleHorizontalHit side;
        Direction inward;
    };
    const Case cases[] = {
        {"left edge", 0, -1, BasePlayer::StumbleHorizontalHit::Left, Direction::Right},
        {"right edge", 2, +1, BasePlayer::StumbleHorizontalHit::Right, Direction::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are shared by the cases, so what the left edge recorded must go before the
        // right edge is tried.
        runner().stumbles.clear();
        changes.clear();
        StartIn(c.lane);

        runner().ChangeTrack(c.outward, kLaneTime);
        Step(3);
        ASSERT_EQ(runner().stumbles.size(), 1u);
        EXPECT_EQ(runner().stumbles[0].type, BasePlayer::StumbleType::Side);
        EXPECT_EQ(runner().stumbles[0].horizontal, c.side);
        EXPECT_EQ(runner().stumbles[0].vertical, BasePlayer::StumbleVerticalHit::Middle);
        EXPECT_EQ(runner().stumbles[0].colliderName, "side");
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(runner().trackIndex, c.lane);
        // The exact comparison shows that the push did not move the runner at all, rather than out
        // and back.
        EXPECT_EQ(runner().x, kLaneX[c.lane]);

        runner().ChangeTrack(c.outward, kLaneTime);
        Step(3);
        // The count stays at one: pushing on at the same edge is ignored. The second case stumbles
        // anew after its own restart.
        EXPECT_EQ(runner().stumbles.size(), 1u) << "a second push at the edge stumbles again";
        EXPECT_EQ(runner().x, kLaneX[c.lane]);

        runner().ChangeTrack(-c.outward, kLaneTime);
        ASSERT_GT(StepUntilSettled(), 0);
        Step();
        EXPECT_EQ(runner().trackIndex, 1);
        EXPECT_FLOAT_EQ(runner().x, kLaneX[1]);
        EXPECT_NEAR(Feet().x, 0.0f, 1e-3f);
        // Only the change back inward is reported; neither push at the edge counts as a change of
        // lane.
        EXPECT_EQ(changes, std::vector<Direction>{c.inward});
        EXPECT_EQ(runner().stumbles.size(), 1u);
    }
}

TEST_F(BasePlayerLanesTest, TwoQuickRequestsChainToTheFarLane) {
    StartIn(0);
    std::vector<int> lanes;
    runner().ChangeTrack(+1, kLaneTime);
    Step(5);
    runner().ChangeTrack(+1, kLaneTime);
    // The request is stored while the first change is running, and the target moves on only once
    // lane 1 is reached.
    EXPECT_EQ(runner().trackMovementNext, 1);
    EXPECT_EQ(runner().trackIndexTarget, 1) << "the second request waits for the first";

    const int frames = StepUntil([&] {
        // Samples the lane after each frame, so the order and the time of the switches can be
        // checked afterwards.
        lanes.push_back(runner().trackIndex);
        return runner().trackMovement == 0;
    });
    ASSERT_GT(frames, 0);
    EXPECT_EQ(runner().trackIndex, 2);
    EXPECT_FLOAT_EQ(runner().x, kLaneX[2]);
    EXPECT_EQ(changes, (std::vector<Direction>{Direction::Right, Direction::Right}));
    // The 5 frames stepped before the second request belong to the total. Two full lane times show
    // that the queued change neither shortens the first nor leaves a pause.
    EXPECT_NEAR((frames + 5) * kFrame, 2 * kLaneTime, 3 * kFrame);
    // Lane 1 is reached after one lane's time, and the index never skips or goes back.
    const auto firstInLaneOne = std::find(lanes.begin(), lanes.end(), 1) - lanes.begin();
    // Entry 0 was taken after frame 6, the 5 earlier ones plus its own, hence the 6 added to the
    // index.
    EXPECT_NEAR((firstInLaneOne + 6) * kFrame, kLaneTime, 2 * kFrame);
    EXPECT_TRUE(std::is_sorted(lanes.begin(), lanes.end()));
}

TEST_F(BasePlayerLanesTest, ReversalHalfwayReturnsInHalfTheTime) {
    runner().ChangeTrack(+1, kLaneTime);
    const int out = StepUntil([this] { return runner().trackIndexPosition >= 1.5f; });
    ASSERT_GT(out, 0);
    // The wait ends on the first frame at or past 1.5, so the real distance is used below instead
    // of exactly one half.
    const float travelled = runner().trackIndexPosition - 1.0f;
    EXPECT_NEAR(runner().characterRotation, runner().characterAngle, 2.0f) << "leaning most halfway";

    runner().ChangeTrack(-1, kLaneTime);
    std::vector<int> lanes;
    const int back = StepUntil([&] {
        lanes.push_back(runner().trackIndex);
        return runner().trackMovement == 0;
    });
    ASSERT_GT(back, 0);
    // The way back takes the lane time multiplied by the distance left: half a lane needs half the
    // time, not a full change.
    EXPECT_NEAR(back * kFrame, travelled * kLaneTime, 2 * kFrame);
    EXPECT_NEAR(back, out, 2) << "back as fast as out";
    // trackIndex changes only on arrival in another lane, so turning back leaves it at 1 in all
    // frames.
    EXPECT_EQ(lanes, std::vector<int>(lanes.size(), 1)) << "the lane index never changed";
    EXPECT_EQ(runner().trackIndexTarget, 1);
    EXPECT_FLOAT_EQ(runner().x, kLaneX[1]);
    EXPECT_FLOAT_EQ(runner().characterRotation, 0.0f) << "the old lean has faded out";
    // Both requests are reported, although the runner ends in the lane it started from.
    EXPECT_EQ(changes, (std::vector<Direction>{Direction::Right, Direction::Left}));
}

TEST_F(BasePlayerLanesTest, ModelLeansTowardTheNewLaneAndBack) {
    struct Case {
        const char* name;
        int move;
        float sign;
    };
    for (const Case& c : {Case{"right", +1, 1.0f}, Case{"left", -1, -1.0f}}) {
        SCOPED_TRACE(c.name);
        StartIn(1);
        float peak = 0.0f;
        float modelAtPeak = 0.0f;
        runner().ChangeTrack(c.move, kLaneTime);
        ASSERT_GT(StepUntil([&] {
                      // Remembers the strongest lean in either direction together with the model's
                      // angle in the same frame, so the two can be compared.
                      if (std::fabs(runner().characterRotation) > std::fabs(peak)) {
                          peak = runner().characterRotation;
                          modelAtPeak = modelRoot().localEulerAngles().y;
                      }
                      return runner().trackMovement == 0;
                  }),
                  0);
        EXPECT_NEAR(peak, c.sign * runner().characterAngle, 0.5f);
        // Angles may differ by a full turn: a lean of -30 read back as 330 differs by 360, which
        // remainder folds to 0.
        EXPECT_NEAR(std::remainder(modelAtPeak - peak, 360.0f), 0.0f, 0.01f);
        EXPECT_FLOAT_EQ(runner().characterRotation, 0.0f);
    }
}

// A change with no distance left (reversed before it moved, while paused) or no usable duration (at speed
// 0 a change lasts 30 / 0 seconds) completes at once, on a lane centre.
TEST_F(BasePlayerLanesTest, ChangeThatCannotAdvanceCompletesAtOnce) {
    // Stands for the duration at speed 0. Any frame time divided by it is 0, so a change that
    // advanced step by step would never arrive.
    const float never = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        bool paused;
        int first;
        int second;  // 0: none
        float duration;
        int lane;
    };
    // In the first case the runner is still at 1 when the target returns to 1, so no distance is
    // left. The other two have a whole lane to go and must jump there.
    const Case cases[] = {
        {"reversal before moving, paused", true, +1, -1, kLaneTime, 1},
        {"speed 0", false, +1, 0, never, 2},
        {"speed 0, paused", true, -1, 0, never, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left time stopped, and StartIn() steps a frame that should
        // run normally.
        engine::Time::SetTimeScale(1.0f);
        StartIn(1);
        changes.clear();
        if (c.paused) {
            engine::Time::SetTimeScale(0.0f);
            Step();
        }
        runner().ChangeTrack(c.first, c.duration);
        if (c.second != 0) {
            // This frame passes with time stopped, so the first change is under way but has not
            // moved when it is reversed.
            Step();
            runner().ChangeTrack(c.second, c.duration);
        }
        // Checked without another step: the change must be complete when ChangeTrack() returns,
        // even while paused.
        EXPECT_EQ(runner().trackMovement, 0);
        EXPECT_EQ(runner().trackIndex, c.lane);
        EXPECT_EQ(runner().trackIndexTarget, c.lane);
        // An exact comparison, which a NaN from dividing nothing by nothing would fail too.
        EXPECT_EQ(runner().trackIndexPosition, static_cast<float>(c.lane));
        EXPECT_EQ(runner().x, kLaneX[c.lane]);
        EXPECT_EQ(runner().characterRotation, 0.0f);

        engine::Time::SetTimeScale(1.0f);
        // With time running again, nothing left over from the change may move the runner off the
        // lane.
        Step(2);
        EXPECT_EQ(runner().x, kLaneX[c.lane]);
        EXPECT_NEAR(Feet().x, kLaneX[c.lane] - 20.0f, 1e-3f);
        // The runner changes lanes as usual afterwards.
        const int next = c.lane == 2 ? -1 : +1;
        runner().ChangeTrack(next, kLaneTime);
        ASSERT_GT(StepUntilSettled(), 0);
        EXPECT_EQ(runner().trackIndex, c.lane + next);
    }
}

TEST_F(BasePlayerLanesTest, PausedChangeWaitsForTheGame) {
    engine::Time::SetTimeScale(0.0f);
    Step();
    runner().ChangeTrack(+1, kLaneTime);
    Step(30);
    // The change is started but has covered no distance after 30 paused frames.
    EXPECT_EQ(runner().trackMovement, 1);
    EXPECT_EQ(runner().trackIndexPosition, 1.0f);
    engine::Time::SetTimeScale(1.0f);
    const int frames = StepUntilSettled();
    // The full lane time is still to come, so the paused frames did not count toward it.
    EXPECT_NEAR(frames * kFrame, kLaneTime, 2 * kFrame);
    EXPECT_EQ(runner().trackIndex, 2);
}

TEST_F(BasePlayerLanesTest, ForcedChangeStartsAtOnceWhateverRuns) {
    StartIn(0);
    runner().ChangeTrack(+1, kLaneTime);
    Step(6);
    runner().ForceChangeTrack(+1, kLaneTime);
    // The step is added to the target of the running change, 1 + 1, and not to the lane index,
    // which is still 0.
    EXPECT_EQ(runner().trackIndexTarget, 2) << "heads on without waiting for lane 1";
    EXPECT_EQ(runner().trackIndex, 0);
    ASSERT_GT(StepUntilSettled(), 0);
    EXPECT_EQ(runner().trackIndex, 2);
    EXPECT_EQ(changes, (std::vector<Direction>{Direction::Right, Direction::Right}));
}

TEST_F(BasePlayerLanesTest, EndOfRunStopsTheChangeWhereItIs) {
    game().IsInGame.SetValue(true);
    runner().ChangeTrack(+1, kLaneTime);
    Step(6);
    // Both values are set the opposite way so that the end of the run can be seen to put them
    // back.
    controller().SetEnabled(false);
    runner().stopColliding = true;

    game().IsInGame.SetValue(false);
    // Read right after the run ends; the 30 frames that follow must not change it.
    const float where = runner().trackIndexPosition;
    Step(30);
    EXPECT_GT(where, 1.0f);
    EXPECT_LT(where, 2.0f);
    EXPECT_EQ(runner().trackIndexPosition, where);
    // Stopped between lanes, the runner still counts as being in the lane it left.
    EXPECT_EQ(runner().trackIndex, 1);
    EXPECT_TRUE(controller().enabled());
    EXPECT_FALSE(runner().stopColliding);
}

TEST_F(BasePlayerLanesTest, HitVolumeContactsReachTheRunnerUntilDisabled) {
    OnTriggerObject* relay = hitVolume().GetComponent<OnTriggerObject>();
    ASSERT_NE(relay, nullptr);
    engine::BoxCollider& wall = AddBox("Wall", {0, 5, 200}, {4, 10, 4});
    // The relay's events are raised by hand, so the test depends on the subscriptions and not on
    // the wall touching the hit volume.
    relay->OnEnter.Invoke(wall);
    relay->OnExit.Invoke(wall);
    EXPECT_EQ(runner().contacts, (std::vector<std::string>{"enter Wall", "exit Wall"}));

    runner().SetEnabled(false);
    relay->OnEnter.Invoke(wall);
    // Still two entries: disabling the runner ends its subscription, so the new contact is not
    // recorded.
    EXPECT_EQ(runner().contacts.size(), 2u);
    EXPECT_TRUE(relay->OnStay.empty());
}

}  // namespace
