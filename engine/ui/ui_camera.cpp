/*
 * Keeps a UI camera's projection matched to its root and registers the camera with the UI system
 * while enabled. World cameras register too, but their projection is left alone.
 */
#include "engine/ui/ui_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

ENGINE_FIELDS(UiCamera, root, eventType, eventMask, dragThreshold, clickThreshold);

Camera* UiCamera::camera() const {
    if (Camera* kept = camera_.get(); kept && !kept->destroyed()) return kept;
    Camera* found = gameObject()->GetComponent<Camera>();
    camera_.Reset(found);
    return found;
}

UiRoot* UiCamera::FindRoot() const {
    if (root) return root->GetComponent<UiRoot>();
    return ancestors_.root(*gameObject(), system_);
}

void UiCamera::Sync() {
    if (eventType != EventType::UI) return;
    Camera* cam = camera();
    UiRoot* r = FindRoot();
    if (!cam || !r) return;
    // The orthographic size is half the view's height: an active height of 960 at root scale 1 on
    // a full-height rect gives 480.
    float size = r->activeHeight() * r->transform()->lossyScale().y * cam->rect().height * 0.5f;
    if (!cam->orthographic()) cam->SetOrthographic(true);
    if (cam->orthographicSize() != size) cam->SetOrthographicSize(size);
}

void UiCamera::Update() {
    // Each enabled UiCamera calls this, and the system ignores repeats within a frame.
    UiSystem::Of(world()).ProcessInput();
}

void UiCamera::Awake() {
    if (eventType != EventType::UI) return;
    if (Camera* cam = camera()) {
        cam->SetOrthographic(true);
        cam->SetClearFlags(CameraClearFlags::Depth);
    }
}

void UiCamera::OnEnable() {
    // The object may have been moved under another root while disabled.
    ancestors_.Forget();
    // Set before Sync, whose FindRoot hands it to the ancestor cache.
    system_ = &UiSystem::Of(world());
    system_->Add(*this);
    Sync();
}

void UiCamera::OnDisable() {
    UiSystem::Of(world()).Remove(*this);
    system_ = nullptr;
}

}  // namespace engine::ui
