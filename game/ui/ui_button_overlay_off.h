#pragma once
// The colour states of a button with a coloured fill and a light overlay: pressed darkens the fill and
// fades the overlay, and the normal, unavailable and selected states take the colours of its type.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/color.h"
#include "game/startup/global_colors.h"

namespace engine {
class GameObject;
namespace ui {
class Sprite;
class Widget;
}  // namespace ui
}  // namespace engine

class UIButtonOverlayOff : public engine::Behaviour {
  public:
    using ButtonType = OverlayButtonType;

    // Designer fields.
    // Its widget is the fill when fillSprite is unset.
    engine::Ref<engine::GameObject> fillWithPrimeColor;
    engine::Ref<engine::ui::Widget> fillSprite;
    engine::Ref<engine::ui::Sprite> overlay;
    ButtonType buttonType = ButtonType::Custom;
    float DURATION = 0.1f;

    // Runtime.
    ButtonColorScheme buttonColorScheme;
    engine::Color32 originalFillColor{255, 255, 255, 255};

    void Init();
    void ButtonPressed(bool isPressed);
    void GoToNormalState();
    void GoToNotAvailableState();
    void GoToSelectedState();
    void LockState(bool locked);
    void ResetTweens();
    void SetButtonType(ButtonType type);
    void SetFillSprite(const std::string& name);

    void Awake() override;
    void OnDisable() override;
    // The UI toolkit's press notification.
    void OnPress(bool isPressed) { ButtonPressed(isPressed); }

    ENGINE_MESSAGES(UIButtonOverlayOff, engine::Behaviour, OnPress)

  protected:
    bool _buttonStateLocked = false;
    bool _initDone = false;

  private:
    // fillSprite, taken from fillWithPrimeColor when unset; a missing fill is logged once.
    engine::ui::Widget* Fill();
    // Sets the colour at once, stopping a colour tween still running on the widget, which would
    // otherwise paint over it on its next frame.
    static void SetColorNow(engine::ui::Widget& widget, const engine::Color32& color);
    void TweenTo(engine::ui::Widget& widget, const engine::Color32& color) const;
    void EnableCollider(bool enabled);

    bool _missingFillLogged = false;
};
