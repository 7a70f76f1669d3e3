/*
 * Plays the chest's emitters and fades its glow by scaling the tint of the glow materials.
 * OnEnable collects the materials and their full colours once; StartEffect and StopEffect switch
 * the emitters at once but only set the glow's direction, and Update then moves the factor a
 * little each frame.
 */
#include "game/popups/super_chest_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(SuperChestEffect, particleSystems, glowRenderers);

namespace {
constexpr const char* kTint = "_TintColor";
}

void SuperChestEffect::OnEnable() {
    // A second pass would add the materials again and take already dimmed tints as their full
    // colours.
    if (initialised_) return;
    initialised_ = true;
    for (const auto& emitter : particleSystems)
        if (emitter) emitter->SetPlayOnAwake(false);
    for (const auto& glow : glowRenderers) {
        if (!glow) continue;
        engine::MaterialPtr material = glow->material();
        if (!material) continue;
        // The two lists are filled together, so one index finds a material and its full colour.
        _glowMaterials.push_back(material);
        _glowBaseColors.push_back(material->GetColor(kTint));
    }
    ApplyGlowFactor();
}

void SuperChestEffect::StartEffect() {
    if (isRendering_) return;
    isRendering_ = true;
    _glowShouldBeOn = true;
    for (const auto& emitter : particleSystems)
        if (emitter) emitter->Play();
}

void SuperChestEffect::StopEffect() {
    isRendering_ = false;
    _glowShouldBeOn = false;
    for (const auto& emitter : particleSystems)
        if (emitter) emitter->Stop();
}

// Moves the emitters only; the glow factor and the rendering flag stay as they are.
void SuperChestEffect::FastForwardEffect(int time) {
    for (const auto& emitter : particleSystems)
        if (emitter) emitter->Simulate(static_cast<float>(time), true, true);
}

void SuperChestEffect::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

void SuperChestEffect::Update() {
    const float step = kGlowSpeed * engine::Time::deltaTime();
    const float before = _glowAniFactor;
    if (_glowShouldBeOn && _glowAniFactor < 1)
        _glowAniFactor += step;
    else if (!_glowShouldBeOn && _glowAniFactor > 0)
        _glowAniFactor -= step;
    _glowAniFactor = std::clamp(_glowAniFactor, 0.0f, 1.0f);
    // At rest at 0 or 1 the factor does not change, so the materials are left alone.
    if (_glowAniFactor != before) ApplyGlowFactor();
}

void SuperChestEffect::ApplyGlowFactor() {
    constexpr float pi = std::numbers::pi_v<float>;
    // Eases the linear factor: 0 gives 0, 0.25 gives about 0.15, 0.5 gives 0.5 and 1 gives 1.
    const float k = 0.5f + 0.5f * std::cos(pi * _glowAniFactor + pi);
    for (std::size_t i = 0; i < _glowMaterials.size(); ++i) {
        const engine::Color& base = _glowBaseColors[i];
        _glowMaterials[i]->SetColor(kTint, base * k);
    }
}
