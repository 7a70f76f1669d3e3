#include "game/runner/character_rendering_effects.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "game/track/particle_follow.h"

ENGINE_FIELDS(CharacterRenderingEffects, stumbleAnim, flypackParticles, flypackParticleCloudL,
              flypackParticleCloudR, springJumpParticles, springJumpParticleCloud, _showSnow, _snow, _snowLow,
              _showStars, _stars, _zOffset);

void CharacterRenderingEffects::Awake() {
    // TODO(runner look): the snow emitter by device class, the star field.
}

void CharacterRenderingEffects::Initialize(CharacterModel* /*model*/) {
    // TODO(runner look): subscriptions, cloud targets, dizzy stars, snow set-up.
}

void CharacterRenderingEffects::Update() {
    // TODO(runner look): snow and stars travel with the runner.
}

void CharacterRenderingEffects::SetRightAndLeftParticlesActive(bool /*active*/) {
    // TODO(runner look): exhaust and clouds.
}

void CharacterRenderingEffects::SetSpringJumpParticlesActive(bool /*active*/) {
    // TODO(runner look): spring particles and cloud.
}

void CharacterRenderingEffects::SetStumbleActive(bool /*active*/) {
    // TODO(runner look): the dizzy stars.
}

void CharacterRenderingEffects::ActivateSnow() {
    // TODO(runner look): play the current emitter.
}

void CharacterRenderingEffects::DeactivateSnow() {
    // TODO(runner look): stop the current emitter.
}
