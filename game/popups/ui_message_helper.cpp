/*
 * Shows one centre message at a time and tells UISliderInController when the next may come.
 * ShowMessage activates the object, fills the label and starts FadeOut, which squashes the text,
 * restores the scale and hides the object again. Hiding the label from outside only disables its
 * drawing, so the queue still moves on.
 */
#include "game/popups/ui_message_helper.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/popups/ui_slider_in_controller.h"

ENGINE_FIELDS(UIMessageHelper, shownColor);

void UIMessageHelper::Awake() {
    _label.Reset(GetComponent<engine::ui::Label>());
    if (!_label || showing_) return;
    _label->SetAlpha(0);
    gameObject()->SetActive(false);
}

void UIMessageHelper::ShowMessage(const std::string& message, bool bigText) {
    _wasPermanentlyHidden = false;
    // Set before the activation, which may run Awake; the label is read after it, because Awake is
    // what finds it.
    showing_ = true;
    gameObject()->SetActive(true);
    // An earlier message's fade would otherwise clear the new text.
    if (fading_) StopCoroutine(fading_);
    engine::ui::Label* shown = _label.get();
    if (!shown) {
        // Nothing to show it on: the queue goes on as if it had been shown.
        engine::Log::Error("UIMessageHelper: no text label on its object; the centre message \"" + message +
                               "\" is not shown",
                           this);
        showing_ = false;
        gameObject()->SetActive(false);
        if (UISliderInController* controller = UISliderInController::Instance())
            controller->ReadyForNextMessage();
        return;
    }
    shown->SetEnabled(true);
    shown->text = message;
    shown->color = shownColor;
    shown->fontSize = bigText ? kBigFontSize : kFontSize;
    fading_ = StartCoroutine(FadeOut());
}

void UIMessageHelper::DisableShowLabel() {
    engine::ui::Label* shown = _label.get();
    if (!shown) return;
    // Only a label with text counts as hidden for good; an empty one can be enabled again by
    // SetTemporaryHidden.
    _wasPermanentlyHidden = !shown->text.empty();
    shown->SetEnabled(false);
}

void UIMessageHelper::SetTemporaryHidden(bool hidden) {
    if (engine::ui::Label* shown = _label.get()) shown->SetEnabled(!hidden && !_wasPermanentlyHidden);
}

// Game time: the message waits while the game is paused.
engine::Routine UIMessageHelper::FadeOut() {
    co_await engine::WaitForSeconds(kShownSeconds);
    engine::Transform* squashed = transform();
    const glm::vec3 scale = squashed->localScale();
    const glm::vec3 flat(scale.x, 0, scale.z);
    float fraction = 0;
    while (fraction < 1) {
        // A frame of 0.05 seconds adds 0.25, so the squash takes four such frames; the cap makes
        // it end exactly flat.
        fraction = std::min(1.0f, fraction + engine::Time::deltaTime() / kSquashSeconds);
        squashed->SetLocalScale(glm::mix(scale, flat, fraction));
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(kAfterSquashSeconds);
    if (engine::ui::Label* shown = _label.get()) shown->text.clear();
    // Restored only after the text is cleared, so the message does not flash back at full height.
    squashed->SetLocalScale(scale);
    showing_ = false;
    // Hidden before the controller is told, so a message it shows from that call is not switched
    // off here.
    gameObject()->SetActive(false);
    if (UISliderInController* controller = UISliderInController::Instance())
        controller->ReadyForNextMessage();
}
