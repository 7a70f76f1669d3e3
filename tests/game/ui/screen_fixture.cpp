#include "tests/game/ui/screen_fixture.h"
#include "tests/game/ui/ui_root_scene.h"

#include <filesystem>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/device/resources.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "game/progression/tasks_data.h"
#include "game/runner/character_camera.h"
#include "game/startup/load_scene.h"
#include "game/ui/message_center.h"

namespace ScreenTesting {

ENGINE_FIELDS(RecordingScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton,
              initBuildsFooter);
ENGINE_FIELDS(RecordingGameOverScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton);
ENGINE_FIELDS(RecordingPauseScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, waiting);
ENGINE_FIELDS(RecordingCoinBoxSizer);
ENGINE_FIELDS(RecordingAds);
ENGINE_FIELDS(RecordingMessageHelper);
ENGINE_FIELDS(RecordingGame);

// The vector is created on first use and lives until the program ends. Callers get the vector
// itself, not a copy, so a reference kept from Calls() also shows later entries and is emptied by
// ClearCalls.
std::vector<std::string>& CallLog() {
    static std::vector<std::string> calls;
    return calls;
}

// Init on the object RankScreen is logged as "RankScreen.Init". The name is read at the time of
// the call, so renaming an object changes its later entries.
void Record(const engine::Component& who, const std::string& verb) {
    CallLog().push_back(who.gameObject()->name() + "." + verb);
}

void RecordingScreen::Init() {
    // Goes through the recording layer, not straight to UIBaseScreen, or the Init entry would be
    // missing from the log. The footer follows the base Init and still comes before the first
    // Show.
    Recorded<UIBaseScreen>::Init();
    if (initBuildsFooter) InitFooter();
}

void RecordingGame::StartTopMenu() {
    CallLog().push_back("Game.StartTopMenu");
}

void RecordingGame::TriggerPause(bool pauseGame, bool ad) {
    // The first piece is made a std::string because two plain character pointers cannot be joined
    // with +. A pause without an ad is logged as "Game.TriggerPause(true,false)".
    CallLog().push_back(std::string("Game.TriggerPause(") + (pauseGame ? "true" : "false") + "," +
                        (ad ? "true" : "false") + ")");
    // The base class is not called, so the clock is set here: tests read the time scale to learn
    // whether a pause was asked for. `ad` has no effect on it.
    engine::Time::SetTimeScale(pauseGame ? 0.0f : 1.0f);
}

// One event belongs to this controller and two are static. Every handler is bound to this object,
// which is why it cannot be copied and must unsubscribe when it goes.
ScreenEvents::ScreenEvents(UIScreenController& controller) : controller_(&controller) {
    controller.OnChangedScreen.Add(this, &ScreenEvents::Changed);
    UIScreenController::OnNavigateToScreen.Add(this, &ScreenEvents::Navigated);
    UIScreenController::OnApplicationResumed.Add(this, &ScreenEvents::Resumed);
}

ScreenEvents::~ScreenEvents() {
    // Table tests call TearDown while their ScreenEvents is still in scope, so the controller may
    // already be gone. The static events remain, and their handlers must be removed either way.
    if (UIScreenController* controller = controller_.get())
        controller->OnChangedScreen.Remove(this, &ScreenEvents::Changed);
    UIScreenController::OnNavigateToScreen.Remove(this, &ScreenEvents::Navigated);
    UIScreenController::OnApplicationResumed.Remove(this, &ScreenEvents::Resumed);
}

namespace {

std::filesystem::path ScreensResources() {
    return std::filesystem::path(ZARVO_TEST_DATA_DIR) / "screens" / "Resources";
}

// A null parent puts the object at the top level of the world.
engine::GameObject* Child(engine::World& world, const std::string& name, engine::GameObject* parent) {
    return world.CreateGameObject(name, parent ? parent->transform() : nullptr);
}

}  // namespace

void ScreenFixture::SetUp() {
    // A test may run SetUp and TearDown once per case of a table: nothing of the last scene stays.
    controller = nullptr;
    uiRootObject = nullptr;
    uiRoot = nullptr;
    uiCamera = nullptr;
    backgroundAnchor = screenAnchor = popupAnchor = nullptr;
    worldCamera = nullptr;
    cameraRigAnimation = nullptr;
    characterCamera = nullptr;
    modelController = nullptr;
    ads = nullptr;
    messageHelper = nullptr;
    game = nullptr;
    CallLog().clear();
    UIScreenController::isGetBtnPressed = false;
    // Taken before MakeScene overwrites the flag with its option, so that TearDown can give back
    // the value found here.
    savedLoaderFinished_ = LoadScene::finished;
    GameTesting::GameTestSceneOptions options;
    options.resources = ScreensResources();
    // The optional may still hold the scene of the SetUp that gtest itself ran; emplace destroys
    // that one and builds a new one in its place.
    scene_.emplace(options);
    // The start-up loads the mission tables before any scene runs; the controller's first run reads them.
    TasksData::LoadFiles();
    // An exactly 16:9 display, on which the UI is 1280 units high. A test that needs another
    // display sets it after this.
    engine::Screen::SetSize(1080, 1920);
    // Needs the scene made above, since world() reads it. Each stepped frame is 1/60 of a second.
    headless_ = std::make_unique<engine::Headless>(world(), engine::HeadlessOptions{kFrame});
}

void ScreenFixture::TearDown() {
    // The runner was built on the scene's world, so it goes first. The log is cleared after the
    // scene, which also removes calls recorded while objects are destroyed.
    headless_.reset();
    scene_.reset();
    CallLog().clear();
    UIScreenController::isGetBtnPressed = false;
    LoadScene::finished = savedLoaderFinished_;
    // A recorded pause leaves the time scale at 0, which would stop the clock for the next test
    // too.
    engine::Time::SetTimeScale(1.0f);
}

void ScreenFixture::MakeScene(const ScreenSceneOptions& options) {
    // The loader's flag and the screen density are set before there is any component, so the
    // controller finds them when it wakes and measures the display.
    LoadScene::finished = options.loaderFinished;
    engine::Screen::SetDpi(options.dpi);
    engine::World& w = world();

    // The world camera on its rig, whose animation player plays the menu's intro pan.
    engine::GameObject* rig = Child(w, "CameraRig", nullptr);
    cameraRigAnimation = rig->AddComponent<engine::Animation>();
    // Asks whether a length was given, not whether it is above zero: a length of 0 still adds a
    // clip, and only an unset option leaves the player without one.
    if (options.introPanLength) {
        auto clip = std::make_shared<engine::AnimationClip>("introPan");
        clip->SetLength(*options.introPanLength);
        cameraRigAnimation->AddClip(clip, "introPan");
    }
    engine::GameObject* cameraObject = Child(w, "Main Camera", rig);
    cameraObject->SetTag("MainCamera");
    worldCamera = cameraObject->AddComponent<engine::Camera>();
    // `characterCamera` stays null without this option, and so does `game` without its own, so
    // tests that switch them must check before use.
    if (options.characterCamera) characterCamera = cameraObject->AddComponent<CharacterCamera>();

    engine::GameObject* models = Child(w, "MenuElements3D", nullptr);
    modelController = models->AddComponent<UIModelController>();
    modelController->CharacterAnchor.Reset(Child(w, "CharacterAnchor", models));
    modelController->GameOverAnchor.Reset(Child(w, "GameOverAnchor", models));
    modelController->CelebrationPopupAnchor.Reset(Child(w, "CelebrationPopupAnchor", models));
    modelController->PauseScreenAnchor.Reset(Child(w, "PauseScreenAnchor", models));

    engine::GameObject* services = Child(w, "Services", nullptr);
    ads = services->AddComponent<RecordingAds>();
    messageHelper = Child(w, "MessageHelper", services)->AddComponent<RecordingMessageHelper>();
    if (options.game) game = Child(w, "Game", nullptr)->AddComponent<RecordingGame>();

    // The UI root with its camera and anchors; the controller under the message centre comes last.
    const GameTesting::UiRootScene ui = GameTesting::BeginUiRootScene(w, options.rootSet);
    uiRootObject = ui.rootObject;
    uiRoot = ui.uiRoot;
    uiCamera = ui.uiCamera;
    backgroundAnchor = ui.background;
    screenAnchor = ui.screens;
    popupAnchor = ui.popups;
    controller = ui.controller;
    controller->MenuElements3D.Reset(models);
    controller->messageHelper.Reset(messageHelper);
    controller->LoadMenuOnStart = options.loadMenuOnStart;
    // Wakes the controller. Its references and LoadMenuOnStart have to be filled in above this
    // line, or it would wake without them.
    w.FinishConstruction(*uiRootObject);
}

// Gives one line per error as "message (context)" and leaves out other levels. The result is empty
// when nothing went wrong.
std::string ScreenFixture::LoggedErrors() {
    std::string out;
    for (const engine::LogEntry& entry : log().entries())
        if (entry.level == engine::LogLevel::Error) out += entry.message + " (" + entry.context + ")\n";
    return out;
}

void ScreenFixture::Frame(int frames) {
    headless_->Step(frames);
}

void ScreenFixture::PointerDown(glm::vec2 position) {
    engine::InputEvent event;
    event.kind = engine::InputEvent::Kind::PointerDown;
    event.position = position;
    // Due in the next frame: after 4 frames run, it is scheduled for the 5th. Nothing happens
    // until Frame is called, and a press and a release scheduled without a Frame between them fall
    // into the same frame.
    headless_->ScheduleInput(headless_->framesRun() + 1, event);
}

void ScreenFixture::PointerUp(glm::vec2 position) {
    engine::InputEvent event;
    event.kind = engine::InputEvent::Kind::PointerUp;
    event.position = position;
    headless_->ScheduleInput(headless_->framesRun() + 1, event);
}

void ScreenFixture::Notify(engine::InputEvent::Kind kind) {
    engine::InputEvent event;
    event.kind = kind;
    headless_->ScheduleInput(headless_->framesRun() + 1, event);
}

}  // namespace ScreenTesting
