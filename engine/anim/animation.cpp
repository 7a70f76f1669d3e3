/*
 * Plays named clips through one state per name, which the play, fade, blend and queue calls set up
 * and Advance moves forward. Advance applies fades and time, collects passed events, starts queued
 * clips that are due, mixes the pose, rests the states that ended and delivers the events last.
 * The flag endsThisFrame_ links those steps: it is set as time moves, the queue reads it as
 * "already over", and the state is rested only after the pose is mixed. The queue and the playing
 * list point at states without owning them, so a state must leave both before it is destroyed.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/clip_events.h"
#include "engine/anim/playing_states.h"
#include "engine/anim/pose_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

struct Animation::Impl {
    struct Queued {
        AnimationState* state;
        bool crossFade;
        float fadeLength;
        PlayMode mode;
    };
    // Owns the states. Holding them by unique_ptr keeps each address fixed while the vector grows,
    // which the raw pointers in playing, queue, blend and additive rely on.
    std::vector<std::unique_ptr<AnimationState>> states;
    detail::PlayingStates playing;  // the enabled ones among states
    // Not reset when clips are removed, so a clip removed and added again sorts after the others
    // of its layer.
    std::uint64_t nextOrder = 0;
    std::vector<Queued> queue;
    detail::PoseMixer mixer;
    // Scratch lists that MixPose empties and refills on each call.
    std::vector<AnimationState*> blend, additive;
    // Events raised this frame: the first `pendingEvents` entries. The entries stay made between frames,
    // so filling them again reuses their strings.
    std::vector<AnimationEvent> events;
    std::size_t pendingEvents = 0;
    std::vector<int> eventIndices;
    // Holds the event handed to handlers as their argument; kept, so delivering one allocates nothing.
    std::any eventArgument;
};

namespace {

// The event's argument kind decides what the handler receives: nothing, one bare parameter, or a
// copy of the whole event.
std::any ArgumentOf(const AnimationEvent& e) {
    switch (e.argument) {
        case AnimationEventArgument::None:
            return {};
        case AnimationEventArgument::Int:
            return e.intParameter;
        case AnimationEventArgument::Float:
            return e.floatParameter;
        case AnimationEventArgument::String:
            return e.stringParameter;
        case AnimationEventArgument::Event:
            break;
    }
    return e;
}

}  // namespace

Animation::Animation() : impl_(std::make_unique<Impl>()) {}
Animation::~Animation() = default;

Animation& Animation::operator=(const Animation& other) {
    if (this == &other) return *this;
    Behaviour::operator=(other);
    clip = other.clip;
    clips = other.clips;
    playAutomatically = other.playAutomatically;
    // Queue entries and the playing list point into states, so they are emptied before the states
    // are destroyed.
    impl_->queue.clear();
    impl_->playing.Clear();
    impl_->states.clear();
    impl_->mixer.Invalidate();
    // Makes fresh states under the same names and in the same order; speeds, layers and times set
    // on the other player's states are not carried over.
    for (const auto& s : other.impl_->states) DoAddClip(s->clip(), s->name());
    return *this;
}

void Animation::AddDesignerClips() {
    // A name already in use is skipped, so clips copied or added before waking keep their states,
    // and the first of two designer clips with the same name wins.
    for (const auto& c : clips)
        if (c && !Find(c->name())) AddClip(c);
    if (clip && !Find(clip->name())) AddClip(clip);
}

std::optional<float> Animation::GetFloat(std::string_view path, std::string_view property) const {
    if (!gameObject()) return std::nullopt;
    // An empty path means the player's own object.
    const Transform* object = path.empty() ? transform() : transform()->Find(path);
    if (!object) return std::nullopt;
    return impl_->mixer.FreeChannel(object, property);
}

void Animation::Rebind() {
    impl_->mixer.Invalidate();
}

// ---- clips ---------------------------------------------------------------------------------------------

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : impl_->states)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::FindOrReport(std::string_view name, std::string_view verb) const {
    AnimationState* s = Find(name);
    if (!s)
        Log::Error(
            "Animation: cannot " + std::string(verb) + " \"" + std::string(name) + "\": no clip of that name",
            gameObject());
    return s;
}

// Adding under a name in use swaps the clip inside the existing state instead of making a new one,
// so pointers to that state, including those in the queue, remain valid.
void Animation::DoAddClip(const std::shared_ptr<AnimationClip>& clip, std::string_view name) {
    if (!clip) {
        Log::Error("Animation: AddClip without a clip", gameObject());
        return;
    }
    if (name.empty()) name = clip->name();
    if (name.empty()) {
        Log::Error("Animation: AddClip of a clip without a name", gameObject());
        return;
    }
    // Packed for sampling now, while the player is set up, rather than in the frame the clip first plays.
    clip->packedTracks();
    if (AnimationState* existing = Find(name)) {
        if (existing->clip_ == clip) return;
        existing->clip_ = clip;
        // The new clip's wrap mode overrides one set on the state earlier, while its time, weight
        // and layer stay as they were.
        existing->wrapMode_ = clip->wrapMode();
        impl_->mixer.Prepare(*existing, impl_->states);
        return;
    }
    auto state = std::make_unique<AnimationState>(std::string(name), clip);
    state->order_ = impl_->nextOrder++;
    state->playing_ = &impl_->playing;
    AnimationState& added = *state;
    impl_->states.push_back(std::move(state));
    impl_->playing.Reserve(impl_->states.size());
    impl_->mixer.Prepare(added, impl_->states);
    // A state goes into just one of the two lists per mix, so room for all the states in each lets
    // MixPose fill them without allocating.
    impl_->blend.reserve(impl_->states.size());
    impl_->additive.reserve(impl_->states.size());
}

void Animation::DoRemoveClip(std::string_view name) {
    auto& states = impl_->states;
    auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s->name() == name; });
    if (it == states.end()) return;
    AnimationState* gone = it->get();
    // Both raw-pointer holders let go here, before the erase below destroys the state.
    std::erase_if(impl_->queue, [gone](const Impl::Queued& q) { return q.state == gone; });
    impl_->playing.Remove(*gone);
    states.erase(it);
}

void Animation::DoRemoveClipObject(const AnimationClip& clip) {
    auto& states = impl_->states;
    // Must run before the states are erased, since the test reads the clip through the queued
    // state pointer. One clip may have been added under several names, so every match is removed.
    std::erase_if(impl_->queue, [&clip](const Impl::Queued& q) { return q.state->clip().get() == &clip; });
    for (const auto& s : states)
        if (s->clip().get() == &clip) impl_->playing.Remove(*s);
    std::erase_if(states, [&clip](const auto& s) { return s->clip().get() == &clip; });
}

std::shared_ptr<AnimationClip> Animation::DoGetClip(std::string_view name) const {
    AnimationState* s = Find(name);
    return s ? s->clip() : nullptr;
}

int Animation::DoClipCount() const {
    return static_cast<int>(impl_->states.size());
}

AnimationState* Animation::DoGetState(std::string_view name) {
    return Find(name);
}

// ---- playing ---------------------------------------------------------------------------------------------

void Animation::StopOthers(const AnimationState& state, PlayMode mode, float fadeLength) {
    // Walks all states rather than the playing list, because Rest takes a state out of that list.
    for (const auto& owned : impl_->states) {
        AnimationState& t = *owned;
        if (&t == &state || !t.enabled_) continue;
        if (mode == PlayMode::StopSameLayer && t.layer_ != state.layer_) continue;
        if (fadeLength <= 0.0f) {
            t.Rest();
            continue;
        }
        // The state stays enabled and in the pose while its weight falls; Advance ends it once the
        // weight reaches zero.
        t.FadeTo(0.0f, fadeLength, true);
    }
}

void Animation::StartState(AnimationState& s, bool crossFade, float fadeLength, PlayMode mode) {
    if (s.endsThisFrame_) s.Rest();  // reached its end: play it again from the start
    const bool fade = crossFade && fadeLength > 0.0f;
    // A cross-fade of zero or negative length is treated as a plain Play, so the others stop at
    // once.
    StopOthers(s, mode, fade ? fadeLength : 0.0f);
    if (!s.enabled_) {
        // Only a state that was not playing is set up here; one already playing keeps its time and
        // its present weight as the start of the fade.
        s.MarkEnabled(true);
        // Lets the first advance also raise events lying exactly at the starting time, which would
        // otherwise count as already passed.
        s.includeStart_ = true;
        if (fade) s.weight_ = 0.0f;
    }
    s.endsThisFrame_ = false;
    s.FadeTo(s.playWeight_, fade ? fadeLength : 0.0f, false);
}

void Animation::DropQueued(PlayMode mode, int layer) {
    // StopAll empties the queue whatever the layer; otherwise only entries whose state is on the
    // given layer go.
    std::erase_if(impl_->queue, [mode, layer](const Impl::Queued& q) {
        return mode == PlayMode::StopAll || q.state->layer_ == layer;
    });
}

bool Animation::DoPlayDefault() {
    if (!clip) return false;
    // The field may have been assigned after Awake, so the clip is added on demand.
    if (!Find(clip->name())) AddClip(clip);
    return DoPlay(clip->name(), PlayMode::StopSameLayer);
}

bool Animation::DoPlay(std::string_view name, PlayMode mode) {
    AnimationState* s = FindOrReport(name, "play");
    if (!s) return false;
    // Done before the start so that a clip queued earlier on this layer does not take over from
    // the one asked for now.
    DropQueued(mode, s->layer_);
    StartState(*s, false, 0.0f, mode);
    return true;
}

void Animation::DoCrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* s = FindOrReport(name, "cross-fade");
    if (!s) return;
    DropQueued(mode, s->layer_);
    StartState(*s, true, fadeLength, mode);
}

void Animation::DoBlend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* s = FindOrReport(name, "blend");
    if (!s) return;
    // Blending stops no other state and leaves the queue alone. A state that was not playing rises
    // from zero; a playing one moves from its present weight.
    if (!s->enabled_) {
        s->MarkEnabled(true);
        s->includeStart_ = true;
        s->weight_ = 0.0f;
    }
    s->FadeTo(targetWeight, fadeLength, false);
}

AnimationState* Animation::DoQueue(std::string_view name, bool crossFade, float fadeLength, QueueMode queue,
                                   PlayMode mode) {
    AnimationState* s = FindOrReport(name, crossFade ? "queue a cross-fade to" : "queue");
    if (!s) return nullptr;
    if (queue == QueueMode::PlayNow) {
        if (s->enabled_) s->SetTime(0.0f);  // starts over at once
        StartState(*s, crossFade, fadeLength, mode);
        return s;
    }
    impl_->queue.push_back(Impl::Queued{s, crossFade, crossFade ? fadeLength : 0.0f, mode});
    // With nothing left to wait for on its layer, the clip starts within this call instead of at
    // the next frame.
    RunQueue();
    return s;
}

void Animation::DoStopAll() {
    impl_->queue.clear();
    for (const auto& s : impl_->states) s->Rest();
}

void Animation::DoStop(std::string_view name) {
    AnimationState* s = Find(name);
    if (!s) return;
    // Drops this state's queue entries too, or it would start again later. Entries for other clips
    // stay.
    std::erase_if(impl_->queue, [s](const Impl::Queued& q) { return q.state == s; });
    s->Rest();
}

bool Animation::DoIsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled_;
}

bool Animation::DoIsAnyPlaying() const {
    return !impl_->playing.empty();
}

// ---- the queue -------------------------------------------------------------------------------------------

bool Animation::QueueReady(const AnimationState& s, float fadeLength) const {
    if (s.enabled_ && !s.endsThisFrame_) return false;  // queued after itself: wait for it to end
    for (const auto& owned : impl_->states) {
        const AnimationState& t = *owned;
        if (&t == &s || !t.enabled_ || t.endsThisFrame_ || t.layer_ != s.layer_) continue;
        // With a fade of 0.3 s, a clip with 0.5 s left holds the queue back and one with 0.3 s
        // left lets it go. The small margin absorbs rounding.
        if (t.SecondsToEnd() > fadeLength + 1e-5) return false;
    }
    return true;
}

void Animation::RunQueue() {
    auto& queue = impl_->queue;
    for (std::size_t i = 0; i < queue.size();) {
        // A copy, because the entry is erased before it is started.
        const Impl::Queued q = queue[i];
        if (!QueueReady(*q.state, q.fadeLength)) {
            ++i;
            continue;
        }
        // The next entry slides into index i, so i does not advance. It is then judged against the
        // state just started: with B and C queued behind A on one layer, B starts when A ends and
        // C waits for B.
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        StartState(*q.state, q.crossFade, q.fadeLength, q.mode);
    }
}

// ---- the frame -------------------------------------------------------------------------------------------

void Animation::MixPose() {
    if (!gameObject()) return;
    Transform& root = *transform();
    auto& blend = impl_->blend;
    auto& additive = impl_->additive;
    blend.clear();
    additive.clear();
    for (AnimationState* playing : impl_->playing.states()) {
        AnimationState& s = *playing;
        impl_->mixer.Bind(s, root);
        (s.blendMode_ == AnimationBlendMode::Additive ? additive : blend).push_back(&s);
    }
    // Highest layer first, ties in the order the clips were added (std::sort allocates nothing).
    std::sort(blend.begin(), blend.end(), [](const AnimationState* a, const AnimationState* b) {
        // For example, layer 1 order 3, layer 0 order 0 and layer 1 order 2 sort to layer 1 order
        // 2, layer 1 order 3, layer 0 order 0.
        return a->layer_ != b->layer_ ? a->layer_ > b->layer_ : a->order_ < b->order_;
    });
    impl_->mixer.Mix(blend, additive);
}

void Animation::DoSample() {
    MixPose();
}

void Animation::Advance(float deltaTime) {
    for (AnimationState* playing : impl_->playing.states()) {
        AnimationState& s = *playing;
        // Kept so that a state whose weight reaches zero in this very frame still raises the
        // events it passed.
        const float weightBefore = s.weight_;
        if (s.fading_) {
            const float step = s.fadeSpeed_ * deltaTime;
            // Lands exactly on the target instead of stepping past it: from 0.95 towards 1 at 4
            // per second, a 0.02 s frame gives a step of 0.08, more than the 0.05 left, so the
            // weight becomes 1.
            if (std::abs(s.fadeTarget_ - s.weight_) <= step) {
                s.weight_ = s.fadeTarget_;
                s.fading_ = false;
                if (s.stopWhenFaded_ && s.weight_ <= 0.0f) s.endsThisFrame_ = true;
            } else {
                s.weight_ += s.fadeTarget_ > s.weight_ ? step : -step;
            }
        }
        const double before = s.time_;
        s.time_ += static_cast<double>(deltaTime) * s.speed_;
        const WrapMode mode = s.EffectiveWrapMode();
        if (mode == WrapMode::Once) {
            const double length = s.length();
            // The end depends on the direction of play: the clip's length when running forwards,
            // zero when running backwards. A speed of zero never ends the state.
            if ((s.speed_ > 0.0f && s.time_ >= length) || (s.speed_ < 0.0f && s.time_ <= 0.0))
                s.endsThisFrame_ = true;
        }
        if (s.clip_ && !s.clip_->events().empty() && std::max(weightBefore, s.weight_) > 0.0f) {
            impl_->eventIndices.clear();
            detail::CollectPassedEvents(*s.clip_, before, s.time_, mode, s.includeStart_,
                                        impl_->eventIndices);
            for (int i : impl_->eventIndices) {
                if (impl_->pendingEvents == impl_->events.size()) impl_->events.emplace_back();
                AnimationEvent& e = impl_->events[impl_->pendingEvents++];
                // Copied rather than pointed to, because a handler may remove the clip or state
                // before the later events are delivered.
                e = s.clip_->events()[static_cast<std::size_t>(i)];
                e.clipName = s.clip_->name();
                e.stateName = s.name_;
            }
        }
        s.includeStart_ = false;
    }
    // Runs after the loop, since starting a state changes the playing list being walked, and
    // before the mix, so that a queued clip appears in the same frame its predecessor ends.
    RunQueue();
    MixPose();
    // Only playing states end; each leaves the list as it rests, so it is walked from the back.
    for (std::size_t i = impl_->playing.states().size(); i-- > 0;)
        if (AnimationState* s = impl_->playing.states()[i]; s->endsThisFrame_) s->Rest();
    // Comes last because handlers may play, stop or remove clips, which would disturb the walks
    // above.
    DeliverEvents();
}

void Animation::DeliverEvents() {
    if (impl_->pendingEvents == 0) return;
    // Taken out while the handlers run: one that advances this animation again raises and delivers its
    // events in buffers of its own.
    std::vector<AnimationEvent> events;
    events.swap(impl_->events);
    const std::size_t count = std::exchange(impl_->pendingEvents, 0);
    std::any argument;
    argument.swap(impl_->eventArgument);
    for (std::size_t i = 0; i < count; ++i) {
        const AnimationEvent& e = events[i];
        // Checked before each event, as the previous handler may have destroyed this component or
        // its object.
        if (destroyed() || !gameObject() || gameObject()->destroyed()) break;
        if (e.functionName.empty()) continue;
        if (e.argument == AnimationEventArgument::Event) {
            // Once the any holds an AnimationEvent, assigning into it reuses its storage; the
            // other branch is for the first delivery, when it is still empty.
            if (auto* held = std::any_cast<AnimationEvent>(&argument))
                *held = e;
            else
                argument = e;
            gameObject()->SendMessage(e.functionName, argument, e.messageOptions);
        } else {
            gameObject()->SendMessage(e.functionName, ArgumentOf(e), e.messageOptions);
        }
    }
    // Keep the buffers, unless a handler's own events are waiting in new ones.
    if (impl_->pendingEvents == 0) impl_->events.swap(events);
    // A nested delivery may already have put its own argument back; that one is then kept and this
    // one dropped.
    if (!impl_->eventArgument.has_value()) impl_->eventArgument.swap(argument);
}

void Animation::Awake() {
    AddDesignerClips();
}

void Animation::Start() {
    // Until this is set, OnEnable does not autoplay, so the first automatic play happens here.
    // Anything a script has started by now is left playing.
    hasStarted_ = true;
    if (playAutomatically && clip && !DoIsAnyPlaying()) DoPlayDefault();
}

void Animation::OnEnable() {
    if (hasStarted_ && playAutomatically && clip && !DoIsAnyPlaying()) DoPlayDefault();
}

void Animation::LateUpdate() {
    Advance(world().time().deltaTime);
}

// Registered here rather than in the header so that animation.h stays light.
ENGINE_FIELDS(Animation, clip, clips, playAutomatically);

}  // namespace engine
