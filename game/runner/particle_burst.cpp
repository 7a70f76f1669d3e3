/*
 * One coroutine, restarted at each enable, carries the whole burst.
 */
#include "game/runner/particle_burst.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(ParticleBurst, emitSeconds);

void ParticleBurst::OnEnable() {
    // A routine still pending from an earlier enable would switch the object off in the middle of
    // the new burst.
    StopAllCoroutines();
    StartCoroutine(Burst());
}

engine::Routine ParticleBurst::Burst() {
    co_await engine::WaitForSeconds(std::max(emitSeconds, 0.0f));
    engine::ParticleSystem* emitter = GetComponent<engine::ParticleSystem>();
    // Without an emitter the object stays switched on.
    if (!emitter) co_return;
    emitter->Stop();
    co_await engine::WaitForSeconds(std::max(emitter->startLifetime(), 0.0f));
    gameObject()->SetActive(false);
}
