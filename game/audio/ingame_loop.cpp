#include "game/audio/ingame_loop.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/util/mathf.h"
#include "engine/audio/audio_clip_field.h"
#include "game/progression/settings.h"

ENGINE_FIELDS(IngameLoop, bgclip, ingameMusicVolume, menuMusicVolume, fadeDownTime);

namespace {
// The share of a fade one frame covers; a fade without length is over at once.
float FadeStep(float duration) {
    return duration > 0 ? engine::Time::deltaTime() / duration : 1.0f;
}
}  // namespace

void IngameLoop::Awake() {
    hasPlayedIntro_ = false;
    faderGeneration_ = 0;
    engine::AudioSource& music = AddSource(bgclip, ingameMusicVolume, true, 0.0f);
    auto* filter = gameObject()->AddComponent<engine::AudioLowPassFilter>();
    filter_.Reset(filter);
    ApplyVolume(ingameMusicVolume);
    // Undoes the start-up mute once the sound setting is known.
    SetGameSoundVolume();
    filter->SetEnabled(false);
    music.Play();
}

void IngameLoop::Play() {
    engine::AudioSource* music = backgroundMusic();
    if (!music) return;
    if (hasPlayedIntro_) {
        // A source stopped from outside (its object switched off) starts again rather than staying silent.
        if (music->isPlaying())
            music->SetTimeSamples(0);
        else
            music->Play();
    }
    hasPlayedIntro_ = true;
    if (auto* filter = filter_.get()) filter->SetEnabled(false);
    ApplyVolume(ingameMusicVolume);
}

void IngameLoop::Stop() {
    if (!hasPlayedIntro_) return;
    if (auto* filter = filter_.get()) filter->SetEnabled(true);
    ApplyVolume(menuMusicVolume);
}

void IngameLoop::SetGameSoundVolume() {
    engine::AudioListener::SetVolume(Settings::optionSound());
}

void IngameLoop::ApplyVolume(float volume) {
    musicVolume_ = volume;
    if (engine::AudioSource* music = backgroundMusic()) music->volume = volume;
}

engine::Routine IngameLoop::MusicFader(float fadeupTime, float pauseTime) {
    return Fade(engine::Ref<IngameLoop>(this), fadeupTime, pauseTime);
}

engine::Routine IngameLoop::Fade(engine::Ref<IngameLoop> self, float fadeupTime, float pauseTime) {
    if (!self || !self->backgroundMusic()) co_return;
    const std::uint64_t generation = ++self->faderGeneration_;
    // A newer fader owns the volume from its first step on; this one then leaves without writing.
    auto music = [&]() -> engine::AudioSource* {
        return self && self->faderGeneration_ == generation ? self->backgroundMusic() : nullptr;
    };

    float factor = 0;
    const float start = self->backgroundMusic()->volume;
    while (factor < 1) {
        music()->volume = engine::Mathf::SmoothStep(start, 0.0f, factor);
        factor += FadeStep(self->fadeDownTime);
        co_await engine::NextFrame();
        if (!music()) co_return;
    }
    music()->volume = 0;
    co_await engine::WaitForSeconds(pauseTime);
    if (!music()) co_return;

    factor = 0;
    do {
        factor += FadeStep(fadeupTime);
        music()->volume = engine::Mathf::SmoothStep(0.0f, self->musicVolume_, factor);
        co_await engine::NextFrame();
        if (!music()) co_return;
    } while (factor < 1);
    music()->volume = self->musicVolume_;
}
