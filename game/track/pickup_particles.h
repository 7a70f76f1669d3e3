#pragma once
// The runner's pickup feedback: the pickup sounds (coins on a rising pitch ladder) and a short flash.
#include <array>

#include <glm/vec3.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/audio/audio_clip_info.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Flypack;
class IPickup;

class PickupParticles : public engine::Behaviour {
  public:
    struct EffectDetails {
        engine::Ref<engine::Transform> target;  // its renderer shows the flash
        float duration = 0.05f;
        engine::AnimationCurve scaleCurve;  // scale over the flash's progress 0..1
    };

    // Rest local position of the coin flash.
    static constexpr glm::vec3 coinEfxOffset{0.0f, 0.0f, 1.2f};
    // Notes of the coin ladder in semitones, one per rung.
    static constexpr std::array<int, 17> slendro{12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                 21, 22, 23, 24, 25, 26, 27, 28};

    engine::Ref<engine::GameObject> CoinEFX;
    AudioClipInfo CoinPickup;
    AudioClipInfo PowerUpPickup;
    engine::AnimationCurve compressCurve;  // pitch exponent in octaves over flyCount / 48
    EffectDetails coinEffect;
    EffectDetails powerupEffect;

    int coinStairway() const { return coinStairway_; }
    int flyCount() const { return flyCount_; }

    void OnEnable() override;
    void OnDestroy() override;

    void OnFlypackStop() { flyCount_ = 0; }
    void PickedupCoin(IPickup& pickup);
    void PickedupPowerUp();
    // The coin sound at the pitch of the last coin, without moving the ladder.
    void PickedupEnergy();
    void PickedupDefaultPowerUp();

  private:
    // Sets the coin sound's pitch for a coin collected at height `y`.
    void ClimbLadder(float y);
    void Play(const AudioClipInfo& sound);
    void Flash(EffectDetails& effect);
    engine::Routine FlashRoutine(EffectDetails& effect);

    int coinStairway_ = 0;
    int flyCount_ = 0;
    engine::Ref<Flypack> flypack_;
};
