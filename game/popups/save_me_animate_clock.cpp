/*
 * Draws the continue clock from the fraction SaveMePopup passes in on each step of its countdown.
 */
#include "game/popups/save_me_animate_clock.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

ENGINE_FIELDS(SaveMeAnimateClock, clockSprite, timeLabel);

void SaveMeAnimateClock::FillSpriteAmount(float amount) {
    if (!clockSprite) {
        engine::Log::Info("ClockSprite == NULL", this);
        return;
    }
    clockSprite->fillAmount = amount;
    // An amount of 0.95 shows 9, and 0.05 shows 0.
    if (timeLabel) timeLabel->text = std::to_string(static_cast<int>(amount * 10.0f));
}
