#include "game/ui/slidein_powerup_button.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/ui/slidein_powerup_helper.h"

ENGINE_FIELDS(SlideinPowerupButton, trigger, _background, _amount, _model, INACTIVE_BUTTON_BACKGROUND_COLOR,
              ACTIVE_BUTTON_BACKGROUND_COLOR);

// TODO(slide-ins): the button's behaviour.
void SlideinPowerupButton::Show(const glm::vec3& /*off*/, const glm::vec3& /*on*/) {}
void SlideinPowerupButton::Hide(bool /*instant*/, const glm::vec3& /*off*/) {}
void SlideinPowerupButton::UpdateAmount() {}
void SlideinPowerupButton::InitSlideinButton(SlideinPowerupHelper* /*helper*/, int /*index*/,
                                             PropType /*type*/, const glm::vec3& /*pos*/) {}
void SlideinPowerupButton::OnPressButton() {}
void SlideinPowerupButton::OnReleaseButton() {}
void SlideinPowerupButton::ResetPowerupButtonColor() {}
void SlideinPowerupButton::Send() {}
