/*
 * Gives the five jingles their shared behaviour: waking sets up a source with the jingle's clip
 * and volume, and playing starts that source and then a fader on the background music found
 * through the SoundManager. The subclasses only pass in their own fields.
 */
#include "game/audio/jingles.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/audio/audio_clip_field.h"
#include "game/audio/ingame_loop.h"
#include "game/audio/sound_manager.h"

ENGINE_FIELDS(StartSound, startSound, startVolume, startPuseTime, startFadeUpTime);
ENGINE_FIELDS(ReviveLoop, reviveSound, reviveVolume, revivePauseTime, reviveFadeUpTime);
ENGINE_FIELDS(UnlockSound, unlockSound, unlockSoundVolume, pauseTime, fadeUpTime);
ENGINE_FIELDS(ChestOpenSound, chestOpenSound, chestVolume, pauseTime, fadeUpTime);
ENGINE_FIELDS(ChestShowSound, chestRewardShowSound, chestRewardVolume, pauseTime, fadeUpTime);

void JingleSound::WakeJingle(std::shared_ptr<engine::AudioClip> clip, float volume) {
    AddSource(std::move(clip), volume, false, 0.5f);
}

// The clip starts before the music is looked up, so the jingle is heard even when there is nothing
// to duck. Both parameters are floats in the order fade-up, pause; swapped arguments would still
// compile.
void JingleSound::PlayJingle(float fadeUpTime, float pauseTime) {
    if (engine::AudioSource* source = audioSource()) source->Play();
    SoundManager* manager = SoundManager::Instance();
    IngameLoop* music = manager ? manager->ingame.get() : nullptr;
    if (!music) {
        engine::Log::Warning(typeName() + ": no background music to duck", this);
        return;
    }
    // The newest fader takes over from a running one, starting at the volume the music has at that
    // moment. With default values the start jingle's duck takes about 3.5 seconds: 0.5 down, 1
    // silent, 2 up.
    StartCoroutine(music->MusicFader(fadeUpTime, pauseTime));
}

void JingleSound::Stop() {
    StopIfPlaying();
}

void StartSound::Awake() {
    WakeJingle(startSound, startVolume);
}

void StartSound::Play() {
    PlayJingle(startFadeUpTime, startPuseTime);
}

void ReviveLoop::Awake() {
    WakeJingle(reviveSound, reviveVolume);
}

void ReviveLoop::Play() {
    PlayJingle(reviveFadeUpTime, revivePauseTime);
}

void UnlockSound::Awake() {
    WakeJingle(unlockSound, unlockSoundVolume);
}

void UnlockSound::Play() {
    PlayJingle(fadeUpTime, pauseTime);
}

void ChestOpenSound::Awake() {
    WakeJingle(chestOpenSound, chestVolume);
}

void ChestOpenSound::Play() {
    PlayJingle(fadeUpTime, pauseTime);
}

void ChestShowSound::Awake() {
    WakeJingle(chestRewardShowSound, chestRewardVolume);
}

void ChestShowSound::Play() {
    PlayJingle(fadeUpTime, pauseTime);
}
