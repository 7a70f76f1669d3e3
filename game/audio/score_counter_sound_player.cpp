/*
 * Ticks through a single routine that rereads the count and the play flag at each step, so callers
 * steer it by changing those fields rather than by restarting it.
 */
#include "game/audio/score_counter_sound_player.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/audio/audio_clip_field.h"

ENGINE_FIELDS(ScoreCounterSoundPlayer, scoreSound, volume, stepDelay);

void ScoreCounterSoundPlayer::Awake() {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = scoreSound;
    source->volume = volume;
    scoreSource_.Reset(source);
    ticking_ = {};
    playScore_ = false;
}

void ScoreCounterSoundPlayer::PlayCoinSound(float countFactor) {
    count_ = countFactor;
    // Set before the routine starts, because Tick tests it first and would otherwise go straight
    // to the closing tick.
    playScore_ = true;
    // A stop that has not reached its last tick yet is simply called off: a second ticker would double
    // the ticks.
    if (!ticking_.running()) ticking_ = StartCoroutine(Tick(engine::Ref<ScoreCounterSoundPlayer>(this)));
}

// Only lowers the flag; the routine notices after its current wait, up to stepDelay later, and
// then plays the closing tick.
void ScoreCounterSoundPlayer::StopScoreSound() {
    playScore_ = false;
}

void ScoreCounterSoundPlayer::PlayTick(float pitch) {
    engine::AudioSource* source = scoreSource_.get();
    if (!source) return;
    source->pitch = pitch;
    source->Play();
}

engine::Routine ScoreCounterSoundPlayer::Tick(engine::Ref<ScoreCounterSoundPlayer> self) {
    while (self && self->playScore_) {
        // A count of 0 gives pitch 1, 0.5 about 1.41, and 1 gives 2, the pitch of the closing
        // tick.
        self->PlayTick(std::pow(2.0f, self->count_));
        co_await engine::WaitForSeconds(self->stepDelay);
    }
    if (self) self->PlayTick(2.0f);
}
