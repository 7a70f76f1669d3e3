#pragma once
// The super box's particles and glow. The glow fades in and out over 2 s of game time along a cosine, so
// it stands still while the game is paused.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/util/color.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

class SuperChestEffect : public engine::Behaviour {
  public:
    static constexpr float kGlowSpeed = 0.5f;  // factor per second of game time

    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::Renderer>> glowRenderers;

    bool isRendering() const { return isRendering_; }
    // Plays the emitters and fades the glow in; nothing while already rendering.
    void StartEffect();
    void StopEffect();
    // Every emitter as if it had played `time` seconds from a restart.
    void FastForwardEffect(int time);
    void SetVisible(bool visible);
    float glowFactor() const { return _glowAniFactor; }

    void OnEnable() override;
    void Update() override;

  private:
    void ApplyGlowFactor();

    bool isRendering_ = false;
    bool initialised_ = false;
    float _glowAniFactor = 0;
    bool _glowShouldBeOn = false;
    std::vector<engine::MaterialPtr> _glowMaterials;
    std::vector<engine::Color> _glowBaseColors;
};
