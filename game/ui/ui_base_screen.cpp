/*
 * Builds a screen's content from templates and switches its object on and off. Init adjusts the
 * layout and instantiates the dynamic elements under the screen; the first Show adds the footer
 * unless a derived Init has already done so through InitFooter. A template that cannot be loaded
 * is logged and left out, and the rest of the screen still comes up.
 */
#include "game/ui/ui_base_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/side_anchor.h"
#include "game/ui/coin_box_sizer.h"
#include "game/ui/ui_footer_handler.h"
#include "game/ui/ui_layout_context.h"

ENGINE_FIELDS(UIBaseScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton);

namespace {

constexpr const char* kCoinboxPath = "Prefabs/DynamicLoad/CoinboxQuick";

// A box or bar anchored to a screen side sits flush with it, whatever the template's own offset.
void ZeroVerticalPixelOffset(engine::GameObject& object) {
    if (auto* anchor = object.GetComponent<engine::ui::SideAnchor>()) anchor->pixelOffset.y = 0;
}

}  // namespace

void UIBaseScreen::AdjustToResolution() {}
void UIBaseScreen::GainFocus() {}
void UIBaseScreen::LooseFocus() {}

void UIBaseScreen::Hide() {
    gameObject()->SetActive(false);
    // isActive() follows Show and Hide alone; switching the object off by other means leaves it
    // true.
    _isActive = false;
}

void UIBaseScreen::Init() {
    // An override runs before the dynamic elements are instantiated, so it cannot lay them out
    // from here.
    AdjustToResolution();
    for (const auto& element : dynamicallyLoadedElements) {
        if (const engine::Template* loaded = element.get())
            engine::InstantiateTemplate(gameObject()->world(), *loaded, transform());
        else
            engine::Log::Error("Could not load the dynamically loaded element \"" + element.path() + "\"",
                               this);
    }
}

void UIBaseScreen::Show() {
    gameObject()->SetActive(true);
    _isActive = true;
    if (!_footerInited) InitFooter();
}

void UIBaseScreen::InitFooter() {
    // Recorded before anything else: a screen whose Init builds the footer gets no second one from Show.
    if (_footerInited) return;
    // Set even when the load below fails, so the error is logged once and not on each Show.
    _footerInited = true;
    // An empty reference means a screen without a footer and is no error.
    if (FooterPrefab.empty()) return;
    const engine::Template* footer = FooterPrefab.get();
    if (!footer) {
        engine::Log::Error("Could not load the footer \"" + FooterPrefab.path() + "\"", this);
        return;
    }
    engine::GameObject* built = engine::InstantiateTemplate(gameObject()->world(), *footer, transform());
    _footerHandler.Reset(built->GetComponentInChildren<UIFooterHandler>(true));
    if (_footerHandler) {
        _footerHandler->InitButtonType();
        _footerHandler->SetSelected(selectedFooterButton);
    } else {
        engine::Log::Error("The footer \"" + FooterPrefab.path() + "\" has no UIFooterHandler", this);
    }
    ZeroVerticalPixelOffset(*built);
}

// The box is not recorded here, so each call builds another one. Without a CoinBoxSizer the box is
// still returned, with an error logged and the arguments unused.
engine::GameObject* UIBaseScreen::InitializeCoinbox(bool fundsEnabled, bool coinsEnabled, bool keysEnabled,
                                                    float xOffset, float yOffset, float zOffset) {
    const auto box = engine::Template::Load(kCoinboxPath);
    if (!box) {
        engine::Log::Error(std::string("Could not load \"") + kCoinboxPath + "\"", this);
        return nullptr;
    }
    engine::GameObject* built = engine::InstantiateTemplate(gameObject()->world(), *box, transform());
    if (auto* sizer = built->GetComponentInChildren<CoinBoxSizer>(true))
        sizer->Init(fundsEnabled, coinsEnabled, keysEnabled, xOffset, yOffset, zOffset);
    else
        engine::Log::Error(std::string("\"") + kCoinboxPath + "\" has no CoinBoxSizer", this);
    ZeroVerticalPixelOffset(*built);
    return built;
}

bool UIBaseScreen::IsOutOfProportion() {
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::IsOutOfProportion();
}
