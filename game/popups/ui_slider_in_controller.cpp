#include "game/popups/ui_slider_in_controller.h"

#include "engine/core/singletons.h"
#include "engine/scene/fields.h"
#include "game/popups/ui_slide_in_task_set_helper.h"

ENGINE_FIELDS(UISliderInController, taskSetHelperSlide);

namespace {

engine::Ref<UISliderInController>& Claimed() {
    static engine::Ref<UISliderInController> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    return instance;
}

}  // namespace

UISliderInController* UISliderInController::Instance() {
    return Claimed().get();
}

void UISliderInController::Awake() {
    if (!Claimed()) Claimed().Reset(this);
}

// The notice queue and its showing are built with the popups.
void UISliderInController::QueueSlideIn(SlideIn) {}
