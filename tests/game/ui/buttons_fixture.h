#pragma once
// A UI root seen by a UI camera and the message centre holding a screen controller that records every verb
// it is sent and keeps a plain stack and queue of the templates under tests/data/buttons, so buttons and the
// back key are played as a player would (taps and keys through the input system) against real templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless.h"
#include "engine/scene/template.h"
#include "engine/ui/driver.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/run/save_me_manager.h"
#include "game/startup/strings.h"
#include "game/ui/message_center.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/recording_revive.h"
#include "tests/support/game_test_scene.h"

namespace ButtonsTesting {

// One verb the controller was sent: its name and the sender's object name or the string argument.
struct Call {
    std::string verb;
    std::string argument;
    bool operator==(const Call&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Call& call) {
    return out << call.verb << "(" << call.argument << ")";
}

// Records the verbs; the popup verbs also keep the queue and show or hide the popups' objects, so what is in
// front changes as it would.
class RecordingController : public UIScreenController {
  public:
    std::vector<Call> calls;
    engine::Transform* screenParent = nullptr;
    engine::Transform* popupParent = nullptr;

    // No start-up and no frame work: the test sets the stack and the queue.
    void Awake() override {}
    void Start() override {}
    void LateUpdate() override {}
    void OnDestroy() override {}

    void PushScreen(const std::string& screenName) override { calls.push_back({"PushScreen", screenName}); }
    void PushScreen(engine::GameObject* sender) override { Record("PushScreen", sender); }
    void SwitchScreen(engine::GameObject* sender) override { Record("SwitchScreen", sender); }
    void BackToPrevious() override { calls.push_back({"BackToPrevious", ""}); }
    void GoToMainMenuFromGame(engine::GameObject* sender) override { Record("GoToMainMenuFromGame", sender); }
    void QueuePopup(engine::GameObject* sender) override { Record("QueuePopup", sender); }
    void PushPopup(engine::GameObject* sender) override { Record("PushPopup", sender); }
    void QueuePopup(const std::string& popupName) override {
        calls.push_back({"QueuePopup", popupName});
        _popupQueue.push_back(popupName);
        if (_popupQueue.size() == 1) SetShown(popupName, true);
    }
    void PushPopup(const std::string& popupName) override {
        calls.push_back({"PushPopup", popupName});
        if (auto it = std::find(_popupQueue.begin(), _popupQueue.end(), popupName); it != _popupQueue.end())
            _popupQueue.erase(it);
        _popupQueue.insert(_popupQueue.begin(), popupName);
        SetShown(popupName, true);
    }
    void ClosePopup(engine::GameObject* go) override {
        Record("ClosePopup", go);
        if (_popupQueue.empty()) return;
        SetShown(_popupQueue.front(), false);
        _popupQueue.erase(_popupQueue.begin());
        if (!_popupQueue.empty()) SetShown(_popupQueue.front(), true);
    }

    // Loads a screen or popup template once, as the controller does, and caches it hidden.
    UIBaseScreen* Load(const std::string& name, bool isPopup) {
        if (UIBaseScreen* cached = GetScreenFromCache(name)) return cached;
        auto source = engine::Template::Load((isPopup ? "Prefabs/popups/" : "Prefabs/screens/") + name);
        if (!source) return nullptr;
        engine::GameObject* root =
            engine::InstantiateTemplate(world(), *source, isPopup ? popupParent : screenParent);
        UIBaseScreen* screen = root->GetComponent<UIBaseScreen>();
        _cachedScreens[name] = engine::Ref<UIBaseScreen>(screen);
        screen->Init();
        root->SetActive(false);
        return screen;
    }
    // Puts a screen on top of the stack, hiding the one below as activation does.
    void ShowScreen(const std::string& name) {
        if (!_screenStack.empty()) SetShown(_screenStack.back(), false);
        Load(name, false);
        _screenStack.push_back(name);
        SetShown(name, true);
    }
    // Queues a popup without recording it as a verb.
    void QueueQuietly(const std::string& popupName) {
        _popupQueue.push_back(popupName);
        if (_popupQueue.size() == 1) SetShown(popupName, true);
    }
    std::vector<Call> TakeCalls() { return std::exchange(calls, {}); }

  private:
    void Record(const char* verb, const engine::GameObject* sender) {
        calls.push_back({verb, sender ? sender->name() : "null"});
    }
    void SetShown(const std::string& name, bool shown) {
        UIBaseScreen* screen = GetScreenFromCache(name);
        if (!screen && shown)
            screen = Load(name, std::find(_popupQueue.begin(), _popupQueue.end(), name) != _popupQueue.end());
        if (screen) screen->gameObject()->SetActive(shown);
    }
};

// A run controller without frame work; it records the run starts.
class StandInGame : public Game {
  public:
    std::vector<bool> starts;
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void StartNewRun(bool duel) override { starts.push_back(duel); }
};

using RunTesting::RecordingRevive;

inline GameTesting::GameTestSceneOptions ButtonsContent() {
    GameTesting::GameTestSceneOptions options;
    options.resources = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "buttons" / "Resources";
    return options;
}

// A 1080 x 1920 screen, a UI root seen by a UI camera, and the recording controller on the "MessageCenter"
// object under it (with the message centre when asked), its screens and popups under their own parents.
inline RecordingController* AddRecordingScreens(engine::World& world, bool withMessageCenter) {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject* rootObject = world.CreateGameObject("UI Root");
    rootObject->AddComponent<engine::ui::UiRoot>();
    engine::GameObject* cameraObject = world.CreateGameObject("Camera", rootObject->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -100});
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<engine::ui::UiCamera>();
    engine::GameObject* centre = world.CreateGameObject("MessageCenter", rootObject->transform());
    if (withMessageCenter) centre->AddComponent<MessageCenter>();
    auto* controller = centre->AddComponent<RecordingController>();
    controller->screenParent = world.CreateGameObject("Screens", rootObject->transform())->transform();
    controller->popupParent = world.CreateGameObject("Popups", rootObject->transform())->transform();
    return controller;
}

class ButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Strings::ResetForTests();
        SaveMeManager::_numberOfUsedKeysInCurrentRun = 3;
        controller = AddRecordingScreens(world(), withMessageCenter);
    }
    void TearDown() override {
        Strings::ResetForTests();
        SaveMeManager::_numberOfUsedKeysInCurrentRun = 1;
    }

    // A run controller, in a run or in the menus.
    StandInGame* AddGame(bool inGame) {
        StandInGame* game = world().CreateGameObject("Game")->AddComponent<StandInGame>();
        game->IsInGame.SetValue(inGame);
        return game;
    }

    engine::World& world() { return scene.world(); }
    engine::LogCapture& log() { return scene.log(); }

    void Tap(const std::string& path) {
        const engine::ui::DriveResult result = driver.Tap(path);
        ASSERT_TRUE(result.ok) << result.message;
    }
    void Back() { driver.Key(engine::KeyCode::Escape); }
    void Pointer(engine::InputEvent::Kind kind, glm::vec2 at) { driver.Send(kind, at); }
    glm::vec2 AimAt(const std::string& path) {
        glm::vec2 at{0.0f};
        std::string why;
        EXPECT_TRUE(driver.Aim(path, at, why)) << why;
        return at;
    }

    // Cleared by a test class whose scene has no message centre.
    bool withMessageCenter = true;
    GameTesting::GameTestScene scene{ButtonsContent()};
    RecordingController* controller = nullptr;
    engine::Headless headless{world()};
    engine::ui::Driver driver{headless};
};

}  // namespace ButtonsTesting
