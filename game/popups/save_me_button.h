#pragma once
// The key and video buttons of the continue offer. Declared with what the ads controller calls; the
// buttons themselves come with the save-me popup.
#include "engine/core/component.h"

class SaveMeButton : public engine::Behaviour {
  public:
    // Completes a continue, paid with keys or with a watched video: the runner is revived, the next
    // continue costs twice as much and the offer closes.
    static void ReviveGameSuc();
};
