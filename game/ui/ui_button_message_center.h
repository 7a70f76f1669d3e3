#pragma once
// A button that sends a free-form message, with its own object as the argument, to the message centre.
#include <string>

#include "engine/core/object.h"
#include "game/ui/ui_basic_button.h"

namespace engine {
class GameObject;
}

class UIButtonMessageCenter : public UIBasicButton {
  public:
    std::string functionName;
    engine::Ref<engine::GameObject> target;

    void Send() override;
};
