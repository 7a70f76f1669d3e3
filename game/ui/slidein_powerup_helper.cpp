#include "game/ui/slidein_powerup_helper.h"

#include "engine/scene/fields.h"
#include "game/ui/slidein_powerup_button.h"

ENGINE_FIELDS(SlideinPowerupHelper, powerupButtons, types, positionOff, positionOn, yOff);

// TODO(slide-ins): the offers' behaviour.
SlideinPowerupHelper* SlideinPowerupHelper::Instance() {
    return nullptr;
}
void SlideinPowerupHelper::ShowPowerups() {}
void SlideinPowerupHelper::HidePowerups() {}
void SlideinPowerupHelper::HidePowerups(bool /*instant*/) {}
void SlideinPowerupHelper::HidePowerup(bool /*instant*/, int /*index*/) {}
void SlideinPowerupHelper::ShowPowerup(int /*index*/) {}
void SlideinPowerupHelper::SlideinPowerupClicked(int /*index*/) {}
void SlideinPowerupHelper::Awake() {}
void SlideinPowerupHelper::Start() {}
void SlideinPowerupHelper::OnEnable() {}
void SlideinPowerupHelper::OnDisable() {}
void SlideinPowerupHelper::OnDestroy() {}
void SlideinPowerupHelper::InitHelper() {
    _hasInited = true;
}
