/*
 * Each frame moves the node by camera speed and elapsed time, then sets the model's scale from the
 * new local x.
 */
#include "game/startup/move_scene_object.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(MoveSceneObject, vector, scaleFactor, model, startScale);

MoveSceneObject::RunnerCameraHooks& MoveSceneObject::runnerCamera() {
    static RunnerCameraHooks hooks;
    return hooks;
}

void MoveSceneObject::Update() {
    const RunnerCameraHooks& hooks = runnerCamera();
    if (!followCamera && hooks.find) followCamera.Reset(hooks.find());
    if (!followCamera || !hooks.speed) return;
    const float speed = hooks.speed(*followCamera);
    // Written as a negation so that NaN stops here too.
    if (!(speed > 0)) return;
    transform()->Translate(vector * speed * engine::Time::deltaTime(), engine::Space::Self);
    // With startScale 1, scaleFactor 0.1 and x = -2, the scale is 0.8.
    if (model) model->SetLocalScale(glm::vec3(startScale + transform()->localPosition().x * scaleFactor));
}
