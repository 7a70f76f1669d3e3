// Upgrade-shop purchases: prices against the balance, the not-enough-coins popup, effects and mission
// reports by item, mission skips, the top tier, and upgrades taken for free by video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boxes_spending_fixture.h"
#include "engine/device/player_prefs.h"
#include "game/progression/in_app_manager.h"
#include "game/progression/purchase_handler.h"
#include "game/ui/upgrade_screen.h"

namespace {

using BoxesTesting::BoxesSpendingFixture;
using BoxesTesting::RecordingBuyButton;
using BoxesTesting::RecordingScreens;
using BoxesTesting::Report;

// Adds to the fixture a shop button that records its answers and a count of onUpgradePurchase
// events. That count lets tests tell a finished purchase, paid or free, from a refused one, which
// must not raise the event.
class SpendingUpgradesTest : public BoxesSpendingFixture {
  protected:
    void SetUp() override {
        BoxesSpendingFixture::SetUp();
        PurchaseHandler::Instance().onUpgradePurchase.Add([this] { ++purchaseEvents; });
    }

    // Buys with the shop's button; returns its answers.
    std::vector<std::string> Buy(PropType type) {
        button.answers.clear();
        PurchaseHandler::Instance().PurchaseUpgrade(type, button);
        return button.answers;
    }

    // The recording screens catch the shortage popup by name; an empty list means that no popup
    // was shown.
    RecordingScreens& screens = Add<RecordingScreens>("UI");
    RecordingBuyButton& button = Add<RecordingBuyButton>("Buy");
    int purchaseEvents = 0;
};

const std::vector<std::string> kSuccess = {"success"};
const std::vector<std::string> kFailure = {"failure"};

struct BalanceCase {
    std::int32_t coins;
    const char* missing;  // the popup text when too little; nullptr when bought
};

// Takes only the parameter interface, because the fixture already derives from ::testing::Test and
// TestWithParam would bring in that base a second time.
class SpendingPriceTest : public SpendingUpgradesTest, public ::testing::WithParamInterface<BalanceCase> {};

// Owning tier 1 of the jetpack (prices 0, 500, 1500, 3000, plus 100 per story set reached) at the third
// story set, the next tier costs 1500 + 100 x 2.
TEST_P(SpendingPriceTest, TheNextTierNeedsItsWholePrice) {
    const BalanceCase& c = GetParam();
    Profile().IncreasePowerupTier(PropType::flypack);
    // Story sets count from 0, so 2 is the third set and adds 2 x 100 to the tier's own price.
    SetMissionSet(2, 10);
    Profile().SetAmountOfCoins(c.coins);
    const auto answers = Buy(PropType::flypack);
    // A null text marks the balances that are enough. The rest of the test covers the refusal,
    // where balance, tier, reports and event count must all stay as they were.
    if (!c.missing) {
        EXPECT_EQ(answers, kSuccess);
        EXPECT_EQ(Profile().amountOfCoins(), c.coins - 1700);
        EXPECT_EQ(Profile().GetCurrentTier(PropType::flypack), 2);
        // HaveUpgrades reports 1 for the purchase, not the tier reached, which is 2 here.
        EXPECT_EQ(reports(), (std::vector<Report>{{TaskTarget::SpendCoin, 1700, -1},
                                                  {TaskTarget::HaveUpgrades, 1, -1}}));
        EXPECT_EQ(purchaseEvents, 1);
        EXPECT_TRUE(screens.pushed.empty());
        return;
    }
    EXPECT_EQ(answers, kFailure);
    EXPECT_EQ(Profile().amountOfCoins(), c.coins);
    EXPECT_EQ(Profile().GetCurrentTier(PropType::flypack), 1);
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(purchaseEvents, 0);
    EXPECT_EQ(screens.pushed, std::vector<std::string>{"NotEnoughCurencyPopup"});
    const InAppManagerPopupData& popup = InAppManager::instance()->GetPopupData();
    EXPECT_EQ(popup.popupTitle, "Not enough coins");
    EXPECT_EQ(popup.popupDescription, c.missing);
    EXPECT_TRUE(popup.isCoins);
}

// The price is 1700: the exact amount leaves 0 and 2500 leaves 800. One coin less is the closest
// refusal and also checks the singular wording.
INSTANTIATE_TEST_SUITE_P(Balances, SpendingPriceTest,
                         ::testing::Values(BalanceCase{1700, nullptr}, BalanceCase{2500, nullptr},
                                           BalanceCase{1699, "You need 1 more coin."},
                                           BalanceCase{1000, "You need 700 more coins."},
                                           BalanceCase{0, "You need 1700 more coins."}));

// Buys each item once from the same profile. A mission skip reports its coins with the index of
// the skipped mission, 0 to 2, where other purchases carry -1. The letters cost 100 coins but
// report nothing, not even the spending.
TEST_F(SpendingUpgradesTest, EachItemHasItsEffectAndReports) {
    const struct {
        PropType type;
        std::int32_t price;
        std::vector<Report> reports;
    } cases[] = {
        {PropType::hhelmet, 500, {{TaskTarget::SpendCoin, 500, -1}, {TaskTarget::HaveUpgrades, 1, -1}}},
        {PropType::coinmagnet, 500, {{TaskTarget::SpendCoin, 500, -1}, {TaskTarget::HaveUpgrades, 1, -1}}},
        {PropType::doubleMultiplier,
         500,
         {{TaskTarget::SpendCoin, 500, -1}, {TaskTarget::HaveUpgrades, 1, -1}}},
        {PropType::headstart2000,
         2000,
         {{TaskTarget::SpendCoin, 2000, -1}, {TaskTarget::HaveHeadStartLarge, 1, -1}}},
        {PropType::scorebooster, 1500, {{TaskTarget::SpendCoin, 1500, -1}}},
        {PropType::chest, 1000, {{TaskTarget::SpendCoin, 1000, -1}, {TaskTarget::BuyMysterybox, 1, -1}}},
        {PropType::skiptask1, 750, {{TaskTarget::SpendCoin, 750, 0}}},
        {PropType::skiptask2, 750, {{TaskTarget::SpendCoin, 750, 1}}},
        {PropType::skiptask3, 750, {{TaskTarget::SpendCoin, 750, 2}}},
        {PropType::letters, 100, {}},
    };
    for (const auto& c : cases) {
        const std::string where(engine::EnumName(c.type));
        // Refilled for each case, so the expected rest depends on this price alone: a head start
        // leaves 10000 - 2000 = 8000.
        Profile().SetAmountOfCoins(10000);
        // Earlier cases have already changed the profile, so effects are measured against the
        // values just before this purchase.
        const int tierBefore = Profile().GetCurrentTier(c.type);
        const int headstarts = Profile().GetUpgradeAmount(PropType::headstart2000);
        const int boosters = Profile().GetUpgradeAmount(PropType::scorebooster);
        const int boxes = Profile().GetUpgradeAmount(PropType::chest);
        reports().clear();
        EXPECT_EQ(Buy(c.type), kSuccess) << where;
        EXPECT_EQ(Profile().amountOfCoins(), 10000 - c.price) << where;
        EXPECT_EQ(reports(), c.reports) << where;
        const bool tiered = c.type == PropType::hhelmet || c.type == PropType::coinmagnet ||
                            c.type == PropType::doubleMultiplier;
        EXPECT_EQ(Profile().GetCurrentTier(c.type), tierBefore + (tiered ? 1 : 0)) << where;
        // These amounts are compared for every item and not only for their own, so a purchase that
        // credits the wrong item is noticed.
        EXPECT_EQ(Profile().GetUpgradeAmount(PropType::headstart2000),
                  headstarts + (c.type == PropType::headstart2000 ? 1 : 0))
            << where;
        EXPECT_EQ(Profile().GetUpgradeAmount(PropType::scorebooster),
                  boosters + (c.type == PropType::scorebooster ? 1 : 0))
            << where;
        EXPECT_EQ(Profile().GetUpgradeAmount(PropType::chest), boxes)
            << where << ": the shop row queues the box";
    }
    // Each successful purchase raises the event once, including those that change no tier or
    // amount.
    EXPECT_EQ(purchaseEvents, static_cast<int>(std::size(cases)));
    EXPECT_TRUE(Profile().pendingRewards().empty());
}

// Three ways to have no price: a top tier with nothing above it, an item the shop does not sell,
// and no item at all. Each must leave some log entry; its wording is not checked. The high balance
// rules out a shortage.
TEST_F(SpendingUpgradesTest, WhatHasNoPriceFailsAndChargesNothing) {
    Profile().SetAmountOfCoins(100000);
    // Tiers count from 0, so three raises reach index 3, the last of four.
    for (int i = 0; i < 3; ++i) Profile().IncreasePowerupTier(PropType::coinmagnet);  // the top of 4 tiers
    for (const PropType type : {PropType::coinmagnet, PropType::gem, PropType::_notset}) {
        log().Clear();
        EXPECT_EQ(Buy(type), kFailure) << engine::EnumName(type);
        EXPECT_FALSE(log().entries().empty()) << engine::EnumName(type);
    }
    EXPECT_EQ(Profile().amountOfCoins(), 100000);
    EXPECT_EQ(Profile().GetCurrentTier(PropType::coinmagnet), 3);
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(screens.pushed.empty()) << "no price is no shortage";
    EXPECT_EQ(purchaseEvents, 0);
}

// Adds an upgrade screen whose open offer turns a matching purchase into a free one.
// PurchaseUpgrade is not handed this screen, yet it reads the offer there and closes it.
class SpendingFreeUpgradesTest : public SpendingUpgradesTest {
  protected:
    // An offer needs both the item and the open flag. Taking it resets both, so it has to be made
    // again before each free purchase.
    void Offer(PropType type) {
        shop.currentWatchType = type;
        shop.canWatch = true;
    }

    UpgradeScreen& shop = Add<UpgradeScreen>("UpgradeUI");
};

TEST_F(SpendingFreeUpgradesTest, AnOpenVideoOfferGivesTheUpgradeWithoutCoinsAndClosesTheOffer) {
    // Less than the price of any item below, so success can only come from the offer.
    Profile().SetAmountOfCoins(5);
    // Free upgrades never report spent coins. The jetpack's HaveUpgrades and the box's
    // BuyMysterybox, reported when paid for, are absent too; only the head start keeps its report.
    const struct {
        PropType type;
        std::vector<Report> reports;
    } cases[] = {
        {PropType::flypack, {}},
        {PropType::headstart2000, {{TaskTarget::HaveHeadStartLarge, 1, -1}}},
        {PropType::scorebooster, {}},
        {PropType::chest, {}},  // changes nothing here; the shop row queues the box
    };
    int taken = 0;
    for (const auto& c : cases) {
        const std::string where(engine::EnumName(c.type));
        Offer(c.type);
        reports().clear();
        EXPECT_EQ(Buy(c.type), kSuccess) << where;
        EXPECT_EQ(reports(), c.reports) << where;
        EXPECT_FALSE(shop.canWatch) << where;
        EXPECT_EQ(shop.currentWatchType, PropType::_notset) << where;
        // Each free upgrade adds one to the stored count. The fourth is still given, so the
        // purchase itself does not refuse an open offer because of earlier ones.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("DayClickCount"), ++taken) << where;
    }
    EXPECT_EQ(Profile().amountOfCoins(), 5);
    EXPECT_EQ(Profile().GetCurrentTier(PropType::flypack), 1);
    EXPECT_EQ(Profile().GetUpgradeAmount(PropType::headstart2000), 1);
    EXPECT_EQ(Profile().GetUpgradeAmount(PropType::scorebooster), 1);
    EXPECT_EQ(Profile().GetUpgradeAmount(PropType::chest), 0);
    EXPECT_EQ(purchaseEvents, 4);
    EXPECT_TRUE(screens.pushed.empty());
}

// The 1500 coins pay for exactly one score booster, which leaves nothing for the head start. Once
// the flag is off, the item still matches but the offer no longer counts, so that purchase fails
// for lack of coins.
TEST_F(SpendingFreeUpgradesTest, AnOfferForAnotherItemOrAClosedOfferMeansPaying) {
    Profile().SetAmountOfCoins(1500);
    Offer(PropType::headstart2000);
    EXPECT_EQ(Buy(PropType::scorebooster), kSuccess);
    EXPECT_EQ(Profile().amountOfCoins(), 0);
    EXPECT_TRUE(shop.canWatch) << "the other offer stays open";

    shop.canWatch = false;
    EXPECT_EQ(Buy(PropType::headstart2000), kFailure);
    // Neither the paid purchase nor the refused one counts as a free upgrade.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DayClickCount"), 0);
}

// With no tier left to give, the offer stays open and nothing is counted. Checking HasKey is
// stricter than reading a 0, since it shows that the counter was not even written.
TEST_F(SpendingFreeUpgradesTest, AFreeUpgradeAtTheTopTierIsNotGivenAndNotCounted) {
    for (int i = 0; i < 3; ++i) Profile().IncreasePowerupTier(PropType::hhelmet);
    Offer(PropType::hhelmet);
    EXPECT_EQ(Buy(PropType::hhelmet), kFailure);
    EXPECT_EQ(Profile().GetCurrentTier(PropType::hhelmet), 3);
    EXPECT_TRUE(shop.canWatch);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DayClickCount"));
    EXPECT_EQ(purchaseEvents, 0);
}

}  // namespace
