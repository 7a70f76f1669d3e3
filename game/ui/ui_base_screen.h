#pragma once
// The base of every full screen and popup: the component on the root of a screen or popup template. The
// screen controller loads a template once, calls Init, and then only shows and hides it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/asset_ref.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class UIFooterHandler;

class UIBaseScreen : public engine::Behaviour {
  public:
    // Designer fields.
    // Instantiated once as children of the screen by Init, in order.
    std::vector<engine::AssetRef<engine::Template>> dynamicallyLoadedElements;
    // The footer bar of tab buttons; may be empty.
    engine::AssetRef<engine::Template> FooterPrefab;
    // The footer tab shown as selected: 1 character, 2 helm, 3 upgrade, 4 store; anything else selects none.
    int selectedFooterButton = 0;

    // For a popup, the name of the popup that was in front when it was shown; empty for screens.
    std::string parentScreen;

    bool isActive() const { return _isActive; }

    virtual void AdjustToResolution();
    // The screen or popup is the frontmost element again.
    virtual void GainFocus();
    // Deactivates the screen's object.
    virtual void Hide();
    // Called once, right after the template has been loaded.
    virtual void Init();
    // A popup came in front of this screen or popup.
    virtual void LooseFocus();
    // Activates the screen's object; the first time, builds the footer.
    virtual void Show();

    // Instantiates "Prefabs/DynamicLoad/CoinboxQuick" as a child and initialises its box sizer; returns the
    // new object (null when the template is missing).
    engine::GameObject* InitializeCoinbox(bool fundsEnabled, bool coinsEnabled, bool keysEnabled,
                                          float xOffset, float yOffset, float zOffset);

    // Whether the display is taller than 16:9 (never while the screen has no size).
    static bool IsOutOfProportion();

    UIFooterHandler* footerHandler() const { return _footerHandler.get(); }

  protected:
    // Builds the footer from FooterPrefab, once.
    void InitFooter();

    engine::Ref<UIFooterHandler> _footerHandler;
    bool _footerInited = false;
    bool _isActive = false;
};
