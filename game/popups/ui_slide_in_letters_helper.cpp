/*
 * Sizes the background to fit a label written elsewhere, then slides the notice in.
 */
#include "game/popups/ui_slide_in_letters_helper.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

ENGINE_FIELDS(UISlideInLettersHelper, posOff, posOn, _timerLabel, _slideInBackground);

void UISlideInLettersHelper::SetupLetters() {
    Activate();
    // A label 120 wide gives 142 and is raised to 155; one 200 wide gives 222.
    if (_timerLabel && _slideInBackground)
        _slideInBackground->width =
            std::max(_timerLabel->width + NOTIFICATION_EDGE_MARGIN, MINIMUM_SLIDE_IN_WIDTH);
    SlideIn(nullptr);
}
