#pragma once
// The leaderboard's rank notice.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInRankHelper : public UISlideIn {
  public:
    engine::Ref<engine::ui::Label> line2;
    engine::Ref<engine::ui::Sprite> medal;
    engine::Ref<engine::ui::Label> romanNumber;

    // Filled in with the leaderboard.
    void SetupRankSlideIn(int rank);
};
