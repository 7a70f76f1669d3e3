#pragma once
// A hidden button on the front screen's title: every third click pushes its popup.
#include <string>

#include "game/ui/ui_base_screen.h"

class HiddenSecretButton : public UIBaseScreen {
  public:
    std::string functionName = "SecretPopup";
    int tabs = 0;

    void OnClick();

    ENGINE_MESSAGES(HiddenSecretButton, UIBaseScreen, OnClick)
};
