#pragma once
// The player's persistent profile: balances, scores, selections, unlocks, power-up stock, the reward queue,
// the daily state, lifetime statistics and the weekly identity. One per process, created and loaded on first
// use; changes mark it dirty and the save points write it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/util/clock.h"
#include "game/common/int_mask.h"
#include "game/common/ordered_dictionary.h"
#include "game/progression/celebration_reward.h"
#include "game/progression/characters.h"
#include "game/progression/player_info_key.h"
#include "game/progression/profile_backup.h"
#include "game/progression/prop_type.h"

class Statistics;
class TopRunData;
class TopRunListAdapter;

class PlayerInfo {
    struct Token {
        explicit Token() = default;
    };

  public:
    ENGINE_ENUM_DECLARE(Key, ZARVO_PLAYERINFO_KEY);

    template <typename K, typename V>
    using Dictionary = Zarvo::Common::OrderedDictionary<K, V>;
    using CharacterType = Characters::CharacterType;

    // The profile, created and loaded on first use; published once its load has returned.
    static PlayerInfo& Instance();
    explicit PlayerInfo(Token);
    ~PlayerInfo();
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;

    // Events are raised inside the changing call, after the new value is stored.
    engine::Event<> onCoinsChanged;
    engine::Event<> onKeysChanged;
    engine::Event<> onScoreMultiplierChanged;
    engine::Event<> onPowerupAmountChanged;
    engine::Event<CharacterType> OnSymbolCollected;
    engine::Event<CharacterType> OnCharacterOutfitUnlocked;
    engine::Event<const std::string&> OnMotoUnlocked;
    engine::Event<> OnPickedUpLetter;
    engine::Event<> OnDailyWordInRowChanged;
    engine::Event<> OnKnownServerTimeChange;
    engine::Event<> OnPayAdPurchaseSuccessed;
    // Offered to subscribers; nothing raises these.
    engine::Event<const std::string&, bool> onSpawnedObjectChanged;
    engine::Event<> OnOpenChestEvent;

    // ---- Saving
    // Writes the file when the profile or its statistics have unsaved changes.
    void SaveIfDirty();
    bool dirty() const { return dirty_; }

    // ---- Balances (never below 0; every set marks dirty and raises the event, an unchanged value too)
    std::int32_t amountOfCoins() const { return amountOfCoins_; }
    void SetAmountOfCoins(std::int32_t value);
    std::int32_t amountOfKeys() const { return amountOfKeys_; }
    void SetAmountOfKeys(std::int32_t value);
    // One key more, for a key picked up in a run.
    void AddSaveGemToUnlock();

    // ---- Scores and run counters
    std::int32_t highestScore() const { return highestScore_; }
    // Stores only a better score.
    void SetHighestScore(std::int32_t score);
    std::int32_t oldHighestScore() const { return oldHighestScore_; }
    void BragCompleted();
    void ResetHighestScoreTo(std::int32_t score);
    std::int32_t weeklyHighestScore() const { return weeklyHighestScore_; }
    // Stores only a better score.
    void SetWeeklyHighestScore(std::int32_t score);
    void ResetWeeklyHighestScore(std::int32_t score);
    // Moves the temporary weekly score in when it is better, then zeroes it.
    void SetWeeklyHighestScore();
    std::int32_t tempWeeklyHighestScore() const { return tempWeeklyHighestScore_; }
    void SetTempWeeklyHighestScore(std::int32_t score) { tempWeeklyHighestScore_ = score; }
    std::int32_t coinsCollectByRun() const { return coinsCollectByRun_; }
    // Stores only a larger total.
    void SetCoinsCollectByRun(std::int32_t total);
    std::int32_t numberOfRuns() const { return numberOfRuns_; }
    void SetNumberOfRuns(std::int32_t runs);
    // Counts a finished run and decides the hint flags.
    void RunCompleted();
    bool isSaveMePopupEnabled() const { return isSaveMePopupEnabled_; }
    void SetIsSaveMePopupEnabled(bool enabled);
    bool hasShownKeysPopup() const { return hasShownKeysPopup_; }
    void SetHasShownKeysPopup(bool shown);
    bool tutorialCompleted() const { return tutorialCompleted_; }
    void SetTutorialCompleted(bool completed);
    bool hasDoubleCoins() const { return hasDoubleCoins_; }
    void SetHasDoubleCoins(bool has);
    bool hasRemoveAds() const { return hasRemoveAds_; }
    void SetHasRemoveAds(bool has);
    // In memory only.
    std::int32_t highestMeters() const { return highestMeters_; }
    void SetHighestMeters(std::int32_t meters) { highestMeters_ = meters; }
    std::int32_t RaceHighestScore() const { return raceHighestScore_; }
    // Keeps only a lower (faster) time.
    void SetRaceHighestScore(std::int32_t milliseconds);

    // ---- Score multiplier
    // currentTaskSet + 1, clamped to 1..30.
    std::int32_t rawMultiplier() const;
    // rawMultiplier, + 5 while the score booster runs, doubled while doubleScore is on.
    std::int32_t scoreMultiplier() const;
    bool doubleScore() const { return doubleScore_; }
    // Not saved and not dirty; a change raises onScoreMultiplierChanged.
    void SetDoubleScore(bool on);
    float doubleScoreMultiplierDuration() const;
    void TriggerOnScoreMultiplierChanged();
    // Whether the current run's score booster is active; the run statistics install it. Without one the
    // booster counts as off.
    void SetScoreBoosterQuery(std::function<bool()> query) { scoreBoosterActive_ = std::move(query); }

    // ---- Selections
    CharacterType currentCharacter() const { return currentCharacter_; }
    void SetCurrentCharacter(CharacterType character);
    int currentThemeIndex() const;
    void SetCurrentThemeIndex(int themeIndex);
    // The stored outfit index, 0 when none is stored or it lies past the runner's outfits.
    int GetIndexForLastSelectedTheme(CharacterType character) const;
    // Stores indices above 0 and forgets the runner's index otherwise; always dirty.
    void SetLastSelectedTheme(CharacterType character, int themeIndex);
    const std::string& currentMoto() const { return currentMoto_; }
    void SetCurrentMoto(std::string_view moto);

    // ---- Unlocks and symbols
    bool IsMotoUnlocked(std::string_view moto) const;
    void UnlockMoto(const std::string& moto);
    bool IsThemeUnlockedForCharacter(CharacterType character, int index) const;
    void UnlockTheme(CharacterType character, int index);
    // 0 while no outfit is unlocked; else unlocked outfits plus complete runners.
    int HasThemeUnlockedForCharactersNum() const;
    void CollectSymbol(CharacterType character, std::int32_t amount);
    std::int32_t GetCollectedSymbols(CharacterType character) const;
    bool IsCollectionComplete(CharacterType character) const;
    bool IsSymbolUseful(CharacterType character) const;

    // ---- Power-up stock (consumables) and tiers
    std::int32_t GetUpgradeAmount(PropType type) const;
    // Not dirty.
    void SetUpgradeAmount(PropType type, std::int32_t amount);
    void IncreaseUpgradeAmount(PropType type, std::int32_t amount);
    // Refuses (logged) when the stock is 0 or less.
    void UseUpgrade(PropType type);
    std::int32_t GetCurrentTier(PropType type) const;
    void IncreasePowerupTier(PropType type);
    std::int32_t GetUpgradeTierSum() const;
    // Seconds at the owned tier; a tier past the table reads the last duration.
    float GetPowerupDuration(PropType type) const;
    float GetPowerupSpeed(PropType type) const;
    float GetPowerupLandSpeed(PropType type) const;

    // ---- Mission bookkeeping
    std::int32_t currentTaskSet() const { return currentTaskSet_; }
    void InitCurrentTaskSet(std::int32_t taskSet, std::int32_t taskCount, bool resetProgress);
    std::int32_t GetCurrentTaskProgress(int task) const;
    void SetCurrentTaskProgress(int task, std::int32_t progress);
    // +1 while below target; true when it has just reached it.
    bool IncrementCurrentTaskProgress(int task, std::int32_t target);
    // Finding 0, first takes currentTaskSet + 1 (not dirty).
    std::int32_t taskCompletedSum();
    // Not dirty.
    void SetTaskCompletedSum(std::int32_t sum) { taskCompletedSum_ = sum; }

    // ---- Mystery boxes
    std::int32_t amountOfChestesOpened() const { return amountOfChestesOpened_; }
    void SetAmountOfChestesOpened(std::int32_t amount);
    std::int32_t amountOfSuperChestesOpened() const { return amountOfSuperChestesOpened_; }
    void SetAmountOfSuperChestesOpened(std::int32_t amount);
    std::int32_t amountOfMiniChestesOpened() const { return amountOfMiniChestesOpened_; }
    void SetAmountOfMiniChestesOpened(std::int32_t amount);
    bool hasReceivedFirstMBKey() const { return hasReceivedFirstMBKey_; }
    void SetHasReceivedFirstMBKey(bool received);
    bool hasReceivedFirstSMBKey() const { return hasReceivedFirstSMBKey_; }
    void SetHasReceivedFirstSMBKey(bool received);
    // The box timers are never set in this game; they hold the minimum date-time.
    engine::TimeSpan CopperWaitingTime() const;
    engine::TimeSpan SliverWaitingTime() const;
    engine::TimeSpan CoppeFreeViewWaitingTime() const;
    bool CanSliverOpenNow() const;
    engine::DateTime LastSliverOpenTime() const { return lastSliverOpenTime_; }
    void SetLastSliverOpenTime(engine::DateTime time);

    // ---- Reward queue
    const std::vector<CelebrationReward>& pendingRewards() const { return pendingRewards_; }
    void SetPendingRewards(std::vector<CelebrationReward> rewards);
    // Ahead of the first NewHighScore reward; a reward whose Uid is queued is not added twice.
    void AddPendingReward(const CelebrationReward& reward);
    // By Uid; a box reward not found takes the oldest of the same box origin.
    void RemovePendingReward(const CelebrationReward& reward);
    const std::optional<CelebrationReward>& lastAddedReward() const { return lastAddedReward_; }

    // ---- Hint flags and dates
    bool shouldShowTaskPopup() const { return shouldShowTaskPopup_; }
    void SetShouldShowTaskPopup(bool value);
    bool hasShownTaskPopup() const { return hasShownTaskPopup_; }
    void SetHasShownTaskPopup(bool value);
    bool shouldShowPlayerMenuPopup() const { return shouldShowPlayerMenuPopup_; }
    void SetShouldShowPlayerMenuPopup(bool value);
    bool hasShownPlayerMenuPopup() const { return hasShownPlayerMenuPopup_; }
    void SetHasShownPlayerMenuPopup(bool value);
    engine::DateTime lastShowWatchVideoPopupDate() const { return lastShowWatchVideoPopupDate_; }
    void SetLastShowWatchVideoPopupDate(engine::DateTime utc);
    engine::DateTime firstInstallDate() const { return firstInstallDate_; }
    void SetFirstInstallDate(engine::DateTime utc);

    // ---- Daily word and daily login state
    const std::string& dailyWord() const { return dailyWord_; }
    IntMask dailyWordUnlockedMask() const { return dailyWordUnlockedMask_; }
    // Expiry minus the current UTC time; negative once expired.
    engine::TimeSpan dailyWordTimeLeft() const;
    std::int32_t dailyWordInRow() const { return dailyWordInRow_; }
    std::int32_t dailyWordLastPayoutDayOfYear() const { return dailyWordLastPayoutDayOfYear_; }
    bool dailyLandingPayedOut() const { return dailyLandingPayedOut_; }
    void SetDailyLandingPayedOut(bool paid);
    // In memory, not dirty.
    bool willShowSMBAfterDailyChallenge() const { return willShowSMBAfterDailyChallenge_; }
    void SetWillShowSMBAfterDailyChallenge(bool value) { willShowSMBAfterDailyChallenge_ = value; }

    // ---- Daily word and daily login operations (player_info_daily_word.cpp, player_info_daily_landing.cpp)
    // A new word clears the found letters and the paid flag; the same word again only moves the expiry.
    void InitDailyWord(const std::string& word, std::int32_t secondsLeft);
    bool isDailyWordComplete() const;
    // The first letter not yet found; '\0' when the word is empty or complete.
    char GetNewDailyLetter() const;
    // Marks the letter's first unfound position; completing the word pays the streak reward once.
    void PickedupLetter(char letter);
    std::int32_t GetDailyWordDaysInARow(bool& mostRecentIsToday) const;
    // Restarts the in-a-row missions once the word streak has lapsed.
    void CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    // The login streak over local calendar days; on a new day it opens today's reward again (dirty).
    std::int32_t GetDailyLandingDaysInRow(bool& Istoday);
    // Hands today's reward to the free-reward popup; taking it there records the day once and saves.
    void ReceiveDailyLandingPayout(std::function<void()> callback, bool isWatch);
    void InitDailyLanding();

    // ---- Weekly race and statistics
    ::TopRunData& topRunData() { return *topRunData_; }
    const ::TopRunData& topRunData() const { return *topRunData_; }
    const TopRunListAdapter& pendingTopRun() const { return *pendingTopRun_; }
    void SetPendingTopRun(const TopRunListAdapter& rows);
    // Marks dirty and writes the file at once.
    void TopRunDataHasChanged();
    Statistics& stats() { return *stats_; }
    const Statistics& stats() const { return *stats_; }

  private:
    using Values = Dictionary<std::string, std::string>;

    void Load();
    // Applies the stored values; throws naming the value that does not read.
    void ApplyValues(const Values& values);
    void ApplyPropDictionaries(const Dictionary<PropType, std::int32_t>& amounts,
                               const Dictionary<PropType, std::int32_t>& tiers);
    // Mends what a damaged or older file may hold: unknown runner or ride, short progress, bad streaks,
    // tiers.
    void ValidateLoadedValues();
    void InitNew();
    void Save();
    Values BuildValues() const;
    static void LogError(std::string_view message);

    void MarkDirty() { dirty_ = true; }
    const std::vector<std::int32_t>* UnlockedThemes(CharacterType character) const;
    // Index into the symbol array, or nothing (logged) for a runner outside it.
    std::optional<std::size_t> SymbolIndex(CharacterType character, std::string_view operation) const;

    bool dirty_ = false;
    // A stored reward record was dropped; the mended queue is written once the load has finished.
    bool saveAfterLoad_ = false;
    // Files that failed to load are kept aside before a save overwrites any of them.
    std::optional<ProfileBackup> backup_;

    std::int32_t amountOfCoins_ = 0;
    std::int32_t amountOfKeys_ = 0;
    std::int32_t highestScore_ = 0;
    std::int32_t oldHighestScore_ = 0;
    std::int32_t weeklyHighestScore_ = 0;
    std::int32_t tempWeeklyHighestScore_ = 0;
    std::int32_t coinsCollectByRun_ = 0;
    std::int32_t highestMeters_ = 0;
    std::int32_t raceHighestScore_ = 0;

    std::string dailyWord_;
    IntMask dailyWordUnlockedMask_;
    engine::DateTime dailyWordExpireTime_;
    bool dailyWordPayedOut_ = false;
    std::int32_t dailyWordInRow_ = 0;
    std::int32_t dailyWordLastPayoutDayOfYear_ = 0;
    // The full dates of the last payouts; absent in files of builds that kept only the day of the year.
    std::optional<engine::DateTime> dailyWordLastPayoutDate_;
    std::optional<engine::DateTime> dailyLandingLastPayoutDate_;
    std::int32_t dailyLandingInRow_ = 0;
    std::int32_t dailyLandingLastPayoutDayOfYear_ = 0;
    bool dailyLandingPayedOut_ = false;
    bool willShowSMBAfterDailyChallenge_ = false;

    CharacterType currentCharacter_ = CharacterType::ovela;
    std::int32_t currentTaskSet_ = -1;
    // Empty while there is no array.
    std::vector<std::int32_t> currentTaskProgress_;
    std::int32_t taskCompletedSum_ = 0;
    std::vector<std::int32_t> collectedCharacterSymbols_;
    std::string currentMoto_;
    Dictionary<std::string, bool> motoUnlockStatus_;
    Dictionary<CharacterType, bool> hasCharacterBeenSeen_;
    Dictionary<CharacterType, std::vector<std::int32_t>> characterThemesUnlocked_;
    Dictionary<CharacterType, std::int32_t> lastSelectedThemes_;

    std::int32_t amountOfChestesOpened_ = 0;
    std::int32_t amountOfSuperChestesOpened_ = 0;
    std::int32_t amountOfMiniChestesOpened_ = 0;
    bool hasReceivedFirstMBKey_ = false;
    bool hasReceivedFirstSMBKey_ = false;
    engine::DateTime copperOpenTime_;
    engine::DateTime copperLastFreeViewTime_;
    engine::DateTime sliverOpenTime_;
    engine::DateTime lastSliverOpenTime_;

    bool tutorialCompleted_ = false;
    bool hasDoubleCoins_ = false;
    bool hasRemoveAds_ = false;
    bool doubleScore_ = false;
    std::int32_t numberOfRuns_ = 0;
    std::int32_t numberOfRunsSinceLastGuideline_ = 0;
    bool isSaveMePopupEnabled_ = false;
    bool hasShownKeysPopup_ = false;
    bool hasShownPlayerMenuPopup_ = false;
    bool shouldShowPlayerMenuPopup_ = false;
    bool hasShownTaskPopup_ = false;
    bool shouldShowTaskPopup_ = false;
    engine::DateTime lastShowWatchVideoPopupDate_;
    engine::DateTime firstInstallDate_;

    // Keys are what makes a type consumable (amounts) or tiered (tiers).
    Dictionary<PropType, std::int32_t> upgradeAmounts_;
    Dictionary<PropType, std::int32_t> upgradeTiers_;

    std::vector<CelebrationReward> pendingRewards_;
    std::optional<CelebrationReward> lastAddedReward_;

    std::unique_ptr<Statistics> stats_;
    std::unique_ptr<::TopRunData> topRunData_;
    std::unique_ptr<TopRunListAdapter> pendingTopRun_;
    std::function<bool()> scoreBoosterActive_;
};

ENGINE_ENUM_TABLE(PlayerInfo::Key, ZARVO_PLAYERINFO_KEY);
