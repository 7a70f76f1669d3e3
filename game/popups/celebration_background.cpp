/*
 * Shows the backdrop in a given pose, then turns its root a little each frame for as long as
 * shouldRotate holds. The stripes under celebrationCloner are switched, flipped and placed
 * separately from that root. Both references may be empty, in which case the steps that need them
 * are skipped.
 */
#include "game/popups/celebration_background.h"

#include "engine/anim/anim_fields.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/util/mathf.h"

ENGINE_FIELDS(CelebrationBackground, backgroundRoot, celebrationCloner, _celebrationAnimationCurve,
              shouldRotate);

namespace {
// Where the stripes' node stands: below the stage running up, or above it turned to run down.
constexpr glm::vec3 kStripesBelow{0, -20, 0};
constexpr glm::vec3 kStripesAbove{0, 100, 0};
}  // namespace

void CelebrationBackground::Show(const glm::quat& rotation, bool shouldAnimateStripes,
                                 bool shouldRotateBackground) {
    gameObject()->SetActive(true);
    if (celebrationCloner) celebrationCloner->SetActive(shouldAnimateStripes);
    shouldRotate = shouldRotateBackground;
    if (backgroundRoot) backgroundRoot->transform()->SetRotation(rotation);
    // An inversion from an earlier showing would otherwise carry over, since Hide only deactivates
    // the object.
    InvertParticlesDirection(false);
}

void CelebrationBackground::Hide() {
    gameObject()->SetActive(false);
}

bool CelebrationBackground::visible() const {
    return gameObject()->activeSelf();
}

void CelebrationBackground::InvertParticlesDirection(bool invert) {
    if (!celebrationCloner) return;
    engine::Transform* node = celebrationCloner->transform();
    if (invert)
        node->SetLocalPositionAndRotation(kStripesAbove, engine::Mathf::Euler(0, 0, 180));
    else
        node->SetLocalPositionAndRotation(kStripesBelow, glm::quat(1, 0, 0, 0));
}

void CelebrationBackground::SetParticleAnimationSpeed(float speed) {
    // Emitters inactive at the time of the call are passed over and keep the speed they had.
    for (engine::ParticleSystem* emitter :
         gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false))
        emitter->SetPlaybackSpeed(speed);
}

float CelebrationBackground::GetCelebrationAnimationCurveValue(float pos) const {
    return _celebrationAnimationCurve.Evaluate(pos);
}

void CelebrationBackground::Update() {
    if (!shouldRotate || !backgroundRoot) return;
    // Scaling by the frame's time keeps the turn at 45 degrees a second at any frame rate: 0.9
    // degrees for a 0.02 s frame, a full circle in 8 s.
    backgroundRoot->transform()->Rotate({0, 0, kTurnDegreesPerSecond * engine::Time::deltaTime()},
                                        engine::Space::Self);
}
