// The in-run key purchase of a continue: what a succeeded or failed purchase does to the open offer, the
// keys and the price, with a recording revive sequence and screen controller.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/run/revive.h"
#include "game/run/save_me_manager.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/recording_revive.h"
#include "tests/support/game_test_scene.h"

namespace {

using RunTesting::RecordingRevive;

// Plays the two outcomes of a key purchase, succeeded and failed, against SaveMeManager and checks
// what becomes of the offer. OpenPurchase sets up the pending state: price, open offer, both
// purchase flags, key balance and a stopped clock. A test then reports an outcome and reads the
// keys, the next price, the recorded revives and skips, the flags and the time scale. Offer, flags
// and time scale are static, so they have to be put back after a test, by TearDown or by hand
// where the fixture is not used.
class TopScreenOnly : public UIScreenController {
  public:
    std::string topScreen = "IngameUI";
    std::string GetTopScreenName() const override { return topScreen; }
    // The empty overrides keep the base controller's own start-up and frame work out of these
    // tests; only the top screen's name matters here.
    void Awake() override {}
    void Start() override {}
    void LateUpdate() override {}
};

class SaveMeManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_.emplace();
        screens = scene_->world().CreateGameObject("MessageCenter")->AddComponent<TopScreenOnly>();
        revive = scene_->world().CreateGameObject("Revive")->AddComponent<RecordingRevive>();
        // The recorder captures this fixture, so TearDown has to replace it before the fixture is
        // gone. Only key spending is kept; other mission reports are dropped.
        MissionReports::SetRecorder([this](TaskTarget target, std::int32_t amount, int) {
            if (target == TaskTarget::SpendKeys) spent.push_back(amount);
        });
    }
    void TearDown() override {
        MissionReports::SetRecorder({});
        SaveMeManager::ResetSaveMeForNewRun();
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
        engine::Time::SetTimeScale(1.0f);
        // The scene goes last. It owns the objects behind screens and revive, so both pointers
        // dangle from here on.
        scene_.reset();
    }

    // An offer at `price` whose key purchase is open, as the save-me button leaves it when the keys fall
    // short: the run stands still under the store.
    void OpenPurchase(int price, int keys) {
        // The price is written straight into the manager's counter, which GetNumberOfKeysToSaveMe
        // reports back: 4 written here reads as 4 while nothing has been paid.
        SaveMeManager::_numberOfUsedKeysInCurrentRun = price;
        SaveMeManager::OpenOffer();
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = true;
        PlayerInfo::Instance().SetAmountOfKeys(keys);
        engine::Time::SetTimeScale(0.0f);
    }
    bool FlagsClear() const {
        return !SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME && !SaveMeManager::IS_PURCHASE_RUNNING_INGAME;
    }
    engine::LogCapture& log() { return scene_->log(); }

    TopScreenOnly* screens = nullptr;
    RecordingRevive* revive = nullptr;
    // Amounts reported as spent keys, in order; empty means that nothing was paid.
    std::vector<int> spent;

  private:
    // Optional, so that SetUp and TearDown decide when the scene is built and destroyed.
    std::optional<GameTesting::GameTestScene> scene_;
};

TEST_F(SaveMeManagerTest, ASucceededPurchaseTakesTheExactPriceAndRevivesOnce) {
    // Two keys against a price of 2 is the edge of what can be paid: the balance ends at exactly
    // 0, and the next continue costs 4.
    OpenPurchase(2, 2);
    SaveMeManager::SendReviveIfPurchaseSucceeded();
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 0);
    EXPECT_EQ(spent, std::vector<int>{2});
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
    EXPECT_EQ(revive->revives, 1);
    EXPECT_EQ(revive->skips, 0);
    EXPECT_TRUE(FlagsClear());
    EXPECT_FALSE(SaveMeManager::IsOfferOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The same news again finds no purchase open.
    SaveMeManager::SendReviveIfPurchaseSucceeded();
    EXPECT_EQ(revive->revives, 1);
    EXPECT_EQ(spent.size(), 1u);
}

// A purchase that still leaves the keys short, or that comes back after the offer closed, takes nothing
// and gives no continue: the offer ends as a failed purchase.
struct ShortCase {
    const char* name;
    int keys;
    // When false, the offer is given up before the purchase reports back.
    bool offerStillOpen;
    int skips;
};

class SaveMeShortPurchaseTest : public SaveMeManagerTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(SaveMeShortPurchaseTest, APurchaseThatCannotPayEndsAsAFailedOne) {
    const ShortCase& c = GetParam();
    OpenPurchase(4, c.keys);
    if (!c.offerStillOpen) {
        ASSERT_TRUE(SaveMeManager::ResolveOffer(SaveMeManager::Continue::GiveUp, "test"));
        // Set after the offer has closed, so the outcome meets a purchase made from the run but no
        // offer to pay for.
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
        // Giving up may already have been recorded as a skip; from zero, the count shows only what
        // the purchase outcome adds.
        revive->skips = 0;
    }
    SaveMeManager::SendReviveIfPurchaseSucceeded();
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), c.keys);
    EXPECT_TRUE(spent.empty());
    EXPECT_EQ(revive->revives, 0);
    EXPECT_EQ(revive->skips, c.skips);
    // The price rises only with a paid continue, so it is still 4.
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
    EXPECT_TRUE(FlagsClear());
    EXPECT_FALSE(SaveMeManager::IsOfferOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Three keys are one short of the price of 4. Nine would cover it, so in the last case the closed
// offer alone stops the payment, and no second skip follows.
INSTANTIATE_TEST_SUITE_P(Cases, SaveMeShortPurchaseTest,
                         ::testing::Values(ShortCase{"OneKeyShort", 3, true, 1},
                                           ShortCase{"NoKeys", 0, true, 1},
                                           ShortCase{"OfferAlreadyClosed", 9, false, 0}),
                         [](const ::testing::TestParamInfo<ShortCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SaveMeManagerTest, AFailedPurchaseGivesTheOfferUpOnceAndAlwaysRestoresTheTimeScale) {
    OpenPurchase(1, 0);
    SaveMeManager::SkipReviveIfPurchaseFailed();
    EXPECT_EQ(revive->skips, 1);
    EXPECT_TRUE(FlagsClear());
    EXPECT_FALSE(SaveMeManager::IsOfferOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // No purchase open any more: only the time scale.
    engine::Time::SetTimeScale(0.0f);
    SaveMeManager::SkipReviveIfPurchaseFailed();
    EXPECT_EQ(revive->skips, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SaveMeManagerTest, APurchaseOutcomeAwayFromTheRunLeavesTheOfferAlone) {
    OpenPurchase(1, 5);
    // Five keys cover the price of 1, so the screen in front is the only thing that holds the
    // revive back. Offer and flag stay as they were.
    screens->topScreen = "CoinsUI_shop";
    SaveMeManager::SendReviveIfPurchaseSucceeded();
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 5);
    EXPECT_EQ(revive->revives, 0);
    EXPECT_TRUE(SaveMeManager::IsOfferOpen());
    EXPECT_TRUE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
}

// Uses no fixture, so no screen controller exists in the scene.
TEST(SaveMeManagerWithoutScreensTest, NothingHappensWithoutAScreenControllerButALine) {
    GameTesting::GameTestScene scene;
    SaveMeManager::OpenOffer();
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
    PlayerInfo::Instance().SetAmountOfKeys(5);
    engine::Time::SetTimeScale(0.0f);
    SaveMeManager::SendReviveIfPurchaseSucceeded();
    SaveMeManager::SkipReviveIfPurchaseFailed();
    EXPECT_TRUE(
        scene.log().Contains(engine::LogLevel::Warning, "SaveMeManager: UIScreenController instance null"));
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 5);
    EXPECT_TRUE(SaveMeManager::IsOfferOpen());
    // Without a controller even the failed outcome leaves the clock stopped, unlike a failure on
    // the run screen.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    SaveMeManager::ResetSaveMeForNewRun();
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    engine::Time::SetTimeScale(1.0f);
}

TEST(SaveMeManagerProfileTest, TheKeysPopupMarkIsStoredOnceAndTheOfferSettingIsRead) {
    GameTesting::GameTestScene scene;
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetIsSaveMePopupEnabled(true);
    EXPECT_TRUE(SaveMeManager::IsSaveMePopupEnabled());
    profile.SetIsSaveMePopupEnabled(false);
    EXPECT_FALSE(SaveMeManager::IsSaveMePopupEnabled());
    // Despite its name this call sets the mark in the profile; it does not ask for it.
    SaveMeManager::HasShownKeysPopup();
    EXPECT_TRUE(profile.hasShownKeysPopup());
    EXPECT_TRUE(profile.dirty());
}

}  // namespace
