#pragma once
// The verbs of a key-frame animation player. Game code takes an IAnimationPlayer, so tests can hand
// it a RecordingAnimationPlayer instead of the real Animation component.
#include <memory>
#include <string_view>

namespace engine {

class AnimationClip;
class AnimationState;

// Which clips a play stops: those of the clip's layer, or every clip.
enum class PlayMode { StopSameLayer, StopAll };
// A queued clip starts once the clips playing on its layer have completed, or at once.
enum class QueueMode { CompleteOthers, PlayNow };

inline constexpr float kDefaultFadeLength = 0.3f;

class IAnimationPlayer {
  public:
    virtual ~IAnimationPlayer() = default;

    // Clips are played by the name they are added under (the clip's own name by default). Adding
    // under a name already taken gives that state the new clip.
    void AddClip(const std::shared_ptr<AnimationClip>& clip);
    void AddClip(const std::shared_ptr<AnimationClip>& clip, std::string_view name) { DoAddClip(clip, name); }
    void RemoveClip(std::string_view name) { DoRemoveClip(name); }
    // Removes every state that plays `clip`.
    void RemoveClip(const AnimationClip& clip) { DoRemoveClipObject(clip); }
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const { return DoGetClip(name); }
    int clipCount() const { return DoClipCount(); }
    // Null when no clip has that name.
    AnimationState* GetState(std::string_view name) { return DoGetState(name); }
    AnimationState* operator[](std::string_view name) { return DoGetState(name); }

    // The default clip.
    bool Play() { return DoPlayDefault(); }
    // Starts the clip at full weight at once and stops the others `mode` names; false when there is
    // no such clip. A clip already playing carries on from where it is.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer) { return DoPlay(name, mode); }
    // Fades the clip in and the others `mode` names out over `fadeLength` seconds.
    void CrossFade(std::string_view name, float fadeLength = kDefaultFadeLength,
                   PlayMode mode = PlayMode::StopSameLayer) {
        DoCrossFade(name, fadeLength, mode);
    }
    // Fades the clip's weight to `targetWeight`, leaving the other clips alone.
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = kDefaultFadeLength) {
        DoBlend(name, targetWeight, fadeLength);
    }
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer) {
        return DoQueue(name, false, 0.0f, queue, mode);
    }
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = kDefaultFadeLength,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer) {
        return DoQueue(name, true, fadeLength, queue, mode);
    }
    // Stops and rewinds every clip and drops the queue.
    void Stop() { DoStopAll(); }
    void Stop(std::string_view name) { DoStop(name); }
    // Applies the pose of the clips at their current times, without advancing them or firing events.
    void Sample() { DoSample(); }
    bool IsPlaying(std::string_view name) const { return DoIsPlaying(name); }
    bool isPlaying() const { return DoIsAnyPlaying(); }

  protected:
    virtual void DoAddClip(const std::shared_ptr<AnimationClip>& clip, std::string_view name) = 0;
    virtual void DoRemoveClip(std::string_view name) = 0;
    virtual void DoRemoveClipObject(const AnimationClip& clip) = 0;
    virtual std::shared_ptr<AnimationClip> DoGetClip(std::string_view name) const = 0;
    virtual int DoClipCount() const = 0;
    virtual AnimationState* DoGetState(std::string_view name) = 0;
    virtual bool DoPlayDefault() = 0;
    virtual bool DoPlay(std::string_view name, PlayMode mode) = 0;
    virtual void DoCrossFade(std::string_view name, float fadeLength, PlayMode mode) = 0;
    virtual void DoBlend(std::string_view name, float targetWeight, float fadeLength) = 0;
    virtual AnimationState* DoQueue(std::string_view name, bool crossFade, float fadeLength, QueueMode queue,
                                    PlayMode mode) = 0;
    virtual void DoStopAll() = 0;
    virtual void DoStop(std::string_view name) = 0;
    virtual void DoSample() = 0;
    virtual bool DoIsPlaying(std::string_view name) const = 0;
    virtual bool DoIsAnyPlaying() const = 0;
};

}  // namespace engine
