/*
 * Lists the timer notice's positions, label and edge margin, 35 by default, as scene fields.
 */
#include "game/popups/ui_slide_in_top_run_timer.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

ENGINE_FIELDS(UISlideInTopRunTimer, posOff, posOn, _timerLabel, _NotificationEdgeMargin);

void UISlideInTopRunTimer::SetupSlideTopRunTimer(int) {}

void UISlideInTopRunTimer::AdjustSlideInNotificationWidth(engine::ui::Label*) {}
