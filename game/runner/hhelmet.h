#pragma once
// The helmet: while its timer runs the runner wears its ride's helmet, and a fatal hit (not a fall into
// water) is absorbed by stopping it. Running out plays the power-down sound; unless stopped silently (the
// way back to the menu), every end also plays the crash sound and effect.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/audio/audio_clip_info.h"
#include "game/run/character_attachment_collection.h"

namespace engine {
class ParticleSystem;
}

class Character;
class CharacterModel;

class HHelmet : public CharacterAttachment {
  public:
    // The scene's helmet, found by type on first use and cached; null while there is none.
    static HHelmet* Instance();

    // Designer fields.
    engine::Ref<engine::ParticleSystem> crashEffect;
    AudioClipInfo powerDownSound;
    AudioClipInfo crashSound;

    // Declared for listeners; never raised.
    engine::Event<> OnHHelmetStart;
    engine::Event<> OnHHelmetEnd;

    engine::Routine ActiveRoutine() override;
    void CancelAttachment() override { paused = false; }

    void Awake() override;

  protected:
    void StartActions() override;
    void EndActions() override;

  private:
    void CacheReferences();

    engine::Ref<Character> character_;
    engine::Ref<CharacterModel> model_;
};
