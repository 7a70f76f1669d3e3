#pragma once
// The notice of a picked-up letter of the daily word: its label is written by the daily word, the notice only
// fits its background to it.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInLettersHelper : public UISlideIn {
  public:
    static constexpr int MINIMUM_SLIDE_IN_WIDTH = 155;
    static constexpr int NOTIFICATION_EDGE_MARGIN = 22;

    engine::Ref<engine::ui::Label> _timerLabel;
    engine::Ref<engine::ui::Sprite> _slideInBackground;

    void SetupLetters();
};
