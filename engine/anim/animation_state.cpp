/*
 * Keeps one clip's time, weight and fade settings consistent as callers switch, seek or fade it.
 * Switching goes through MarkEnabled, which also updates the owner's playing list, while FadeTo
 * only records a target and speed unless the change is immediate. weight_ is the momentary value
 * and playWeight_ the one Rest returns to.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animation_clip.h"
#include "engine/anim/playing_states.h"
#include "engine/anim/state_binding.h"
#include "engine/core/transform.h"

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
    if (clip_) wrapMode_ = clip_->wrapMode();
}

AnimationState::~AnimationState() = default;

void AnimationState::MarkEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!playing_) return;
    if (enabled)
        playing_->Add(*this);
    else
        playing_->Remove(*this);
}

void AnimationState::SetEnabled(bool enabled) {
    // Enabling a state that is already on returns here, so a running fade carries on.
    if (enabled == enabled_) return;
    MarkEnabled(enabled);
    fading_ = false;
    stopWhenFaded_ = false;
    endsThisFrame_ = false;
    if (enabled) includeStart_ = true;
}

void AnimationState::SetTime(float seconds) {
    time_ = seconds;
    includeStart_ = true;
    endsThisFrame_ = false;
}

float AnimationState::length() const {
    return clip_ ? clip_->length() : 0.0f;
}

float AnimationState::normalizedTime() const {
    const float l = length();
    // Not wrapped: 3 seconds into a repeating 2 second clip gives 1.5.
    return l > 0.0f ? static_cast<float>(time_ / l) : 0.0f;
}

void AnimationState::SetNormalizedTime(float fraction) {
    SetTime(fraction * length());
}

void AnimationState::SetWeight(float weight) {
    weight_ = weight;
    playWeight_ = weight;
    fading_ = false;
    stopWhenFaded_ = false;
}

WrapMode AnimationState::EffectiveWrapMode() const {
    WrapMode mode = wrapMode_;
    if (mode == WrapMode::Default && clip_) mode = clip_->wrapMode();
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void AnimationState::Rest() {
    MarkEnabled(false);
    time_ = 0.0;
    // A fade may have left the weight at zero; the next play needs its usual weight back.
    weight_ = playWeight_;
    fading_ = false;
    stopWhenFaded_ = false;
    endsThisFrame_ = false;
    includeStart_ = true;
}

void AnimationState::FadeTo(float target, float fadeLength, bool stop) {
    const float distance = std::abs(target - weight_);
    if (fadeLength <= 0.0f || distance == 0.0f) {
        weight_ = target;
        fading_ = false;
        stopWhenFaded_ = false;
        // Rest runs last and puts the weight back to playWeight_, so a stopped state does not stay
        // at zero.
        if (stop && target <= 0.0f) Rest();
        return;
    }
    fading_ = true;
    fadeTarget_ = target;
    // Going from 1 to 0 over 0.5 seconds gives a speed of 2 per second.
    fadeSpeed_ = distance / fadeLength;
    stopWhenFaded_ = stop;
}

double AnimationState::SecondsToEnd() const {
    double best = std::numeric_limits<double>::infinity();
    if (fading_ && stopWhenFaded_ && fadeSpeed_ > 0.0f) best = weight_ / fadeSpeed_;
    if (EffectiveWrapMode() == WrapMode::Once) {
        // At 0.5 of a 2 second clip, speed 1.5 leaves 1 second. The earlier of this and the
        // fade-out wins; speed 0 never reaches an end.
        if (speed_ > 0.0f) best = std::min(best, (length() - time_) / speed_);
        if (speed_ < 0.0f) best = std::min(best, time_ / -speed_);
    }
    return std::max(best, 0.0);
}

void AnimationState::AddMixingTransform(Transform* mix, bool recursive) {
    if (!mix) return;
    // One entry per transform: adding it again just updates the recursive flag.
    for (auto& m : mixing_) {
        if (m.transform.get() == mix) {
            m.recursive = recursive;
            ++mixingRevision_;
            return;
        }
    }
    mixing_.push_back(Mixing{Ref<Transform>(mix), recursive});
    ++mixingRevision_;
}

void AnimationState::RemoveMixingTransform(Transform* mix) {
    std::erase_if(mixing_, [mix](const Mixing& m) { return m.transform.get() == mix; });
    ++mixingRevision_;
}

}  // namespace engine
