#pragma once
// Float tweens as routines: the caller starts the returned routine on one of its components, and the
// callback gets the tweened value once per frame, the end value exactly once at the end.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/routine.h"

class myTween {
  public:
    myTween() = delete;

    using Callback = std::function<void(float)>;

    // Raised at the end of every game-time tween.
    static engine::Event<>& complete();

    // From 0 to 1.
    static engine::Routine To(float duration, Callback callback);
    // On game time: stands still while the time scale is 0.
    static engine::Routine To(float duration, float startValue, float endValue, Callback callback);
    // On real time; does not raise `complete`.
    static engine::Routine RealtimeTo(float duration, float startValue, float endValue, Callback callback);
};
