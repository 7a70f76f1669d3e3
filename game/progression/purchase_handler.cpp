// Upgrade-shop purchases: power-up tiers, stock items, the shop's mystery box and mission skips.
#include "game/progression/purchase_handler.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "game/progression/free_upgrade_limit.h"
#include "game/progression/in_app_manager.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/progression/upgrades.h"
#include "game/startup/strings.h"
#include "game/ui/buy_button_ingame.h"
#include "game/ui/upgrade_screen.h"

namespace {

// The same four types share the tier case in PurchaseUpgradeWithCoins, so a type added here needs
// adding there too, or the free and paid paths will treat it differently.
bool IsTiered(PropType type) {
    return type == PropType::hhelmet || type == PropType::flypack || type == PropType::coinmagnet ||
           type == PropType::doubleMultiplier;
}

// A value without a name in the enum table is logged as its number, so the message still
// identifies it.
std::string TypeName(PropType type) {
    const std::string_view name = engine::EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

// The tier bought next, or nothing (logged) when the upgrade is at its top tier.
std::optional<int> NextTier(const Upgrade& row, PropType type) {
    // A row without tiers uses price index 0 every time, so stock items can be bought again and
    // again.
    if (row.numberOfTiers == 0) return 0;
    // Widened to 64 bits so that adding one cannot overflow, whatever tier the profile holds.
    // Valid tiers run from 0 to numberOfTiers - 1: with 6 tiers, current tier 4 gives 5, while
    // current tier 5 gives 6 and so nothing.
    const std::int64_t next = std::int64_t{PlayerInfo::Instance().GetCurrentTier(type)} + 1;
    if (next >= row.numberOfTiers) {
        engine::Log::Warning("PurchaseHandler: " + TypeName(type) + " is at its top tier");
        return std::nullopt;
    }
    return static_cast<int>(next);
}

}  // namespace

PurchaseHandler& PurchaseHandler::Instance() {
    // A singleton reset destroys the object and the next call builds a fresh one, so a reference
    // kept across a reset dangles and handlers added to the old event are gone.
    static std::unique_ptr<PurchaseHandler> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.reset(); });
    (void)resetHook;
    if (!instance) instance = std::make_unique<PurchaseHandler>(Token{});
    return *instance;
}

void PurchaseHandler::PurchaseUpgrade(PropType type, BuyButtonIngame& sender) {
    // True means the request was dealt with, not that it succeeded: a refused free upgrade also
    // returns true, which keeps it from being charged in coins instead.
    if (PurchaseUpgradeForFree(type, sender)) return;
    PurchaseUpgradeWithCoins(type, sender);
}

bool PurchaseHandler::PurchaseUpgradeForFree(PropType type, BuyButtonIngame& sender) {
    const engine::Ref<UpgradeScreen> screen(UpgradeScreen::instance());
    // The offer belongs to one type at a time. With the offer open for flypack, a request for
    // coinmagnet returns false here and goes on to the coin path.
    if (!screen || screen->currentWatchType != type || !screen->canWatch) return false;
    PlayerInfo& profile = PlayerInfo::Instance();
    if (IsTiered(type)) {
        // The tier is checked before it is raised, because the free path has no price lookup that
        // would stop it at the top.
        const Upgrade* row = Upgrades::Find(type);
        if (!row || !NextTier(*row, type)) {
            // Telling the player it worked would be wrong: nothing is given and the offer stays open.
            engine::Log::Warning("PurchaseHandler: the free " + TypeName(type) + " upgrade is not given");
            sender.PurchaseFailure();
            return true;
        }
        profile.IncreasePowerupTier(type);
    } else if (type == PropType::headstart2000) {
        profile.IncreaseUpgradeAmount(type, 1);
        MissionReports::PlayerDidThis(TaskTarget::HaveHeadStartLarge, 1, -1);
    } else if (type == PropType::scorebooster) {
        profile.IncreaseUpgradeAmount(type, 1);
    }
    FreeUpgradeLimit::RecordFreeUpgrade();
    // Closed before the button and the listeners run, so a purchase they start cannot use the same
    // offer twice. The watched type is cleared only after them, and the screen is tested again
    // because their code has run in between.
    screen->canWatch = false;
    sender.PurchaseSuccessful();
    onUpgradePurchase.Invoke();
    if (screen) screen->currentWatchType = PropType::_notset;
    return true;
}

// The row, the tier, the price and the balance are checked in that order. A failed check answers
// the button and returns before the charge, so the profile's balance stays as it was.
void PurchaseHandler::PurchaseUpgradeWithCoins(PropType type, BuyButtonIngame& sender) {
    const Upgrade* row = Upgrades::Find(type);
    if (!row) {
        engine::Log::Error("PurchaseHandler: " + TypeName(type) + " has no row in the upgrade table");
        sender.PurchaseFailure();
        return;
    }
    const std::optional<int> tier = NextTier(*row, type);
    // The -1 sends a missing tier down the same failure path as a price the row reports as
    // negative. A price of 0 passes and costs nothing.
    const std::int32_t price = tier ? row->getPrice(*tier) : -1;
    if (price < 0) {
        engine::Log::Warning("PurchaseHandler: " + TypeName(type) + " has no price; nothing is bought");
        sender.PurchaseFailure();
        return;
    }
    PlayerInfo& profile = PlayerInfo::Instance();
    // A balance equal to the price is enough: 500 coins buy an item for 500 and leave 0.
    if (profile.amountOfCoins() < price) {
        if (InAppManager* service = InAppManager::instance()) {
            // The popup receives the full price, not the shortfall.
            service->SetupNativePopup(price, Strings::Get(row->name), InAppData::DataType::Coin);
        }
        sender.PurchaseFailure();
        return;
    }
    // Charged before anything is granted or reported: a report may finish a mission set, and the save that
    // comes with its box must hold the price taken as well as what it bought.
    profile.SetAmountOfCoins(profile.amountOfCoins() - price);
    switch (type) {
        case PropType::hhelmet:
        case PropType::flypack:
        case PropType::coinmagnet:
        case PropType::doubleMultiplier:
            profile.IncreasePowerupTier(type);
            MissionReports::PlayerDidThis(TaskTarget::SpendCoin, price, -1);
            MissionReports::PlayerDidThis(TaskTarget::HaveUpgrades, 1, -1);
            break;
        case PropType::headstart2000:
            profile.IncreaseUpgradeAmount(type, 1);
            MissionReports::PlayerDidThis(TaskTarget::SpendCoin, price, -1);
            MissionReports::PlayerDidThis(TaskTarget::HaveHeadStartLarge, 1, -1);
            break;
        case PropType::scorebooster:
            profile.IncreaseUpgradeAmount(type, 1);
            MissionReports::PlayerDidThis(TaskTarget::SpendCoin, price, -1);
            break;
        case PropType::chest:
            // The shop row queues the box once it hears of the success.
            MissionReports::PlayerDidThis(TaskTarget::SpendCoin, price, -1);
            MissionReports::PlayerDidThis(TaskTarget::BuyMysterybox, 1, -1);
            break;
        // The last argument is the mission's index, taken from the distance to skiptask1:
        // skiptask3 is 10 and skiptask1 is 8, which gives 2. The three enum values must therefore
        // stay consecutive and in mission order. The other purchases pass -1, which names no
        // mission.
        case PropType::skiptask1:
        case PropType::skiptask2:
        case PropType::skiptask3:
            // The skipped mission must not count the coins spent on skipping it.
            MissionReports::PlayerDidThis(TaskTarget::SpendCoin, price,
                                          static_cast<int>(type) - static_cast<int>(PropType::skiptask1));
            break;
        default:
            break;
    }
    // The button hears first and the listeners after it; by then the charge, the grant and the
    // reports are done, so both can read the new state from the profile.
    sender.PurchaseSuccessful();
    onUpgradePurchase.Invoke();
}
