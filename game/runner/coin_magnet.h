#pragma once
// The coin magnet: while its timer runs, the runner's magnet volume pulls the coins it meets in the
// runner's height band toward the magnet in the runner's hand, where they are collected; the coin
// sparkles follow the magnet, its clip and its sound loop play.
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/audio/audio_clip_info.h"
#include "game/run/character_attachment_collection.h"

namespace engine {
class Animation;
class CharacterController;
class Collider;
class IAnimationPlayer;
class MeshRenderer;
class Transform;
}  // namespace engine

class Character;
class CharacterModel;
class Coin;
class Glow;
class OnTriggerObject;

class CoinMagnet : public CharacterAttachment {
  public:
    // The scene's magnet, found by type on first use and cached; null while there is none.
    static CoinMagnet* Instance();

    // Designer fields.
    float pullSpeed = 150.0f;  // units per second, times the normalised game speed
    AudioClipInfo powerDownSound;

    // The runner's magnet volume unless set.
    engine::Ref<OnTriggerObject> coinMagnetCollider;

    engine::Routine ActiveRoutine() override;
    void CancelAttachment() override { paused = false; }

    // The volume's enter handler while the magnet runs.
    void CoinTriggerHit(engine::Collider& collider);
    engine::Routine Pull(Coin& coin, Glow* glow);

    void Awake() override;
    void OnDestroy() override;

  protected:
    void StartActions() override;
    void WhileRunning() override;
    void EndActions() override;

  private:
    // Fills what is not cached yet: the scene may make the runner's model after this wakes.
    void CacheReferences();
    void SetUpHoldClip();
    engine::IAnimationPlayer* ClipPlayer() const;
    engine::Transform* MagnetTransform() const;
    glm::vec3 MagnetPosition() const;
    void SetVolume(bool on);

    engine::Ref<Character> character_;
    engine::Ref<engine::CharacterController> characterController_;
    engine::Ref<CharacterModel> model_;
    engine::Ref<engine::Transform> coinEFX_;
    engine::Ref<OnTriggerObject> handlerOn_;  // the volume CoinTriggerHit is subscribed to
    bool holdClipSetUp_ = false;
};
