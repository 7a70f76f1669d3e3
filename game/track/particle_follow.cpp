#include "game/track/particle_follow.h"

#include "engine/core/transform.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(ParticleFollow, Target, TweenTime);

void ParticleFollow::Awake() {
    // TODO(runner look): hide its own object.
}

void ParticleFollow::OnEnable() {
    // TODO(runner look): reset the smoothing velocity.
}

void ParticleFollow::OnDisable() {
    // TODO(runner look): reset the smoothing velocity.
}

void ParticleFollow::LateUpdate() {
    // TODO(runner look): follow the target's y and z, ease toward its x.
}
