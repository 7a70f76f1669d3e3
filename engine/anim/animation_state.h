#pragma once
// The play state of one clip in an animation player: time, speed, layer, weight, wrap mode and the
// transforms it may drive.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/wrap_mode.h"
#include "engine/core/object.h"

namespace engine {

class AnimationClip;
class Transform;

namespace detail {
struct StateBinding;
class PoseMixer;
class PlayingStates;
}  // namespace detail

// Blend shares the pose with the other clips by weight; Additive adds the clip's change from its
// first frame on top.
enum class AnimationBlendMode { Blend, Additive };

class AnimationState {
  public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }

    // Playing. Switching on plays from the current time without touching other clips; switching off
    // pauses where it is (Stop rewinds).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Seconds; grows past the length while a clip repeats.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    float normalizedTime() const;
    void SetNormalizedTime(float fraction);
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // The weight now (it moves during fades). Setting it ends a fade and is the weight Play and
    // CrossFade bring the clip to from then on.
    float weight() const { return weight_; }
    void SetWeight(float weight);
    float length() const;
    // Default follows the clip; a clip on Default plays once.
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    AnimationBlendMode blendMode() const { return blendMode_; }
    void SetBlendMode(AnimationBlendMode mode) { blendMode_ = mode; }

    // Restricts the clip to `mix` (and, when recursive, everything below it). Several may be added;
    // with none the clip drives every transform it names.
    void AddMixingTransform(Transform* mix, bool recursive = true);
    void RemoveMixingTransform(Transform* mix);
    struct Mixing {
        Ref<Transform> transform;
        bool recursive = true;
    };
    const std::vector<Mixing>& mixingTransforms() const { return mixing_; }

  private:
    friend class Animation;
    friend class RecordingAnimationPlayer;
    friend class detail::PoseMixer;
    friend class detail::PlayingStates;

    WrapMode EffectiveWrapMode() const;
    // Every switch of enabled_ goes through here, so the owner's list of playing states keeps up.
    void MarkEnabled(bool enabled);
    void Rest();  // stopped: not playing, rewound, at its play weight
    // Moves the weight to `target` within `fadeLength` seconds; `stop` ends the clip once it is at zero.
    void FadeTo(float target, float fadeLength, bool stop);
    // Seconds until the clip stops by itself: the end of a fade-out or of a clip that plays once.
    double SecondsToEnd() const;

    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    bool enabled_ = false;
    double time_ = 0.0;
    float speed_ = 1.0f;
    int layer_ = 0;
    float weight_ = 1.0f;
    float playWeight_ = 1.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    AnimationBlendMode blendMode_ = AnimationBlendMode::Blend;
    std::vector<Mixing> mixing_;
    std::uint64_t mixingRevision_ = 0;

    // Fades move weight_ to fadeTarget_ at fadeSpeed_ per second.
    bool fading_ = false;
    bool stopWhenFaded_ = false;
    float fadeTarget_ = 0.0f;
    float fadeSpeed_ = 0.0f;
    // Events exactly at the current time still fire on the next advance (just started or moved).
    bool includeStart_ = true;
    bool endsThisFrame_ = false;
    std::uint64_t order_ = 0;  // when it was added, for ties within a layer

    std::unique_ptr<detail::StateBinding> binding_;
    detail::PlayingStates* playing_ = nullptr;  // the owning player's, if it keeps one
};

}  // namespace engine
