#pragma once
// The main scene's UI root as the screen tests need it: a 720 x 1280 root with its camera, the three
// anchors and the screen controller under the message centre. Left under construction, so a caller can
// set more before it wakes with FinishConstruction on `rootObject`.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "game/ui/message_center.h"
#include "game/ui/ui_screen_controller.h"

namespace GameTesting {

struct UiRootScene {
    engine::GameObject* rootObject = nullptr;
    engine::ui::UiRoot* uiRoot = nullptr;
    engine::ui::UiCamera* uiCamera = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* screens = nullptr;
    engine::GameObject* popups = nullptr;
    UIScreenController* controller = nullptr;
};

inline UiRootScene BeginUiRootScene(engine::World& w, bool controllerKnowsRoot = true) {
    UiRootScene scene;
    scene.rootObject = w.CreateUnderConstruction("UI Root", nullptr);
    scene.uiRoot = scene.rootObject->AddComponent<engine::ui::UiRoot>();
    scene.uiRoot->manualHeight = 1280;
    scene.uiRoot->manualWidth = 720;
    engine::GameObject* cameraObject = w.CreateUnderConstruction("Camera", scene.rootObject->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -100});
    cameraObject->AddComponent<engine::Camera>();
    scene.uiCamera = cameraObject->AddComponent<engine::ui::UiCamera>();
    scene.background = w.CreateUnderConstruction("Background", scene.rootObject->transform());
    scene.screens = w.CreateUnderConstruction("Screens", scene.rootObject->transform());
    scene.popups = w.CreateUnderConstruction("Popups", scene.rootObject->transform());
    engine::GameObject* centre = w.CreateUnderConstruction("MessageCenter", scene.rootObject->transform());
    centre->AddComponent<MessageCenter>();
    UIScreenController* controller = scene.controller = centre->AddComponent<UIScreenController>();
    controller->backgroundAnchor.Reset(scene.background->transform());
    controller->screenAnchor.Reset(scene.screens->transform());
    controller->popupAnchor.Reset(scene.popups->transform());
    controller->uiCamera.Reset(scene.uiCamera);
    if (controllerKnowsRoot) controller->root.Reset(scene.uiRoot);
    return scene;
}

}  // namespace GameTesting
