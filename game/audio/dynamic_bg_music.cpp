/*
 * Builds a looping master source and five silent looping layers on the same object, then runs one
 * endless routine per layer. In each round a layer takes a clip, jumps to the master's sample
 * position, fades up, holds, fades down and pauses. RunLayer holds Refs and tests them after each
 * wait, so it ends once the component or the source is gone.
 */
#include "game/audio/dynamic_bg_music.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/util/mathf.h"
#include "engine/util/random.h"
#include "engine/audio/audio_clip_field.h"

ENGINE_FIELDS(DynamicBgMusic, masterClip, audioClips, minFadeTime, maxFadeTime, minPlayingTime,
              maxPlayingTime, minPauseTime, maxPauseTime, minPlayingVolume, maxPlayingVolume,
              masterSourceVolume);

namespace {

// Relies on the int Range leaving out its upper bound: three clips give index 0, 1 or 2.
std::shared_ptr<engine::AudioClip> RandomClip(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

void DynamicBgMusic::Awake() {
    // Empty slots go first, so that no layer is dealt a null clip while real ones remain.
    std::erase(audioClips, nullptr);
    auto* master = gameObject()->AddComponent<engine::AudioSource>();
    master->clip = masterClip;
    master->loop = true;
    master->volume = masterSourceVolume;
    master->Play();
    masterSource_.Reset(master);

    audioSources_.clear();
    for (int i = 0; i < kLayerCount; ++i) {
        auto* layer = gameObject()->AddComponent<engine::AudioSource>();
        layer->loop = true;
        layer->clip = RandomClip(audioClips);
        layer->volume = 0;
        audioSources_.emplace_back(layer);
    }
    if (audioClips.empty()) {
        engine::Log::Warning("DynamicBgMusic: no layer clips, only the master plays", this);
        return;
    }
    // Started after all the layers exist, since PickFreeClip compares against the clip of each
    // one.
    for (const engine::Ref<engine::AudioSource>& layer : audioSources_)
        StartCoroutine(RunLayer(engine::Ref<DynamicBgMusic>(this), layer));
}

// A pausing layer still holds its clip, and the asking layer's own clip counts as held too, so a
// free clip differs from the one it just played. With six clips spread over five layers, the pick
// is the one left over.
std::shared_ptr<engine::AudioClip> DynamicBgMusic::PickFreeClip(const engine::AudioSource& layer) {
    std::vector<std::shared_ptr<engine::AudioClip>> free;
    for (const std::shared_ptr<engine::AudioClip>& clip : audioClips) {
        const bool held =
            std::any_of(audioSources_.begin(), audioSources_.end(),
                        [&](const engine::Ref<engine::AudioSource>& s) { return s && s->clip == clip; });
        if (!held) free.push_back(clip);
    }
    if (!free.empty()) return RandomClip(free);
    // Too few clips for the layers: keep the one it has rather than search without end.
    if (!warnedNoFreeClip_) {
        engine::Log::Warning("DynamicBgMusic: no free clip for a layer; it keeps its clip", this);
        warnedNoFreeClip_ = true;
    }
    return layer.clip;
}

// Needs a live layer on entry. From 0 to 0.6 over 8 seconds the volume is 0.15 after 2 seconds; a
// duration of 0 skips the loop and its division and sets the target at once.
engine::Routine DynamicBgMusic::FadeTo(engine::Ref<engine::AudioSource> layer, float target, float duration) {
    const float from = layer->volume;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        layer->volume = engine::Mathf::Lerp(from, target, elapsed / duration);
        co_await engine::NextFrame();
        if (!layer) co_return;
    }
    layer->volume = target;
}

engine::Routine DynamicBgMusic::RunLayer(engine::Ref<DynamicBgMusic> self,
                                         engine::Ref<engine::AudioSource> layer) {
    while (self && layer) {
        layer->clip = self->PickFreeClip(*layer);
        layer->Play();
        // Comes after Play, so that the restarted clip is moved to the master's position.
        if (engine::AudioSource* master = self->masterSource()) layer->SetTimeSamples(master->timeSamples());

        // With the default ranges a round lasts roughly 20 seconds (8+4+8+0) to 46 seconds
        // (16+10+16+4).
        co_await FadeTo(layer, engine::Random::Range(self->minPlayingVolume, self->maxPlayingVolume),
                        engine::Random::Range(self->minFadeTime, self->maxFadeTime));
        if (!self || !layer) co_return;
        co_await engine::WaitForSeconds(engine::Random::Range(self->minPlayingTime, self->maxPlayingTime));
        if (!self || !layer) co_return;
        co_await FadeTo(layer, 0.0f, engine::Random::Range(self->minFadeTime, self->maxFadeTime));
        if (!self || !layer) co_return;
        co_await engine::WaitForSeconds(engine::Random::Range(self->minPauseTime, self->maxPauseTime));
    }
}
