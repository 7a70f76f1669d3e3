#pragma once
// The pause screen "PauseUI": stops the game clock, and offers a resume button that refuses to work for a
// second of real time after the application comes back from the background.
#include "engine/core/object.h"
#include "game/run/game_neighbours.h"
#include "game/ui/ui_base_screen.h"

namespace engine::ui {
class Label;
}

class ResumeButtonHelper;

class PauseScreen : public UIBaseScreen {
  public:
    // Designer fields.
    engine::Ref<engine::ui::Label> resumeButtonLabel;
    engine::Ref<ResumeButtonHelper> resumeBtnHelper;

    // True while the resume button waits: the way back to "IngameUI" is refused meanwhile.
    virtual bool IsWaiting() const;

    void Show() override;
    void GainFocus() override {}
    void LooseFocus() override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    GameNeighbours neighbours_;
};
