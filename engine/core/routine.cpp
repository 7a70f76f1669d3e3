#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/routine_entry.h"
#include "engine/core/world.h"

namespace engine {
namespace detail {
namespace {
const TimeState& Clock() {
    static const TimeState idle;
    World* world = World::Current();
    return world ? world->time() : idle;
}
}  // namespace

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
    const TimeState& clock = Clock();
    promise.wait = kind;
    // A wait begun in the end-of-frame pass counts from the next frame.
    promise.frame = clock.frameCount + (clock.inEndOfFrame ? 1 : 0);
}

bool WaitIsOver(RoutinePromise& p, bool endOfFrame) {
    const TimeState& clock = Clock();
    switch (p.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::NextFrame:
            return !endOfFrame && clock.frameCount > p.frame;
        case WaitKind::EndOfFrame:
            return endOfFrame && clock.frameCount >= p.frame;
        case WaitKind::GameSeconds:
            return !endOfFrame && clock.frameCount > p.frame && clock.time >= p.until;
        case WaitKind::RealSeconds:
            return !endOfFrame && clock.frameCount > p.frame && clock.realtimeSinceStartup >= p.until;
        case WaitKind::Predicate:
            return !endOfFrame && (p.predicate() == p.waitUntil);
        case WaitKind::Handle:
            return !p.awaited || !p.awaited->alive();
        case WaitKind::Nested:
            return !p.nested || p.nested.done();
    }
    return true;
}

bool StepRoutine(RoutineHandle handle, bool endOfFrame) {
    if (!handle || handle.done()) return true;
    RoutinePromise& p = handle.promise();
    if (p.wait == WaitKind::Nested && p.nested && !p.nested.done()) {
        if (!StepRoutine(p.nested, endOfFrame)) return false;
    } else if (!WaitIsOver(p, endOfFrame)) {
        return false;
    }
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    p.nested = {};
    p.awaited.reset();
    handle.resume();
    return handle.done();
}

void TimedWait::await_suspend(RoutineHandle h) {
    BeginWait(h.promise(), kind);
    const TimeState& clock = Clock();
    h.promise().until = (kind == WaitKind::RealSeconds ? clock.realtimeSinceStartup : clock.time) + seconds;
}

void PredicateWait::await_suspend(RoutineHandle h) {
    BeginWait(h.promise(), WaitKind::Predicate);
    h.promise().predicate = std::move(predicate);
    h.promise().waitUntil = until;
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::MoveNext() {
    if (done()) return false;
    const World* world = World::Current();
    bool endOfFrame = world && world->time().inEndOfFrame;
    return !detail::StepRoutine(handle_, endOfFrame);
}

bool Routine::await_suspend(detail::RoutineHandle parent) {
    // The child's first step runs at once, inside the parent's step; a child that ends there lets the
    // parent go on without a pause.
    if (detail::StepRoutine(handle_, false)) return false;
    detail::BeginWait(parent.promise(), detail::WaitKind::Nested);
    parent.promise().nested = handle_;
    return true;
}

bool Coroutine::running() const {
    return entry_ && entry_->alive();
}

void Coroutine::await_suspend(detail::RoutineHandle parent) {
    detail::BeginWait(parent.promise(), detail::WaitKind::Handle);
    parent.promise().awaited = entry_;
}

}  // namespace engine
