/*
 * Places the camera once per frame from a position and target written from outside, adding a shake
 * offset that the shake methods set. The timed shake and the field-of-view pulse run as
 * coroutines: the first only writes the offset, which LateUpdate then applies, while the second
 * changes the lens directly. LateUpdate also derives the forward speed from the change in z since
 * the frame before.
 */
#include "game/runner/character_camera.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/util/random.h"
#include "game/common/cached_instance.h"
#include "game/common/my_tween.h"

ENGINE_FIELDS(CharacterCamera);

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 100.0f;

}  // namespace

CharacterCamera* CharacterCamera::Instance() {
    return CachedInstance<CharacterCamera>();
}

void CharacterCamera::Awake() {
    lastZ = transform()->position().z;
    camera_.Reset(GetComponent<engine::Camera>());
}

engine::Camera* CharacterCamera::Camera() {
    return camera_.get();
}

engine::Animation* CharacterCamera::Animation() {
    if (!anim_) {
        // With no parent or no player on it the reference stays empty, and the next call looks
        // again.
        if (const engine::Transform* parent = transform()->parent())
            anim_.Reset(parent->gameObject()->GetComponent<engine::Animation>());
    }
    return anim_.get();
}

void CharacterCamera::Shake() {
    // The routine adds to this total on each step, so an offset left by the shake before would
    // carry over without the reset.
    diff = glm::vec3(0.0f);
    StartCoroutine(ShakeRoutine());
}

void CharacterCamera::Shake(float intensity) {
    // This offset does not fade: it is applied each frame until shake is written again or reset.
    shake = engine::Random::insideUnitSphere() * intensity * engine::Time::deltaTime();
}

void CharacterCamera::ResetShake() {
    shake = glm::vec3(0.0f);
}

void CharacterCamera::FOVGip(float duration, float scale) {
    engine::Camera* lens = Camera();
    // A second pulse during a running one would take the half-widened view as its start value and
    // return to that.
    if (fovGipping || !lens) return;
    fovGipping = true;
    StartCoroutine(FovGipRoutine(lens->fieldOfView(), duration, scale));
}

engine::Routine CharacterCamera::FovGipRoutine(float startFov, float duration, float scale) {
    const float widest = startFov * scale;
    // The last step (t = 1) lands exactly on the start value.
    co_await myTween::To(duration, [this, startFov, widest](float t) {
        engine::Camera* lens = Camera();
        if (!lens) return;
        if (t < 0.5f) {
            // With a start of 60 and a scale of 1.2 the widest view is 72: t = 0.25 gives 66 on
            // the way out, and t = 0.75 gives 66 on the way back.
            lens->SetFieldOfView(std::lerp(startFov, widest, 2.0f * t));
        } else if (t < 1.0f) {
            lens->SetFieldOfView(std::lerp(widest, startFov, 2.0f * t - 1.0f));
        } else {
            lens->SetFieldOfView(startFov);
            fovGipping = false;
        }
    });
}

engine::Routine CharacterCamera::ShakeRoutine() {
    // Its last step (t = 1) leaves the camera at rest.
    co_await myTween::To(kShakeSeconds, [this](float t) {
        diff += engine::Random::insideUnitSphere();
        // The offset wanders as diff grows while 1 - t fades it out. At t = 0.5 and a frame of
        // 0.02 s the factor is 0.5 * 100 * 0.02 = 1, so shake equals diff.
        shake = diff * (1.0f - t) * kShakeStrength * engine::Time::deltaTime();
    });
}

void CharacterCamera::LateUpdate() {
    engine::Transform* placed = transform();
    placed->SetPosition(position + shake);
    // Shifting the target by the same offset keeps the viewing direction, so the shake moves the
    // camera without turning it.
    placed->LookAt(target + shake);
    // A frame of zero length gives no speed.
    const float measured = (position.z - lastZ) / engine::Time::deltaTime();
    speed = std::isfinite(measured) ? measured : 0.0f;
    lastZ = position.z;
}
