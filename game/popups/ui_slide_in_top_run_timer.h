#pragma once
// The leaderboard's notice of the time left in the week; preloaded with the others, shown by the leaderboard.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInTopRunTimer : public UISlideIn {
  public:
    engine::Ref<engine::ui::Label> _timerLabel;
    int _NotificationEdgeMargin = 35;

    // Filled in with the leaderboard.
    void SetupSlideTopRunTimer(int TimeLeftInTopRunWeekInMinutes);
    void AdjustSlideInNotificationWidth(engine::ui::Label* label);
};
