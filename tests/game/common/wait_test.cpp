// Timed waits and routine joins, stepped with fixed frames of 1/8 s (exact in binary, so "more than one
// second" falls on a known frame).
#include "game/common/wait.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "game/common/routine_util.h"

namespace Zarvo::Common {
namespace {

constexpr float kFrame = 0.125f;

// Adds nothing to Behaviour; it only gives coroutines an object to run on.
class Host : public engine::Behaviour {};

class WaitTest : public ::testing::Test {
  protected:
    // GoogleTest calls this after the members below are built and TearDown before they are
    // destroyed, so world and host live through both resets.
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override { engine::Singletons::ResetAll(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    // Frames until the wait is done, or -1 within the limit.
    int FramesUntilDone(const Wait::Config& wait, int limit = 200) {
        // Frames are counted from this call, not from the start of the wait. The world steps
        // before the first look, so a wait that is already done also reports 1.
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step(kFrame);
            if (wait.isDone()) return frame;
        }
        return -1;
    }

    engine::World world;
    // Must stay below world, because members are initialised in the order of declaration and this
    // one uses it.
    Host* host = world.CreateGameObject("host")->AddComponent<Host>();
    int invoked = 0;
};

TEST_F(WaitTest, TimeOutFollowsItsClockUnderTimeScaleZeroAndOne) {
    struct Case {
        TimeOption clock;
        float timeScale;
        int framesToTimeOut;  // -1: not within 200 frames
    };
    // At time scale 0 the scaled clock stands still, so that wait outlasts all 200 frames, while
    // the unscaled one still ends on frame 9. Frame 8 reads exactly 1 s, which is not yet past it.
    const Case cases[] = {
        {TimeOption::ScaledTime, 1, 9},  // 9 x 1/8 s is the first reading past 1 s
        {TimeOption::UnscaledTime, 1, 9},
        {TimeOption::ScaledTime, 0, -1},
        {TimeOption::UnscaledTime, 0, 9},
    };
    for (const Case& c : cases) {
        world.time().timeScale = c.timeScale;
        invoked = 0;
        // Wait::For alone gives only the choice of a clock; picking one yields the Config that can
        // be started.
        Wait::Config::TimeConfig choice = Wait::For(1);
        Wait::Config wait =
            c.clock == TimeOption::ScaledTime ? choice.ScaledSeconds() : choice.UnscaledSeconds();
        wait.ThenInvoke([this] { ++invoked; }).StartRoutineOn(*host);
        EXPECT_EQ(wait.timeOption(), c.clock);
        EXPECT_FALSE(wait.isDone());
        EXPECT_EQ(FramesUntilDone(wait), c.framesToTimeOut)
            << static_cast<int>(c.clock) << " @" << c.timeScale;
        EXPECT_EQ(wait.didTimeout(), c.framesToTimeOut > 0);
        EXPECT_EQ(invoked, c.framesToTimeOut > 0 ? 1 : 0);
        // The row that never times out leaves its routine running, and its action would raise the
        // counter shared with later rows.
        host->StopAllCoroutines();
    }
}

TEST_F(WaitTest, GameTimeWaitStartedAtTimeScaleZeroTimesOutOnceTimeRunsAgain) {
    world.time().timeScale = 0;
    Wait::Config wait = Wait::For(1).ScaledSeconds();
    wait.StartRoutineOn(*host);
    // These 50 frames are 6.25 s of real time, none of which may count: the wait below still needs
    // its full 9 frames once time runs.
    Step(50);
    EXPECT_FALSE(wait.isDone());
    world.time().timeScale = 1;
    EXPECT_EQ(FramesUntilDone(wait), 9);
    EXPECT_TRUE(wait.didTimeout());
}

TEST_F(WaitTest, WhileConditionEndsTheWaitWithoutTimeOut) {
    // The conditions capture this by reference, so changing it later steers a wait that is already
    // running.
    bool keepWaiting = false;
    Wait::Config atOnce = Wait::For(5).ScaledSeconds();
    atOnce.While([&] { return keepWaiting; }).ThenInvoke([this] { ++invoked; }).StartRoutineOn(*host);
    // False from the start: over inside the start call, action included.
    EXPECT_TRUE(atOnce.isDone());
    EXPECT_FALSE(atOnce.didTimeout());
    EXPECT_EQ(invoked, 1);

    keepWaiting = true;
    Wait::Config later = Wait::For(5).ScaledSeconds();
    later.While([&] { return keepWaiting; }).ThenInvoke([this] { ++invoked; }).StartRoutineOn(*host);
    Step(3);
    EXPECT_FALSE(later.isDone());
    keepWaiting = false;
    // One frame is enough for the running wait to see the condition turn false. The counter then
    // reads 2 because the first wait already added one.
    Step(1);
    EXPECT_TRUE(later.isDone());
    EXPECT_FALSE(later.didTimeout());
    EXPECT_EQ(invoked, 2);
}

TEST_F(WaitTest, TimedWaitLastsAtLeastOneFrame) {
    // 0.01 s is far shorter than a frame of 0.125 s, yet the start call must not finish the wait;
    // the first step does.
    Wait::Config wait = Wait::For(0.01f).ScaledSeconds();
    wait.StartRoutineOn(*host);
    EXPECT_FALSE(wait.isDone());
    EXPECT_EQ(FramesUntilDone(wait), 1);
}

TEST_F(WaitTest, WaitWithoutTimeOutOrConditionRunsUntilItsHostStopsItAndThenRunsNoAction) {
    // Zero seconds means no time-out here, not an immediate end: the routine still runs after 100
    // frames, which are 12.5 s.
    Wait::Config wait = Wait::For(0).ScaledSeconds();
    engine::Coroutine routine = wait.ThenInvoke([this] { ++invoked; }).StartRoutineOn(*host);
    Step(100);
    EXPECT_TRUE(routine.running());
    host->StopCoroutine(routine);
    Step(1);
    EXPECT_FALSE(routine.running());
    // A routine stopped from outside never reaches its end, so isDone() stays false although
    // nothing runs any more. It reports completion, not the absence of a routine.
    EXPECT_FALSE(wait.isDone());
    EXPECT_EQ(invoked, 0);
}

TEST_F(WaitTest, PauseWhileHoldsTheTimeOutClock) {
    // Paused for four frames (0.5 s) of a 1 s wait: it ends four frames later than the plain 9.
    bool paused = false;
    Wait::Config wait = Wait::For(1).ScaledSeconds();
    wait.PauseWhile([&] { return paused; }).StartRoutineOn(*host);
    Step(2);
    paused = true;
    Step(4);
    paused = false;
    EXPECT_FALSE(wait.isDone());
    // The whole wait takes 9 + 4 = 13 frames, and 2 free and 4 paused ones have already been
    // stepped.
    EXPECT_EQ(FramesUntilDone(wait), 13 - 6);
}

TEST_F(WaitTest, PauseThatBeginsAtClockZeroCountsInFull) {
    // The world has not stepped: the clock reads 0 when the wait starts paused. The pause holds until frame
    // 8 and covers 0 .. 0.875 s, all of which must count: the wait ends on frame 16 (2 s), not a frame early.
    ASSERT_EQ(world.time().time, 0.0);
    // The pause condition reads this counter, so it is set before each step: step 7 at 0.875 s is
    // the last paused one. The wait then needs a reading past 1.875 s; frame 15 only equals that,
    // and frame 16 passes it.
    int frame = 0;
    Wait::Config wait = Wait::For(1).ScaledSeconds();
    wait.PauseWhile([&] { return frame < 8; }).StartRoutineOn(*host);
    int doneAt = -1;
    for (frame = 1; frame <= 40 && doneAt < 0; ++frame) {
        world.Step(kFrame);
        if (wait.isDone()) doneAt = frame;
    }
    EXPECT_EQ(doneAt, 16);
}

TEST_F(WaitTest, CopiesOfAConfigShareOneWait) {
    Wait::Config wait = Wait::For(1).UnscaledSeconds();
    Wait::Config copy = wait;
    // The action is added through the copy but the wait is started through the original, so both
    // the action and the done state must live in something the two share.
    copy.ThenInvoke([this] { ++invoked; });
    wait.StartRoutineOn(*host);
    Step(9);
    EXPECT_TRUE(copy.isDone());
    EXPECT_EQ(invoked, 1);
}

TEST_F(WaitTest, SharedRunnerSurvivesSceneLoadsAndIsRebuiltWhenDestroyed) {
    Wait::Config first = Wait::For(1).UnscaledSeconds();
    first.StartRoutine();
    engine::GameObject* runner = world.Find("RoutineUtil");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->scene(), -1);
    EXPECT_EQ(FramesUntilDone(first), 9);

    world.Destroy(runner);
    Step(1);
    // The earlier runner is gone by now, so this start has to create a new one instead of using a
    // remembered pointer.
    Wait::Config second = Wait::For(1).UnscaledSeconds();
    second.StartRoutine();
    EXPECT_NE(world.Find("RoutineUtil"), nullptr);
    EXPECT_EQ(FramesUntilDone(second), 9);
}

// A plain TEST rather than TEST_F, because the fixture would create a World and the failure needs
// there to be none.
TEST(RoutineUtilWithoutWorldTest, StartingARoutineOutsideTheGameFails) {
    engine::Singletons::ResetAll();
    ASSERT_EQ(engine::World::Current(), nullptr);
    EXPECT_THROW(RoutineUtil::StartRoutine(Wait::For(1).ScaledSeconds().WaitRoutine()), std::logic_error);
    EXPECT_THROW(Wait::For(1).ScaledSeconds().StartRoutine(), std::logic_error);
}

// The vector is held by reference across the suspension, so it must outlive the routine. The ids
// pushed into it show the order in which routines end.
engine::Routine GameSeconds(double seconds, std::vector<int>& ended, int id) {
    co_await engine::WaitForSeconds(seconds);
    ended.push_back(id);
}
engine::Routine RealSeconds(double seconds, std::vector<int>& ended, int id) {
    co_await engine::WaitForSecondsRealtime(seconds);
    ended.push_back(id);
}

TEST_F(WaitTest, JoinEndsOnceEveryRoutineHasEndedUnderTimeScaleZeroAndOne) {
    for (float timeScale : {1.0f, 0.0f}) {
        world.time().timeScale = timeScale;
        std::vector<int> ended;
        Host* other = world.CreateGameObject("other")->AddComponent<Host>();
        // The real-time routine comes first in the list but the game-time one may end later.
        std::vector<engine::Coroutine> list = {other->StartCoroutine(RealSeconds(1.0, ended, 1)),
                                               other->StartCoroutine(GameSeconds(0.5, ended, 2))};
        engine::Coroutine join = RoutineUtil::WaitForAll(list, host);
        // Nine frames are 1.125 s, past both durations when game time runs, but only past the
        // real-time one at scale 0.
        Step(9);
        if (timeScale == 1.0f) {
            EXPECT_EQ(ended, (std::vector<int>{2, 1}));
            EXPECT_FALSE(join.running());
        } else {
            EXPECT_EQ(ended, (std::vector<int>{1}));
            EXPECT_TRUE(join.running());  // game time stands still, so the second one waits on
            world.time().timeScale = 1;
            // Five frames give 0.625 s of game time, enough for the 0.5 s wait, which gained
            // nothing while the scale was 0.
            Step(5);
            EXPECT_EQ(ended, (std::vector<int>{1, 2}));
            EXPECT_FALSE(join.running());
        }
    }
}

TEST_F(WaitTest, JoinRunsOnTheSharedRunnerWithoutAProxyAndEndsAtOnceForNothing) {
    engine::Coroutine empty = RoutineUtil::WaitForAll({});
    EXPECT_FALSE(empty.running());

    std::vector<int> ended;
    engine::Coroutine join = RoutineUtil::WaitForAll({host->StartCoroutine(GameSeconds(0.25, ended, 1))});
    EXPECT_TRUE(join.running());
    // The join lives on the runner, so stopping the routine's host ends the routine and then the join.
    host->gameObject()->SetActive(false);
    Step(1);
    EXPECT_FALSE(join.running());
    // The routine was stopped before its push_back, yet the join counts it as ended. A finished
    // join therefore does not prove that the joined work was completed.
    EXPECT_TRUE(ended.empty());
}

TEST_F(WaitTest, JoinOnAProxyStopsWithTheProxy) {
    std::vector<int> ended;
    Host* proxy = world.CreateGameObject("proxy")->AddComponent<Host>();
    // The joined routine lives on host and only the join on proxy, so deactivating proxy ends the
    // join while the routine runs on to its push_back.
    engine::Coroutine join = RoutineUtil::WaitForAll({host->StartCoroutine(GameSeconds(1, ended, 1))}, proxy);
    proxy->gameObject()->SetActive(false);
    Step(20);
    EXPECT_EQ(ended, (std::vector<int>{1}));
    EXPECT_FALSE(join.running());
}

}  // namespace
}  // namespace Zarvo::Common
