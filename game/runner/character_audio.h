#pragma once
// The runner's sound reactions: lane changes, stumbles, the head start and the score booster.
#include <map>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/audio/audio_clip_info.h"
#include "game/run/game_neighbours.h"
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

    // Takes its neighbours and subscribes once; it never unsubscribes.
    void Awake() override;

  private:
    void Play(const AudioClipInfo& sound);
    void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction);
    void OnStumble(BasePlayer::StumbleType type, BasePlayer::StumbleHorizontalHit horizontal,
                   BasePlayer::StumbleVerticalHit vertical, const std::string& colliderName);
    void OnTurboHeadstartInput();
    void OnScoreBoostActivated();

    GameNeighbours neighbours_;
};
