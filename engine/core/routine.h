#pragma once
// Routines: C++20 coroutines that span frames. Creating one runs nothing; StartCoroutine runs its first
// step inside the call; an owner may also step one by hand with MoveNext.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/routine_frame_pool.h"
#include "engine/core/time.h"

namespace engine {

class Routine;

namespace detail {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    GameSeconds,
    RealSeconds,
    Predicate,
    Nested,
    Handle,
    EndOfFrame
};

struct RoutineEntry;
struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

// The predicate of a waiting routine, asked without owning it: it lives in the awaiting expression, which
// the routine's frame keeps until the wait is over, so a wait allocates nothing of its own.
class PredicateRef {
  public:
    PredicateRef() = default;
    template <class F>
    explicit PredicateRef(F& predicate)
        : target_(&predicate),
          ask_([](void* target) { return static_cast<bool>((*static_cast<F*>(target))()); }) {}
    bool operator()() const { return ask_(target_); }
    explicit operator bool() const { return ask_ != nullptr; }

  private:
    void* target_ = nullptr;
    bool (*ask_)(void*) = nullptr;
};

struct RoutinePromise {
    WaitKind wait = WaitKind::None;
    bool waitUntil = true;   // Predicate: true waits until it holds, false waits while it holds
    bool running = false;    // inside its step (or its nested child's): a free waits until the step returns
    bool dropped = false;    // let go by its owner while running: never resumed, freed when the step returns
    double until = 0;        // GameSeconds / RealSeconds: the clock value to reach
    std::int64_t frame = 0;  // the frame from which the wait counts
    PredicateRef predicate;
    std::exception_ptr predicateError;      // thrown by the predicate; rethrown into the body at its wait
    RoutineHandle nested;                   // Nested: a child owned by the awaiting expression
    RoutineHandle parent;                   // the routine this one runs nested in
    std::shared_ptr<RoutineEntry> awaited;  // Handle: a routine started elsewhere

    RoutinePromise() = default;
    RoutinePromise(const RoutinePromise&) = delete;
    RoutinePromise& operator=(const RoutinePromise&) = delete;
    ~RoutinePromise();

    static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeRoutineFrame(frame, size); }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

enum class StepResult : std::uint8_t {
    Waiting,   // suspended at a wait
    Ended,     // ran to its end; its owner frees the frame
    Released,  // its owner let go during the step; the frame has been freed
};

// Whether the routine's current wait is over at this point of the frame.
bool WaitIsOver(RoutinePromise& promise, bool endOfFrame);
// The clock routine waits are measured on: the current world's.
const TimeState& RoutineClock();
// What the clock alone says of a wait of `kind` begun in `frame` (a timed one ending at `until`): exact
// for waits on the clock; true for the rest, which only their frame can answer.
inline bool ClockAllows(WaitKind kind, std::int64_t frame, double until, bool endOfFrame,
                        const TimeState& clock) {
    // Every wait but end-of-frame is first asked in the routine pass of the frame after it began.
    const bool laterFrame = !endOfFrame && clock.frameCount > frame;
    switch (kind) {
        case WaitKind::NextFrame:
        case WaitKind::Predicate:
            return laterFrame;
        case WaitKind::EndOfFrame:
            return endOfFrame && clock.frameCount >= frame;
        case WaitKind::GameSeconds:
            return laterFrame && clock.time >= until;
        case WaitKind::RealSeconds:
            return laterFrame && clock.realtimeSinceStartup >= until;
        case WaitKind::None:
        case WaitKind::Handle:
        case WaitKind::Nested:
            return true;
    }
    return true;
}
// Resumes `handle` (and whatever it waits on) as far as the waits allow. The step may free what owns
// `handle`; callers read only the result afterwards.
StepResult StepRoutine(RoutineHandle handle, bool endOfFrame);
// Frees the frame now, or, while it runs, once its step has returned; either way it never runs again.
void ReleaseFrame(RoutineHandle handle);
void BeginWait(RoutinePromise& promise, WaitKind kind);

}  // namespace detail

// The return type of every phase and sequence. Owns its coroutine frame; movable.
class [[nodiscard]] Routine {
  public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineHandle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    // Replacing or destroying a routine while it runs (from its own step) frees it after that step.
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Steps by hand: resumes the routine if its wait is over. Returns false once it has run to its end; a
    // routine replaced during its own step reports true, so the owner keeps what replaced it.
    bool MoveNext();
    bool done() const { return !handle_ || handle_.done(); }
    bool valid() const { return static_cast<bool>(handle_); }
    explicit operator bool() const { return valid(); }

    detail::RoutineHandle release() { return std::exchange(handle_, {}); }
    detail::RoutineHandle handle() const { return handle_; }

    // `co_await child;` runs the child inside this routine until it ends.
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(detail::RoutineHandle parent);
    void await_resume() const noexcept {}

  private:
    detail::RoutineHandle handle_;
};

// A routine started on a component; awaiting it waits until it ends.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::RoutineEntry> entry) : entry_(std::move(entry)) {}
    bool running() const;
    explicit operator bool() const { return static_cast<bool>(entry_); }
    const std::shared_ptr<detail::RoutineEntry>& entry() const { return entry_; }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(detail::RoutineHandle parent);
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<detail::RoutineEntry> entry_;
};

namespace detail {
template <WaitKind Kind>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) { BeginWait(h.promise(), Kind); }
    void await_resume() const noexcept {}
};
struct TimedWait {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h);
    void await_resume() const noexcept {}
};
template <class F>
concept WaitPredicate = requires(std::decay_t<F> predicate) {
    static_cast<bool>(predicate());
};
void BeginPredicateWait(RoutineHandle h, PredicateRef predicate, bool until);
void EndPredicateWait(RoutineHandle waiting);
template <class F>
struct PredicateWait {
    F predicate;
    bool until;
    RoutineHandle waiting;
    bool await_ready() { return static_cast<bool>(predicate()) == until; }
    void await_suspend(RoutineHandle h) {
        BeginPredicateWait(h, PredicateRef(predicate), until);
        waiting = h;
    }
    void await_resume() const { EndPredicateWait(waiting); }
};
}  // namespace detail

// co_await NextFrame(): resume in the next frame's routine pass.
inline detail::SimpleWait<detail::WaitKind::NextFrame> NextFrame() {
    return {};
}
// co_await EndOfFrame(): resume after this frame has been drawn.
inline detail::SimpleWait<detail::WaitKind::EndOfFrame> EndOfFrame() {
    return {};
}
// Seconds of game time: stands still while the time scale is 0.
inline detail::TimedWait WaitForSeconds(double seconds) {
    return {detail::WaitKind::GameSeconds, seconds};
}
// Seconds of real time: goes on while the game is paused.
inline detail::TimedWait WaitForSecondsRealtime(double seconds) {
    return {detail::WaitKind::RealSeconds, seconds};
}
// The predicate is asked at once, then in each routine pass from the next frame on. g++ 12 destroys a
// lambda written inside a co_await expression twice: one whose captures own something is named first.
template <detail::WaitPredicate F>
detail::PredicateWait<std::decay_t<F>> WaitUntil(F&& predicate) {
    return {std::forward<F>(predicate), true, {}};
}
template <detail::WaitPredicate F>
detail::PredicateWait<std::decay_t<F>> WaitWhile(F&& predicate) {
    return {std::forward<F>(predicate), false, {}};
}

}  // namespace engine
