#include "game/popups/ui_slide_in_task_set_helper.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(UISlideInTaskSetHelper);

// The labels and icons are built with the popups.
void UISlideInTaskSetHelper::NewKeyAmount(std::int32_t) {}
void UISlideInTaskSetHelper::NewCoinAmount(std::int32_t) {}
