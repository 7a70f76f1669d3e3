// Writing the profile to the save file.
#include <exception>
#include <filesystem>
#include <vector>

#include "game/common/byte_stream.h"
#include "game/common/file_util.h"
#include "game/common/globals_converters.h"
#include "game/common/globals_enum_converters.h"
#include "game/progression/player_info.h"
#include "game/progression/profile_payload.h"
#include "game/progression/profile_salt.h"
#include "game/progression/profile_save_path.h"
#include "game/progression/profile_values.h"
#include "game/progression/statistics.h"
#include "game/race/top_run_data.h"
#include "game/race/top_run_list_adapter.h"

namespace {

constexpr std::size_t kInitialBufferBytes = 8192;
constexpr std::int32_t kRedundancy = 1;
constexpr std::int32_t kSlots = 5;

// Joins the rewards with semicolons between them: two rewards give "a;b", and an empty queue gives
// an empty text.
std::string RewardsText(const std::vector<CelebrationReward>& rewards) {
    std::string text;
    for (const CelebrationReward& reward : rewards) {
        text += reward.ToString();
        text += ';';
    }
    // Drops the separator after the last reward. The check is needed because pop_back on an empty
    // string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

// Takes a snapshot of the profile as text values stored under the Key names, without changing any
// member. The power-up amounts and tiers are not part of it; Save puts them into the payload
// separately.
PlayerInfo::Values PlayerInfo::BuildValues() const {
    using namespace ProfileValues;
    using K = Key;
    Values values;
    SaveInt(values, K::AmountOfCoins, amountOfCoins_);
    SaveInt(values, K::HighestScore, highestScore_);
    SaveInt(values, K::AllCoinsCollectByRun, coinsCollectByRun_);
    SaveString(values, K::DailyWord, dailyWord_);
    SaveInt(values, K::DailyWordUnlockMask, dailyWordUnlockedMask_);
    SaveDateTime(values, K::DailyWordExpireTime, dailyWordExpireTime_);
    SaveBool(values, K::DailyWordPayedOut, dailyWordPayedOut_);
    SaveBool(values, K::DailyLandingPayedOut, dailyLandingPayedOut_);
    // The runner is stored as its enum number, so renumbering CharacterType would change what
    // existing saves mean.
    SaveInt(values, K::CurrentCharacter, static_cast<std::int32_t>(currentCharacter_));
    SaveInt(values, K::CurrentTaskSet, currentTaskSet_);
    SaveInt(values, K::AmountOfChestesOpened, amountOfChestesOpened_);
    SaveInt(values, K::AmountOfSuperChestesOpened, amountOfSuperChestesOpened_);
    SaveBool(values, K::HasFirstMBKey, hasReceivedFirstMBKey_);
    SaveBool(values, K::HasFirstSMBKey, hasReceivedFirstSMBKey_);
    SaveBool(values, K::TutorialCompleted, tutorialCompleted_);
    SaveInt(values, K::WeeklyHighestScore, weeklyHighestScore_);
    SaveBool(values, K::DoubleCoins, hasDoubleCoins_);
    SaveInt(values, K::NumberOfRunsSinceLastGuideline, numberOfRunsSinceLastGuideline_);
    SaveString(values, K::CurrentMoto, currentMoto_);
    SaveString(values, K::UnlockedMotos, Globals::convertStringBoolDictionaryToString(motoUnlockStatus_));
    SaveBool(values, K::HasShownTaskPopup, hasShownTaskPopup_);
    SaveBool(values, K::ShouldShowTaskPopup, shouldShowTaskPopup_);
    SaveBool(values, K::ShouldShownPlayerMenuPopup, shouldShowPlayerMenuPopup_);
    SaveBool(values, K::HasShownPlayerMenuPopup, hasShownPlayerMenuPopup_);
    SaveBool(values, K::HasShownKeysPopup, hasShownKeysPopup_);
    // While the task set is negative the progress key is left out entirely, which a reader can
    // tell apart from an empty list.
    if (currentTaskSet_ >= 0) SaveIntArray(values, K::CurrentTaskSetProgress, currentTaskProgress_);
    SaveIntArray(values, K::CollectedCharacterSymbols, collectedCharacterSymbols_);
    SaveInt(values, K::DailyWordInRow, dailyWordInRow_);
    SaveInt(values, K::DailyLandingInRow, dailyLandingInRow_);
    SaveInt(values, K::DailyWordLastPayoutDayOfYear, dailyWordLastPayoutDayOfYear_);
    SaveInt(values, K::DailyLandingLastPayoutDayOfYear, dailyLandingLastPayoutDayOfYear_);
    // Writes the raw field and not the result of taskCompletedSum(), so a 0 that means "not worked
    // out yet" is saved as 0.
    SaveInt(values, K::TaskCompletedSum, taskCompletedSum_);
    SaveString(values, K::HasCharacterBeenSeen,
               Globals::convertEnumBoolDictionaryToString(hasCharacterBeenSeen_));
    SaveInt(values, K::AmountOfKeys, amountOfKeys_);
    SaveString(values, K::CharacterLastSelectedThemes,
               Globals::convertEnumIntDictionaryToString(lastSelectedThemes_));
    SaveString(values, K::PendingRewards, RewardsText(pendingRewards_));
    SaveString(values, K::CharacterThemesUnlocked,
               Globals::convertEnumIntArrayDictionaryToString(characterThemesUnlocked_));
    // Both race objects are dereferenced without a check, so they have to exist before a profile
    // is saved.
    SaveString(values, K::PendingTopRunList, pendingTopRun_->ToString());
    SaveString(values, K::TopRunData, topRunData_->ToJson());
    SaveBool(values, K::IsSaveMePopupEnabled, isSaveMePopupEnabled_);
    SaveInt(values, K::NumberOfRuns, numberOfRuns_);
    SaveDateTime(values, K::LastShowWatchVideoPopupDate, lastShowWatchVideoPopupDate_);
    SaveBool(values, K::HasRemoveAds, hasRemoveAds_);
    SaveDateTime(values, K::FirstInstallDate, firstInstallDate_);
    SaveString(values, K::Stats, stats_->ToString());
    SaveInt(values, K::AmountOfMiniChestesOpened, amountOfMiniChestesOpened_);
    // Written only once known, so a profile without payouts keeps the layout older builds wrote.
    if (dailyWordLastPayoutDate_) SaveDateTime(values, K::DailyWordLastPayoutDate, *dailyWordLastPayoutDate_);
    if (dailyLandingLastPayoutDate_) {
        SaveDateTime(values, K::DailyLandingLastPayoutDate, *dailyLandingLastPayoutDate_);
    }
    return values;
}

// Writes the profile whether or not it is marked as changed. The order matters: get the salt, set
// unreadable files aside, build the payload in memory, write it, and clear the dirty flag last.
// Failures are logged and not passed on to the caller.
void PlayerInfo::Save() {
    const std::optional<std::string>& salt = ProfileSalt::Get();
    // Without the salt the save stops before any file is touched, and dirty_ stays as it was.
    if (!salt) {
        LogError("Error saving player info: the profile salt is not available");
        return;
    }
    try {
        // A file that could not be kept aside only stops its own slot from being written, never the save.
        std::vector<std::filesystem::path> leftInPlace;
        // Present while there may be save files that did not load. Each save tries the remaining
        // ones again, and once none are left the object is dropped so later saves skip this step.
        if (backup_) {
            // Has to run before the write below, which could otherwise overwrite a file that has
            // not been kept. The returned paths are handed to FileUtil::Save as the ones to leave
            // alone.
            leftInPlace = backup_->KeepAside();
            if (backup_->done()) backup_.reset();
        }
        // The version keeps its default, kFormatVersion, as it is not set here.
        ProfilePayload payload;
        payload.values = BuildValues();
        payload.amounts = upgradeAmounts_;
        payload.tiers = upgradeTiers_;
        // The payload is serialized completely in memory first, so an exception on the way leaves
        // the existing slots unwritten.
        Zarvo::Common::ByteWriter writer(kInitialBufferBytes);
        payload.WriteTo(writer);
        Zarvo::Common::FileUtil::Save(ProfileSavePath(), writer.buffer(), *salt, 0,
                                      static_cast<std::int32_t>(writer.size()), kRedundancy, kSlots,
                                      std::nullopt, 0, 0, leftInPlace);
        // Reached only when the write did not throw; after a failure a set flag stays set, so the
        // changes still count as unsaved.
        dirty_ = false;
    } catch (const std::exception& e) {
        LogError(std::string("Error saving player info: ") + e.what());
    }
}
