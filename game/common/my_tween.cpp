/*
 * Steps a value from start to end, once per frame, until its clock reaches the end time. The
 * public methods differ in clock, range and whether `complete` is raised; they share one
 * coroutine, whose frame owns the callback across suspensions. The last value goes out before the
 * event.
 */
#include "game/common/my_tween.h"

#include <cmath>
#include <utility>

#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "engine/util/mathf.h"

namespace {

enum class Clock { Game, Real };

double Now(Clock clock) {
    const engine::TimeState& state = engine::Time::state();
    return clock == Clock::Game ? state.time : state.realtimeSinceStartup;
}

engine::Routine Tween(Clock clock, float duration, float startValue, float endValue,
                      myTween::Callback callback, bool raiseComplete) {
    const double start = Now(clock);
    // Not finite ends at once, as 0 does: no time is ever past a NaN end.
    const double end = std::isfinite(duration) ? start + duration : start;
    for (;;) {
        const double t = Now(clock);
        if (t >= end) break;
        // A duration of 0 or less has left the loop above, so this never divides by 0. With start
        // 10 and duration 2, t = 10.5 gives 0.25.
        const auto fraction = static_cast<float>((t - start) / duration);
        if (callback) callback(engine::Mathf::Lerp(startValue, endValue, fraction));
        co_await engine::NextFrame();
    }
    // Passes endValue itself, since a frame rarely lands exactly on `end`.
    if (callback) callback(endValue);
    if (raiseComplete) myTween::complete().Invoke();
}

}  // namespace

engine::Event<>& myTween::complete() {
    static engine::Event<> event;
    static const int resetHook = engine::Singletons::Register([] { event.Clear(); });
    (void)resetHook;
    return event;
}

engine::Routine myTween::To(float duration, Callback callback) {
    return To(duration, 0.0f, 1.0f, std::move(callback));
}

engine::Routine myTween::To(float duration, float startValue, float endValue, Callback callback) {
    return Tween(Clock::Game, duration, startValue, endValue, std::move(callback), true);
}

engine::Routine myTween::RealtimeTo(float duration, float startValue, float endValue, Callback callback) {
    return Tween(Clock::Real, duration, startValue, endValue, std::move(callback), false);
}
