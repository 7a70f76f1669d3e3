// The profile's daily-word operations: letters found one by one, the reward paid once per word, and the
// word streak over the days of the words' expiries.
#include "game/progression/player_info.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily_test_support.h"
#include "game/progression/daily_word.h"
#include "game/track/daily_letter_pickup_manager.h"

namespace {

using Reward = DailyWord::DailyWordReward;
using RewardType = DailyWord::DailyWordRewardType;
using SlideInType = UISliderInController::SlideInType;
using Amount = DailyTesting::RecordingRewardNotice::Amount;

// A week of rewards: coins, keys, a box, coins, a super box, nothing, then coins for every later day.
const std::vector<std::string> kWeek = {
    Reward::ToJson({RewardType::Coins, 100, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Keys, 2, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Chest, 0, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Coins, 400, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Chest, 0, Chest::Type::Super}),
    Reward::ToJson({RewardType::Keys, 0, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Coins, 700, Chest::Type::Normal}),
};

// FromParts gives something that is dereferenced unchecked, so the arguments must name a real
// date. With the default hour of 10 and the 3600 seconds that CompleteWord gives a word, the
// expiry falls at 11:00 on the same day, which keeps the day of the expiry equal to the day
// written in the test.
engine::DateTime At(int year, int month, int day, int hour = 10) {
    return *engine::DateTime::FromParts(year, month, day, hour, 0, 0);
}

class DailyWordProfileTest : public DailyTesting::DailyFixture {
  protected:
    // The base set-up has to run first, as the table and the subscriptions need the profile and
    // folders it prepares. The handlers are added to the profile that exists at this moment, and
    // the tests below read both counters before any Reload or StartOver.
    void SetUp() override {
        DailyFixture::SetUp();
        LoadRewardTable(kWeek);
        Profile().OnPickedUpLetter.Add([this] { ++lettersRaised; });
        Profile().OnDailyWordInRowChanged.Add([this] { ++streakRaised; });
    }

    // The day's word, every letter picked up.
    void CompleteWord(const std::string& word) {
        // The word has to differ from the current one: the same word would keep its found letters
        // and just get a new expiry, so nothing would be completed a second time.
        Profile().InitDailyWord(word, 3600);
        // Going through the word letter by letter also works for repeated letters such as the two
        // E of "THREE", because each pickup finds one position.
        for (char letter : word) Profile().PickedupLetter(letter);
        // A failed ASSERT returns from this helper alone; the calling test goes on with its next
        // statement.
        ASSERT_TRUE(Profile().isDailyWordComplete()) << word;
    }

    int lettersRaised = 0;
    int streakRaised = 0;
};

// The expiry is counted from the clock at the moment of the call, while the found letters hang on
// the word itself. The pickup manager is checked next to the profile because it has to follow each
// change of the next letter.
TEST_F(DailyWordProfileTest, ANewWordStartsOverAndTheSameWordOnlyMovesTheExpiry) {
    Profile().InitDailyWord("TRAIN", 3600);
    EXPECT_EQ(Profile().dailyWord(), "TRAIN");
    EXPECT_EQ(Profile().dailyWordTimeLeft(), engine::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Profile().GetNewDailyLetter(), 'T');
    ASSERT_NE(DailyLetterPickupManager::Instance(), nullptr);
    EXPECT_EQ(DailyLetterPickupManager::Instance()->letter(), 'T');
    Profile().PickedupLetter('T');
    Profile().PickedupLetter('R');

    clock().Advance(engine::TimeSpan::FromSeconds(600));
    // Ten minutes have passed, so 3000 seconds of the first hour are left. The new value replaces
    // them: 7200 are expected below, not a sum of the two.
    Profile().InitDailyWord("TRAIN", 7200);
    // Bit 0 stands for the first letter, so T and R give 0b11 and the next letter to find is A.
    EXPECT_EQ(Profile().dailyWordUnlockedMask(), 0b11);
    EXPECT_EQ(Profile().dailyWordTimeLeft(), engine::TimeSpan::FromSeconds(7200));
    EXPECT_EQ(DailyLetterPickupManager::Instance()->letter(), 'A');

    Profile().InitDailyWord("COINS", 3600);
    EXPECT_EQ(Profile().dailyWordUnlockedMask(), 0);
    EXPECT_EQ(DailyLetterPickupManager::Instance()->letter(), 'C');
    EXPECT_TRUE(Profile().dirty());
}

TEST_F(DailyWordProfileTest, EachPickupFindsOnePositionAndOnlyLettersOfTheWordCount) {
    Profile().InitDailyWord("BANANA", 3600);
    Profile().PickedupLetter('Q');
    // Matching is case-sensitive: a small 'a' finds nothing although the word holds three capital
    // ones.
    Profile().PickedupLetter('a');
    EXPECT_EQ(Profile().dailyWordUnlockedMask(), 0);
    EXPECT_EQ(lettersRaised, 0);

    Profile().PickedupLetter('A');
    // The A's of BANANA are at positions 1, 3 and 5. The first pickup sets bit 1 (0b000010) and
    // the second sets bit 3 (0b001010), so positions are found from the left.
    EXPECT_EQ(Profile().dailyWordUnlockedMask(), 0b000010);
    Profile().PickedupLetter('A');
    EXPECT_EQ(Profile().dailyWordUnlockedMask(), 0b001010);
    EXPECT_EQ(lettersRaised, 2);
    // The next letter is the first one not yet found, so B at position 0 is still wanted after two
    // A's.
    EXPECT_EQ(Profile().GetNewDailyLetter(), 'B');
    EXPECT_FALSE(Profile().isDailyWordComplete());
    EXPECT_TRUE(missionReports.empty());
}

TEST_F(DailyWordProfileTest, TheLastLetterPaysTheRewardOnce) {
    Profile().InitDailyWord("TRAIN", 3600);
    // Taken as a baseline, so the test doesn't depend on how many coins a fresh profile holds.
    const std::int32_t coins = Profile().amountOfCoins();
    for (char letter : std::string("TRAI")) Profile().PickedupLetter(letter);
    EXPECT_EQ(Profile().amountOfCoins(), coins);

    Profile().PickedupLetter('N');
    // Five letters found are the bits 0 to 4: 0b11111 is 31.
    EXPECT_EQ(Profile().dailyWordUnlockedMask(), 31);
    EXPECT_EQ(Profile().amountOfCoins(), coins + 100);
    EXPECT_EQ(Profile().dailyWordInRow(), 1);
    EXPECT_EQ(Profile().dailyWordLastPayoutDayOfYear(), ProfileTesting::StartTime().dayOfYear());
    EXPECT_EQ(streakRaised, 1);
    // The flag of an amount is false for coins and true for keys.
    EXPECT_EQ(rewardNotice().amounts, (std::vector<Amount>{{false, 100}}));
    EXPECT_EQ(QueuedTypes(), std::vector<SlideInType>{SlideInType::LettersCompleteCoins});
    EXPECT_EQ(missionReports, (std::vector<DailyTesting::MissionReport>{
                                  {TaskTarget::DailyQuests, 1, -1}, {TaskTarget::DailyQuestInRow, 1, -1}}));

    // Picking up again, or after the profile was saved and read back, pays nothing more.
    Profile().PickedupLetter('N');
    Profile().PickedupLetter('T');
    Profile().SaveIfDirty();
    Reload();
    Profile().PickedupLetter('N');
    // The same word with a new expiry must not clear the mask read back from the save; otherwise
    // one more N would count as a fresh find.
    Profile().InitDailyWord("TRAIN", 1800);
    Profile().PickedupLetter('N');
    EXPECT_EQ(Profile().amountOfCoins(), coins + 100);
    EXPECT_EQ(Profile().dailyWordInRow(), 1);
    EXPECT_EQ(missionReports.size(), 2u);
    EXPECT_EQ(slideIns().queued.size(), 1u);
}

// Eight words on eight days in a row, across the end of December of a leap year: the streak climbs, each
// day pays its row and the days past the table pay the last row.
TEST_F(DailyWordProfileTest, AStreakOfWordsPaysTheTableDayByDay) {
    // The eight days run from 28 December to 4 January. In 2024 they are the days 363 to 366 of
    // the year and then 1 to 4, so the streak has to survive the day number falling back to 1.
    clock().SetUtcNow(At(2024, 12, 28));
    const std::int32_t keys = Profile().amountOfKeys();
    const std::int32_t coins = Profile().amountOfCoins();
    const std::vector<std::string> words = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT"};
    for (std::size_t day = 0; day < words.size(); ++day) {
        CompleteWord(words[day]);
        EXPECT_EQ(Profile().dailyWordInRow(), static_cast<int>(day) + 1) << words[day];
        // The clock moves after the checks, so each word is started, completed and checked on one
        // and the same day.
        clock().Advance(engine::TimeSpan::FromDays(1));
    }
    // Days 1, 4 and 7 pay 100, 400 and 700 coins. Day 8 is past the seven rows and pays the last
    // one again, which makes 1300 in total.
    EXPECT_EQ(Profile().amountOfCoins(), coins + 100 + 400 + 700 + 700);
    EXPECT_EQ(Profile().amountOfKeys(), keys + 2);
    // Day 6 has a row of zero keys and brings no notice, nor a slide-in below: eight words give
    // seven slide-ins. The keys of day 2 use the same slide-in type as coins.
    EXPECT_EQ(rewardNotice().amounts,
              (std::vector<Amount>{{false, 100}, {true, 2}, {false, 400}, {false, 700}, {false, 700}}));
    EXPECT_EQ(QueuedTypes(),
              (std::vector<SlideInType>{SlideInType::LettersCompleteCoins, SlideInType::LettersCompleteCoins,
                                        SlideInType::LettersCompleteChest, SlideInType::LettersCompleteCoins,
                                        SlideInType::LettersCompleteChest, SlideInType::LettersCompleteCoins,
                                        SlideInType::LettersCompleteCoins}));
    // The two boxes wait in the reward queue: a mystery box, then a super mystery box.
    ASSERT_EQ(Profile().pendingRewards().size(), 2u);
    EXPECT_EQ(Profile().pendingRewards()[0].CelebrationRewardOrigin, CelebrationRewardOrigin::Chest);
    EXPECT_EQ(Profile().pendingRewards()[1].CelebrationRewardOrigin, CelebrationRewardOrigin::SuperChest);
    EXPECT_TRUE(Profile().willShowSMBAfterDailyChallenge());
    // The streak event comes on day 6 too, although that day pays nothing.
    EXPECT_EQ(streakRaised, 8);
}

TEST_F(DailyWordProfileTest, TheStreakNeedsTheWordOfTheVeryNextDay) {
    struct Case {
        const char* name;
        engine::DateTime first;
        engine::DateTime second;
        int streak;
    };
    // The expected streak is 2 where the second date directly follows the first and 1 otherwise:
    // after a gap the second word starts a new streak, it doesn't leave it at 0.
    const Case cases[] = {
        {"next day", At(2025, 7, 18), At(2025, 7, 19), 2},
        {"a day left out", At(2025, 7, 17), At(2025, 7, 19), 1},
        {"across a month end", At(2025, 6, 30), At(2025, 7, 1), 2},
        {"31 December to 1 January", At(2025, 12, 31), At(2026, 1, 1), 2},
        {"31 December of a leap year to 1 January", At(2024, 12, 31), At(2025, 1, 1), 2},
        // Day 365 of 2024 is 30 December: not the day before 1 January.
        {"30 December of a leap year to 1 January", At(2024, 12, 30), At(2025, 1, 1), 1},
    };
    for (const Case& c : cases) {
        // Without a fresh profile the streak and payout day of the case before would run into this
        // one.
        StartOver();
        ASSERT_TRUE(Profile().dailyWord().empty()) << c.name;
        clock().SetUtcNow(c.first);
        CompleteWord("FIRST");
        clock().SetUtcNow(c.second);
        CompleteWord("SECOND");
        // Starts as false so that the check below proves the call set it; it comes back true once
        // the word of the current day is complete.
        bool today = false;
        EXPECT_EQ(Profile().GetDailyWordDaysInARow(today), c.streak) << c.name;
        EXPECT_TRUE(today) << c.name;
        EXPECT_EQ(Profile().dailyWordInRow(), c.streak) << c.name;
    }
}

TEST_F(DailyWordProfileTest, TheStreakLapsesWhenTheNextWordComesTwoDaysLater) {
    clock().SetUtcNow(At(2025, 3, 1));
    CompleteWord("FIRST");
    bool today = false;
    clock().SetUtcNow(At(2025, 3, 2));
    Profile().InitDailyWord("SECOND", 3600);
    // The word of 1 March still counts on 2 March while the new one is open: the streak is 1 and
    // the flag says that today's word is not done.
    EXPECT_EQ(Profile().GetDailyWordDaysInARow(today), 1);
    EXPECT_FALSE(today);
    clock().SetUtcNow(At(2025, 3, 3));
    Profile().InitDailyWord("THIRD", 3600);
    // Now the last payout was on day 60 of the year and the current word belongs to day 62. The
    // streak reads as 0 without any further word being completed.
    EXPECT_EQ(Profile().GetDailyWordDaysInARow(today), 0);
    EXPECT_FALSE(today);
}

}  // namespace

