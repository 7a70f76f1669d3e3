#pragma once
// The runner's sound reactions: lane changes, stumbles, the head start and the score booster.
#include <map>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/audio/audio_clip_info.h"
#include "game/runner/base_player.h"

class Character;
class Game;

class CharacterAudio : public engine::Behaviour {
  public:
    // Designer fields.
    AudioClipInfo DodgeLeft;
    AudioClipInfo DodgeRight;
    AudioClipInfo MotoIdleSound;
    AudioClipInfo MotoRunSound;
    AudioClipInfo StumbleSound;
    AudioClipInfo StumbleBushSound;
    AudioClipInfo StumbleSideSound;
    AudioClipInfo PowerupSound;
    AudioClipInfo PowerdownSound;
    AudioClipInfo TurboHeadstartSound;

    // Run-time.
    engine::Ref<Character> character;
    engine::Ref<Game> game;
    // The sound of each stumble type, built when the component wakes.
    std::map<BasePlayer::StumbleType, AudioClipInfo> stumbleClips;

    // Takes its neighbours and subscribes once.
    void Awake() override;
};
