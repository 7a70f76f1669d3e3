#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/routine_entry.h"
#include "engine/core/world.h"

namespace engine {
namespace detail {

const TimeState& RoutineClock() {
    static const TimeState idle;
    World* world = World::Current();
    return world ? world->time() : idle;
}

namespace {

// Whether this routine or one it runs nested in has been let go: none of them may go on.
bool Cancelled(RoutineHandle handle) {
    for (; handle; handle = handle.promise().parent)
        if (handle.promise().dropped) return true;
    return false;
}

void EndWait(RoutinePromise& p) {
    p.wait = WaitKind::None;
    p.predicate = {};
    if (p.nested) {
        p.nested.promise().parent = {};
        p.nested = {};
    }
    p.awaited.reset();
}
}  // namespace

RoutinePromise::~RoutinePromise() {
    // Parent and nested child point at each other; whichever frame goes first unlinks itself.
    if (parent && parent.promise().nested == RoutineHandle::from_promise(*this)) parent.promise().nested = {};
    if (nested && nested.promise().parent == RoutineHandle::from_promise(*this)) nested.promise().parent = {};
}

Routine RoutinePromise::get_return_object() {
    return Routine(RoutineHandle::from_promise(*this));
}

void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

void BeginWait(RoutinePromise& promise, WaitKind kind) {
    const TimeState& clock = RoutineClock();
    promise.wait = kind;
    // An end-of-frame wait begun in the end-of-frame pass is for the next frame's.
    promise.frame = clock.frameCount + (kind == WaitKind::EndOfFrame && clock.inEndOfFrame ? 1 : 0);
}

bool WaitIsOver(RoutinePromise& p, bool endOfFrame) {
    if (!ClockAllows(p.wait, p.frame, p.until, endOfFrame, RoutineClock())) return false;
    switch (p.wait) {
        case WaitKind::Predicate:
            try {
                return p.predicate() == p.waitUntil;
            } catch (...) {
                // Over: the body gets the exception at its wait and ends as if it had thrown there.
                p.predicateError = std::current_exception();
                return true;
            }
        case WaitKind::Handle:
            return !p.awaited || !p.awaited->alive();
        case WaitKind::Nested:
            return !p.nested || p.nested.done();
        default:
            return true;
    }
}

StepResult StepRoutine(RoutineHandle handle, bool endOfFrame) {
    if (!handle || handle.done()) return StepResult::Ended;
    RoutinePromise& p = handle.promise();
    p.running = true;
    bool due = false;
    if (p.wait == WaitKind::Nested && p.nested)
        due = StepRoutine(p.nested, endOfFrame) != StepResult::Waiting;
    else
        due = WaitIsOver(p, endOfFrame);
    if (due && !Cancelled(handle)) {
        EndWait(p);
        handle.resume();
    }
    p.running = false;
    if (p.dropped) {
        handle.destroy();
        return StepResult::Released;
    }
    return handle.done() ? StepResult::Ended : StepResult::Waiting;
}

void ReleaseFrame(RoutineHandle handle) {
    if (!handle) return;
    if (handle.promise().running)
        handle.promise().dropped = true;
    else
        handle.destroy();
}

void TimedWait::await_suspend(RoutineHandle h) {
    BeginWait(h.promise(), kind);
    const TimeState& clock = RoutineClock();
    h.promise().until = (kind == WaitKind::RealSeconds ? clock.realtimeSinceStartup : clock.time) + seconds;
}

void BeginPredicateWait(RoutineHandle h, PredicateRef predicate, bool until) {
    BeginWait(h.promise(), WaitKind::Predicate);
    h.promise().predicate = predicate;
    h.promise().waitUntil = until;
}

void EndPredicateWait(RoutineHandle waiting) {
    if (!waiting) return;
    if (std::exception_ptr error = std::exchange(waiting.promise().predicateError, nullptr))
        std::rethrow_exception(error);
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Take the new one first: the old frame's destructors may look at this routine.
        detail::RoutineHandle old = std::exchange(handle_, std::exchange(other.handle_, {}));
        detail::ReleaseFrame(old);
    }
    return *this;
}

Routine::~Routine() {
    detail::ReleaseFrame(std::exchange(handle_, {}));
}

bool Routine::MoveNext() {
    if (done()) return false;
    const World* world = World::Current();
    bool endOfFrame = world && world->time().inEndOfFrame;
    // The step may replace this routine or free its owner: nothing of `this` is read after it.
    return detail::StepRoutine(handle_, endOfFrame) != detail::StepResult::Ended;
}

bool Routine::await_suspend(detail::RoutineHandle parent) {
    // The child's first step runs at once, inside the parent's step; a child that ends there lets the
    // parent go on without a pause, unless the parent was stopped meanwhile.
    detail::RoutineHandle child = handle_;
    child.promise().parent = parent;
    detail::StepResult first = detail::StepRoutine(child, detail::RoutineClock().inEndOfFrame);
    if (first == detail::StepResult::Waiting) {
        detail::BeginWait(parent.promise(), detail::WaitKind::Nested);
        parent.promise().nested = child;
        return true;
    }
    if (first == detail::StepResult::Ended) child.promise().parent = {};
    return detail::Cancelled(parent);
}

bool Coroutine::running() const {
    return entry_ && entry_->alive();
}

void Coroutine::await_suspend(detail::RoutineHandle parent) {
    detail::BeginWait(parent.promise(), detail::WaitKind::Handle);
    parent.promise().awaited = entry_;
}

}  // namespace engine
