// Reading the save file into the profile.
#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "game/common/exceptions.h"
#include "game/common/file_util.h"
#include "game/common/globals_converters.h"
#include "game/common/globals_enum_converters.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/progression/profile_payload.h"
#include "game/progression/profile_salt.h"
#include "game/progression/profile_save_path.h"
#include "game/progression/profile_values.h"
#include "game/progression/statistics.h"
#include "game/progression/upgrades.h"
#include "game/race/top_run_data.h"
#include "game/race/top_run_list_adapter.h"

namespace {

using namespace ProfileValues;
using K = PlayerInfo::Key;

// Missions come in sets of three; the mission engine reads that many progress entries.
constexpr std::size_t kTasksPerSet = 3;

// Runs one reader and names its key in whatever it throws.
template <typename Read>
auto ReadNamed(K key, Read read) {
    try {
        // A LoadError passes through unchanged; other standard exceptions are wrapped with the key
        // name, so that the warning in Load tells which value was bad.
        return read();
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& e) {
        throw LoadError(std::string(KeyName(key)) + ": " + e.what());
    }
}

void WarnUnknownKeys(const PlayerInfo::Dictionary<std::string, std::string>& values) {
    for (const auto& [name, text] : values) {
        // A name outside the key table is only reported. ApplyValues looks values up by key, so
        // such an entry cannot fail the load.
        if (!engine::EnumParse<K>(name)) {
            engine::Log::Warning("PlayerInfo: skipped the stored value \"" + name +
                                 "\", which is no profile key");
        }
    }
}

}  // namespace

// Ends with either the stored profile or a fresh one from InitNew, and does not let the standard
// exceptions of reading and parsing escape. Only unreadable or damaged files arm backup_; a
// missing file leaves nothing to keep.
void PlayerInfo::Load() {
    const std::optional<std::string>& salt = ProfileSalt::Get();
    if (!salt) {
        // The files stay untouched: saving needs the salt as well.
        engine::Log::Error(
            "PlayerInfo: the save file is not read without the profile salt; a fresh profile is used");
        InitNew();
        return;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Zarvo::Common::FileUtil::Load(ProfileSavePath(), *salt, std::nullopt, true);
    } catch (const Zarvo::Common::FileNotFoundException&) {
        InitNew();  // first start
        return;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("PlayerInfo: no save file could be loaded (") + e.what() +
                             "); a fresh profile is used and the files are kept aside before it is saved");
        // Set before the fresh profile exists, so that the old files are put aside before a save
        // can replace them.
        backup_.emplace(ProfileSavePath());
        InitNew();
        return;
    }
    // ApplyValues writes straight into the fields, so an exception can leave the profile half
    // filled. The handler therefore starts over with InitNew instead of keeping the part already
    // read.
    try {
        ProfilePayload payload;
        try {
            payload = ProfilePayload::Read(bytes);
        } catch (const std::exception& e) {
            throw LoadError(std::string("the payload is damaged: ") + e.what());
        }
        // The payload is parsed completely before the first field changes, so damage found by the
        // parser never reaches the profile.
        ApplyValues(payload.values);
        ApplyPropDictionaries(payload.amounts, payload.tiers);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("PlayerInfo: the save file could not be read (") + e.what() +
                             "); a fresh profile is used and the files are kept aside before it is saved");
        backup_.emplace(ProfileSavePath());
        // A dropped reward record may have set this before a later value threw. That request
        // belonged to the abandoned load and must not carry over to the fresh profile.
        saveAfterLoad_ = false;
        InitNew();
        return;
    }
    // Reached only after a complete load; the fresh-profile paths return earlier.
    ValidateLoadedValues();
    // The coin and key setters marked the profile dirty although their values came from the file.
    // A needed rewrite is remembered separately in saveAfterLoad_, which this line leaves alone.
    dirty_ = false;
}

void PlayerInfo::ApplyValues(const Values& values) {
    // One timestamp serves all missing dates, so values defaulted in the same load agree with each
    // other.
    const engine::DateTime now = engine::Clock::UtcNow();
    WarnUnknownKeys(values);

    // The setter is used so that a negative stored balance becomes 0 and coin listeners hear of
    // the loaded amount. It also dirties the profile, which Load undoes at the end.
    SetAmountOfCoins(LoadInt(values, K::AmountOfCoins, 0));
    highestScore_ = LoadInt(values, K::HighestScore, 0);
    // The old best has no key of its own; starting equal means no new record is pending after a
    // restart.
    oldHighestScore_ = highestScore_;
    coinsCollectByRun_ = LoadInt(values, K::AllCoinsCollectByRun, 0);
    dailyWord_ = LoadString(values, K::DailyWord, "");
    dailyWordUnlockedMask_ = IntMask(LoadInt(values, K::DailyWordUnlockMask, 0));
    // Without a stored expiry the word counts as already run out, since dailyWordTimeLeft is then
    // zero or below.
    dailyWordExpireTime_ = LoadDateTime(values, K::DailyWordExpireTime, now);
    dailyWordPayedOut_ = LoadBool(values, K::DailyWordPayedOut, false);
    dailyLandingPayedOut_ = LoadBool(values, K::DailyLandingPayedOut, false);
    currentCharacter_ = static_cast<CharacterType>(LoadInt(values, K::CurrentCharacter, 0));
    // -1 stands for no mission set yet, and rawMultiplier turns it into a multiplier of 1.
    currentTaskSet_ = LoadInt(values, K::CurrentTaskSet, -1);
    amountOfChestesOpened_ = LoadInt(values, K::AmountOfChestesOpened, 0);
    amountOfSuperChestesOpened_ = LoadInt(values, K::AmountOfSuperChestesOpened, 0);
    hasReceivedFirstMBKey_ = LoadBool(values, K::HasFirstMBKey, false);
    hasReceivedFirstSMBKey_ = LoadBool(values, K::HasFirstSMBKey, false);
    tutorialCompleted_ = LoadBool(values, K::TutorialCompleted, false);
    hasDoubleCoins_ = LoadBool(values, K::DoubleCoins, false);
    numberOfRunsSinceLastGuideline_ = LoadInt(values, K::NumberOfRunsSinceLastGuideline, 0);
    // A missing ride falls back to the first in the table, or to an empty name when the table has
    // no rides.
    currentMoto_ =
        LoadString(values, K::CurrentMoto, MotoDatas::orders().empty() ? "" : MotoDatas::orders()[0]);
    motoUnlockStatus_ = ReadNamed(K::UnlockedMotos, [&] {
        return Globals::convertStringToStringBoolDictionary(LoadString(values, K::UnlockedMotos, ""));
    });
    pendingTopRun_->PopulateFromString(LoadString(values, K::PendingTopRunList, ""));
    // A missing entry is filled by parsing the JSON of a default object, so both cases go through
    // Parse. Text it rejects fails the whole load, unlike a bad reward record below.
    const std::string* identity = Find(values, K::TopRunData);
    if (!topRunData_->Parse(identity ? *identity : ::TopRunData().ToJson())) {
        throw LoadError("TopRunData is not a JSON object");
    }
    weeklyHighestScore_ = LoadInt(values, K::WeeklyHighestScore, 0);
    hasShownTaskPopup_ = LoadBool(values, K::HasShownTaskPopup, false);
    shouldShowTaskPopup_ = LoadBool(values, K::ShouldShowTaskPopup, false);
    shouldShowPlayerMenuPopup_ = LoadBool(values, K::ShouldShownPlayerMenuPopup, false);
    hasShownKeysPopup_ = LoadBool(values, K::HasShownKeysPopup, false);
    hasShownPlayerMenuPopup_ = LoadBool(values, K::HasShownPlayerMenuPopup, false);
    // A save without this key gives 5 keys, whereas missing coins give 0.
    SetAmountOfKeys(LoadInt(values, K::AmountOfKeys, 5));
    hasRemoveAds_ = LoadBool(values, K::HasRemoveAds, false);

    // Records are appended below, so rewards already in the list would otherwise be mixed with the
    // stored ones.
    pendingRewards_.clear();
    const std::string rewards = LoadString(values, K::PendingRewards, "");
    for (std::string_view record : Globals::SplitText(rewards, ';')) {
        // Empty pieces are no error: "a;;b;" holds two records, and an empty text holds none.
        if (record.empty()) continue;
        CelebrationReward reward;
        if (reward.PopulateFromString(record)) {
            pendingRewards_.push_back(std::move(reward));
        } else {
            saveAfterLoad_ = true;  // only that record is dropped (logged by the record)
        }
    }

    // The default is the tutorial flag, so tutorialCompleted_ has to be loaded before this line.
    isSaveMePopupEnabled_ = LoadBool(values, K::IsSaveMePopupEnabled, tutorialCompleted_);
    numberOfRuns_ = LoadInt(values, K::NumberOfRuns, 0);
    lastShowWatchVideoPopupDate_ = LoadDateTime(values, K::LastShowWatchVideoPopupDate, now);
    firstInstallDate_ = LoadDateTime(values, K::FirstInstallDate, now);
    *stats_ = Statistics::Parse(LoadString(values, K::Stats, ""));
    // The list may be shorter than a mission set; ValidateLoadedValues fills it up once the
    // current set is known.
    currentTaskProgress_ = LoadIntArray(values, K::CurrentTaskSetProgress, {});
    amountOfMiniChestesOpened_ = LoadInt(values, K::AmountOfMiniChestesOpened, 0);

    const std::vector<std::int32_t> symbols = LoadIntArray(values, K::CollectedCharacterSymbols, {});
    // The list is sized by the character table, not by the file. With 12 characters, 10 stored
    // counts leave the last two at 0, and 14 stored counts lose the last two.
    collectedCharacterSymbols_.assign(Characters::characterData().size(), 0);
    std::copy_n(symbols.begin(), std::min(symbols.size(), collectedCharacterSymbols_.size()),
                collectedCharacterSymbols_.begin());

    dailyWordInRow_ = LoadInt(values, K::DailyWordInRow, 0);
    dailyLandingInRow_ = LoadInt(values, K::DailyLandingInRow, 0);
    dailyWordLastPayoutDayOfYear_ = LoadInt(values, K::DailyWordLastPayoutDayOfYear, 0);
    dailyLandingLastPayoutDayOfYear_ = LoadInt(values, K::DailyLandingLastPayoutDayOfYear, 0);
    // An absent date stays absent instead of becoming the current time, which would claim a payout
    // that never took place.
    dailyWordLastPayoutDate_ = LoadOptionalDateTime(values, K::DailyWordLastPayoutDate);
    dailyLandingLastPayoutDate_ = LoadOptionalDateTime(values, K::DailyLandingLastPayoutDate);
    taskCompletedSum_ = LoadInt(values, K::TaskCompletedSum, 0);
    hasCharacterBeenSeen_ = Globals::convertStringToEnumBoolDictionary<CharacterType>(
        LoadString(values, K::HasCharacterBeenSeen, ""));
    characterThemesUnlocked_ = Globals::convertStringToEnumIntArrayDictionary<CharacterType>(
        LoadString(values, K::CharacterThemesUnlocked, ""));
    lastSelectedThemes_ = Globals::convertStringToEnumIntDictionary<CharacterType>(
        LoadString(values, K::CharacterLastSelectedThemes, ""));
}

void PlayerInfo::ApplyPropDictionaries(const Dictionary<PropType, std::int32_t>& amounts,
                                       const Dictionary<PropType, std::int32_t>& tiers) {
    // Entries are set one by one, so a type the file does not mention keeps what the table already
    // holds.
    for (const auto& [type, amount] : amounts) upgradeAmounts_.Set(type, amount);
    for (const auto& [type, tier] : tiers) upgradeTiers_.Set(type, tier);
}

// Repairs single values that parsed correctly but do not fit the game's tables, so that one stale
// entry does not cost the player the whole profile. The repairs rely on all values being applied
// first.
void PlayerInfo::ValidateLoadedValues() {
    const auto warn = [](const std::string& message) { engine::Log::Warning("PlayerInfo: " + message); };

    const auto& runners = Characters::characterOrder();
    // With an empty runner table there is no replacement to choose, so the stored runner is kept.
    // The ride check below follows the same rule.
    if (!runners.empty() && !Characters::Find(currentCharacter_)) {
        warn("the stored runner " + std::to_string(static_cast<int>(currentCharacter_)) +
             " is not in the runner table; the first runner is selected");
        currentCharacter_ = runners.front();
    }
    const auto& rides = MotoDatas::orders();
    if (!rides.empty() && !MotoDatas::Find(currentMoto_)) {
        warn("the stored ride \"" + currentMoto_ + "\" is not in the ride table; the first ride is selected");
        currentMoto_ = rides.front();
    }
    // -1 is valid and means no set, so only lower values are reset.
    if (currentTaskSet_ < -1) {
        warn("the stored mission set " + std::to_string(currentTaskSet_) + " is negative; missions restart");
        currentTaskSet_ = -1;
    }
    // Progress matters only once a set is active. A stored list of {2} becomes {2, 0, 0}; a longer
    // list is left as it is.
    if (currentTaskSet_ >= 0 && currentTaskProgress_.size() < kTasksPerSet) {
        warn("the stored mission progress has " + std::to_string(currentTaskProgress_.size()) +
             " entries; the missing ones start at 0");
        currentTaskProgress_.resize(kTasksPerSet, 0);
    }
    const auto notNegative = [&](std::int32_t& streak, std::string_view name) {
        // Streaks are also used as reward day numbers, for example in ReceiveDailyLandingPayout,
        // so a negative one would ask for a day before the first.
        if (streak >= 0) return;
        warn("the stored " + std::string(name) + " " + std::to_string(streak) +
             " is negative; it restarts at 0");
        streak = 0;
    };
    notNegative(dailyWordInRow_, "DailyWordInRow");
    notNegative(dailyLandingInRow_, "DailyLandingInRow");

    // Corrected tiers are gathered in a new table, so upgradeTiers_ is not modified while it is
    // being iterated.
    Dictionary<PropType, std::int32_t> tiers;
    for (auto [type, tier] : upgradeTiers_) {
        const Upgrade* row = Upgrades::Find(type);
        // Tiers count from 0, so a row with 6 tiers allows 0 to 5 and a stored 9 becomes 5.
        // Without a usable row the stored tier is its own limit and only a negative one changes.
        const std::int32_t top = row && row->numberOfTiers > 0 ? row->numberOfTiers - 1 : tier;
        // Raising the upper bound to at least 0 keeps the bounds in order, which std::clamp
        // requires: a stored -2 without a row would otherwise give an upper bound of -2 below the
        // lower bound of 0.
        const std::int32_t clamped = std::clamp(tier, 0, std::max(top, 0));
        if (clamped != tier) {
            warn("the stored tier " + std::to_string(tier) + " of " + std::string(engine::EnumName(type)) +
                 " is outside its table; it becomes " + std::to_string(clamped));
        }
        // Unchanged tiers are copied as well, because the new table replaces the old one entirely.
        tiers.Set(type, clamped);
    }
    upgradeTiers_ = std::move(tiers);
}
