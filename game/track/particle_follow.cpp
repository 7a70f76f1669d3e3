/*
 * Follows a target each frame, easing in x while y and z are copied directly. SmoothDamp keeps its
 * speed in velocity between frames, so enabling and disabling both clear it, and each showing
 * starts from rest.
 */
#include "game/track/particle_follow.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/util/mathf.h"

ENGINE_FIELDS(ParticleFollow, Target, TweenTime);

void ParticleFollow::Awake() {
    // Shown only once the effect that owns it turns it on.
    gameObject()->SetActive(false);
}

void ParticleFollow::OnEnable() {
    velocity = 0.0f;
}

void ParticleFollow::OnDisable() {
    velocity = 0.0f;
}

void ParticleFollow::LateUpdate() {
    const engine::Transform* target = Target.get();
    if (!target) return;
    engine::Transform* placed = transform();
    const glm::vec3 goal = target->position();
    glm::vec3 at = placed->position();
    const float x = engine::Mathf::SmoothDamp(at.x, goal.x, velocity, TweenTime, engine::Mathf::Infinity,
                                              engine::Time::deltaTime());
    // A NaN would otherwise stay in the position and velocity and spoil every later frame; the old
    // x is kept and easing restarts.
    if (std::isnan(x)) {
        velocity = 0.0f;
    } else {
        at.x = x;
    }
    at.y = goal.y;
    at.z = goal.z;
    placed->SetPosition(at);
}
