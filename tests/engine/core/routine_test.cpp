// Routines: when steps run, how waits behave under the time scale, nesting, and stopping from inside.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace {

using engine::Routine;

class Host : public engine::Behaviour {};

class RoutineTest : public ::testing::Test {
  protected:
    engine::World world;
    // Uses `world`, so it must stay declared after it: members are initialized in the order of
    // their declaration.
    Host* host = world.CreateGameObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await engine::NextFrame();
    log.push_back("second");
    co_await engine::NextFrame();
    log.push_back("third");
}

TEST_F(RoutineTest, CreatingRunsNothingStartingRunsTheFirstStep) {
    Routine r = Steps(log);
    EXPECT_TRUE(log.empty());
    // The first step runs inside this call, before any Step of the world.
    host->StartCoroutine(std::move(r));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    world.Step(0.016f);
    EXPECT_EQ(log.back(), "second");
    world.Step(0.016f);
    EXPECT_EQ(log.back(), "third");
    // The routine leaves the count in the same Step that runs it to its end.
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, StepByHandWithMoveNext) {
    Routine r = Steps(log);
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(log.size(), 1u);
    // A routine stepped by hand is not run by the world; this only brings on the next frame, so
    // that the wait is over.
    world.Step(0.016f);
    EXPECT_TRUE(r.MoveNext());
    world.Step(0.016f);
    // The call that runs the last step already returns false; no further call is needed to learn
    // of the end.
    EXPECT_FALSE(r.MoveNext());
    EXPECT_EQ(log.size(), 3u);
}

Routine WaitGame(bool& done) {
    co_await engine::WaitForSeconds(1.0);
    done = true;
}
Routine WaitReal(bool& done) {
    co_await engine::WaitForSecondsRealtime(1.0);
    done = true;
}

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeGoesOn) {
    bool game = false, real = false;
    host->StartCoroutine(WaitGame(game));
    host->StartCoroutine(WaitReal(real));
    world.time().timeScale = 0;
    // 70 steps of 1/60 s are about 1.17 s, enough for a wait of 1 s with room for rounding.
    for (int i = 0; i < 70; ++i) world.Step(1.0f / 60);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    world.time().timeScale = 1;
    // None of the earlier real time counted for the game-time wait, so it needs its full second
    // now.
    for (int i = 0; i < 70; ++i) world.Step(1.0f / 60);
    EXPECT_TRUE(game);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await engine::NextFrame();
    log.push_back("child end");
}
Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    co_await Child(log);
    log.push_back("parent after child");
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParent) {
    host->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    world.Step(0.016f);
    // The child's end and the parent's next line fall into one Step: returning from a nested
    // routine costs no extra frame.
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

Routine StopsEverything(Host& host, int& after) {
    co_await engine::NextFrame();
    host.StopAllCoroutines();  // includes this routine: its frame must outlive this step
    ++after;
    co_await engine::NextFrame();
    ++after;
}
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST_F(RoutineTest, StopAllFromInsideStopsItselfSafely) {
    int after = 0, ticks = 0;
    host->StartCoroutine(Forever(ticks));
    host->StartCoroutine(StopsEverything(*host, after));
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(after, 1);  // the step that stopped it ran to its next wait, and no further
    // One tick at the start and one in the first Step, where Forever has its turn before the
    // routine that stops it.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, DisabledComponentKeepsRunningDeactivatedObjectStops) {
    int ticks = 0;
    host->StartCoroutine(Forever(ticks));
    host->SetEnabled(false);
    world.Step(0.016f);
    EXPECT_EQ(ticks, 2);
    host->gameObject()->SetActive(false);
    world.Step(0.016f);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(world.routineCount(), 0u);
    // Activating the object again does not bring back the routines that its deactivation stopped.
    host->gameObject()->SetActive(true);
    world.Step(0.016f);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    int ticks = 0;
    host->gameObject()->SetActive(false);
    // A refused start still returns a handle, one that is not running, and not even the first step
    // has run.
    auto c = host->StartCoroutine(Forever(ticks));
    EXPECT_FALSE(c.running());
    EXPECT_EQ(ticks, 0);
}

Routine WaitsFor(engine::Coroutine other, bool& done) {
    co_await other;
    done = true;
}
Routine Predicate(bool& flag, bool& done) {
    // Captures by reference, so the caller's flag must outlive the wait.
    co_await engine::WaitUntil([&flag] { return flag; });
    done = true;
}
Routine AtEndOfFrame(std::vector<std::string>& log) {
    co_await engine::EndOfFrame();
    log.push_back("end of frame");
}

TEST_F(RoutineTest, WaitsForHandlesPredicatesAndEndOfFrame) {
    int ticks = 0;
    bool handleDone = false, flag = false, predDone = false;
    auto forever = host->StartCoroutine(Forever(ticks));
    host->StartCoroutine(WaitsFor(forever, handleDone));
    host->StartCoroutine(Predicate(flag, predDone));
    host->StartCoroutine(AtEndOfFrame(log));
    EXPECT_TRUE(log.empty());
    world.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"end of frame"}));
    EXPECT_FALSE(handleDone);
    EXPECT_FALSE(predDone);
    flag = true;
    // Stopping counts as an end for whoever waits on the handle: WaitsFor goes on in the next Step
    // although Forever would not finish by itself.
    host->StopCoroutine(forever);
    world.Step(0.016f);
    EXPECT_TRUE(handleDone);
    EXPECT_TRUE(predDone);
}

Routine HoldsInPredicate(std::shared_ptr<bool> flag, int& after) {
    // Moves the pointer out of the parameter, so the routine holds a single reference, inside the
    // predicate. With the test's own that makes the use count of 2.
    auto raised = [flag = std::move(flag)] { return *flag; };
    co_await engine::WaitUntil(std::move(raised));
    ++after;
    // Keeps the frame alive after the wait. A use count of 1 then shows that the end of the wait
    // freed the predicate, not the end of the routine.
    co_await engine::NextFrame();
}

TEST_F(RoutineTest, PredicateIsKeptWhileItsWaitLastsAndFreedOnceOverOrStopped) {
    // What the predicate captures lives exactly as long as the wait, also when the routine is stopped.
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped while waiting" : "wait over");
        auto flag = std::make_shared<bool>(false);
        int after = 0;
        engine::Coroutine waiting = host->StartCoroutine(HoldsInPredicate(flag, after));
        world.Step(0.016f);
        EXPECT_EQ(flag.use_count(), 2);
        if (stop)
            host->StopCoroutine(waiting);
        else
            *flag = true;
        world.Step(0.016f);
        EXPECT_EQ(flag.use_count(), 1);
        EXPECT_EQ(after, stop ? 0 : 1);
        // A routine whose wait is over still sits in its last NextFrame, so it is running; a
        // stopped one is not.
        EXPECT_EQ(waiting.running(), !stop);
    }
}

// ---- a wait predicate that throws ------------------------------------------------------------------------

struct SetsOnExit {
    // Lives in the routine's frame, so a true value shows that the frame's locals were destroyed
    // after the exception.
    bool* ended;
    ~SetsOnExit() { *ended = true; }
};

// Not over when the wait begins; throws when next asked.
Routine ThrowingWait(bool until, int& after, bool& ended) {
    SetsOnExit guard{&ended};
    int asked = 0;
    auto predicate = [&asked, until]() -> bool {
        if (++asked > 1) throw std::runtime_error("predicate broke");
        // The first answer must keep the wait going: false for WaitUntil, true for WaitWhile.
        return !until;
    };
    if (until)
        co_await engine::WaitUntil(predicate);
    else
        co_await engine::WaitWhile(predicate);
    ++after;
}
Routine AwaitsChild(Routine child, int& after) {
    // The child arrives as a parameter already created, and its first step runs only once it is
    // awaited here.
    co_await std::move(child);
    ++after;
}

class HandStepper : public engine::Behaviour {
  public:
    // An exception that got out of MoveNext would leave `going` unset and break off the frame
    // before LateUpdate.
    void Update() override { going = current.MoveNext(); }
    void LateUpdate() override { ++lateUpdates; }
    Routine current;
    bool going = false;
    int lateUpdates = 0;
};

TEST(RoutineThrowingWait, IsLoggedEndsTheRoutineAndTheFrameGoesOn) {
    enum class Runs { Started, ByHand, NestedInStarted };
    for (bool until : {true, false}) {
        for (Runs runs : {Runs::Started, Runs::ByHand, Runs::NestedInStarted}) {
            SCOPED_TRACE(testing::Message()
                         << (until ? "until" : "while") << ", runs " << static_cast<int>(runs));
            engine::World world;
            engine::LogCapture capture;
            engine::Log::SetConsoleEnabled(false);
            auto* stepper = world.CreateGameObject("stepper")->AddComponent<HandStepper>();
            int after = 0, parentAfter = 0, siblingTicks = 0;
            bool ended = false;
            Routine waits = ThrowingWait(until, after, ended);
            if (runs == Runs::Started) stepper->StartCoroutine(std::move(waits));
            if (runs == Runs::ByHand) stepper->current = std::move(waits);
            if (runs == Runs::NestedInStarted)
                stepper->StartCoroutine(AwaitsChild(std::move(waits), parentAfter));
            stepper->StartCoroutine(Forever(siblingTicks));  // stepped after it in the same pass
            EXPECT_NO_THROW(world.Step(0.02f));
            // Started routines ask the predicate first at the start and throw in the first Step.
            // The one stepped by hand asks first in the first Update and throws in the second, so
            // two Steps cover all three.
            EXPECT_NO_THROW(world.Step(0.02f));
            engine::Log::SetConsoleEnabled(true);
            EXPECT_TRUE(
                capture.Contains(engine::LogLevel::Error, "Routine ended by an exception: predicate broke"));
            // A single error also for the nested case: the exception is logged for the child and
            // not again for its parent.
            EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
            EXPECT_TRUE(ended);
            EXPECT_EQ(after, 0);
            EXPECT_EQ(parentAfter, runs == Runs::NestedInStarted ? 1 : 0);  // as after a child that throws
            EXPECT_EQ(stepper->lateUpdates, 2);
            // One tick at the start and one in each Step, so the failed routine did not cost its
            // sibling a turn.
            EXPECT_EQ(siblingTicks, 3);
            EXPECT_FALSE(stepper->going);
            // Holds in all three cases: a Routine that was never assigned counts as done, like one
            // ended by an exception.
            EXPECT_TRUE(stepper->current.done());
            EXPECT_EQ(world.routineCount(), 1u);
        }
    }
}

}  // namespace
