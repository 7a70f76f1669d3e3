#include "game/popups/ui_slider_in_controller.h"

#include "engine/core/singletons.h"
#include "engine/scene/fields.h"
#include "game/popups/ui_slide_in_task_set_helper.h"
#include "game/ui/ui_screen_controller.h"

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

// The notices wait here; showing them comes with the popups. An error or tip repeating the last one
// queued would only say the same thing twice.
void UISliderInController::QueueSlideIn(SlideIn slideIn) {
    const bool droppedWhenRepeated =
        slideIn.type() == SlideInType::ErrorMessage || slideIn.type() == SlideInType::TopRunTip;
    if (droppedWhenRepeated && !queue_.empty() && queue_.back().type() == slideIn.type() &&
        queue_.back().payload() == slideIn.payload())
        return;
    queue_.push_back(std::move(slideIn));
}

void UISliderInController::OnNetErrorPickedUp() {
    if (UIScreenController::isInstanced() &&
        UIScreenController::Instance()->GetTopScreenName() == "GameoverUI")
        return;
    QueueSlideIn(SlideIn(SlideInType::ErrorMessage, "Net Error."));
}

// Showing them comes with the centre-message label.
void UISliderInController::QueueMessage(std::string message) {
    messages_.push_back(std::move(message));
}

bool UISliderInController::Stop() {
    const UISliderInController* controller = Instance();
    return controller && controller->stopping_;
}

// Clearing it will show the next queued notice once the queue is built with the popups.
void UISliderInController::SetStop(bool stop) {
    if (UISliderInController* controller = Instance()) controller->stopping_ = stop;
}
