#pragma once
// A stand-in animation player for game tests: it records every verb with its clip name, fade length
// and modes, and keeps just enough state to answer IsPlaying and hand out clip states. Nothing is
// advanced or sampled; queued clips stay recorded and do not start.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/wrap_mode.h"

namespace engine {

enum class AnimationVerb {
    AddClip,
    RemoveClip,
    Play,
    CrossFade,
    Blend,
    PlayQueued,
    CrossFadeQueued,
    Stop,
    Sample
};

struct AnimationCall {
    AnimationVerb verb = AnimationVerb::Play;
    std::string name;  // empty for Play() of the default clip, Stop() of everything and Sample()
    float fadeLength = 0.0f;
    float targetWeight = 0.0f;  // Blend
    PlayMode playMode = PlayMode::StopSameLayer;
    QueueMode queueMode = QueueMode::CompleteOthers;
};

class RecordingAnimationPlayer final : public IAnimationPlayer {
  public:
    RecordingAnimationPlayer();
    ~RecordingAnimationPlayer() override;

    // A clip of the given length made on the spot, so a test needs no clip files.
    AnimationState* AddFakeClip(std::string_view name, float length = 1.0f,
                                WrapMode wrapMode = WrapMode::Default);

    const std::vector<AnimationCall>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // Calls of `verb` (on `name` when given), in order.
    std::vector<AnimationCall> CallsOf(AnimationVerb verb, std::string_view name = {}) const;
    // The name of the last Play, CrossFade or queued call; empty when none.
    std::string lastStarted() const;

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
    AnimationState* Find(std::string_view name) const;
    // Played names that were never added get a state without a clip, so IsPlaying can answer.
    AnimationState& StateFor(std::string_view name);
    void MarkPlaying(AnimationState& state, PlayMode mode);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<AnimationCall> calls_;
};

}  // namespace engine
