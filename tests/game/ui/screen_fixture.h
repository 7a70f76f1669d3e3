#pragma once
// The screens as the main scene holds them, for the screen and popup tests:
//
//   Main Camera rig   CameraRig (Animation, optionally with an "introPan" clip) > Main Camera (Camera tagged
//                     MainCamera, CharacterCamera): the world camera the background panel switches off
//   UI Root           UiRoot > Camera (Camera, UiCamera), Background, Screens, Popups (the three anchors),
//                     MessageCenter (MessageCenter, UIScreenController with its anchors, UI camera and root)
//   MenuElements3D    UIModelController with its four anchors as children
//   Services          RecordingAds, RecordingMessageHelper; optionally "Game" (RecordingGame)
//
// with a fresh profile and the templates of tests/data/screens/Resources. Every screen and popup template
// carries a recording stand-in on its root, so what the controller asks of them lands in one ordered call
// log as "<object name>.<verb>" (the root's name is the template's file name):
//   Prefabs/screens/: FrontUI, IngameUI, PauseUI (RecordingPauseScreen), GameoverUI
//     (RecordingGameOverScreen), RankScreen, CharacterScreen, CoinsUI_shop, UpgradesUI_shop, MotoScreen,
//     SearchingUI, MatchIngameUI, MatchGameoverUI, FooterScreen (FooterPrefab "Prefabs/Footer", tab 2),
//     FooterInInitScreen (the same footer, built by its Init), CoinboxScreen
//   Prefabs/popups/: PopupA (root panel depth 10; children Upper 14, Lower 12, Hidden 30 inactive),
//     PopupB (root panel depth 2; children Upper 5, Lower 3, Hidden 40 inactive), CelebrationPopup,
//     SaveMePopup
//   Prefabs/Screens/NotebookPanel, Prefabs/Footer (UIFooterHandler, SideAnchor with pixel offset 0, 25),
//   Prefabs/DynamicLoad/CoinboxQuick (SideAnchor with pixel offset 0, 30; child Sizer with
//     RecordingCoinBoxSizer)
// The controller is made last, after its neighbours, and wakes as the scene is built; frames are stepped by
// a headless runner that hands scripted input to the real input system.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/runtime/headless.h"
#include "game/popups/ui_message_helper.h"
#include "game/run/game.h"
#include "game/services/ads_controller.h"
#include "game/ui/coin_box_sizer.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/pause_screen.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_model_controller.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/support/game_test_scene.h"

namespace engine {
class Animation;
class Camera;
namespace ui {
class UiCamera;
class UiRoot;
}  // namespace ui
}  // namespace engine

class CharacterCamera;

namespace ScreenTesting {

// What the stand-ins were asked, in order, as "<object name>.<verb>". Cleared by every fixture.
std::vector<std::string>& CallLog();
void Record(const engine::Component& who, const std::string& verb);

// A screen base that records its virtual verbs before running the base behaviour.
template <class Base>
class Recorded : public Base {
  public:
    void Init() override {
        Record(*this, "Init");
        Base::Init();
    }
    void Show() override {
        Record(*this, "Show");
        Base::Show();
    }
    void Hide() override {
        Record(*this, "Hide");
        Base::Hide();
    }
    void GainFocus() override {
        Record(*this, "GainFocus");
        Base::GainFocus();
    }
    void LooseFocus() override {
        Record(*this, "LooseFocus");
        Base::LooseFocus();
    }
};

class RecordingScreen : public Recorded<UIBaseScreen> {
  public:
    // Its Init builds the footer, as some screens do before their first Show.
    bool initBuildsFooter = false;
    void Init() override;
};

class RecordingGameOverScreen : public Recorded<GameOverScreen> {
  public:
    void SetupBeforeChest() override { Record(*this, "SetupBeforeChest"); }
    void SetupAfterChest() override { Record(*this, "SetupAfterChest"); }
};

class RecordingPauseScreen : public Recorded<PauseScreen> {
  public:
    // What IsWaiting answers: the resume countdown runs.
    bool waiting = false;
    bool IsWaiting() const override { return waiting; }
};

class RecordingCoinBoxSizer : public CoinBoxSizer {
  public:
    struct Args {
        bool fundsEnabled, coinsEnabled, keysEnabled;
        float xOffset, yOffset, zOffset;
    };
    std::vector<Args> inits;
    void Init(bool fundsEnabled, bool coinsEnabled, bool keysEnabled, float xOffset, float yOffset,
              float zOffset) override {
        inits.push_back({fundsEnabled, coinsEnabled, keysEnabled, xOffset, yOffset, zOffset});
    }
};

class RecordingAds : public ADSController {
  public:
    int interstitials = 0;
    void ShowInterstitial() override { ++interstitials; }
};

class RecordingMessageHelper : public UIMessageHelper {
  public:
    int labelsDisabled = 0;
    void DisableShowLabel() override { ++labelsDisabled; }
};

// A run controller without its neighbours: it neither wakes nor steps a run; the two calls the screens
// make are recorded into the call log as "Game.StartTopMenu" and "Game.TriggerPause(<pause>,<ad>)".
class RecordingGame : public Game {
  public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void StartTopMenu() override;
    void TriggerPause(bool pauseGame, bool ad) override;
};

// What the controller's events carried while it lives: OnChangedScreen of one controller, the static
// OnNavigateToScreen and OnApplicationResumed.
class ScreenEvents {
  public:
    explicit ScreenEvents(UIScreenController& controller);
    ~ScreenEvents();
    ScreenEvents(const ScreenEvents&) = delete;
    ScreenEvents& operator=(const ScreenEvents&) = delete;

    std::vector<std::string> changed;
    std::vector<std::string> navigated;
    int resumed = 0;

  private:
    void Changed(const std::string& name) { changed.push_back(name); }
    void Navigated(const std::string& name) { navigated.push_back(name); }
    void Resumed() { ++resumed; }
    engine::Ref<UIScreenController> controller_;
};

struct ScreenSceneOptions {
    // Length of the "introPan" clip on the camera rig's animation player; unset: no such clip.
    std::optional<float> introPanLength;
    // A CharacterCamera in the scene at all.
    bool characterCamera = true;
    // A run controller (RecordingGame) in the scene.
    bool game = false;
    bool loadMenuOnStart = false;
    // The controller's `root` set in the scene; unset, it takes the UI root above itself.
    bool rootSet = true;
    // The loader's flag as the scene starts; restored afterwards.
    bool loaderFinished = true;
    float dpi = 160;
};

// The default scene with a run controller.
inline ScreenSceneOptions WithGame() {
    ScreenSceneOptions options;
    options.game = true;
    return options;
}

class ScreenFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Builds the scene; the controller wakes at the end. Call once per test (SetUp does not).
    void MakeScene(const ScreenSceneOptions& options = {});

    // Steps whole frames through the headless runner.
    void Frame(int frames = 1);
    // Touch 0 (the mouse) pressed or released at `position` (screen pixels) when the next frame begins.
    void PointerDown(glm::vec2 position = {10, 10});
    void PointerUp(glm::vec2 position = {10, 10});
    // A platform notification handed over when the next frame begins (FocusLost, Minimised, ...).
    void Notify(engine::InputEvent::Kind kind);

    // The calls logged since the last ClearCalls.
    const std::vector<std::string>& Calls() const { return CallLog(); }
    void ClearCalls() { CallLog().clear(); }
    // The cached screen or popup of that name as the recording type, or null.
    template <class T = UIBaseScreen>
    T* Cached(const std::string& name) const {
        return dynamic_cast<T*>(controller->GetScreenFromCache(name));
    }

    // Every error logged so far, one a line, for failure messages.
    std::string LoggedErrors();

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }
    engine::Headless& headless() { return *headless_; }

    UIScreenController* controller = nullptr;
    engine::GameObject* uiRootObject = nullptr;
    engine::ui::UiRoot* uiRoot = nullptr;
    engine::ui::UiCamera* uiCamera = nullptr;
    engine::GameObject* backgroundAnchor = nullptr;
    engine::GameObject* screenAnchor = nullptr;
    engine::GameObject* popupAnchor = nullptr;
    engine::Camera* worldCamera = nullptr;
    engine::Animation* cameraRigAnimation = nullptr;
    CharacterCamera* characterCamera = nullptr;
    UIModelController* modelController = nullptr;
    RecordingAds* ads = nullptr;
    RecordingMessageHelper* messageHelper = nullptr;
    RecordingGame* game = nullptr;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    std::unique_ptr<engine::Headless> headless_;
    bool savedLoaderFinished_ = false;
};

}  // namespace ScreenTesting
