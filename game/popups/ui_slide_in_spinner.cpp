/*
 * Slides in a message beside a sprite that turns in jumps, one step each time the collected frame
 * time passes a threshold.
 */
#include "game/popups/ui_slide_in_spinner.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

ENGINE_FIELDS(UISlideInSpinner, posOff, posOn, spinner, messageLabel, numberofSteps, _singleStepRotation,
              _singleStepThreshold);

void UISlideInSpinner::SetupSlidein(const std::string& message) {
    Activate();
    if (messageLabel) messageLabel->text = message;
    SlideIn(nullptr);
}

void UISlideInSpinner::Update() {
    UISlideIn::Update();
    _currentDuration += engine::Time::deltaTime();
    // With the default 0.1, 0.08 collected plus a frame of 0.05 gives 0.13: one turn of -45
    // degrees, and 0.03 carries over.
    if (_currentDuration <= _singleStepThreshold) return;
    _currentStep = numberofSteps > 0 ? (_currentStep + 1) % numberofSteps : 0;
    if (spinner) {
        engine::Transform* turned = spinner->transform();
        turned->SetLocalRotation(turned->localRotation() * glm::quat(glm::radians(_singleStepRotation)));
    }
    // Subtracting instead of zeroing keeps the average pace; after a long frame the backlog is
    // worked off one step per frame.
    _currentDuration -= _singleStepThreshold;
}

void UISlideInSpinner::ReserveTextRoom() {
    ReserveText(messageLabel, kTextRoom);
}
