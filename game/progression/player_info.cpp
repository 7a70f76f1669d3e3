/*
 * Creates the single profile, sets the values of a fresh one and decides whether unsaved changes
 * need writing. The first Instance() call constructs the object, and the constructor prepares the
 * members and then loads into them. InitNew works on the existing object in place, so it has to
 * keep the fixed key sets of the power-up dictionaries.
 */
#include "game/progression/player_info.h"

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "game/progression/moto_data.h"
#include "game/progression/statistics.h"
#include "game/race/top_run_data.h"
#include "game/race/top_run_list_adapter.h"

namespace {

using PropCounts = Zarvo::Common::OrderedDictionary<PropType, std::int32_t>;

// Their keys are what makes an item consumable or tiered.
PropCounts NewConsumables() {
    return {{PropType::headstart2000, 0}, {PropType::chest, 0}, {PropType::scorebooster, 0}};
}
PropCounts NewTiers() {
    return {{PropType::flypack, 0},
            {PropType::coinmagnet, 0},
            {PropType::doubleMultiplier, 0},
            {PropType::hhelmet, 0}};
}

// Empty while the ride order is not loaded, so the ride tables have to be read before a fresh
// profile is set up.
std::string FirstMoto() {
    const auto& orders = MotoDatas::orders();
    return orders.empty() ? std::string() : orders.front();
}

// The same keys in the same order, every value 0.
PropCounts Zeroed(const PropCounts& source) {
    PropCounts zeroed;
    for (const auto& [type, value] : source) zeroed.Set(type, 0);
    return zeroed;
}

}  // namespace

PlayerInfo& PlayerInfo::Instance() {
    static std::unique_ptr<PlayerInfo> instance;
    // Lets a reset of the singletons destroy the profile; the next Instance() call then constructs
    // and loads a new one.
    static const int resetHook = engine::Singletons::Register([] { instance.reset(); });
    (void)resetHook;
    if (!instance) {
        instance = std::make_unique<PlayerInfo>(Token{});
        // Saved here and not in the constructor: `instance` is set by now, so a nested Instance()
        // call finds this profile instead of constructing another.
        if (instance->saveAfterLoad_) {
            instance->saveAfterLoad_ = false;
            instance->MarkDirty();
            instance->Save();
        }
    }
    return *instance;
}

PlayerInfo::PlayerInfo(Token)
    : collectedCharacterSymbols_(Characters::characterData().size(), 0),
      upgradeAmounts_(NewConsumables()),
      upgradeTiers_(NewTiers()),
      stats_(std::make_unique<Statistics>()),
      topRunData_(std::make_unique<::TopRunData>()),
      pendingTopRun_(std::make_unique<TopRunListAdapter>()) {
    // Comes last, when the symbol array, the key sets and the owned objects already exist for the
    // load to fill.
    Load();
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
PlayerInfo::~PlayerInfo() = default;

void PlayerInfo::InitNew() {
    const engine::DateTime now = engine::Clock::UtcNow();
    // Goes through the setter so that onCoinsChanged is raised; the 5 starting keys below are set
    // the same way.
    SetAmountOfCoins(0);
    highestScore_ = 0;
    coinsCollectByRun_ = 0;
    oldHighestScore_ = 0;
    weeklyHighestScore_ = 0;
    dailyWord_.clear();
    dailyWordUnlockedMask_ = IntMask(0);
    // Expires at the moment of the reset, so the empty word has no time left.
    dailyWordExpireTime_ = now;
    dailyWordPayedOut_ = false;
    dailyWordInRow_ = 0;
    dailyWordLastPayoutDayOfYear_ = 0;
    dailyLandingInRow_ = 0;
    dailyLandingLastPayoutDayOfYear_ = 0;
    dailyWordLastPayoutDate_.reset();
    dailyLandingLastPayoutDate_.reset();
    dailyLandingPayedOut_ = false;
    amountOfChestesOpened_ = 0;
    amountOfSuperChestesOpened_ = 0;
    amountOfMiniChestesOpened_ = 0;
    hasReceivedFirstMBKey_ = false;
    hasReceivedFirstSMBKey_ = false;
    SetAmountOfKeys(5);
    currentCharacter_ = CharacterType::ovela;
    // The raw multiplier is this plus 1, clamped to at least 1, so -1 gives 0 and then 1.
    currentTaskSet_ = -1;
    currentTaskProgress_.clear();
    tutorialCompleted_ = false;
    hasDoubleCoins_ = false;
    numberOfRunsSinceLastGuideline_ = 0;
    shouldShowPlayerMenuPopup_ = false;
    hasShownTaskPopup_ = false;
    shouldShowTaskPopup_ = false;
    hasShownPlayerMenuPopup_ = false;
    isSaveMePopupEnabled_ = false;
    numberOfRuns_ = 0;
    lastShowWatchVideoPopupDate_ = now;
    firstInstallDate_ = now;
    collectedCharacterSymbols_.assign(Characters::characterData().size(), 0);
    // Zeroed instead of cleared: the keys tell which items are consumable or tiered, and an empty
    // dictionary would lose that.
    upgradeAmounts_ = Zeroed(upgradeAmounts_);
    upgradeTiers_ = Zeroed(upgradeTiers_);
    taskCompletedSum_ = 0;
    currentMoto_ = FirstMoto();
    motoUnlockStatus_ = {};
    hasCharacterBeenSeen_ = {};
    characterThemesUnlocked_ = {};
    lastSelectedThemes_ = {};
    pendingRewards_.clear();
    *stats_ = Statistics();
    hasRemoveAds_ = false;
    // hasShownKeysPopup_, the weekly identity and the board rows keep what they hold.
    MarkDirty();
}

void PlayerInfo::SaveIfDirty() {
    // The statistics carry a dirty flag of their own, so a change made directly on them is saved
    // too.
    if (dirty_ || stats_->dirty) Save();
}

void PlayerInfo::LogError(std::string_view message) {
    engine::Log::Error(message);
}
