#include "game/ui/ui_screen_controller.h"

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "game/popups/ui_message_helper.h"
#include "game/progression/player_info.h"
#include "game/ui/ui_base_screen.h"

ENGINE_FIELDS(UIScreenController, backgroundAnchor, screenAnchor, popupAnchor, uiCamera, Camera3D,
              Camera2DNormal, CameraOverlay2d, CameraOverlay2dClipping, mainCamera, root, MenuElements3D,
              messageHelper, LoadMenuOnStart, lilitaRegularFont, titanRegularFont, text, size);

UIScreenController* UIScreenController::Instance() {
    static engine::Ref<UIScreenController> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (UIScreenController* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<UIScreenController>() : nullptr);
    if (!cached) engine::Log::Error("Could not find object of type UIScreenController.");
    return cached.get();
}

bool UIScreenController::isInstanced() {
    const engine::World* world = engine::World::Current();
    return world && world->FindObjectOfType<UIScreenController>();
}

UIScreenController::UIScreenController() = default;
UIScreenController::~UIScreenController() = default;

// TODO(screens): wake, first run, resume handling and destruction.
void UIScreenController::Awake() {}
void UIScreenController::Start() {}
void UIScreenController::LateUpdate() {}
void UIScreenController::OnDestroy() {}
void UIScreenController::OnChangedScreenHandler(const std::string& /*name*/) {}

void UIScreenController::OnApplicationPause(bool paused) {
    if (isGetBtnPressed || !paused) return;
    PlayerInfo::Instance().SaveIfDirty();
}

void UIScreenController::OnApplicationFocus(bool focused) {
    _gameIsFocused = focused;
    if (isGetBtnPressed || focused) return;
    PlayerInfo::Instance().SaveIfDirty();
}

void UIScreenController::OnApplicationQuit() {
    PlayerInfo::Instance().SaveIfDirty();
}

// TODO(screens): measurements.
bool UIScreenController::CheckNetwork() {
    return false;
}
float UIScreenController::UIHeight() const {
    return 0;
}
float UIScreenController::UIWidth() const {
    return 0;
}
void UIScreenController::RecalculateViewportRectForClipCamera(engine::Camera* /*camera*/,
                                                              bool /*popupSizedClip*/) {}
