#pragma once
// Shows one of the player's best scores in the label on its object, kept up to date while it is enabled:
// the best score of all time or the week's best (the game-over screen's result tabs).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/enum_table.h"

namespace engine::ui {
class Label;
}

#define BEST_SCORE_KINDS(X) X(Highest, 0) X(WeeklyHighest, 1)
ENGINE_ENUM(BestScoreKind, BEST_SCORE_KINDS);

class BestScoreLabel : public engine::Behaviour {
  public:
    // Designer fields.
    BestScoreKind kind = BestScoreKind::Highest;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Refresh();

    engine::Ref<engine::ui::Label> label_;
    std::int32_t shown_ = -1;
};
