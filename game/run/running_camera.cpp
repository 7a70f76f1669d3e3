// The camera part of the on-foot step.
#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/util/mathf.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/run/running_step.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void Running::PlaceCamera(Step& step) {
    Character& character = *character_;
    const engine::CharacterController& controller = *characterController_;
    const bool grounded = controller.isGrounded();

    step.position = character.position();
    // The camera keeps the last grounded height through a jump but follows a fall; on a stair it follows
    // the runner in the air too.
    if (!inStair || grounded) {
        if (grounded)
            step.y.SetTarget(character.lastGroundedY);
        else if (step.position.y < character.lastGroundedY)
            step.y.SetTarget(step.position.y);
    } else {
        step.y.SetTarget(step.position.y);
    }
    step.y.Update();
    step.offset.Update();
    step.aim.Update();
    step.cameraX.Update();

    step.offsetDelta = offsetDeltaCurve.Evaluate(character.z - tunnelStartZ);
    step.cameraX.SetTarget(step.position.x * 0.75f);

    const glm::vec3 follow(step.cameraX.Value(), step.y.Value(), step.position.z);
    // On a stair the camera itself ignores the curve; only its aim follows half of it.
    step.cameraPositionEnd = follow + step.offset.Value() + (inStair ? glm::vec3(0.0f) : step.offsetDelta);
    step.cameraTargetEnd = follow + kUp * step.aim.Value() + step.offsetDelta * 0.5f;
    step.cameraOffsetNow = step.cameraTargetEnd - step.cameraPositionEnd;

    if (character.IsInsideCavelane() && !transitionFromHeight) {
        const float ceiling = character.cavelaneMaxY + GetDeltaY(step.cameraPositionEnd.z);
        step.cameraPositionEnd.y = std::min(ceiling, step.cameraPositionEnd.y);
        step.cameraTargetEnd = step.cameraPositionEnd + step.cameraOffsetNow;
    }

    if (transitionFromHeight) {
        PlaceCameraHandOver(step);
    } else if (CharacterCamera* camera = characterCamera_.get()) {
        camera->position = step.cameraPositionEnd;
        camera->target = step.cameraTargetEnd;
    }
}

void Running::PlaceCameraHandOver(Step& step) {
    Character& character = *character_;
    CharacterCamera* camera = characterCamera_.get();
    // A length worn down to nothing has finished blending.
    const float blend = step.transitionTimeLength > 0.0f
                            ? engine::Mathf::Clamp01(step.transitionTime / step.transitionTimeLength)
                            : 1.0f;
    const glm::vec3 runner = character.position();

    if (!step.transitionWithRoll && game_ && game_->springJumpsLeft == 0) transitionFromPogostick = false;
    if (camera) {
        if (step.transitionWithRoll) {
            // Holds its height until the runner has dropped a camera offset below it, then follows.
            const float height = camera->position.y - runner.y >= cameraOffset.y ? runner.y + cameraOffset.y
                                                                                 : step.cameraPositionStart.y;
            const float aimHeight = camera->target.y - runner.y >= cameraAimOffset
                                        ? runner.y + cameraAimOffset
                                        : step.cameraPositionStart.y - step.cameraTargetStartOffset.y;
            camera->position = glm::vec3(step.cameraPositionEnd.x, height, step.cameraPositionEnd.z);
            camera->target = glm::vec3(step.cameraTargetEnd.x, aimHeight, runner.z);
        } else {
            // From the height that keeps the starting distance to the runner down to the running height.
            const float height = engine::Mathf::SmoothStep(runner.y - step.cameraPositionStartOffset.y,
                                                           step.cameraPositionEnd.y, blend);
            camera->position = glm::vec3(step.cameraPositionEnd.x, height, step.cameraPositionEnd.z);
            const float aimHeight = engine::Mathf::Lerp(camera->position.y - step.cameraTargetStartOffset.y,
                                                        step.cameraTargetEnd.y, blend);
            camera->target = glm::vec3(step.cameraTargetEnd.x, aimHeight, step.cameraTargetEnd.z);
        }
    }

    if (character.IsGrounded.Value() || (character.inAirJump && characterController_->isGrounded())) {
        transitionFromHeight = false;
        transitionFromPogostick = false;
        step.transitionWithRoll = false;
        step.y = SmoothDampFloat(runner.y, ySmoothDuration);
        if (camera) {
            camera->position = step.cameraPositionEnd;
            camera->target = step.cameraTargetEnd;
        }
        character.ForceLeaveCavelane();
    }
    step.transitionTime += engine::Time::deltaTime();
}
