#include "game/ui/ui_base_screen.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "game/ui/ui_footer_handler.h"
#include "game/ui/ui_layout_context.h"

ENGINE_FIELDS(UIBaseScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton);

// TODO(screens): the base behaviour.
void UIBaseScreen::AdjustToResolution() {}
void UIBaseScreen::GainFocus() {}
void UIBaseScreen::Hide() {}
void UIBaseScreen::Init() {}
void UIBaseScreen::LooseFocus() {}
void UIBaseScreen::Show() {}
void UIBaseScreen::InitFooter() {}

engine::GameObject* UIBaseScreen::InitializeCoinbox(bool /*fundsEnabled*/, bool /*coinsEnabled*/,
                                                    bool /*keysEnabled*/, float /*xOffset*/,
                                                    float /*yOffset*/, float /*zOffset*/) {
    return nullptr;
}

bool UIBaseScreen::IsOutOfProportion() {
    return ::IsOutOfProportion();
}
