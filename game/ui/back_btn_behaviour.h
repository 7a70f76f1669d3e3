#pragma once
// The hardware back key (Escape on the desktop) for a screen or popup: maps its change type to a
// navigation verb, or to the quit confirmation, the give-up of a continue or the close of the
// not-enough-currency popup. Only the frontmost element's back components react; one outside every
// cached screen and popup always does.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/enum_table.h"

namespace engine {
class GameObject;
}
class UIScreenController;

#define BACK_BTN_CHANGE_TYPES(X)                                                            \
    X(PushScreen, 0)                                                                        \
    X(SwitchScreen, 1)                                                                      \
    X(BackToPrevious, 2) X(QueuePopup, 3) X(ClosePopup, 4) X(ExitGame, 5) X(SaveMePopup, 6) \
        X(NotEnoughCurrency, 7)
ENGINE_ENUM(BackBtnChangeType, BACK_BTN_CHANGE_TYPES);

class BackBtnBehaviour : public engine::Behaviour {
  public:
    using ScreenChangeType = BackBtnChangeType;

    // The quit confirmation's handler, given the label of the pressed button: saves if dirty, and quits
    // when the label is the localised quit text. Made once, by the first ExitGame press.
    using QuitHandler = std::function<void(const std::string& buttonLabel)>;
    static const QuitHandler& quitHandler();

    // Designer fields.
    ScreenChangeType screenChangeType = ScreenChangeType::BackToPrevious;
    std::string ScreenNameToOpen;
    engine::Ref<engine::GameObject> target;
    // Recomputed at every send.
    std::string functionName;

    void Update() override;
    void Send();

  private:
    // In the cached screen or popup that is in front (the front popup, else the top screen), or in none.
    bool InFrontmostElement(const UIScreenController& controller) const;
};

// Marks the celebration popup's back handling: it reads the back key and does nothing with it.
class BackBtnCelebrationScreen : public engine::Behaviour {
  public:
    void Update() override;
};
