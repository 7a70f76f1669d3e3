/*
 * Writes verbs to calls_ as AnimationCall entries, then applies the little of each that shows in
 * states_: which names exist, which clip each holds and which are enabled. The clip and playing
 * queries read states_ and record nothing. Verbs that start a name go through StateFor, which
 * creates a missing state, while stops and removals act only on states already there. States sit
 * behind unique_ptr, so a pointer handed out stays valid as the vector grows, until that state is
 * removed.
 */
#include "engine/anim/recording_animation_player.h"

#include <algorithm>

#include "engine/anim/animation_clip.h"

namespace engine {

RecordingAnimationPlayer::RecordingAnimationPlayer() = default;
RecordingAnimationPlayer::~RecordingAnimationPlayer() = default;

AnimationState* RecordingAnimationPlayer::AddFakeClip(std::string_view name, float length,
                                                      WrapMode wrapMode) {
    auto clip = std::make_shared<AnimationClip>(std::string(name));
    clip->SetLength(length);
    clip->SetWrapMode(wrapMode);
    AddClip(clip);
    return Find(name);
}

std::vector<AnimationCall> RecordingAnimationPlayer::CallsOf(AnimationVerb verb,
                                                             std::string_view name) const {
    std::vector<AnimationCall> out;
    // An empty name matches every call of the verb, so it cannot pick out the calls that were
    // recorded without a name.
    for (const auto& c : calls_)
        if (c.verb == verb && (name.empty() || c.name == name)) out.push_back(c);
    return out;
}

std::string RecordingAnimationPlayer::lastStarted() const {
    // Walks back from the newest call. A default Play carries no name, so when it is the latest
    // start the result is empty too. Blend does not count as a start here.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->verb == AnimationVerb::Play || it->verb == AnimationVerb::CrossFade ||
            it->verb == AnimationVerb::PlayQueued || it->verb == AnimationVerb::CrossFadeQueued)
            return it->name;
    return {};
}

AnimationState* RecordingAnimationPlayer::Find(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState& RecordingAnimationPlayer::StateFor(std::string_view name) {
    if (AnimationState* s = Find(name)) return *s;
    states_.push_back(std::make_unique<AnimationState>(std::string(name), nullptr));
    return *states_.back();
}

void RecordingAnimationPlayer::MarkPlaying(AnimationState& state, PlayMode mode) {
    // With StopSameLayer, starting a state on layer 0 rests the other states on layer 0 and leaves
    // layer 1 alone; StopAll rests both. The started state itself is never rested.
    for (const auto& s : states_)
        if (s.get() != &state && (mode == PlayMode::StopAll || s->layer() == state.layer())) s->Rest();
    state.MarkEnabled(true);
}

void RecordingAnimationPlayer::DoAddClip(const std::shared_ptr<AnimationClip>& clip, std::string_view name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    calls_.push_back({AnimationVerb::AddClip, std::string(name)});
    // Adding under a name already in use keeps its state object and swaps the clip and wrap mode,
    // so earlier pointers to the state still hold.
    AnimationState& s = StateFor(name);
    s.clip_ = clip;
    s.wrapMode_ = clip->wrapMode();
}

void RecordingAnimationPlayer::DoRemoveClip(std::string_view name) {
    calls_.push_back({AnimationVerb::RemoveClip, std::string(name)});
    // Destroys the state, which ends every pointer to it that Find or DoQueue gave out. The call
    // is recorded even when no state has the name.
    std::erase_if(states_, [name](const auto& s) { return s->name() == name; });
}

void RecordingAnimationPlayer::DoRemoveClipObject(const AnimationClip& clip) {
    calls_.push_back({AnimationVerb::RemoveClip, clip.name()});
    // Matches by clip address, so a clip added under two names loses both states, though one call
    // is recorded, under the clip's own name.
    std::erase_if(states_, [&clip](const auto& s) { return s->clip().get() == &clip; });
}

std::shared_ptr<AnimationClip> RecordingAnimationPlayer::DoGetClip(std::string_view name) const {
    AnimationState* s = Find(name);
    return s ? s->clip() : nullptr;
}

int RecordingAnimationPlayer::DoClipCount() const {
    return static_cast<int>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return s->clip(); }));
}

AnimationState* RecordingAnimationPlayer::DoGetState(std::string_view name) {
    return Find(name);
}

bool RecordingAnimationPlayer::DoPlayDefault() {
    // No state is enabled, so the playing queries answer as before.
    calls_.push_back({AnimationVerb::Play, ""});
    return true;
}

bool RecordingAnimationPlayer::DoPlay(std::string_view name, PlayMode mode) {
    AnimationCall call{AnimationVerb::Play, std::string(name)};
    call.playMode = mode;
    calls_.push_back(call);
    MarkPlaying(StateFor(name), mode);
    return true;
}

void RecordingAnimationPlayer::DoCrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationCall call{AnimationVerb::CrossFade, std::string(name), fadeLength};
    call.playMode = mode;
    calls_.push_back(call);
    // The switch is immediate: the fade length is only recorded, and the states that MarkPlaying
    // picks rest at once.
    MarkPlaying(StateFor(name), mode);
}

void RecordingAnimationPlayer::DoBlend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationCall call{AnimationVerb::Blend, std::string(name), fadeLength, targetWeight};
    calls_.push_back(call);
    // Unlike Play and CrossFade, this leaves the other states enabled, whatever their layer.
    StateFor(name).MarkEnabled(true);
}

AnimationState* RecordingAnimationPlayer::DoQueue(std::string_view name, bool crossFade, float fadeLength,
                                                  QueueMode queue, PlayMode mode) {
    AnimationCall call{crossFade ? AnimationVerb::CrossFadeQueued : AnimationVerb::PlayQueued,
                       std::string(name), crossFade ? fadeLength : 0.0f};
    call.playMode = mode;
    call.queueMode = queue;
    calls_.push_back(call);
    AnimationState& s = StateFor(name);
    // Other queue modes leave the state as it was. The returned state is the one a plain Play of
    // this name uses, not a separate queued copy.
    if (queue == QueueMode::PlayNow) MarkPlaying(s, mode);
    return &s;
}

void RecordingAnimationPlayer::DoStopAll() {
    calls_.push_back({AnimationVerb::Stop, ""});
    for (const auto& s : states_) s->Rest();
}

void RecordingAnimationPlayer::DoStop(std::string_view name) {
    calls_.push_back({AnimationVerb::Stop, std::string(name)});
    // Find rather than StateFor: stopping an unknown name is recorded but adds no state.
    if (AnimationState* s = Find(name)) s->Rest();
}

void RecordingAnimationPlayer::DoSample() {
    calls_.push_back({AnimationVerb::Sample, ""});
}

bool RecordingAnimationPlayer::DoIsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled();
}

bool RecordingAnimationPlayer::DoIsAnyPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled(); });
}

}  // namespace engine
