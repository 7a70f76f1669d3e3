#include "game/popups/ui_slide_in.h"

#include <string_view>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/widget.h"
#include "game/common/real_time_tracker.h"
#include "game/popups/ui_slider_in_controller.h"

ENGINE_FIELDS(UISlideIn, posOff, posOn);

void UISlideIn::ReadyForNewMessage() {
    showing_ = false;
    gameObject()->SetActive(false);
    if (UISliderInController* owner = controller()) owner->ReadyForNextSlide();
}

void UISlideIn::SlideIn(std::function<void()> callback) {
    _onDidShowCallback = std::move(callback);
    showing_ = true;
    engine::ui::SpringPosition& spring =
        engine::ui::SpringPosition::Begin(*gameObject(), posOn, kSpringStrength);
    spring.ignoreTimeScale = true;
    _slideOutTimer = kShownSeconds;
    _readyForNextTimer = kReadyAfterSlideOutSeconds;
    _triggerReadyForNext = false;
    StartCoroutine(InvokeDidShowCallback(kDidShowDelaySeconds));
    _triggerSlideOut = true;
}

void UISlideIn::SlideOut() {
    engine::ui::SpringPosition& spring =
        engine::ui::SpringPosition::Begin(*gameObject(), posOff, kSpringStrength);
    spring.ignoreTimeScale = true;
    _triggerReadyForNext = true;
}

void UISlideIn::Start() {
    // A notice set up before its first frame is already on its way in.
    if (showing_) return;
    transform()->SetLocalPosition(posOff);
    gameObject()->SetActive(false);
}

void UISlideIn::Update() {
    if (!_triggerSlideOut && !_triggerReadyForNext) return;
    const float step = RealTimeTracker::deltaTime();
    if (_triggerSlideOut) {
        _slideOutTimer -= step;
        if (_slideOutTimer <= 0) {
            SlideOut();
            _triggerSlideOut = false;
        }
    }
    if (_triggerReadyForNext) {
        _readyForNextTimer -= step;
        if (_readyForNextTimer <= 0) {
            _triggerReadyForNext = false;
            ReadyForNewMessage();
        }
    }
}

void UISlideIn::SetupSlideIn() {
    Activate();
    SlideIn(nullptr);
}

namespace {

// Every character a notice's text is made of but for a rare few: the glyphs at the notice's sizes are drawn
// at load, not in the middle of the run that first shows the notice.
constexpr std::string_view kPrintableAscii =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

}  // namespace

void UISlideIn::PrepareWidgets() {
    // The spring that slides it is made now, switched off: made on the first show, it would allocate then.
    if (!gameObject()->GetComponent<engine::ui::SpringPosition>())
        gameObject()->AddComponent<engine::ui::SpringPosition>()->SetEnabled(false);
    ReserveTextRoom();
    for (engine::ui::Widget* widget : gameObject()->GetComponentsInChildren<engine::ui::Widget>(true))
        widget->geometry();
    for (engine::ui::Label* label : gameObject()->GetComponentsInChildren<engine::ui::Label>(true))
        engine::ui::WarmUpFont(label->bold, kPrintableAscii, label->drawnPixelSize());
}

engine::Routine UISlideIn::PreloadSlideIn() {
    const engine::Ref<UISlideIn> self(this);
    gameObject()->SetActive(true);
    PrepareWidgets();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Hiding one that is being shown would leave the queue waiting for it for good.
    if (UISlideIn* notice = self.get(); notice && !notice->showing_) notice->gameObject()->SetActive(false);
}

void UISlideIn::ReserveText(const engine::Ref<engine::ui::Label>& label, std::size_t bytes) {
    if (label) label->ReserveText(bytes);
}

void UISlideIn::SetController(UISliderInController* controller) {
    controller_.Reset(controller);
}

UISliderInController* UISlideIn::controller() const {
    return controller_ ? controller_.get() : UISliderInController::Instance();
}

void UISlideIn::Activate() {
    gameObject()->SetActive(true);
}

engine::Routine UISlideIn::InvokeDidShowCallback(float delay) {
    float waited = 0;
    while (waited < delay) {
        co_await engine::NextFrame();
        waited += RealTimeTracker::deltaTime();
    }
    if (_onDidShowCallback) _onDidShowCallback();
}
