#pragma once
// Double score: the profile's score doubles while its timer runs.
#include "engine/core/routine.h"
#include "game/audio/audio_clip_info.h"
#include "game/run/character_attachment_collection.h"

class ScoreMultiplier : public CharacterAttachment {
  public:
    AudioClipInfo powerDownSound;

    engine::Routine ActiveRoutine() override;
    // Off until the restarted routine's start turns it on again.
    void CancelAttachment() override;

  protected:
    void StartActions() override;
    void EndActions() override;
};
