/*
 * Drives a factor between 0 and 1 over time and passes its eased value to OnUpdate. Update
 * advances the factor, applies the style at the ends and finishes a Once tween. Play sets the
 * direction and keeps the factor, so reversing midway goes on from the current place.
 */
#include "engine/ui/tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace engine::ui {
namespace {

// Four arcs of one parabola that each meet the next at 1. The later ones dip to 0.75, 0.9375 and
// 0.984375, so the rebounds get smaller.
float Bounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

float Tweener::Ease(TweenMethod method, float t) {
    constexpr float kPi = 3.14159265358979f;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (method) {
        case TweenMethod::Linear:
            return t;
        case TweenMethod::EaseIn:
            return 1 - std::sin(0.5f * kPi * (1 - t));
        case TweenMethod::EaseOut:
            return std::sin(0.5f * kPi * t);
        case TweenMethod::EaseInOut:
            return 0.5f - 0.5f * std::cos(kPi * t);
        case TweenMethod::BounceIn:
            return 1 - Bounce(1 - t);
        case TweenMethod::BounceOut:
            return Bounce(t);
    }
    return t;
}

void Tweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    SetEnabled(true);
    Update();
}

void Tweener::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    waited_ = 0;
    started_ = false;
    Sample(factor_, false);
}

void Tweener::Sample(float factor, bool finished) {
    OnUpdate(Ease(method, factor), finished);
}

void Tweener::OnEnable() {
    started_ = false;
    waited_ = 0;
}

void Tweener::Update() {
    if (!enabled()) return;
    const TimeState& time = world().time();
    float dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    if (!started_) {
        // The frame that starts the tween does not move it yet.
        started_ = true;
        dt = 0;
    }
    if (waited_ < delay) {
        waited_ += dt;
        if (waited_ < delay) return;
        // Time beyond the delay counts as movement: a delay of 0.5 reached at 0.55 moves the tween
        // by 0.05.
        dt = waited_ - delay;
    }
    bool finished = false;
    if (duration <= 0) {
        // Without a duration the factor jumps to its end; styles other than Once stay enabled and
        // sample it each frame.
        factor_ = direction_ > 0 ? 1.0f : 0.0f;
        finished = style == TweenStyle::Once;
    } else {
        factor_ += direction_ * dt / duration;
        if (style == TweenStyle::Loop) {
            // Wraps both ways: 1.25 becomes 0.25, and -0.25 becomes 0.75 when playing backwards.
            factor_ -= std::floor(factor_);
        } else if (style == TweenStyle::PingPong) {
            // Each reflection turns the direction. A long frame may need several: 2.4 becomes
            // -0.4, then 0.4, heading the first way again.
            while (factor_ > 1 || factor_ < 0) {
                factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
                direction_ = -direction_;
            }
        } else if (factor_ >= 1 || factor_ <= 0) {
            factor_ = std::clamp(factor_, 0.0f, 1.0f);
            // Only the end it is heading for counts, so a forward tween resting at 0 on its first
            // frame does not finish.
            finished = (direction_ > 0) == (factor_ >= 1);
        }
    }
    Sample(factor_, finished);
    if (finished) {
        // Disabled before the event, so a handler can call Play again and keep it running.
        SetEnabled(false);
        onFinished(this);
    }
}

}  // namespace engine::ui
