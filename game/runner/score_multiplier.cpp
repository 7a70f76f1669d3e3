/*
 * Supplies the start and end steps of a timed power-up, which switch the profile's double-score
 * flag on and off.
 */
#include "game/runner/score_multiplier.h"

#include "engine/scene/fields.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/audio/sound_manager.h"
#include "game/progression/player_info.h"
#include "game/run/game_stats.h"

ENGINE_FIELDS(ScoreMultiplier, powerDownSound);

engine::Routine ScoreMultiplier::ActiveRoutine() {
    return TimedRoutine();
}

void ScoreMultiplier::CancelAttachment() {
    // Only the flag is dropped; isActive and the registered power-up stay as they are.
    PlayerInfo::Instance().SetDoubleScore(false);
}

void ScoreMultiplier::StartActions() {
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    paused = false;
    Powerup = stats.RegisterPowerup(PropType::doubleMultiplier);
    PlayerInfo::Instance().SetDoubleScore(true);
    isActive = true;
}

void ScoreMultiplier::EndActions() {
    isActive = false;
    PlayerInfo::Instance().SetDoubleScore(false);
    // An end that comes while the timer still runs is silent.
    if (!TimerRunning())
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(powerDownSound);
}
