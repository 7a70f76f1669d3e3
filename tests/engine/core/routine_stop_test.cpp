// Routines that are replaced, stopped or freed while they run, and what their frames' destructors may do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace {

using engine::Routine;
using Log = std::vector<std::string>;

// ---- a routine stepped by hand that replaces itself -------------------------------------------------------

// Holds one current routine and steps it each frame, as a run controller holds its phase.
class PhaseOwner : public engine::Behaviour {
  public:
    // The routine being stepped may assign to this very member or destroy this component during
    // the call. After a Clear, the following frames call MoveNext on an empty Routine, which must
    // do nothing.
    void Update() override { current.MoveNext(); }
    Routine current;
};

// The three ways a running routine can lose its holder: another routine is assigned over it, an
// empty one is, or the component containing the member is destroyed.
enum class LetGo { Replace, Clear, DestroyOwner };
// Tells who lets go: the phase itself, its child while the phase is still in its first step, or
// the child after a wait, when a later MoveNext resumes it.
enum class From { Phase, ChildFirstStep, ChildLaterStep };

Routine NextPhase(Log& log) {
    log.push_back("next");
    co_await engine::NextFrame();
    log.push_back("next again");
}

// Called from within a step of the routine held in owner.current. With DestroyOwner the reference
// to the owner is dead on return, so the callers use nothing but the log and their own frames
// afterwards.
void LetGoOfCurrent(PhaseOwner& owner, LetGo how, Log& log) {
    switch (how) {
        case LetGo::Replace:
            // This creates the routine without running it. Its "next" is logged by a later
            // MoveNext, after the current step has logged that it goes on.
            owner.current = NextPhase(log);
            break;
        case LetGo::Clear:
            owner.current = {};
            break;
        case LetGo::DestroyOwner:
            owner.world().DestroyImmediate(owner.gameObject());
            break;
    }
}

Routine Child(PhaseOwner& owner, LetGo how, bool waitFirst, Log& log) {
    if (waitFirst) co_await engine::NextFrame();
    LetGoOfCurrent(owner, how, log);
    log.push_back("child goes on");  // the step that let go runs on to its next wait
    // The last wait of a routine that was let go: nothing may resume it from here, so "child
    // resumed" is in no expected log.
    co_await engine::NextFrame();
    log.push_back("child resumed");
}

Routine Phase(PhaseOwner& owner, LetGo how, From from, Log& log) {
    log.push_back("phase");
    if (from == From::Phase) {
        LetGoOfCurrent(owner, how, log);
        log.push_back("phase goes on");
        co_await engine::NextFrame();
    } else {
        // When the child lets go, this outer frame is dropped along with it, so "phase resumed"
        // must not follow.
        co_await Child(owner, how, from == From::ChildLaterStep, log);
    }
    log.push_back("phase resumed");
}

TEST(RoutineLetGo, ARoutineSteppedByHandMayReplaceOrDropItselfWhileItRuns) {
    struct Case {
        LetGo how;
        From from;
        Log expected;
    };
    // Replace from Phase, for example: frame 1 logs "phase" and "phase goes on", frame 2 "next",
    // frame 3 "next again", and the rest add nothing. From ChildLaterStep the child waits a frame
    // first, so "next again" comes in frame 4.
    const Case cases[] = {
        {LetGo::Replace, From::Phase, {"phase", "phase goes on", "next", "next again"}},
        {LetGo::Replace, From::ChildFirstStep, {"phase", "child goes on", "next", "next again"}},
        {LetGo::Replace, From::ChildLaterStep, {"phase", "child goes on", "next", "next again"}},
        {LetGo::Clear, From::Phase, {"phase", "phase goes on"}},
        {LetGo::Clear, From::ChildFirstStep, {"phase", "child goes on"}},
        {LetGo::Clear, From::ChildLaterStep, {"phase", "child goes on"}},
        {LetGo::DestroyOwner, From::Phase, {"phase", "phase goes on"}},
        {LetGo::DestroyOwner, From::ChildFirstStep, {"phase", "child goes on"}},
        {LetGo::DestroyOwner, From::ChildLaterStep, {"phase", "child goes on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "let go by " << static_cast<int>(c.how) << " from " << static_cast<int>(c.from));
        engine::World world;
        Log log;
        auto* owner = world.CreateGameObject("owner")->AddComponent<PhaseOwner>();
        // Only assigned, not started: the first step runs in the owner's first Update.
        owner->current = Phase(*owner, c.how, c.from, log);
        // The slowest case needs four frames; the fifth would show a routine that is wrongly
        // resumed.
        for (int frame = 0; frame < 5; ++frame) world.Step(0.02f);
        EXPECT_EQ(log, c.expected);
    }
}

// `slot` is the variable that holds this routine. The body runs at the first MoveNext, when the
// assignment of the routine to that variable is already over.
Routine ReplacesItselfAndEnds(Routine& slot, Log& log) {
    slot = NextPhase(log);
    co_return;
}

TEST(RoutineLetGo, MoveNextReportsAReplacedRoutineAsNotEnded) {
    // An owner that drops its routine once MoveNext reports the end keeps the one that replaced it.
    engine::World world;
    Log log;
    Routine current;
    current = ReplacesItselfAndEnds(current, log);
    // The routine that was stepped has ended, but the variable now holds NextPhase, which has not
    // run yet, so the answer must be true.
    EXPECT_TRUE(current.MoveNext());
    // The world does not step this routine. Step is needed to move on to the next frame, or the
    // NextFrame wait would not be over.
    world.Step(0.02f);
    EXPECT_TRUE(current.MoveNext());
    world.Step(0.02f);
    // This call runs the last step, "next again", and reports the end at once.
    EXPECT_FALSE(current.MoveNext());
    EXPECT_EQ(log, (Log{"next", "next again"}));
}

// ---- a started routine stopped from inside its nested child ----------------------------------------------

class Host : public engine::Behaviour {};

enum class Stop { StopAll, StopThisOne, Deactivate, DestroyImmediate };

struct StopCase {
    Stop stop;
    bool childWaitsFirst;  // the stop comes in a later step of the child, not its first
    bool childEndsAtOnce;  // the child ends right after the stop, so its parent would be next
};

// Passed by reference because the parent's handle exists only after StartCoroutine has returned,
// by which time the parent has run its first step. The stop must wait until the handle is stored.
struct Stopper {
    Host* host = nullptr;
    engine::Coroutine parent;
    // Runs inside the child's step, so the parent being stopped is waiting for the very code that
    // stops it. DestroyImmediate leaves `host` dangling, so Run is good for one call.
    void Run(Stop stop) {
        switch (stop) {
            case Stop::StopAll:
                host->StopAllCoroutines();
                break;
            case Stop::StopThisOne:
                host->StopCoroutine(parent);
                break;
            case Stop::Deactivate:
                host->gameObject()->SetActive(false);
                break;
            case Stop::DestroyImmediate:
                host->world().DestroyImmediate(host->gameObject());
                break;
        }
    }
};

Routine StoppingChild(Stopper& stopper, StopCase c, Log& log) {
    if (c.childWaitsFirst) co_await engine::NextFrame();
    stopper.Run(c.stop);
    log.push_back("child after stop");
    // A child that ends normally lets its parent go on within the same step. This path checks that
    // a stopped parent does not get that turn.
    if (c.childEndsAtOnce) co_return;
    co_await engine::NextFrame();
    log.push_back("child resumed");
}

Routine StoppedParent(Stopper& stopper, StopCase c, Log& log) {
    // The child is thus created in the first Step, and its stop comes in that Step or, if it waits
    // first, in the second.
    co_await engine::NextFrame();  // the handle is known by now
    co_await StoppingChild(stopper, c, log);
    log.push_back("parent resumed");
    co_await engine::NextFrame();
    log.push_back("parent resumed again");
}

TEST(RoutineStop, AStoppedParentIsNeverResumedAlsoWhenTheStopComesFromItsChild) {
    // Four ways to stop, times two for each flag, gives 16 cases, all with the same expected
    // outcome.
    std::vector<StopCase> cases;
    for (Stop stop : {Stop::StopAll, Stop::StopThisOne, Stop::Deactivate, Stop::DestroyImmediate})
        for (bool waitsFirst : {false, true})
            for (bool endsAtOnce : {false, true}) cases.push_back({stop, waitsFirst, endsAtOnce});
    for (const StopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stop " << static_cast<int>(c.stop) << ", child waits first "
                                        << c.childWaitsFirst << ", child ends at once " << c.childEndsAtOnce);
        engine::World world;
        Log log;
        Stopper stopper;
        stopper.host = world.CreateGameObject("host")->AddComponent<Host>();
        stopper.parent = stopper.host->StartCoroutine(StoppedParent(stopper, c, log));
        for (int frame = 0; frame < 5; ++frame) world.Step(0.02f);
        EXPECT_EQ(log, (Log{"child after stop"}));
        // The handle can still be asked after its routine and even its host are gone, and then
        // answers that it is not running.
        EXPECT_FALSE(stopper.parent.running());
        EXPECT_EQ(world.routineCount(), 0u);
    }
}

// ---- frames whose destructors start routines --------------------------------------------------------------

Routine Follower(int& steps) {
    // The first step runs within StartCoroutine and the second a frame later, so an accepted
    // follower adds 2, and three of them the 6 in the cases below.
    ++steps;
    co_await engine::NextFrame();
    ++steps;
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

// A clean-up guard that starts a routine when the routine holding it goes away.
struct StartsOnExit {
    Host* on;
    int* steps;
    // The call goes through `on` even when the start will be refused, so that component must still
    // be in memory when the frame holding the guard is freed.
    ~StartsOnExit() { on->StartCoroutine(Follower(*steps)); }
};

// The loop has no end, so the guard's destructor runs only when the frame is destroyed from
// outside.
Routine Guarded(Host* startOn, int& steps) {
    StartsOnExit guard{startOn, &steps};
    for (;;) co_await engine::NextFrame();
}

TEST(RoutineStop, AGuardThatStartsARoutineWhileRoutinesAreStopped) {
    enum class How { StopAll, Deactivate, Destroy, DestroyImmediate };
    struct Case {
        How how;
        bool onOther;  // the guard starts on another object's component, not its own
        int followerSteps;
    };
    // Each of three guards starts one follower: one that starts runs both its steps, one on an inactive or
    // destroyed component is refused.
    const Case cases[] = {
        {How::StopAll, false, 6},          {How::StopAll, true, 6},          {How::Deactivate, false, 0},
        {How::Deactivate, true, 6},        {How::Destroy, false, 0},         {How::Destroy, true, 6},
        {How::DestroyImmediate, false, 0}, {How::DestroyImmediate, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "how " << static_cast<int>(c.how) << ", on other " << c.onOther);
        engine::World world;
        engine::LogCapture capture;
        engine::Log::SetConsoleEnabled(false);
        auto* host = world.CreateGameObject("host")->AddComponent<Host>();
        auto* other = world.CreateGameObject("other")->AddComponent<Host>();
        Host* startOn = c.onOther ? other : host;
        int steps = 0;
        // The first step runs at once, so the three guards exist before anything is stopped.
        for (int i = 0; i < 3; ++i) host->StartCoroutine(Guarded(startOn, steps));
        world.Step(0.02f);
        switch (c.how) {
            case How::StopAll:
                host->StopAllCoroutines();
                break;
            case How::Deactivate:
                host->gameObject()->SetActive(false);
                break;
            case How::Destroy:
                engine::Destroy(host->gameObject());
                break;
            case How::DestroyImmediate:
                world.DestroyImmediate(host->gameObject());
                break;
        }
        // Gives accepted followers time for their second step and their end, and a Destroy time to
        // be carried out.
        for (int frame = 0; frame < 3; ++frame) world.Step(0.02f);
        engine::Log::SetConsoleEnabled(true);
        EXPECT_EQ(steps, c.followerSteps);
        EXPECT_EQ(world.routineCount(), 0u);
        // Each refused start logs one error, so three guards give 3 errors where no follower ran
        // and none where all did.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), c.followerSteps ? 0 : 3);
    }
}

// Stops another component's routines when the routine holding it goes away.
struct StopsOnExit {
    Host* of;
    ~StopsOnExit() { of->StopAllCoroutines(); }
};

// Locals are destroyed in reverse order: `stops` first stops the other component's routines, then
// `starts` tries to start one there. The start is therefore not undone by the guard of its own
// frame.
Routine GuardedBoth(Host* other, int& steps) {
    StartsOnExit starts{other, &steps};
    StopsOnExit stops{other};
    for (;;) co_await engine::NextFrame();
}

TEST(RoutineStop, WorldTeardownWhileFrameDestructorsStartAndStopRoutines) {
    engine::LogCapture capture;
    engine::Log::SetConsoleEnabled(false);
    // Declared outside the block, as the log capture is, because the guards still use them while
    // the world is destroyed at its end.
    int steps = 0, otherTicks = 0;
    {
        engine::World world;
        auto* host = world.CreateGameObject("host")->AddComponent<Host>();
        auto* other = world.CreateGameObject("other")->AddComponent<Host>();
        // Gives the other component live routines, so the guards have something to stop during the
        // teardown.
        for (int i = 0; i < 3; ++i) other->StartCoroutine(Forever(otherTicks));
        for (int i = 0; i < 3; ++i) host->StartCoroutine(GuardedBoth(other, steps));
        world.Step(0.02f);
    }
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(steps, 0);  // every object is destroyed by then: each start is refused
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
}

// ---- stopping by owner
// ----------------------------------------------------------------------------------------

Routine Ticks(int& ticks, int frames) {
    // The first tick comes at the start, without a wait. With frames = 1 the routine ticks once,
    // then ends on its next resume.
    for (int i = 0; i < frames; ++i) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST(RoutineStop, StoppingAComponentsRoutinesLeavesEveryOtherRoutineRunning) {
    engine::World world;
    auto* a = world.CreateGameObject("a")->AddComponent<Host>();
    auto* b = world.CreateGameObject("b")->AddComponent<Host>();
    int aTicks = 0, bTicks = 0, shortTicks = 0;
    a->StartCoroutine(Ticks(shortTicks, 1));  // ends by itself before the stop
    auto one = a->StartCoroutine(Ticks(aTicks, 100));
    a->StartCoroutine(Ticks(aTicks, 100));
    b->StartCoroutine(Ticks(bTicks, 100));
    world.Step(0.02f);
    world.Step(0.02f);
    a->StopCoroutine(one);
    world.Step(0.02f);
    a->StopAllCoroutines();
    // The second call finds no routine left to stop and must change nothing.
    a->StopAllCoroutines();
    world.Step(0.02f);
    EXPECT_EQ(shortTicks, 1);
    // Both routines tick at the start and in each of the first two steps, which makes 6. After one
    // is stopped, the other ticks once more for 7, and the step after StopAllCoroutines adds none.
    EXPECT_EQ(aTicks, 2 + 2 + 2 + 1);
    // One tick at the start and one in each of four steps: b is untouched by what is stopped on a.
    EXPECT_EQ(bTicks, 5);
    EXPECT_EQ(world.routineCount(), 1u);
    // A routine started after the stop runs.
    a->StartCoroutine(Ticks(aTicks, 2));
    world.Step(0.02f);
    world.Step(0.02f);
    // The new routine ticks at its start and in the first step, taking 7 to 9, and ends in the
    // second. The one routine still counted is b's.
    EXPECT_EQ(aTicks, 9);
    EXPECT_EQ(world.routineCount(), 1u);
}

// ---- a destroy ends the owner's routines at once
// ------------------------------------------------------------------------------

enum class WaitFor { NextFrame, ZeroSeconds, EndOfFrame };

// Counts after the wait, so starting the routine leaves the count at 0.
Routine CountResumes(WaitFor wait, int& resumes) {
    for (;;) {
        switch (wait) {
            case WaitFor::NextFrame:
                co_await engine::NextFrame();
                break;
            case WaitFor::ZeroSeconds:
                co_await engine::WaitForSeconds(0);
                break;
            case WaitFor::EndOfFrame:
                co_await engine::EndOfFrame();
                break;
        }
        ++resumes;
    }
}

// Destroys its target in its second Update.
struct UpdateDestroyer : engine::Behaviour {
    void Update() override {
        // Waiting for the second Update gives the target's routines one whole frame to resume. In
        // the end-of-frame cases `target` stays null, so Destroy must accept null.
        if (++updates == 2) engine::Destroy(target);
    }
    engine::Object* target = nullptr;
    int updates = 0;
};

// Destroys its target in the first end-of-frame pass, ahead of the target's routines.
Routine DestroyAtEndOfFirstFrame(engine::Object* target) {
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    engine::Destroy(target);
}

TEST(RoutineStop, ADestroyedOwnersRoutinesNeverResumeAlsoLaterInTheSameFrame) {
    struct Case {
        bool fromEndOfFrame;  // destroyed by an end-of-frame routine, not in Update
        bool wholeObject;     // the owner's object, not just the owner
        WaitFor wait;
        int resumes;
    };
    // Destroyed in the second Update, the routine has resumed once, in frame 1, and must not
    // resume later in frame 2. Destroyed in the first end-of-frame pass, ahead of its own turn, it
    // has not resumed at all.
    const Case cases[] = {
        {false, true, WaitFor::NextFrame, 1},    {false, true, WaitFor::ZeroSeconds, 1},
        {false, true, WaitFor::EndOfFrame, 1},   {false, false, WaitFor::NextFrame, 1},
        {false, false, WaitFor::ZeroSeconds, 1}, {false, false, WaitFor::EndOfFrame, 1},
        {true, true, WaitFor::EndOfFrame, 0},    {true, false, WaitFor::EndOfFrame, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from end of frame " << c.fromEndOfFrame << ", whole object "
                                        << c.wholeObject << ", wait " << static_cast<int>(c.wait));
        engine::World world;
        auto* destroyer = world.CreateGameObject("destroyer")->AddComponent<UpdateDestroyer>();
        auto* owner = world.CreateGameObject("owner")->AddComponent<Host>();
        // The cast gives both branches a common type; a GameObject pointer and a Host pointer
        // would not convert to each other.
        engine::Object* target = c.wholeObject ? static_cast<engine::Object*>(owner->gameObject()) : owner;
        // Started before the owner's routine, which puts the destroying routine ahead of it in the
        // end-of-frame pass.
        if (c.fromEndOfFrame)
            destroyer->StartCoroutine(DestroyAtEndOfFirstFrame(target));
        else
            destroyer->target = target;
        int resumes = 0;
        owner->StartCoroutine(CountResumes(c.wait, resumes));
        for (int frame = 0; frame < 4; ++frame) world.Step(0.02f);
        EXPECT_EQ(resumes, c.resumes);
        EXPECT_EQ(world.routineCount(), 0u);
    }
}

}  // namespace
