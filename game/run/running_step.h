#pragma once
// What one Begin routine of the on-foot state keeps between its steps: the hand-over and the camera
// followers.
#include <glm/vec3.hpp>

#include "game/common/smooth_damp.h"
#include "game/run/running.h"

struct Running::Step {
    bool transitionWithRoll = false;
    float transitionTimeLength = 0.0f;
    float transitionTime = 0.0f;
    glm::vec3 cameraPositionStart{0.0f};
    glm::vec3 cameraPositionStartOffset{0.0f};
    glm::vec3 cameraTargetStartOffset{0.0f};
    SmoothDampVector3 offset{glm::vec3(0.0f), 0.5f};
    SmoothDampFloat cameraX{0.0f, 0.05f};
    SmoothDampFloat aim{0.0f, 0.5f};
    SmoothDampFloat y{0.0f, 0.1f};
    glm::vec3 position{0.0f};
    glm::vec3 offsetDelta{0.0f};
    glm::vec3 cameraPositionEnd{0.0f};
    glm::vec3 cameraTargetEnd{0.0f};
    glm::vec3 cameraOffsetNow{0.0f};
};
