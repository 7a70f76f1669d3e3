/*
 * Lists the rank notice's positions, two labels and medal sprite as scene fields.
 */
#include "game/popups/ui_slide_in_rank_helper.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

ENGINE_FIELDS(UISlideInRankHelper, posOff, posOn, line2, medal, romanNumber);

void UISlideInRankHelper::SetupRankSlideIn(int) {}
