#pragma once
// The in-run camera. It follows nothing by itself: the runner states write `position` and `target` every
// frame, and after the frame the camera places itself there with the shake offset, and measures its own
// forward speed.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Animation;
class Camera;
}  // namespace engine

class CharacterCamera : public engine::Behaviour {
  public:
    // The scene's camera rig, found by type on first use and cached; null while there is none.
    static CharacterCamera* Instance();

    glm::vec3 position{0.0f};  // where the camera is placed, written by the runner states
    glm::vec3 target{0.0f};    // where it looks
    float speed = 0.0f;        // measured forward speed, world units per second
    glm::vec3 diff{0.0f};      // the shake routine's accumulator
    bool fovGipping = false;   // a field-of-view pulse runs
    float lastZ = 0.0f;
    glm::vec3 shake{0.0f};  // added to both position and target

    engine::Camera* Camera();
    // The animation player of the camera's parent ("startPan", "menuIdle"), found on first use.
    engine::Animation* Animation();

    // The short shake of a stumble or a fatal hit.
    virtual void Shake();
    // One random offset inside the unit sphere times intensity times the frame time.
    virtual void Shake(float intensity);
    virtual void ResetShake();
    // Out to `scale` times the field of view and back within `duration`.
    virtual void FOVGip(float duration, float scale);

    void Awake() override;
    // Places the camera after every frame.
    void LateUpdate() override;

  private:
    engine::Routine ShakeRoutine();
    engine::Routine FovGipRoutine(float startFov, float duration, float scale);

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Animation> anim_;
};
