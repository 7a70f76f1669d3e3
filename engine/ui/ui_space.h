#pragma once
// Between the 2D UI and the 3D world: the screen pixel under a UI point, and the world point a world
// camera sees there at a distance, so 3D models can stand over widgets (and widgets follow 3D objects).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

namespace engine::ui {

// `uiPoint` in world space of the UI (a widget's position) through the UI camera.
glm::vec2 UiPointToScreen(const Camera& uiCamera, const glm::vec3& uiPoint);
// The world point `distance` in front of `worldCamera` under that pixel.
glm::vec3 UiPointToWorld(const Camera& uiCamera, const Camera& worldCamera, const glm::vec3& uiPoint,
                         float distance);
// The UI point over a world point (z: the UI camera's plane through `uiDepth`).
glm::vec3 WorldToUiPoint(const Camera& worldCamera, const Camera& uiCamera, const glm::vec3& world,
                         float uiDepth);

// Whether the back key (Escape) went down this frame and no text field took it.
bool BackKeyDown();

}  // namespace engine::ui
