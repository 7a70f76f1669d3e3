// The screen half of the controller: the stack, the cache, the background panel, the interstitial
// counter and the main-menu routine.
#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/device/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/popups/ui_message_helper.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"
#include "game/runner/character_camera.h"
#include "game/services/ads_controller.h"
#include "game/startup/load_scene.h"
#include "game/ui/back_btn_behaviour.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/pause_screen.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_button_change_screen.h"
#include "game/ui/ui_screen_controller.h"

namespace {

// Keeps a stack of screen names and shows the one on top. Pushes, switches, the game-over triggers
// and the main-menu routine lead to _ActivateScreen, which finds or loads the screen, hides what
// it replaces and hands over to _ShowScreen for the background, the ad count, the showing and the
// events. BackToPrevious takes a shorter way of its own. Leaving a screen only hides it; it stays
// in a cache, keyed by name, that popups share. The stack is changed before screens are hidden or
// shown, so code they run sees the new order.
constexpr const char* kFrontScreen = "FrontUI";
constexpr const char* kIngameScreen = "IngameUI";
constexpr const char* kPauseScreen = "PauseUI";
constexpr const char* kGameOverScreen = "GameoverUI";
constexpr const char* kRaceGameOverScreen = "MatchGameoverUI";
constexpr const char* kBackgroundPanel = "NotebookPanel";
constexpr const char* kIntroPanClip = "introPan";

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool RunIsLive() {
    const Game* game = Game::Instance();
    return game && !game->isDead;
}

// The primary touch (the mouse is touch 0) came up in this frame.
bool PrimaryReleasedThisFrame() {
    if (engine::Input::GetMouseButtonUp(0)) return true;
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

}  // namespace

void UIScreenController::PushScreen(const std::string& screenName) {
    PushScreen(nullptr, screenName);
}

void UIScreenController::PushScreen(engine::GameObject* sender) {
    PushScreen(sender, std::string());
}

// A BackBtnBehaviour on the sender has the last word, even over the given override;
// UIButtonChangeScreen is read only when there is no override.
void UIScreenController::PushScreen(engine::GameObject* sender, const std::string& screenOverride) {
    std::string name = screenOverride;
    if (sender) {
        if (name.empty()) {
            if (const auto* button = sender->GetComponent<UIButtonChangeScreen>())
                name = button->ScreenNameToOpen;
        }
        if (const auto* back = sender->GetComponent<BackBtnBehaviour>()) name = back->ScreenNameToOpen;
    }
    const std::string top = GetTopScreenName();
    // Going from game over to the front screen also has to take the game back to its top menu and
    // end the run for the tasks. Activating the screen alone would do neither.
    if (name == kFrontScreen && top == kGameOverScreen) {
        GoToMainMenuFromGame(nullptr);
        return;
    }
    // Pausing needs a running game: the request is dropped when there is no Game or its isDead is
    // set.
    if (name == kPauseScreen && !RunIsLive()) return;
    if (top == kPauseScreen && name == kIngameScreen) {
        const auto* pause = dynamic_cast<const PauseScreen*>(GetScreenFromCache(kPauseScreen));
        // The way back into the run is closed while the pause screen reports that it is waiting;
        // the push is dropped, not kept for later.
        if (pause && pause->IsWaiting()) return;
    }
    _ActivateScreen(name);
}

void UIScreenController::SwitchScreen(engine::GameObject* sender) {
    const auto* button = sender ? sender->GetComponent<UIButtonChangeScreen>() : nullptr;
    const std::string name = button ? button->ScreenNameToOpen : std::string();
    // A screen that cannot be loaded leaves the current one in place.
    if (!GetScreenFromCache(name) && !engine::Template::Load(ScreenPath(name, false))) {
        LogMissingTemplate(name, false);
        return;
    }
    // The top goes first, so the new screen takes its place: switching from B to C turns [A, B]
    // into [A, C]. If the new name already lies deeper in the stack, _ActivateScreen cuts the
    // stack back to it instead.
    if (!_screenStack.empty()) {
        const std::string top = _screenStack.back();
        _screenStack.pop_back();
        if (UIBaseScreen* screen = GetScreenFromCache(top)) screen->Hide();
    }
    _ActivateScreen(name);
}

void UIScreenController::BackToPrevious() {
    // The bottom screen cannot be left this way, since the stack would have nothing to show.
    if (_screenStack.size() < 2) {
        engine::Log::Error("Tried to remove the only screen in the stack. You dun goofed.", this);
        return;
    }
    const std::string top = _screenStack.back();
    _screenStack.pop_back();
    if (UIBaseScreen* screen = GetScreenFromCache(top)) screen->Hide();
    const std::string now = _screenStack.back();
    // The uncovered screen does not pass through _ShowScreen: no visit is counted for the ads,
    // OnChangedScreen and OnNavigateToScreen are not raised, and the game-over set-up does not
    // run.
    if (UIBaseScreen* screen = GetScreenFromCache(now)) screen->Show();
    _SetBackground(!Contains(_screenNamesWithoutBackground, now));
    _ScreenChangeHook(now);
}

void UIScreenController::GoToMainMenuFromGame(engine::GameObject* /*sender*/) {
    // Without a Game there is no run to leave, and only the front screen is activated.
    if (Game* game = Game::Instance()) {
        TasksManager::Instance().SetInRun(false);
        game->StartTopMenu();
        game->TriggerPause(false, false);
    }
    _ActivateScreen(kFrontScreen);
}

void UIScreenController::GameOverTriggered() {
    // A repeated trigger stops here; otherwise RunCompleted would be called again for the same
    // run.
    if (GetTopScreenName() == kGameOverScreen) return;
    PlayerInfo::Instance().RunCompleted();
    TasksManager::Instance().SetInRun(false);
    _ActivateScreen(kGameOverScreen);
}

void UIScreenController::RaceGameOverTriggered() {
    // The race form guards against repeats in the same way but does not call RunCompleted.
    if (GetTopScreenName() == kRaceGameOverScreen) return;
    TasksManager::Instance().SetInRun(false);
    _ActivateScreen(kRaceGameOverScreen);
}

void UIScreenController::ShowMainMenu() {
    StartCoroutine(MainMenuRoutine());
}

std::string UIScreenController::GetTopScreenName() const {
    return _screenStack.empty() ? std::string() : _screenStack.back();
}

UIBaseScreen* UIScreenController::GetScreenFromCache(std::string_view screenName) const {
    // Uses find and not the index operator, so asking for a name that was never loaded adds no
    // empty entry.
    const auto found = _cachedScreens.find(std::string(screenName));
    return found == _cachedScreens.end() ? nullptr : found->second.get();
}

std::string UIScreenController::ScreenPath(const std::string& name, bool isPopup) {
    return (isPopup ? "Prefabs/popups/" : "Prefabs/screens/") + name;
}

void UIScreenController::LogMissingTemplate(const std::string& name, bool isPopup) const {
    engine::Log::Error("Could not load the " + std::string(isPopup ? "popup" : "screen") + " \"" + name +
                           "\" from \"" + ScreenPath(name, isPopup) + "\"",
                       this);
}

UIBaseScreen* UIScreenController::_LoadScreenToCache(const std::string& name, bool isPopup) {
    const std::string path = ScreenPath(name, isPopup);
    const auto loaded = engine::Template::Load(path);
    if (!loaded) {
        LogMissingTemplate(name, isPopup);
        return nullptr;
    }
    engine::Transform* anchor = (isPopup ? popupAnchor : screenAnchor).get();
    engine::GameObject* built = engine::InstantiateTemplate(gameObject()->world(), *loaded, anchor);
    auto* screen = built->GetComponent<UIBaseScreen>();
    if (!screen) {
        engine::Log::Error("\"" + path + "\" has no UIBaseScreen on its root", this);
        // A template without the component is of no use as a screen: the built object is destroyed
        // again and nothing enters the cache.
        gameObject()->world().Destroy(built);
        return nullptr;
    }
    // Cached before Init, so code that runs from there can already find the screen by its name.
    _cachedScreens[name].Reset(screen);
    screen->Init();
    return screen;
}

// A screen already in the stack is returned to, not stacked again. With [FrontUI, RankScreen,
// CharacterScreen], activating FrontUI hides RankScreen, then CharacterScreen, and leaves
// [FrontUI]. If the name is already on top nothing is hidden and it is simply shown again.
// Otherwise the old top is hidden and the name goes above it. The result is null only when loading
// fails.
UIBaseScreen* UIScreenController::_ActivateScreen(const std::string& name) {
    UIBaseScreen* screen = GetScreenFromCache(name);
    if (screen) {
        const auto found = std::find(_screenStack.begin(), _screenStack.end(), name);
        if (found != _screenStack.end()) {
            // Those above it go, from the lowest up to the top.
            const std::vector<std::string> above(found + 1, _screenStack.end());
            _screenStack.erase(found + 1, _screenStack.end());
            for (const std::string& each : above)
                if (UIBaseScreen* aboveScreen = GetScreenFromCache(each)) aboveScreen->Hide();
            _ShowScreen(name, *screen);
            return screen;
        }
    } else {
        screen = _LoadScreenToCache(name, false);
        // Nothing is hidden or pushed for a screen that cannot be loaded.
        if (!screen) return nullptr;
    }
    if (!_screenStack.empty()) {
        if (UIBaseScreen* top = GetScreenFromCache(_screenStack.back())) top->Hide();
    }
    _screenStack.push_back(name);
    _ShowScreen(name, *screen);
    return screen;
}

void UIScreenController::_ShowScreen(const std::string& name, UIBaseScreen& screen) {
    _SetBackground(!Contains(_screenNamesWithoutBackground, name));
    _SetRecycleAd(name);
    screen.Show();
    if (name == kGameOverScreen) {
        if (auto* gameOver = dynamic_cast<GameOverScreen*>(&screen)) {
            // The game-over screen is set up in two parts. The second follows at once when no
            // reward is waiting; otherwise the celebration popup is queued and _RemovePopup runs
            // the second part when that popup closes.
            gameOver->SetupBeforeChest();
            if (RewardManager::rewardsToUnlockCount() <= 0)
                gameOver->SetupAfterChest();
            else
                QueuePopup("CelebrationPopup");
        } else {
            engine::Log::Error("\"GameoverUI\" has no GameOverScreen", this);
        }
    }
    OnChangedScreen.Invoke(name);
    OnNavigateToScreen.Invoke(name);
    _ScreenChangeHook(name);
}

// Panel and world camera take turns: one is on while the other is off. The panel is loaded the
// first time it is wanted, so switching the background off before then loads nothing.
void UIScreenController::_SetBackground(bool on) {
    UIBaseScreen* panel = GetScreenFromCache(kBackgroundPanel);
    if (!mainCamera) mainCamera.Reset(engine::Camera::main());
    if (on) {
        if (!panel) {
            const std::string path = std::string("Prefabs/Screens/") + kBackgroundPanel;
            if (const auto loaded = engine::Template::Load(path)) {
                engine::GameObject* built =
                    engine::InstantiateTemplate(gameObject()->world(), *loaded, backgroundAnchor.get());
                panel = built->GetComponent<UIBaseScreen>();
                if (panel) {
                    // Cached like a screen so that later calls find it, but its name is not put on
                    // the stack.
                    _cachedScreens[kBackgroundPanel].Reset(panel);
                    panel->Init();
                } else {
                    engine::Log::Error("\"" + path + "\" has no UIBaseScreen on its root", this);
                }
            } else {
                engine::Log::Error("Could not load the background panel \"" + path + "\"", this);
            }
        }
        if (panel) panel->Show();
        if (mainCamera) mainCamera->SetEnabled(false);
    } else {
        if (panel) panel->Hide();
        if (mainCamera) mainCamera->SetEnabled(true);
    }
}

void UIScreenController::_SetRecycleAd(const std::string& name) {
    // The remembered name changes only on listed screens, so going from RankScreen to FrontUI and
    // back to RankScreen counts as one visit, while RankScreen and then CharacterScreen counts as
    // two.
    if (!Contains(_screenNamesWithCycleAd, name) || name == lastScreenNameForAd) return;
    ++curAdCount;
    lastScreenNameForAd = name;
    // With cycleAdNeedCount at 5, the fifth counted visit asks for the interstitial and the count
    // starts again from 0. That happens even when there is no ADSController to show one.
    if (curAdCount < cycleAdNeedCount) return;
    curAdCount = 0;
    if (ADSController* ads = ADSController::Instance()) ads->ShowInterstitial();
}

void UIScreenController::_ScreenChangeHook(const std::string& name) {
    // The message label is left alone when the run screen comes up and switched off for other
    // screens.
    if (name == kIngameScreen) return;
    if (messageHelper) messageHelper->DisableShowLabel();
}

engine::Routine UIScreenController::MainMenuRoutine() {
    while (!LoadScene::finished) co_await engine::NextFrame();
    engine::Resources::UnloadUnusedAssets();
    if (isMenuFirstShow) {
        _ActivateScreen(kFrontScreen);
        co_return;
    }
    // Set before the pan starts, so a second ShowMainMenu during the pan goes straight to the
    // front screen.
    isMenuFirstShow = true;
    CharacterCamera* rig = CharacterCamera::Instance();
    engine::Animation* animation = rig ? rig->Animation() : nullptr;
    engine::AnimationState* pan = animation ? animation->GetState(kIntroPanClip) : nullptr;
    // The pan is optional: without a camera rig, its animation or the clip, or when Play refuses,
    // the front screen follows directly.
    if (pan && animation->Play(kIntroPanClip)) {
        const float length = pan->length();
        float endTime = engine::Time::time() + length;
        // The first look at the input comes a frame later, so a release in the frame that started
        // the pan does not speed it up.
        co_await engine::NextFrame();
        while (endTime > engine::Time::time()) {
            if (PrimaryReleasedThisFrame()) {
                pan->SetSpeed(2.0f);
                // The end is worked out afresh for double speed. With a 4 second clip released at
                // a quarter of its length, 3 seconds of clip remain and take (1 - 0.25) * 4 * 0.5
                // = 1.5 seconds. A further release starts from the new position, so the time is
                // not halved again.
                endTime = engine::Time::time() + (1.0f - pan->normalizedTime()) * length * 0.5f;
            }
            co_await engine::NextFrame();
        }
    }
    _ActivateScreen(kFrontScreen);
}
