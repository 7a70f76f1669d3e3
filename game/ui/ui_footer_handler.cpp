/*
 * Swaps tab backgrounds by sprite name, polls the player's unlocks to keep the badge current, and
 * creates the footer from its template. SetSelected changes just the tab it is given, so moving
 * the selection needs InitButtonType first to put the old tab's background back to normal.
 */
#include "game/ui/ui_footer_handler.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/ui/tip_notification.h"

ENGINE_FIELDS(UIFooterHandler, back, character, helm, upgrade, store, characterHight, helmHight, upgradeHight,
              storeHight, normalBgSpriteName, selectedBgSpriteName);
ENGINE_FIELDS(UIFooterLoader, FooterPrefab, selectedButton);

namespace {

void ShowBackground(engine::ui::Sprite* tab, const std::string& spriteName) {
    // Tabs are optional: one left unset is skipped and the others still change.
    if (!tab) return;
    tab->spriteName = spriteName;
    tab->MakePixelPerfect();
}

}  // namespace

void UIFooterHandler::InitButtonType() {
    for (engine::ui::Sprite* tab : {helm.get(), character.get(), upgrade.get(), store.get()}) {
        ShowBackground(tab, normalBgSpriteName);
    }
}

void UIFooterHandler::SetSelected(int selectedFooterButton) {
    // Tab numbers as screens store them: 1 character, 2 helm, 3 upgrade, 4 store.
    const std::array<std::pair<engine::ui::Sprite*, engine::ui::Sprite*>, 4> tabs = {{
        {character.get(), characterHight.get()},
        {helm.get(), helmHight.get()},
        {upgrade.get(), upgradeHight.get()},
        {store.get(), storeHight.get()},
    }};
    // Tested before the index is formed: 0 would become -1 and wrap to a huge std::size_t.
    if (selectedFooterButton < 1 || selectedFooterButton > static_cast<int>(tabs.size())) return;
    const auto& [tab, highlight] = tabs[static_cast<std::size_t>(selectedFooterButton - 1)];
    ShowBackground(tab, selectedBgSpriteName);
    if (highlight) highlight->gameObject()->SetActive(true);
}

void UIFooterHandler::Awake() {
    UIfootTip.Reset(GetComponent<TipNotification>());
}

void UIFooterHandler::Update() {
    if (!UIfootTip) return;
    const auto& orders = MotoDatas::orders();
    // A list with fewer than two rides and a name that Find does not know both end as null here
    // and share the branch below.
    const MotoData* secondRide = orders.size() > 1 ? MotoDatas::Find(orders[1]) : nullptr;
    if (!secondRide) {
        // Update runs every frame, so the flag keeps this to one warning per handler.
        if (!_missingRideLogged) {
            _missingRideLogged = true;
            engine::Log::Warning(
                "UIFooterHandler: no second ride in the ride order; the badge is left as it is",
                gameObject());
        }
        return;
    }
    // Polled rather than pushed: an unlock made elsewhere turns the dot off at the next Update,
    // with no event to subscribe to.
    UIfootTip->SetTipNotification(0, !PlayerInfo::Instance().IsMotoUnlocked(secondRide->name));
}

// Until this has succeeded footerHandler() returns null, and it stays null after each of the early
// returns, so callers have to test it.
void UIFooterLoader::Awake() {
    if (FooterPrefab.empty()) {
        engine::Log::Error("UIFooterLoader on " + gameObject()->name() + " has no footer template", this);
        return;
    }
    const engine::Template* source = FooterPrefab.get();
    if (!source) return;  // the failed load is logged by the loader
    engine::GameObject* footer = engine::InstantiateTemplate(world(), *source, transform());
    if (!footer) return;
    _footerHandler.Reset(footer->GetComponent<UIFooterHandler>());
    if (!_footerHandler) {
        engine::Log::Error("UIFooterLoader: the footer template holds no UIFooterHandler", this);
    }
}
