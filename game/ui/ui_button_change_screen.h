#pragma once
// A button that sends a navigation verb, with its own object as the argument, to the message centre.
#include <string>

#include "engine/core/object.h"
#include "engine/util/enum_table.h"
#include "game/ui/ui_basic_button.h"

namespace engine {
class GameObject;
}

#define UI_SCREEN_CHANGE_TYPES(X) \
    X(PushScreen, 0) X(SwitchScreen, 1) X(BackToPrevious, 2) X(QueuePopup, 3) X(ClosePopup, 4) X(PushPopup, 5)
ENGINE_ENUM(UIScreenChangeType, UI_SCREEN_CHANGE_TYPES);

class UIButtonChangeScreen : public UIBasicButton {
  public:
    using ScreenChangeType = UIScreenChangeType;

    // Designer fields.
    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    std::string ScreenNameToOpen;
    // Where the message goes; the message centre's object when unset.
    engine::Ref<engine::GameObject> target;
    // The message sent; derived from the change type when the button wakes.
    std::string functionName;
    bool useSend = true;

    // Names the screen without sending: the controller's sender forms can still read it.
    void SetScreenNameAndDoNotUseSendMessage(const std::string& sendScreenNameToOpen);

    void Awake() override;
    void Send() override;
};
