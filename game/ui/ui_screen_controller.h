#pragma once
// Screen navigation: a stack of screen names whose top is the screen shown, a queue of popups over it,
// the cache of loaded screens and popups, the background panel behind full-screen menus, the interstitial
// visit counter, the start-up into the front screen and the reaction to focus, pause and resume. Other
// code navigates only through these verbs; buttons reach them through named messages sent to the message
// centre this controller sits under. The stack half is in ui_screen_controller_stack.cpp, the popup half
// in ui_screen_controller_popups.cpp.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/enum_table.h"
#include "game/progression/celebration_reward.h"
#include "game/progression/characters.h"
#include "game/run/game_neighbours.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
namespace ui {
class UiCamera;
class UiRoot;
}  // namespace ui
}  // namespace engine

class UIBaseScreen;
class UIMessageHelper;

// Which DejaVu face stands in for each of the two UI fonts; None: not set.
#define UI_FONT_FACES(X) X(None, 0) X(Regular, 1) X(Bold, 2)
ENGINE_ENUM(UIFontFace, UI_FONT_FACES);

class UIScreenController : public engine::Behaviour {
  public:
    enum class DeviceType { Android = 0, iPhone = 1, iPad = 2, iPhoneX = 3 };

    // While true, pause and focus notifications are ignored (an interstitial shown at a run start).
    static inline bool isGetBtnPressed = false;

    // The scene's controller, found by type on first use and cached; nullptr (logged) when there is none.
    static UIScreenController* Instance();
    // Whether the scene has a controller; unlike Instance, a missing one is not an error.
    static bool isInstanced();
    // The controller when the scene has one, else nullptr without an error.
    static UIScreenController* InstanceIfLoaded();

    UIScreenController();
    ~UIScreenController() override;

    // Designer fields.
    // Anchors the templates are instantiated under.
    engine::Ref<engine::Transform> backgroundAnchor;
    engine::Ref<engine::Transform> screenAnchor;
    engine::Ref<engine::Transform> popupAnchor;
    // The UI toolkit's event camera; its touch thresholds are set at start.
    engine::Ref<engine::ui::UiCamera> uiCamera;
    // Read by the menus to place 3D models and effects over the UI.
    engine::Ref<engine::Camera> Camera3D;
    engine::Ref<engine::Camera> Camera2DNormal;
    engine::Ref<engine::Camera> CameraOverlay2d;
    engine::Ref<engine::Camera> CameraOverlay2dClipping;
    // The 3D world camera, switched off while the background panel is shown; the scene's main camera when
    // unset.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::ui::UiRoot> root;
    // The scene object holding the 3D menu models.
    engine::Ref<engine::GameObject> MenuElements3D;
    engine::Ref<UIMessageHelper> messageHelper;
    bool LoadMenuOnStart = false;
    UIFontFace lilitaRegularFont = UIFontFace::None;
    UIFontFace titanRegularFont = UIFontFace::None;
    // Font warm-up.
    std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int size = 16;

    // Navigation state.
    int cycleAdNeedCount = 5;
    int curAdCount = 0;
    std::string lastScreenNameForAd;
    bool isMenuFirstShow = false;
    // Nothing in the game sets it: when true, destruction skips unsubscribing.
    bool stoppingFromEditor = false;
    // Set at the moment a popup closes: the remaining queue is set aside. Nothing in the game sets it.
    bool doSaveAndDelayRemainingPopups = false;
    // The next raising of OnLastPopupClosed is swallowed once. Nothing in the game sets it.
    bool ignoreLastPopupClosed = false;

    // Measurements, taken when the controller wakes.
    float bannerHeight = 0;
    DeviceType curDeviceType = DeviceType::Android;

    // Events.
    // Raised with the name of a screen when it is shown through activation, of a popup when it becomes
    // active, and of the top screen when the last popup has closed.
    engine::Event<const std::string&> OnChangedScreen;
    // Raised with the screen name right after OnChangedScreen when a screen is shown through activation.
    static inline engine::Event<const std::string&> OnNavigateToScreen;
    // Raised once after the frame in which the application regained focus or came back from a pause.
    static inline engine::Event<> OnApplicationResumed;
    // Raised at the start of every popup activation step, also when it finds the queue empty.
    engine::Event<> OnPopupShown;
    engine::Event<const std::string&> OnPopupClosed;
    // Raised when a close leaves the popup queue empty.
    engine::Event<> OnLastPopupClosed;

    // Screens.
    virtual void PushScreen(const std::string& screenName);
    // Button form: the name from the sender's UIButtonChangeScreen, or its BackBtnBehaviour when it has one.
    virtual void PushScreen(engine::GameObject* sender);
    // Replaces the top screen by the one the sender's UIButtonChangeScreen names.
    virtual void SwitchScreen(engine::GameObject* sender);
    virtual void BackToPrevious();
    // Leaves a run or race for the front screen; the sender is ignored.
    virtual void GoToMainMenuFromGame(engine::GameObject* sender);
    virtual void GameOverTriggered();
    virtual void RaceGameOverTriggered();
    // Starts the routine that shows the main menu.
    virtual void ShowMainMenu();
    // The name on top of the screen stack; empty when the stack is empty.
    virtual std::string GetTopScreenName() const;
    // The cached screen or popup of that name; null when it has not been loaded.
    virtual UIBaseScreen* GetScreenFromCache(std::string_view screenName) const;
    bool GameIsFocused() const { return _gameIsFocused; }
    // Whether the device reports any network reachability.
    static bool CheckNetwork();
    float UIHeight() const;
    float UIWidth() const;
    void RecalculateViewportRectForClipCamera(engine::Camera* camera, bool popupSizedClip);

    // Popups.
    virtual void QueuePopup(const std::string& popupName);
    virtual void QueuePopup(engine::GameObject* sender);
    // Shows the named popup at once, in front of the current one and drawn above it.
    virtual void PushPopup(const std::string& popupName);
    virtual void PushPopup(engine::GameObject* sender);
    // Closes the front popup; the argument is ignored.
    virtual void ClosePopup(engine::GameObject* go);
    // Asks for the celebration popup "CelebrationPopup": queued when no popup is queued, pushed again when
    // it already heads the queue, nothing when another popup heads it.
    virtual void QueueChest();
    virtual void ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex);
    virtual void ShowUnlockAnimationForMoto(const std::string& moto);
    // Pays a coins, keys or power-up reward, marks it paid and saves if dirty.
    virtual void PayoutCelebrationReward(const CelebrationReward& reward);
    // The payout itself, which needs no scene: the reward queue pays through it when no controller is
    // loaded.
    static void PayReward(const CelebrationReward& reward);
    // The front popup's name; empty when the queue is empty.
    std::string GetCurrentPopupName() const;
    bool IsPopupQueueEmpty() const { return _popupQueue.empty(); }
    bool isShowingPopup() const { return !_popupQueue.empty(); }
    bool IsPopupAlreadyQueued(std::string_view popupName) const;
    void QueuePopupRightAfterCurrentActivePopup(const std::string& popupName);
    // Closes every shown popup from the front back to and including the named one.
    void CloseActivePopups(const std::string& popupToStopAt);
    void SaveAndDelayPopups();
    void RequeueDelayedPopups();
    // Shows or hides the 3D model anchors and resumes or pauses the menu models' idle animations.
    void ActivateAnchors(bool active);

    // What tests and the back key read.
    const std::vector<std::string>& screenStack() const { return _screenStack; }
    const std::vector<std::string>& popupQueue() const { return _popupQueue; }
    const std::vector<std::string>& delayedPopups() const { return _delayedPopups; }
    bool popupActive() const { return _popupActive; }

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    // A desktop window can close without pausing first, so quitting is a save point too.
    void OnApplicationQuit() override;

    // The button verbs, answered by name with the sending object as argument.
    bool ReceiveMessage(std::string_view name, const std::any& arg) override;
    bool HandlesMessage(std::string_view name) const override;
    // The name of the nearest cached screen or popup at or above the object; empty when it is in none.
    std::string CachedScreenNameOf(const engine::GameObject& object) const;

  protected:
    // Stack steps.
    UIBaseScreen* _LoadScreenToCache(const std::string& name, bool isPopup);
    UIBaseScreen* _ActivateScreen(const std::string& name);
    void _ShowScreen(const std::string& name, UIBaseScreen& screen);
    void _SetBackground(bool on);
    void _SetRecycleAd(const std::string& name);
    void _ScreenChangeHook(const std::string& name);
    void PushScreen(engine::GameObject* sender, const std::string& screenOverride);
    engine::Routine MainMenuRoutine();

    // Popup steps.
    void _QueuePopup(const std::string& name);
    void _ActivateNextPopup(const std::string& oldPopupName);
    void _PushPopup(const std::string& name);
    void _RemovePopup(const std::string& name);
    // The popup half's missing neighbours (message helper, model presenter, menu models), logged once.
    GameNeighbours popupNeighbours_;
    // Closes so far: a close sees whether another one ran inside it.
    std::uint64_t popupCloseCount_ = 0;

    std::vector<std::string> _screenStack;
    std::unordered_map<std::string, engine::Ref<UIBaseScreen>> _cachedScreens;
    const std::vector<std::string> _screenNamesWithoutBackground{"FrontUI", "IngameUI", "SearchingUI",
                                                                 "MatchIngameUI"};
    const std::vector<std::string> _screenNamesWithCycleAd{"RankScreen", "CharacterScreen", "CoinsUI_shop",
                                                           "UpgradesUI_shop"};
    std::vector<std::string> _popupQueue;
    bool _popupActive = false;
    std::vector<std::string> _delayedPopups;
    bool _gameIsFocused = true;
    bool _isApplicationResuming = false;

  private:
    void OnChangedScreenHandler(const std::string& name);
    static std::string ScreenPath(const std::string& name, bool isPopup);
    void LogMissingTemplate(const std::string& name, bool isPopup) const;
    // `root`, or the UI root above the controller while it is unset.
    engine::ui::UiRoot* UiRootOrAbove() const;
};
