#pragma once
// An event camera: touches are cast through it (see event_router.h). As a UI camera (the default) it
// also makes its object's Camera a 2D UI camera: orthographic, sized so one UI unit of its root is one
// unit of the view, clearing only depth so it draws over the cameras before it. It draws the panels on
// the layers it culls, clipped to its pixel rectangle, among its own 3D renderers by render queue (see
// engine/render/ui_draw_list.h), in camera depth order with the other cameras.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ancestor_cache.h"
#include "engine/util/enum_table.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class UiRoot;
class UiSystem;

// UI: draws panels and ranks hits by panel and widget depth. World: only casts touches at 3D colliders,
// nearest first (a world camera keeps its own projection).
#define ENGINE_UI_EVENT_TYPES(X) X(UI, 0) X(World, 1)
ENGINE_ENUM(EventType, ENGINE_UI_EVENT_TYPES);

class UiCamera : public Behaviour {
  public:
    Ref<GameObject> root;  // the UI root it shows; none: the root above the camera
    EventType eventType = EventType::UI;
    int eventMask = -1;         // layers whose colliders take touches; -1: those the camera culls
    float dragThreshold = 10;   // screen pixels a touch moves before it drags
    float clickThreshold = 40;  // screen pixels beyond which a release is no click

    Camera* camera() const;
    UiRoot* FindRoot() const;
    // Follows the root's active height.
    void Sync();

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The object's first camera stays its first until it is destroyed, so it is looked up only then.
    mutable Ref<Camera> camera_;
    UiSystem* system_ = nullptr;       // while enabled
    mutable AncestorCache ancestors_;  // for the root above, used while enabled
};

}  // namespace engine::ui
