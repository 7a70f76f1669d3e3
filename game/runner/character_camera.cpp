#include "game/runner/character_camera.h"

#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(CharacterCamera);

CharacterCamera* CharacterCamera::Instance() {
    return CachedInstance<CharacterCamera>();
}

void CharacterCamera::Awake() {
    // TODO(run): take the camera component of this object.
}

engine::Camera* CharacterCamera::Camera() {
    return camera_.get();
}

engine::Animation* CharacterCamera::Animation() {
    // TODO(run): find and cache the parent object's animation player.
    return anim_.get();
}

void CharacterCamera::Shake() {
    // TODO(run): start the 0.3 s shake routine.
}

void CharacterCamera::Shake(float /*intensity*/) {
    // TODO(run): shake = random point in the unit sphere times intensity times the frame time.
}

void CharacterCamera::ResetShake() {
    shake = glm::vec3(0.0f);
}

void CharacterCamera::FOVGip(float /*duration*/, float /*scale*/) {
    // TODO(run): the field-of-view pulse.
}

engine::Routine CharacterCamera::ShakeRoutine() {
    // TODO(run): the decaying shake offset over 0.3 s.
    co_return;
}

void CharacterCamera::LateUpdate() {
    // TODO(run): place at position + shake looking at target + shake; speed from the z moved this frame.
}
