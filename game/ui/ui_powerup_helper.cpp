#include "game/ui/ui_powerup_helper.h"

#include "engine/scene/fields.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"

ENGINE_FIELDS(UIPowerupHelper, slider, sliderBG, icon, iconBG, container);

// TODO(power-up bars): the slot's behaviour.
void UIPowerupHelper::SetPowerupSlot(const ActiveProp& powerup) {
    _powerup = powerup;
}
void UIPowerupHelper::setContainerPosition(float /*x*/, float /*y*/, float /*z*/) {}
float UIPowerupHelper::getSliderHeight() const {
    return 0;
}
float UIPowerupHelper::getSliderWidth() const {
    return 0;
}
void UIPowerupHelper::HidePowerupSlot() {}
void UIPowerupHelper::Awake() {}
void UIPowerupHelper::OnEnable() {}
void UIPowerupHelper::OnDisable() {}
