#pragma once
// The pay side of the continue offer: the key button's click (`OnClick`) and the video button's
// (`WatchVideoOnClick`), both sent here by the popup's buttons. Shows the price on `saveMePrice`.
#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"

namespace engine::ui {
class Label;
}

class SaveMeButton : public engine::Behaviour {
    ENGINE_MESSAGES(SaveMeButton, engine::Behaviour, OnClick, WatchVideoOnClick)

  public:
    engine::Ref<engine::ui::Label> saveMePrice;

    void OnEnable() override;
    // Pays the price in keys, or opens the not-enough-keys popup when they fall short.
    void OnClick();
    // Plays the continue's rewarded video; its reward completes the continue.
    void WatchVideoOnClick();

    // Completes a continue, paid with keys or with a watched video: the runner is revived, the next
    // continue costs twice as much and the offer closes.
    static void ReviveGameSuc();
};
