// Buying runners, outfits and rides with coins or keys, what cannot be bought, and the not-enough popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boxes_spending_fixture.h"
#include "engine/audio/audio_clip.h"
#include "game/progression/in_app_helper.h"
#include "game/progression/in_app_manager.h"
#include "game/progression/purchase_handler.h"

namespace {

using BoxesTesting::BoxesSpendingFixture;
using BoxesTesting::RecordingCharacterScreen;
using BoxesTesting::RecordingMotoButton;
using BoxesTesting::RecordingScreens;
using BoxesTesting::Report;
using Runner = Characters::CharacterType;

class SpendingUnlocksTest : public BoxesSpendingFixture {
  protected:
    std::vector<std::string> BuyRunner(Runner runner, int themeIndex) {
        runnerScreen.answers.clear();
        // No receiver is passed: the answer reaches the character screen that the fixture placed
        // in the world. PurchaseMoto below is handed its button instead.
        PurchaseHandler::Instance().PurchaseCharacter(runner, themeIndex);
        return runnerScreen.answers;
    }
    std::vector<std::string> BuyRide(const std::string& moto) {
        rideButton.answers.clear();
        PurchaseHandler::Instance().PurchaseMoto(moto, rideButton);
        return rideButton.answers;
    }
    const InAppManagerPopupData& Popup() { return InAppManager::instance()->GetPopupData(); }

    // With a screens object in the world, a shortage pushes its popup here, where the name is
    // recorded. SpendingServiceTest leaves it out on purpose to cover the other case.
    RecordingScreens& screens = Add<RecordingScreens>("UI");
    RecordingCharacterScreen& runnerScreen = Add<RecordingCharacterScreen>("CharacterUI");
    RecordingMotoButton& rideButton = Add<RecordingMotoButton>("Ride");
};

// In tests/data/boxes: kemmet 5000 coins, mirel 6000 coins (reports HaveMirel) with outfits of 2500 coins and
// 15 keys, yuv 20 keys; rides Roadster 10000 coins, Comet 30 keys, Scooter free.
TEST_F(SpendingUnlocksTest, RunnersAndOutfitsAreBoughtWithTheirCurrencyAndReported) {
    // Each balance is exactly the price, so ending at 0 shows that a full purse is not needed and
    // that the whole price is taken. The cases share one profile: mirel is bought before the
    // outfits. The last value of a report is -1 because no mission is being skipped.
    const struct {
        Runner runner;
        int themeIndex;
        std::int32_t coins;
        std::int32_t keys;
        std::vector<Report> reports;
    } cases[] = {
        {Runner::kemmet, 0, 5000, 0, {{TaskTarget::SpendCoin, 5000, -1}}},
        {Runner::yuv, 0, 0, 20, {{TaskTarget::SpendKeys, 20, -1}}},
        {Runner::mirel, 0, 6000, 0, {{TaskTarget::SpendCoin, 6000, -1}, {TaskTarget::HaveMirel, 1, -1}}},
        // An outfit bought with coins reports the runner's own target too.
        {Runner::mirel, 1, 2500, 0, {{TaskTarget::SpendCoin, 2500, -1}, {TaskTarget::HaveMirel, 1, -1}}},
        {Runner::mirel, 2, 0, 15, {{TaskTarget::SpendKeys, 15, -1}}},
    };
    for (const auto& c : cases) {
        const std::string where =
            std::string(engine::EnumName(c.runner)) + " " + std::to_string(c.themeIndex);
        Profile().SetAmountOfCoins(c.coins);
        Profile().SetAmountOfKeys(c.keys);
        reports().clear();
        EXPECT_EQ(BuyRunner(c.runner, c.themeIndex), std::vector<std::string>{"success " + where});
        EXPECT_EQ(Profile().amountOfCoins(), 0) << where;
        EXPECT_EQ(Profile().amountOfKeys(), 0) << where;
        EXPECT_EQ(reports(), c.reports) << where;
        // Index 0 is the runner, whose ownership shows as a complete collection; higher indexes
        // are outfits, which are unlocked one by one.
        if (c.themeIndex == 0) {
            EXPECT_TRUE(Profile().IsCollectionComplete(c.runner)) << where;
        } else {
            EXPECT_TRUE(Profile().IsThemeUnlockedForCharacter(c.runner, c.themeIndex)) << where;
        }
    }
    EXPECT_TRUE(screens.pushed.empty());
}

// The text gives price minus balance: mirel's outfit 1 costs 2500, so 500 coins leave 2000
// missing, and outfit 2 costs 15 keys, so 3 keys leave 12. A gap of 1 uses the singular. Plenty of
// the other currency, such as 99999 coins for a runner priced in keys, does not help.
TEST_F(SpendingUnlocksTest, OneShortOfTheRunnersPriceShowsWhatIsMissing) {
    const struct {
        Runner runner;
        int themeIndex;
        std::int32_t coins;
        std::int32_t keys;
        const char* title;
        const char* missing;
    } cases[] = {
        {Runner::kemmet, 0, 4999, 100, "Not enough coins", "You need 1 more coin."},
        {Runner::mirel, 1, 500, 0, "Not enough coins", "You need 2000 more coins."},
        {Runner::yuv, 0, 99999, 19, "Not enough keys", "You need 1 more key."},
        {Runner::mirel, 2, 0, 3, "Not enough keys", "You need 12 more keys."},
    };
    for (const auto& c : cases) {
        const std::string where =
            std::string(engine::EnumName(c.runner)) + " " + std::to_string(c.themeIndex);
        Profile().SetAmountOfCoins(c.coins);
        Profile().SetAmountOfKeys(c.keys);
        // Cleared for each case, so the check below means exactly one popup for this purchase.
        screens.pushed.clear();
        EXPECT_EQ(BuyRunner(c.runner, c.themeIndex), std::vector<std::string>{"failure"}) << where;
        EXPECT_EQ(Profile().amountOfCoins(), c.coins) << where;
        EXPECT_EQ(Profile().amountOfKeys(), c.keys) << where;
        EXPECT_FALSE(Profile().IsCollectionComplete(Runner::kemmet)) << where;
        EXPECT_EQ(screens.pushed, std::vector<std::string>{"NotEnoughCurencyPopup"}) << where;
        EXPECT_EQ(Popup().popupTitle, c.title) << where;
        EXPECT_EQ(Popup().popupDescription, c.missing) << where;
    }
    EXPECT_TRUE(reports().empty());
}

// The balance covers any price used here, so each failure comes from the item and not from a
// shortage. Unlock types that are not sold and things already owned log a warning; an outfit index
// or runner that does not exist logs an error.
TEST_F(SpendingUnlocksTest, WhatCannotOrNeedNotBeBoughtFailsAndChargesNothing) {
    Profile().SetAmountOfCoins(100000);
    Profile().SetAmountOfKeys(1000);
    // These two purchases set up the "owned already" cases. The first also shows that an outfit
    // can be bought before its runner.
    ASSERT_EQ(BuyRunner(Runner::mirel, 1), std::vector<std::string>{"success mirel 1"});
    ASSERT_EQ(BuyRunner(Runner::kemmet, 0), std::vector<std::string>{"success kemmet 0"});
    // Taken after the two purchases, at 100000 - 2500 - 5000 = 92500, as the balance that the
    // refused purchases must leave alone.
    const std::int32_t coins = Profile().amountOfCoins();
    reports().clear();
    const struct {
        Runner runner;
        int themeIndex;
        engine::LogLevel level;
        const char* logged;
    } cases[] = {
        {Runner::tirsa, 0, engine::LogLevel::Warning, "Cannot buy character with unlocktype: symbols"},
        {Runner::ovela, 0, engine::LogLevel::Warning, "Cannot buy character with unlocktype: free"},
        // An outfit that is not for sale names the runner's own unlock type.
        {Runner::kemmet, 1, engine::LogLevel::Warning, "Cannot buy character with unlocktype: coins"},
        {Runner::kemmet, 0, engine::LogLevel::Warning, "kemmet outfit 0 is owned already"},
        {Runner::mirel, 1, engine::LogLevel::Warning, "mirel outfit 1 is owned already"},
        {Runner::mirel, 3, engine::LogLevel::Error, "mirel has no outfit 3 for sale"},
        {Runner::mirel, -1, engine::LogLevel::Error, "mirel has no outfit -1 for sale"},
        {Runner::none, 0, engine::LogLevel::Error, "none has no outfit 0 for sale"},
    };
    for (const auto& c : cases) {
        // Without this, a message logged for an earlier case could satisfy the check for this one.
        log().Clear();
        EXPECT_EQ(BuyRunner(c.runner, c.themeIndex), std::vector<std::string>{"failure"}) << c.logged;
        EXPECT_TRUE(log().Contains(c.level, c.logged)) << c.logged;
    }
    EXPECT_EQ(Profile().amountOfCoins(), coins);
    EXPECT_EQ(Profile().amountOfKeys(), 1000);
    // Buying a coin runner sets its collected count to its price, so 5000 matches a single
    // purchase.
    EXPECT_EQ(Profile().GetCollectedSymbols(Runner::kemmet), 5000) << "bought once";
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(screens.pushed.empty());
}

// Both balances start at exactly the price and end at 0, which shows that each ride takes only its
// own currency.
TEST_F(SpendingUnlocksTest, RidesAreBoughtOnceWithTheirCurrency) {
    Profile().SetAmountOfCoins(10000);
    Profile().SetAmountOfKeys(30);
    EXPECT_EQ(BuyRide("Roadster"), std::vector<std::string>{"success"});
    EXPECT_EQ(BuyRide("Comet"), std::vector<std::string>{"success"});
    EXPECT_EQ(reports(),
              (std::vector<Report>{{TaskTarget::SpendCoin, 10000, -1}, {TaskTarget::SpendKeys, 30, -1}}));
    EXPECT_EQ(Profile().amountOfCoins(), 0);
    EXPECT_EQ(Profile().amountOfKeys(), 0);
    EXPECT_TRUE(Profile().IsMotoUnlocked("Roadster"));
    EXPECT_TRUE(Profile().IsMotoUnlocked("Comet"));

    // Refilled well above the price, so the refusals below cannot be caused by missing coins: one
    // ride is owned, one is free and one name is not in the table.
    Profile().SetAmountOfCoins(50000);
    reports().clear();
    EXPECT_EQ(BuyRide("Roadster"), std::vector<std::string>{"failure"});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "the ride \"Roadster\" is owned already"));
    EXPECT_EQ(BuyRide("Scooter"), std::vector<std::string>{"failure"});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Cannot buy helmet with unlocktype: free"));
    EXPECT_EQ(BuyRide("Rocket"), std::vector<std::string>{"failure"});
    EXPECT_EQ(Profile().amountOfCoins(), 50000);
    EXPECT_TRUE(reports().empty());
}

// The Roadster lacks 10000 - 9999 = 1 coin and the Comet 30 - 10 = 20 keys. The second popup
// replaces the data of the first, so isCoins is false by then, while both pushes stay recorded
// because the list is not cleared in between.
TEST_F(SpendingUnlocksTest, ARideOneShortShowsWhatIsMissing) {
    Profile().SetAmountOfCoins(9999);
    Profile().SetAmountOfKeys(10);
    EXPECT_EQ(BuyRide("Roadster"), std::vector<std::string>{"failure"});
    EXPECT_EQ(Popup().popupDescription, "You need 1 more coin.");
    EXPECT_EQ(BuyRide("Comet"), std::vector<std::string>{"failure"});
    EXPECT_EQ(Popup().popupDescription, "You need 20 more keys.");
    EXPECT_FALSE(Popup().isCoins);
    EXPECT_FALSE(Profile().IsMotoUnlocked("Roadster"));
    EXPECT_EQ(screens.pushed.size(), 2u);
}

// With 1 key and a price of 4, the popup asks for 4 - 1 = 3. The call only prepares and shows the
// popup; the key already held is not taken.
TEST_F(SpendingUnlocksTest, AContinuesKeysPopupCountsTheWholePriceAsTheCost) {
    Profile().SetAmountOfKeys(1);
    PurchaseHandler::Instance().PurchaseKeysIfNeeded(4);
    EXPECT_EQ(Popup().popupTitle, "Not enough keys");
    EXPECT_EQ(Popup().popupDescription, "You need 3 more keys.");
    EXPECT_EQ(screens.pushed, std::vector<std::string>{"NotEnoughCurencyPopup"});
    EXPECT_EQ(Profile().amountOfKeys(), 1);
}

// Uses the plain fixture without a screens object, which the popup test at the end depends on.
class SpendingServiceTest : public BoxesSpendingFixture {};

// The second Init keeps the existing service. A component added by hand is marked destroyed before
// the world takes a step, so the duplicate never replaces the instance.
TEST_F(SpendingServiceTest, ThePurchaseServiceIsOnePersistentObjectAndASecondOneGoes) {
    InAppManager::Init();
    InAppManager::Init();
    InAppManager* service = InAppManager::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->name(), "InAppManager");
    EXPECT_EQ(world().FindObjectsOfType<InAppManager>().size(), 1u);

    InAppManager& second = Add<InAppManager>("Another");
    EXPECT_TRUE(second.destroyed());
    EXPECT_EQ(InAppManager::instance(), service);
}

// The first helper stays the instance when a second is added. The sound is assigned after the
// component has been added, so it can only be passed on later, when the helper starts during the
// world's next step.
TEST_F(SpendingServiceTest, TheFirstHelperHandsItsSoundToTheService) {
    const auto sound = engine::AudioClip::Create("purchase", 100, 1, 44100);
    InAppHelper& first = Add<InAppHelper>("Helper");
    first.purchaseSuccessSound = sound;
    Add<InAppHelper>("Second helper").purchaseSuccessSound = sound;
    EXPECT_EQ(InAppHelper::Instance(), &first);
    EXPECT_EQ(InAppManager::instance()->purchaseSuccessSound, nullptr)
        << "handed over when the helper starts";
    world().Step(0.02f);
    EXPECT_EQ(InAppManager::instance()->purchaseSuccessSound, sound);
}

// With nowhere to show a popup, the shortage leaves the popup data empty and is not logged as an
// error.
TEST_F(SpendingServiceTest, WithoutScreensThePopupIsNotPrepared) {
    Profile().SetAmountOfKeys(0);
    PurchaseHandler::Instance().PurchaseKeysIfNeeded(2);
    EXPECT_EQ(InAppManager::instance()->GetPopupData().popupDescription, "");
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
