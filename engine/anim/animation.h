#pragma once
// The key-frame animation player component: named clips played, cross-faded, queued and blended on
// layers; advanced each frame on game time, writing the transforms below its object by path and
// delivering clip events to the object's components by name.
//
// Rules worth knowing:
//  - One state per name: a queued clip plays that state, so a speed set on animation["run"] reaches
//    the run that starts from the queue.
//  - Play and CrossFade of a clip that is already playing carry on from its current time. A clip that
//    plays once stops and rewinds at its end, leaving its last pose in place.
//  - Play and CrossFade drop what was queued on the layers they stop; Stop drops the whole queue.
//  - A queued clip starts once every other clip of its layer will have ended within its fade (plays
//    once and runs out, or fades out); behind a repeating clip it waits.
//  - Events fire once per pass over their time, at a loop's wrap too, for clips with weight; Sample
//    and setting the time fire none.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/core/component.h"

namespace engine {

class Animation final : public Behaviour, public IAnimationPlayer {
  public:
    // Poses are in place before other components' LateUpdate reads or adjusts them.
    static constexpr int kExecutionOrder = -1000;

    Animation();
    ~Animation() override;
    // Instantiating copies the designer fields and the clips added so far, not what is playing.
    Animation& operator=(const Animation& other);
    static constexpr bool kCopiesDesignerState = true;

    // Designer fields. `clips` and `clip` are added under their own names when the component wakes;
    // clips added later go through AddClip. `playAutomatically` plays `clip` when the component starts
    // and whenever it is enabled again.
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;

    // The mixed value of a named float channel (a float curve without a component) on the object at
    // `path`, as of the last frame; nothing before a clip has driven it.
    std::optional<float> GetFloat(std::string_view path, std::string_view property) const;

    // Clip paths are resolved on first use; call after the animated hierarchy changes.
    void Rebind();

    // One frame of playback: fades, times, queue, pose, then events. LateUpdate calls it with the
    // frame's game time.
    void Advance(float deltaTime);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

  protected:
    void DoAddClip(const std::shared_ptr<AnimationClip>& clip, std::string_view name) override;
    void DoRemoveClip(std::string_view name) override;
    void DoRemoveClipObject(const AnimationClip& clip) override;
    std::shared_ptr<AnimationClip> DoGetClip(std::string_view name) const override;
    int DoClipCount() const override;
    AnimationState* DoGetState(std::string_view name) override;
    bool DoPlayDefault() override;
    bool DoPlay(std::string_view name, PlayMode mode) override;
    void DoCrossFade(std::string_view name, float fadeLength, PlayMode mode) override;
    void DoBlend(std::string_view name, float targetWeight, float fadeLength) override;
    AnimationState* DoQueue(std::string_view name, bool crossFade, float fadeLength, QueueMode queue,
                            PlayMode mode) override;
    void DoStopAll() override;
    void DoStop(std::string_view name) override;
    void DoSample() override;
    bool DoIsPlaying(std::string_view name) const override;
    bool DoIsAnyPlaying() const override;

  private:
    struct Impl;
    AnimationState* Find(std::string_view name) const;
    AnimationState* FindOrReport(std::string_view name, std::string_view verb) const;
    void StartState(AnimationState& state, bool crossFade, float fadeLength, PlayMode mode);
    void StopOthers(const AnimationState& state, PlayMode mode, float fadeLength);
    void DropQueued(PlayMode mode, int layer);
    void RunQueue();
    bool QueueReady(const AnimationState& state, float fadeLength) const;
    void MixPose();
    void DeliverEvents();

    void AddDesignerClips();

    bool hasStarted_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
