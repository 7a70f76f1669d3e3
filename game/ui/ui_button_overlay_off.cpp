#include "game/ui/ui_button_overlay_off.h"

#include "engine/scene/fields.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

ENGINE_FIELDS(UIButtonOverlayOff, fillWithPrimeColor, fillSprite, overlay, buttonType, DURATION);

// TODO(screens): the colour states.
void UIButtonOverlayOff::Init() {
    _initDone = true;
}
void UIButtonOverlayOff::ButtonPressed(bool /*isPressed*/) {}
void UIButtonOverlayOff::GoToNormalState() {}
void UIButtonOverlayOff::GoToNotAvailableState() {}
void UIButtonOverlayOff::GoToSelectedState() {}
void UIButtonOverlayOff::LockState(bool locked) {
    _buttonStateLocked = locked;
}
void UIButtonOverlayOff::ResetTweens() {}
void UIButtonOverlayOff::SetButtonType(ButtonType type) {
    buttonType = type;
}
void UIButtonOverlayOff::SetFillSprite(const std::string& /*name*/) {}
void UIButtonOverlayOff::Awake() {}
void UIButtonOverlayOff::OnDisable() {}
