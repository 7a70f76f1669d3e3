/*
 * Plays a sound when the runner changes lane or stumbles, when the turbo head start is triggered
 * and when a score boost is activated. Awake subscribes a handler to each of these events; the
 * handler picks a clip and passes it through Play to the sound manager. The handlers keep no state
 * of their own and read the clip fields or the map that Awake fills.
 */
#include "game/runner/character_audio.h"

#include "engine/scene/fields.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/audio/sound_manager.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/ui/slidein_powerup_helper.h"

ENGINE_FIELDS(CharacterAudio, DodgeLeft, DodgeRight, MotoIdleSound, MotoRunSound, StumbleSound,
              StumbleBushSound, StumbleSideSound, PowerupSound, PowerdownSound, TurboHeadstartSound);

void CharacterAudio::Awake() {
    // The map holds copies of the clips, so a later change to a stumble field is not heard. It is
    // filled before the subscriptions, so no stumble can find it empty.
    stumbleClips = {
        {BasePlayer::StumbleType::Normal, StumbleSound},
        {BasePlayer::StumbleType::Bush, StumbleBushSound},
        {BasePlayer::StumbleType::Side, StumbleSideSound},
    };
    character.Reset(GetComponent<Character>());
    if (Character* runner = neighbours_.Need(character.get(), "Character", this)) {
        runner->OnChangeTrack.Add(this, &CharacterAudio::OnChangeTrack);
        runner->OnStumble.Add(this, &CharacterAudio::OnStumble);
    }
    game.Reset(Game::Instance());
    if (Game* run = neighbours_.Need(game.get(), "Game", this))
        run->OnTurboHeadstartInput.Add(this, &CharacterAudio::OnTurboHeadstartInput);
    SlideinPowerupHelper::OnScoreBoostActivated.Add(this, &CharacterAudio::OnScoreBoostActivated);
}

void CharacterAudio::Play(const AudioClipInfo& sound) {
    if (SoundManager* sounds = neighbours_.Need(SoundManager::Instance(), "SoundManager", this))
        sounds->PlayAudioClip(sound);
}

void CharacterAudio::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
    Play(direction == BasePlayer::OnChangeTrackDirection::Right ? DodgeRight : DodgeLeft);
}

void CharacterAudio::OnStumble(BasePlayer::StumbleType type, BasePlayer::StumbleHorizontalHit /*horizontal*/,
                               BasePlayer::StumbleVerticalHit /*vertical*/,
                               const std::string& /*colliderName*/) {
    // A type without an entry stays silent; indexing the map instead would insert an empty clip
    // and play that.
    const auto sound = stumbleClips.find(type);
    if (sound != stumbleClips.end()) Play(sound->second);
}

void CharacterAudio::OnTurboHeadstartInput() {
    if (TurboHeadstartSound.Clip) Play(TurboHeadstartSound);
}

void CharacterAudio::OnScoreBoostActivated() {
    Play(PowerupSound);
}
