#pragma once
// A tween: drives a value from `from` to `to` over `duration` seconds after `delay`, eased by `method`,
// once, looping or ping-ponging. It runs while enabled, on real time unless `ignoreTimeScale` is off.
// Played once to its end it switches itself off and raises `onFinished` once. A duration of 0 sets
// the end at once.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/util/enum_table.h"

namespace engine::ui {

#define ENGINE_UI_TWEEN_STYLES(X) X(Once, 0) X(Loop, 1) X(PingPong, 2)
ENGINE_ENUM(TweenStyle, ENGINE_UI_TWEEN_STYLES);
#define ENGINE_UI_TWEEN_METHODS(X) \
    X(Linear, 0) X(EaseIn, 1) X(EaseOut, 2) X(EaseInOut, 3) X(BounceIn, 4) X(BounceOut, 5)
ENGINE_ENUM(TweenMethod, ENGINE_UI_TWEEN_METHODS);

class Tweener : public Behaviour {
  public:
    TweenMethod method = TweenMethod::Linear;
    TweenStyle style = TweenStyle::Once;
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;

    Event<Tweener*> onFinished;

    // 0 at `from`, 1 at `to`, before easing.
    float tweenFactor() const { return factor_; }
    bool forward() const { return direction_ > 0; }
    // Runs towards `to` (forward) or back towards `from`, from where it is.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction, waiting out the delay again.
    void ResetToBeginning();
    // Shows the value at a factor (eased here) without moving the tween.
    void Sample(float factor, bool finished);
    // `from` and `to` become the current value.
    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    void OnEnable() override;
    void Update() override;

    static float Ease(TweenMethod method, float t);

  protected:
    // Applies the eased factor to the target.
    virtual void OnUpdate(float factor, bool finished) = 0;

  private:
    float factor_ = 0;
    float direction_ = 1;
    float waited_ = 0;
    bool started_ = false;
};

}  // namespace engine::ui
