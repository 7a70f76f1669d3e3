// Purchases that unlock something: runners, outfits and rides, and the popup for a continue's keys.
#include "engine/core/log.h"
#include "game/progression/character_themes.h"
#include "game/progression/in_app_manager.h"
#include "game/progression/mission_reports.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/progression/purchase_handler.h"
#include "game/startup/strings.h"
#include "game/ui/character_screen_manager.h"
#include "game/ui/moto_select_button.h"

namespace {

using Runner = Characters::CharacterType;

// Only opens the popup, and does nothing without an InAppManager. The caller must still answer its
// own screen or button with the failure.
void ShowMissing(std::int32_t price, std::string_view senderName, bool coins) {
    if (InAppManager* service = InAppManager::instance()) {
        service->SetupNativePopup(price, senderName,
                                  coins ? InAppData::DataType::Coin : InAppData::DataType::Key);
    }
}

// The screen is looked up at the time of the answer; without one the failure is simply not shown.
void AnswerCharacterFailure() {
    if (CharacterScreenManager* screen = CharacterScreenManager::Instance())
        screen->CharacterPurchaseFailure();
}

std::string RunnerName(Runner runner) {
    const std::string_view name = engine::EnumName(runner);
    return name.empty() ? std::to_string(static_cast<int>(runner)) : std::string(name);
}

// Takes `price` of coins or keys. Purchases charge before they grant and report: a report may finish a
// mission set, and the save that comes with its box must hold the whole purchase.
void Charge(PlayerInfo& profile, std::int32_t price, bool coins) {
    // Nothing is checked here, so callers must first reject negative prices and compare the
    // balance. A price of -50 would raise a balance of 100 to 150.
    if (coins) {
        profile.SetAmountOfCoins(profile.amountOfCoins() - price);
    } else {
        profile.SetAmountOfKeys(profile.amountOfKeys() - price);
    }
}

// The -1 leaves no mission out of the count, unlike a mission skip, which passes the index of the
// mission skipped.
void ReportSpending(std::int32_t price, bool coins) {
    MissionReports::PlayerDidThis(coins ? TaskTarget::SpendCoin : TaskTarget::SpendKeys, price, -1);
}

}  // namespace

// All refusals come before Charge, so a failed purchase takes no currency and unlocks nothing.
// After it the order is charge, unlock, report, then answer the screen.
void PurchaseHandler::PurchaseCharacter(Characters::CharacterType characterType, int themeIndex) {
    const Characters::Model* row = Characters::Find(characterType);
    const CharacterTheme* outfit =
        themeIndex > 0 ? CharacterThemes::GetThemeForCharacter(characterType, themeIndex) : nullptr;
    // The runner's row is required for an outfit too, because its name and mission target are used
    // below. Past this check a null outfit can only mean index 0, the runner itself.
    if (!row || themeIndex < 0 || (themeIndex > 0 && !outfit)) {
        engine::Log::Error("PurchaseHandler: " + RunnerName(characterType) + " has no outfit " +
                           std::to_string(themeIndex) + " for sale");
        AnswerCharacterFailure();
        return;
    }
    // Price and currency must come from the same record: the outfit's when one is being bought,
    // else the runner's.
    const std::int32_t price = outfit ? outfit->price : row->Price;
    const Characters::UnlockType unlockType = outfit ? outfit->unlockType : row->unlockType;
    if (unlockType != Characters::UnlockType::coins && unlockType != Characters::UnlockType::keys) {
        engine::Log::Warning("Cannot buy character with unlocktype: " +
                             std::string(engine::EnumName(row->unlockType)));
        AnswerCharacterFailure();
        return;
    }
    PlayerInfo& profile = PlayerInfo::Instance();
    // An outfit has its own unlock record, while a runner counts as owned once its symbol
    // collection is complete.
    const bool owned = outfit ? profile.IsThemeUnlockedForCharacter(characterType, themeIndex)
                              : profile.IsCollectionComplete(characterType);
    // Tested before the balance, so something already owned never leads to the not-enough popup.
    if (owned || price < 0) {
        engine::Log::Warning("PurchaseHandler: " + RunnerName(characterType) + " outfit " +
                             std::to_string(themeIndex) +
                             (owned ? " is owned already" : " has a negative price") + "; nothing is bought");
        AnswerCharacterFailure();
        return;
    }
    const bool coins = unlockType == Characters::UnlockType::coins;
    if ((coins ? profile.amountOfCoins() : profile.amountOfKeys()) < price) {
        // For an outfit as well, the popup carries the runner's name.
        ShowMissing(price, Strings::Get(row->name), coins);
        AnswerCharacterFailure();
        return;
    }
    Charge(profile, price, coins);
    if (outfit) {
        profile.UnlockTheme(characterType, themeIndex);
    } else {
        // A runner has no separate unlock call: buying it adds `price` symbols in one go, and
        // ownership is then read from the collection.
        profile.CollectSymbol(characterType, price);
    }
    ReportSpending(price, coins);
    // The runner's own mission target is reported for its outfits too, but only when coins were
    // spent; a purchase with keys reports just the spending.
    if (coins && row->taskTargetKey != TaskTarget::none)
        MissionReports::PlayerDidThis(row->taskTargetKey, 1, -1);
    if (CharacterScreenManager* screen = CharacterScreenManager::Instance()) {
        screen->CharacterPurchaseSuccessful(characterType, themeIndex);
    }
}

// Follows the same order as PurchaseCharacter, but answers through the button it was given, on
// success and on failure.
void PurchaseHandler::PurchaseMoto(const std::string& moto, MotoSelectButton& btn) {
    const MotoData* row = MotoDatas::Find(moto);
    if (!row) {
        engine::Log::Error("PurchaseHandler: \"" + moto + "\" is not a ride of the table");
        btn.PurchaseMotoFailure();
        return;
    }
    // Only free rides are turned away here. Below, whatever is not coins is charged as keys, so a
    // new unlock type would be paid in keys unless it is handled first.
    if (row->unlockType == MotoData::UnlockType::free) {
        engine::Log::Warning("Cannot buy helmet with unlocktype: " +
                             std::string(engine::EnumName(row->unlockType)));
        btn.PurchaseMotoFailure();
        return;
    }
    PlayerInfo& profile = PlayerInfo::Instance();
    const bool owned = profile.IsMotoUnlocked(moto);
    if (owned || row->price < 0) {
        engine::Log::Warning("PurchaseHandler: the ride \"" + moto + "\"" +
                             (owned ? " is owned already" : " has a negative price") + "; nothing is bought");
        btn.PurchaseMotoFailure();
        return;
    }
    const bool coins = row->unlockType == MotoData::UnlockType::coins;
    if ((coins ? profile.amountOfCoins() : profile.amountOfKeys()) < row->price) {
        // The popup gets the ride's table name as it stands, not a text looked up through Strings.
        ShowMissing(row->price, moto, coins);
        btn.PurchaseMotoFailure();
        return;
    }
    Charge(profile, row->price, coins);
    // Unlocked before the spending is reported, so that a save set off by the report already holds
    // the ride.
    profile.UnlockMoto(moto);
    ReportSpending(row->price, coins);
    btn.PurchaseMotoSuccess();
}

// Neither compares the balance nor takes any keys, so the caller has to find out first that keys
// are lacking.
void PurchaseHandler::PurchaseKeysIfNeeded(std::int32_t amountToSaveMe) {
    ShowMissing(amountToSaveMe, "Keys popup", false);
}
