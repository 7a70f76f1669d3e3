#pragma once
// The new-high-score widget of the celebration: a title and the player's best score.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Label;
}

class NewHighScoreHandler : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> _Title;
    engine::Ref<engine::ui::Label> _highScoreLbl;

    void Awake() override;

  private:
    engine::Routine ShowScore();
};
