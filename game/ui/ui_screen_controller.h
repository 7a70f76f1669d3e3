#pragma once
// The screen navigation controller. For now it holds only its save points: the profile is written when the
// application is paused, loses focus or quits.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
}

class UIScreenController : public engine::Behaviour {
  public:
    // While true, pause and focus notifications are ignored (an interstitial shown at a run start).
    static inline bool isGetBtnPressed = false;

    // The scene's controller, found by type on first use and cached; nullptr (logged) when there is none.
    static UIScreenController* Instance();
    // Whether the scene has a controller; unlike Instance, a missing one is not an error.
    static bool isInstanced();

    // Shows the named popup at once, above the current screen. Virtual so tests can record the requests;
    // the popups themselves come with the screen framework.
    virtual void PushPopup(std::string_view popupName);
    // Asks for the celebration popup "CelebrationPopup": queued when no popup is queued, pushed over
    // another queued popup, nothing when it already heads the queue.
    virtual void QueueChest();
    // The name on top of the screen stack; empty when the stack is empty.
    virtual std::string GetTopScreenName() const;
    // Starts the routine that shows the main menu.
    virtual void ShowMainMenu();
    // The object of the cached screen or popup of that name; null when it has not been loaded.
    virtual engine::GameObject* GetScreenFromCache(std::string_view screenName) const;

    // Raised with the name of a screen when it is shown, of a popup when it becomes active, and of the top
    // screen when the last popup has closed.
    engine::Event<const std::string&> OnChangedScreen;

    // Raised once after the frame in which the application regained focus or came back from a pause.
    // Subscribers add themselves when they wake and remove themselves when destroyed.
    static inline engine::Event<> OnApplicationResumed;

    bool GameIsFocused() const { return _gameIsFocused; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    // A desktop window can close without pausing first, so quitting is a save point too.
    void OnApplicationQuit() override;

  private:
    bool _gameIsFocused = true;
};
