#pragma once
// Makes its object's Camera a 2D UI camera: orthographic, sized so one UI unit of its root is one
// unit of the view, clearing only depth so it draws over the cameras before it. It draws the panels on
// the layers it culls, through the render overlay, clipped to its pixel rectangle.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class UiRoot;

class UiCamera : public Behaviour {
  public:
    Ref<GameObject> root;  // the UI root it shows; none: the root above the camera

    Camera* camera() const;
    UiRoot* FindRoot() const;
    // Follows the root's active height.
    void Sync();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
