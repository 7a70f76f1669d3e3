/*
 * Drives a fill and a light overlay through a button's colour states. Init looks up the scheme for
 * the button type and records the fill's resulting colour in originalFillColor, the resting colour
 * that presses darken and the normal state restores. State changes set colours at once, while
 * press feedback tweens over DURATION. The lock blocks the three GoTo methods but not the press
 * tweens.
 */
#include "game/ui/ui_button_overlay_off.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/fields.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "engine/ui/widget.h"

ENGINE_FIELDS(UIButtonOverlayOff, fillWithPrimeColor, fillSprite, overlay, buttonType, DURATION);

namespace {

// How much darker the fill turns while the button is held.
constexpr int kPressedDarkening = 30;

engine::Color32 Darkened(engine::Color32 color) {
    auto lower = [](std::uint8_t channel) {
        // The subtraction is done in int and clamped before narrowing: a channel of 20 gives 20 -
        // 30 = -10 and is held at 0, where an 8-bit wrap would give 246.
        return static_cast<std::uint8_t>(std::max(0, channel - kPressedDarkening));
    };
    return {lower(color.r), lower(color.g), lower(color.b), color.a};
}

engine::Color32 Transparent(engine::Color32 color) {
    // Red, green and blue stay as they are, so the tween changes opacity alone.
    color.a = 0;
    return color;
}

}  // namespace

engine::ui::Widget* UIButtonOverlayOff::Fill() {
    // Tried again on each call while fillSprite is unset, so a widget that appears on the object
    // later is still picked up.
    if (!fillSprite && fillWithPrimeColor) {
        fillSprite.Reset(fillWithPrimeColor->GetComponent<engine::ui::Widget>());
    }
    if (engine::ui::Widget* fill = fillSprite.get()) return fill;
    if (!_missingFillLogged) {
        _missingFillLogged = true;
        engine::Log::Error("UIButtonOverlayOff on " + gameObject()->name() + " has no fill widget", this);
    }
    return nullptr;
}

void UIButtonOverlayOff::SetColorNow(engine::ui::Widget& widget, const engine::Color32& color) {
    if (auto* tween = widget.gameObject()->GetComponent<engine::ui::TweenColor>()) tween->SetEnabled(false);
    widget.color = engine::ToColor(color);
}

void UIButtonOverlayOff::TweenTo(engine::ui::Widget& widget, const engine::Color32& color) const {
    engine::ui::TweenColor::Begin(*widget.gameObject(), DURATION, engine::ToColor(color));
}

void UIButtonOverlayOff::EnableCollider(bool enabled) {
    if (auto* collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(enabled);
}

void UIButtonOverlayOff::Init() {
    _initDone = true;
    buttonColorScheme = GlobalColors::GetButtonColorScheme(buttonType, gameObject());
    if (engine::ui::Widget* fill = Fill()) {
        if (buttonColorScheme.original) SetColorNow(*fill, *buttonColorScheme.original);
        // Read back after the scheme's colour is applied, so a type without an original colour
        // takes whatever the fill shows now as its resting colour.
        originalFillColor = engine::ToColor32(fill->color);
    }
    if (engine::ui::Sprite* light = overlay.get()) {
        light->SetEnabled(true);
        if (buttonColorScheme.light) SetColorNow(*light, *buttonColorScheme.light);
    }
}

void UIButtonOverlayOff::ButtonPressed(bool isPressed) {
    if (!enabled()) return;
    if (overlay && buttonColorScheme.light) {
        const engine::Color32 light = *buttonColorScheme.light;
        TweenTo(*overlay, isPressed ? Transparent(light) : light);
    }
    if (engine::ui::Widget* fill = Fill()) {
        // Both edges are worked out from originalFillColor, not from the colour on screen, so
        // repeated presses do not darken the fill step by step.
        TweenTo(*fill, isPressed ? Darkened(originalFillColor) : originalFillColor);
    }
}

void UIButtonOverlayOff::GoToNormalState() {
    if (_buttonStateLocked) return;
    EnableCollider(true);
    if (engine::ui::Widget* fill = Fill()) SetColorNow(*fill, originalFillColor);
    if (overlay) overlay->SetEnabled(true);
}

void UIButtonOverlayOff::GoToNotAvailableState() {
    if (_buttonStateLocked) return;
    // Comes before the colour check, so a type without an unavailable colour still has its
    // collider switched off.
    EnableCollider(false);
    if (!buttonColorScheme.unavailable) return;
    if (engine::ui::Widget* fill = Fill()) SetColorNow(*fill, *buttonColorScheme.unavailable);
}

void UIButtonOverlayOff::GoToSelectedState() {
    if (_buttonStateLocked) return;
    EnableCollider(false);
    if (!buttonColorScheme.selected) {
        engine::Log::Warning(
            "No 'selected' color found for button type: " + std::string(engine::EnumName(buttonType)),
            gameObject());
        return;
    }
    if (engine::ui::Widget* fill = Fill()) SetColorNow(*fill, *buttonColorScheme.selected);
}

void UIButtonOverlayOff::LockState(bool locked) {
    _buttonStateLocked = locked;
}

void UIButtonOverlayOff::ResetTweens() {
    if (!enabled()) return;
    if (overlay && buttonColorScheme.light) TweenTo(*overlay, *buttonColorScheme.light);
    if (engine::ui::Widget* fill = Fill()) TweenTo(*fill, originalFillColor);
}

void UIButtonOverlayOff::SetButtonType(ButtonType type) {
    buttonType = type;
    Init();
    // Acts as a release, bringing fill and overlay to the new type's resting colours; a disabled
    // component skips it.
    ButtonPressed(false);
}

void UIButtonOverlayOff::SetFillSprite(const std::string& name) {
    // The fill may be a widget that is not a sprite and so has no sprite name; that case and a
    // missing fill share the error below.
    auto* sprite = dynamic_cast<engine::ui::Sprite*>(Fill());
    if (!sprite) {
        engine::Log::Error(
            "UIButtonOverlayOff on " + gameObject()->name() + " has no fill sprite to show \"" + name + "\"",
            this);
        return;
    }
    sprite->spriteName = name;
}

void UIButtonOverlayOff::Awake() {
    if (!_initDone) Init();
}

void UIButtonOverlayOff::OnDisable() {
    // Reads fillSprite directly rather than through Fill, so disabling a button does not log a
    // missing fill.
    const engine::ui::Widget* fill = fillSprite.get();
    // A fill caught in mid-tween or in a state colour is put back at once, so the button does not
    // come back half darkened; a locked button keeps its colour.
    if (fill && engine::ToColor32(fill->color) != originalFillColor) GoToNormalState();
}
