#include "game/runner/character_audio.h"

#include "engine/scene/fields.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/run/game.h"
#include "game/runner/character.h"

ENGINE_FIELDS(CharacterAudio, DodgeLeft, DodgeRight, MotoIdleSound, MotoRunSound, StumbleSound,
              StumbleBushSound, StumbleSideSound, PowerupSound, PowerdownSound, TurboHeadstartSound);

void CharacterAudio::Awake() {
    // TODO(runner look): stumbleClips and the subscriptions to the runner, the game and the score booster.
}
