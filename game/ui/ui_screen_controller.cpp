/*
 * Sets up the UI at start-up and handles the application's pause, focus and quit events. Awake
 * fills in missing references and warms the fonts; Start can open the main menu, then checks the
 * task set and sizes the touch thresholds. Pause and focus events only raise
 * _isApplicationResuming, and the next LateUpdate does the resume work. Progress is saved on each
 * way out, before isGetBtnPressed can cut a handler short.
 */
#include "game/ui/ui_screen_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/http.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "game/common/cached_instance.h"
#include "game/popups/ui_message_helper.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_camera_screen_clipping.h"

ENGINE_FIELDS(UIScreenController, backgroundAnchor, screenAnchor, popupAnchor, uiCamera, Camera3D,
              Camera2DNormal, CameraOverlay2d, CameraOverlay2dClipping, mainCamera, root, MenuElements3D,
              messageHelper, LoadMenuOnStart, lilitaRegularFont, titanRegularFont, text, size);

UIScreenController* UIScreenController::Instance() {
    UIScreenController* found = CachedInstance<UIScreenController>();
    if (!found) engine::Log::Error("Could not find object of type UIScreenController.");
    return found;
}

bool UIScreenController::isInstanced() {
    // Kept once found: some callers ask every frame.
    return CachedInstance<UIScreenController>() != nullptr;
}

// The quiet lookup for callers that can do without a controller: Instance() logs an error each
// time none is found.
UIScreenController* UIScreenController::InstanceIfLoaded() {
    return CachedInstance<UIScreenController>();
}

UIScreenController::UIScreenController() = default;
UIScreenController::~UIScreenController() = default;

namespace {

// A drag or click threshold of a tenth of an inch, or this many pixels when the platform has no DPI.
constexpr float kFallbackTouchThreshold = 30.0f;

void WarmUp(UIFontFace face, const std::string& characters, int pixelSize) {
    if (face == UIFontFace::None) return;
    engine::ui::WarmUpFont(face == UIFontFace::Bold, characters, pixelSize);
}

bool RunIsLive() {
    const Game* game = Game::Instance();
    return game && !game->isDead;
}

}  // namespace

void UIScreenController::Awake() {
    // Paired with the Remove in OnDestroy, since the handler is bound to this object.
    OnChangedScreen.Add(this, &UIScreenController::OnChangedScreenHandler);
    // References set in the scene win; the main camera and the UiRoot found from this object only
    // fill empty ones.
    if (!mainCamera) mainCamera.Reset(engine::Camera::main());
    if (!root) root.Reset(engine::ui::UiRoot::Of(*gameObject()));
    WarmUp(lilitaRegularFont, text, size);
    WarmUp(titanRegularFont, text, size);
    // Comes to half the DPI: 160 at 320 DPI, and 0 when the DPI is reported as 0.
    bannerHeight = engine::Screen::dpi() / 160.0f * 80.0f;
    // The desktop takes the Android branches.
    curDeviceType = DeviceType::Android;
}

void UIScreenController::Start() {
    if (LoadMenuOnStart) ShowMainMenu();
    PlayerInfo::Instance().BragCompleted();
    TasksManager& missions = TasksManager::Instance();
    const auto tasks = missions.GetTaskInfo();
    // Moves on to the next set when every task is complete. all_of is also true for an empty list,
    // so a set without tasks is passed over too.
    if (std::all_of(tasks.begin(), tasks.end(), [](const TaskInfo& info) { return info.complete; }))
        missions.SetCurrentTaskSet(missions.currentTaskSet() + 1);
    if (uiCamera) {
        const float dpi = engine::Screen::dpi();
        // At 320 DPI the threshold is 32 pixels.
        const float threshold = dpi > 0 ? dpi * 0.1f : kFallbackTouchThreshold;
        uiCamera->dragThreshold = threshold;
        uiCamera->clickThreshold = threshold;
    }
}

void UIScreenController::LateUpdate() {
    if (!_isApplicationResuming) return;
    // Cleared before the work, so a return that raises both the pause and the focus event is
    // handled once.
    _isApplicationResuming = false;
    const Game* game = Game::Instance();
    // Coming back to a live run opens the pause screen first, and the listeners are told after it.
    // Outside a run, after death or during video power-ups only the listeners are told.
    if (GetTopScreenName() == "IngameUI" && game && !game->isDead && !game->isInVideoPowerups)
        PushScreen("PauseUI");
    OnApplicationResumed.Invoke();
}

void UIScreenController::OnDestroy() {
    if (!stoppingFromEditor) OnChangedScreen.Remove(this, &UIScreenController::OnChangedScreenHandler);
}

void UIScreenController::OnChangedScreenHandler(const std::string& /*name*/) {}

// Leaving the game always saves: a grant made just before an interstitial must survive the game being
// killed behind it. The flag only holds back the pause of the coming run and the resume handling.
void UIScreenController::OnApplicationPause(bool paused) {
    if (paused) PlayerInfo::Instance().SaveIfDirty();
    // With the flag set, a return does not mark the application as resuming, so LateUpdate neither
    // opens the pause screen nor calls the resume listeners for it.
    if (isGetBtnPressed) return;
    if (!paused) _isApplicationResuming = true;
}

void UIScreenController::OnApplicationFocus(bool focused) {
    _gameIsFocused = focused;
    if (!focused) PlayerInfo::Instance().SaveIfDirty();
    if (isGetBtnPressed) return;
    if (focused) {
        _isApplicationResuming = true;
        return;
    }
    // Stops game time as soon as a live run loses focus. Regaining focus does not restore the
    // scale here; it only asks LateUpdate for the resume work.
    if (curDeviceType == DeviceType::Android && GetTopScreenName() == "IngameUI" && RunIsLive())
        engine::Time::SetTimeScale(0.0f);
}

void UIScreenController::OnApplicationQuit() {
    // Catches changes made since the last save on pause or focus loss.
    PlayerInfo::Instance().SaveIfDirty();
}

bool UIScreenController::CheckNetwork() {
    return engine::Http::IsNetworkReachable();
}

engine::ui::UiRoot* UIScreenController::UiRootOrAbove() const {
    // The fallback is looked up on each call and not stored, so the size getters also work while
    // root is still empty, as before Awake. With no UiRoot at all they return 0.
    if (engine::ui::UiRoot* set = root.get()) return set;
    return engine::ui::UiRoot::Of(*gameObject());
}

float UIScreenController::UIHeight() const {
    const engine::ui::UiRoot* uiRoot = UiRootOrAbove();
    return uiRoot ? uiRoot->UIHeight() : 0.0f;
}

float UIScreenController::UIWidth() const {
    const engine::ui::UiRoot* uiRoot = UiRootOrAbove();
    return uiRoot ? uiRoot->UIWidth() : 0.0f;
}

void UIScreenController::RecalculateViewportRectForClipCamera(engine::Camera* camera, bool popupSizedClip) {
    if (!camera) return;
    // A camera without the clipping component is left as it is.
    if (auto* clipping = camera->GetComponent<UICameraScreenClipping>())
        clipping->CalculateClipping(popupSizedClip);
}
