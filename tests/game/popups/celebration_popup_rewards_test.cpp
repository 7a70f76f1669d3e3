// What an opened box shows and pays: the prize by reward, jackpots and mega jackpots, the coin count-up
// with its credit, and the label of a runner unlock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "game/popups/celebration_popup_label_template.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/startup/strings.h"
#include "tests/game/popups/celebration_popup_fixture.h"

namespace CelebrationTesting {
namespace {

using Origin = CelebrationRewardOrigin;
using Type = CelebrationRewardType;

// The number a label shows, its digit grouping dropped; -1 without digits.
long long NumberIn(const std::string& text) {
    // Digits are gathered across the whole text, so "1,000" reads as 1000, while two numbers in
    // one text would run together and a minus sign is lost.
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stoll(digits);
}

// The quaternions q and -q turn an object the same way, so the sign of the dot product is dropped.
// For unit quaternions the 0.9999 limit accepts a difference of about 1.6 degrees.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

class CelebrationRewardsTest : public CelebrationFixture {
  protected:
    // Call it once the popup has built its label block: the expectation records a failure but does
    // not stop the test before the reference is taken.
    CelebrationPopupLabelTemplate& Block() {
        EXPECT_NE(popup->labelBlock(), nullptr);
        return *popup->labelBlock();
    }
};

// Each row goes through the two static predicates and then through a whole show with one queued
// reward. The rows sit on both sides of the limits: 99999 and 100000 coins in a normal box, 300000
// and 300001 in a super box. The mini box row is mega without being a jackpot, so the two answers
// must stay independent.
TEST_F(CelebrationRewardsTest, TheOpenedBoxGrowsThePrizeOfItsRewardWithJackpotsAndMegaJackpotsByAmount) {
    const struct {
        const char* name;
        Origin origin;
        Type type;
        int amount;
        PropType powerup;
        bool jackpot;
        bool mega;
        const char* prize;
        float endScale;
        bool spins;
    } cases[] = {
        {"box coins below the jackpot", Origin::Chest, Type::coins, 99999, PropType::_notset, false, false,
         "Coin", 6, true},
        {"box coins at the jackpot", Origin::Chest, Type::coins, 100000, PropType::_notset, true, false,
         "CoinPile", 1300, false},
        {"super box coins at the jackpot", Origin::SuperChest, Type::coins, 300000, PropType::_notset, true,
         false, "CoinPile", 1300, false},
        {"super box coins past it", Origin::SuperChest, Type::coins, 300001, PropType::_notset, true, true,
         "CoinPile", 1300, false},
        {"box coins past the super jackpot", Origin::Chest, Type::coins, 400000, PropType::_notset, true,
         true, "CoinPile", 1300, false},
        {"a mini box is never a jackpot", Origin::ChestMini, Type::coins, 1000000, PropType::_notset, false,
         true, "Coin", 6, true},
        {"keys", Origin::Chest, Type::keys, 2, PropType::_notset, false, false, "Key", 4, true},
        {"a helmet shows the coin", Origin::Chest, Type::powerup, 1, PropType::hhelmet, false, false, "Coin",
         4, true},
        {"a head start", Origin::SuperChest, Type::powerup, 1, PropType::headstart2000, false, false,
         "Headstart", 4, true},
        {"a score booster", Origin::Chest, Type::powerup, 2, PropType::scorebooster, false, false,
         "ScoreBooster", 4, true},
    };
    std::int64_t uid = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CelebrationReward reward = Reward(c.origin, c.type, c.amount, uid++);
        reward.powerupType = c.powerup;
        EXPECT_EQ(CelebrationPopup::isJackpot(reward), c.jackpot);
        EXPECT_EQ(CelebrationPopup::isMegaJackpot(reward), c.mega);
        Queue({reward});
        Open();
        OpenBox();
        const engine::Ref<engine::GameObject> prize(popup->prize());
        ASSERT_TRUE(prize);
        EXPECT_EQ(prize->name(), c.prize);
        // The jackpot flag picks the start scale and the mega flag plays no part: the pile grows
        // from 900 to 1300, any other prize from 1 to 4 or 6. The scale is read right after the
        // tap, before the growth moves it.
        const float startScale = c.jackpot ? 900.0f : 1.0f;
        EXPECT_FLOAT_EQ(prize->transform()->localScale().x, startScale);
        const glm::quat start = prize->transform()->localRotation();
        Seconds(1.0f);
        EXPECT_EQ(!SameRotation(prize->transform()->localRotation(), start), c.spins);
        ASSERT_TRUE(UntilContinueWait());
        // The tolerance is a thousandth of the end scale, 1.3 for the pile and 0.004 for a key, so
        // large and small prizes are held to the same relative precision.
        EXPECT_NEAR(prize->transform()->localScale().y, c.endScale, 1e-3f * c.endScale);
        if (c.type == Type::coins) {
            EXPECT_EQ(Block().megaJackpotStateGO->activeSelf(), c.mega);
        }
        // With its one reward continued the popup closes, so the next row opens a fresh show.
        Continue();
        Frame();
        EXPECT_FALSE(Shown());
    }
}

TEST_F(CelebrationRewardsTest, TheCountTakesLongerForMoreCoinsAndShowsTheSmoothStepRoundedHalfToEven) {
    // The duration is 1.5 s plus 2.5 s per 100000 coins, with the growth ending at 100000. For
    // 50000 coins that is 1.5 + 1.25 = 2.75 s, and a million takes the same 4 s as 100000.
    const struct {
        int amount;
        float seconds;
    } durations[] = {{0, 1.5f}, {1000, 1.525f}, {50000, 2.75f}, {100000, 4.0f}, {1000000, 4.0f}};
    for (const auto& d : durations) EXPECT_FLOAT_EQ(CelebrationPopup::CoinCountDuration(d.amount), d.seconds);

    // The factor t is eased as 3t² - 2t³, which is 0.5 at t = 0.5. The odd amounts therefore land
    // on halves: 1.5 gives 2, 2.5 gives 2 and 3.5 gives 4. At 0.25 the easing is 0.15625, so 1000
    // shows 156. The 1.5 row needs the factor limited to 1, since the bare formula would fall back
    // to 0 there.
    const struct {
        int amount;
        float factor;
        int shown;
    } values[] = {{1, 0.5f, 0},    {3, 0.5f, 2},       {5, 0.5f, 2},       {7, 0.5f, 4},
                  {1000, 0.0f, 0}, {1000, 0.25f, 156}, {1000, 1.0f, 1000}, {1000, 1.5f, 1000}};
    for (const auto& v : values) {
        SCOPED_TRACE(std::to_string(v.amount) + " at " + std::to_string(v.factor));
        EXPECT_EQ(CelebrationPopup::ShownCoins(v.amount, v.factor), v.shown);
    }
}

TEST_F(CelebrationRewardsTest, TheCountUpCreditsOnceAtItsStartAndCountsToTheAmount) {
    for (const int amount : {1000, 50000}) {
        SCOPED_TRACE(amount);
        // The recorder keeps adding to this list, so it is emptied for the second amount to be
        // able to expect exactly one report.
        reports.clear();
        Profile().SetAmountOfCoins(10);
        Queue({Coins(Origin::Chest, amount, 1)});
        Open();
        OpenBox();
        // The change from the starting 10 coins marks the credit, and the times below are measured
        // from the frame where it is first seen.
        ASSERT_TRUE(FramesUntil([&] { return Profile().amountOfCoins() != 10; }));
        const float start = engine::Time::time();
        EXPECT_EQ(Profile().amountOfCoins(), 10 + amount);
        EXPECT_TRUE(Profile().pendingRewards().empty()) << "taken off the queue with the credit";
        ASSERT_EQ(Reported(TaskTarget::EarnCoin), 1) << "reported with the credit";
        EXPECT_EQ(reports.back().amount, amount);

        const float countTime = CelebrationPopup::CoinCountDuration(amount);
        long long last = 0;
        float reached = -1;
        // The easing is steepest at its middle, with a slope of 1.5, so this allows two frames of
        // the fastest counting plus one coin for rounding. For 1000 coins over 1.525 s that is
        // about 34 coins.
        const double tolerance = amount * 1.5 * 2 * kFrame / countTime + 1;
        // Six seconds exceed the longest wait here, 0.5 + 2.75 s. If the label does not reach the
        // amount, the loop ends with reached still at -1 and the check after it fails.
        while (reached < 0 && engine::Time::time() - start < 6.0f) {
            Frame();
            const long long shown = NumberIn(Block().bigLabel->text);
            if (shown < 0) continue;
            EXPECT_GE(shown, last);
            last = shown;
            // The count starts 0.5 s after the credit. The clamp holds the expected value at 0
            // during that wait and at the full amount afterwards.
            const double t = std::clamp((engine::Time::time() - start - 0.5) / countTime, 0.0, 1.0);
            EXPECT_NEAR(static_cast<double>(shown), amount * (3 * t * t - 2 * t * t * t), tolerance);
            if (shown == amount) reached = engine::Time::time() - start;
        }
        // Rounding lets the full number appear slightly before the count ends, about 0.02 s early
        // for 1000 coins, which two frames cover.
        EXPECT_NEAR(reached, 0.5f + countTime, 2 * kFrame);
        Continue();
        Frame();
        EXPECT_EQ(Profile().amountOfCoins(), 10 + amount) << "the payout adds no coins";
        EXPECT_EQ(Reported(TaskTarget::EarnCoin), 1);
    }
}

TEST_F(CelebrationRewardsTest, AMegaJackpotShowsTheFullAmountFirst) {
    Queue({Coins(Origin::SuperChest, 300001, 1)});
    Open();
    OpenBox();
    // The block is tested first because Block() must not be called before it exists; the text is
    // filled in before the wait ends.
    ASSERT_TRUE(FramesUntil([&] { return popup->labelBlock() && !Block().jackpotSubLabel->text.empty(); }));
    EXPECT_EQ(NumberIn(Block().jackpotSubLabel->text), 300001);
    EXPECT_TRUE(Block().megaJackpotStateGO->activeSelf());
    EXPECT_EQ(Reported(TaskTarget::EarnCoin), 1);
}

// Both rewards share origin and type and differ in amount and Uid. The credit has already removed
// the first, so a payout that removed another by its origin would empty the queue.
TEST_F(CelebrationRewardsTest, ThePayoutOfCountedCoinsLeavesTheNextBoxOfTheSameOriginQueued) {
    Queue({Coins(Origin::Chest, 1000, 1), Coins(Origin::Chest, 500, 2)});
    Open();
    OpenBox();
    ASSERT_TRUE(UntilContinueWait());
    ASSERT_EQ(Profile().pendingRewards().size(), 1u);
    EXPECT_EQ(Profile().pendingRewards().front().Uid, 2);
}

TEST_F(CelebrationRewardsTest, AClosedCountKeepsItsCreditAcrossASaveAndTheNextShowPaysOnlyTheRest) {
    Profile().SetAmountOfCoins(100);
    Queue({Coins(Origin::Chest, 1000, 1), Coins(Origin::Chest, 500, 2)});
    Open();
    OpenBox();
    ASSERT_TRUE(FramesUntil([&] { return Profile().amountOfCoins() == 1100; }));
    // This is still inside the 0.5 s before the numbers start to move, so the close comes after
    // the credit but before the count.
    Seconds(0.3f);
    controller->ClosePopup(nullptr);
    Frame();
    ASSERT_FALSE(Shown());
    // A save point, and the next launch reads the slot files.
    Profile().SaveIfDirty();
    // Dropping the singletons makes the next Profile() come from what was saved. The language is
    // then chosen again, as in SetUp.
    engine::Singletons::ResetAll();
    Strings::SetLanguage("english");
    EXPECT_EQ(Profile().amountOfCoins(), 1100);
    ASSERT_EQ(Profile().pendingRewards().size(), 1u);
    EXPECT_EQ(Profile().pendingRewards().front().Uid, 2);

    Open();
    ASSERT_EQ(popup->rewards().size(), 1u);
    OpenBox();
    Continue();
    Frame();
    EXPECT_EQ(Profile().amountOfCoins(), 1600);
    EXPECT_TRUE(Profile().pendingRewards().empty());
    // One report for each reward over both launches; the list belongs to the fixture and outlives
    // the reset.
    EXPECT_EQ(Reported(TaskTarget::EarnCoin), 2);
}

TEST_F(CelebrationRewardsTest, ARunnerUnlockNamesTheRunnerOrItsOutfitInTheirTexts) {
    GameTesting::LoadRunnerTables();
    const auto& outfits = CharacterThemes::characterCustomThemes();
    ASSERT_FALSE(outfits.empty());
    // Taking a runner from the outfit table lets the same runner serve both rows: index 0 expects
    // the runner's own name, index 1 the title of the outfit.
    const Characters::CharacterType dressed = outfits.begin()->first;
    const struct {
        const char* name;
        int outfit;
        std::string shown;
    } cases[] = {
        {"the runner", 0, Strings::Get(Characters::characterData().at(dressed).name)},
        {"an outfit", 1, Strings::Get(CharacterThemes::GetThemeForCharacter(dressed, 1)->title)},
    };
    std::int64_t uid = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text is found in any string, so without this guard the search below could pass
        // with nothing shown.
        ASSERT_FALSE(c.shown.empty());
        CelebrationReward unlock = Reward(Origin::CharacterUnlock, Type::character, 0, uid++);
        unlock.characterType = dressed;
        unlock.characterThemeIndex = c.outfit;
        Queue({unlock});
        Open();
        // No box is opened here, since an unlock starts without a tap.
        ASSERT_TRUE(FramesUntil([&] { return popup->labelBlock() != nullptr; }));
        EXPECT_NE(Block().bigLabel->text.find(c.shown), std::string::npos) << Block().bigLabel->text;
        Continue();
        Frame();
    }
}

}  // namespace
}  // namespace CelebrationTesting
