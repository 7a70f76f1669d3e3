// The continue offer played as a player plays it, on the game's templates: its buttons laid out by price
// and a ready video, its clock, its key, video and give-up buttons, the back key, and the not-enough-keys
// popup over it. However many ways out are taken, an offer ends once: one revive or one skipped continue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/progression/player_info.h"
#include "game/run/save_me_manager.h"
#include "tests/game/popups/save_me_fixture.h"

namespace PopupTesting {
namespace {

// Adds nothing to SaveMeFixture. Most tests open an offer at a price, act through taps, the back
// key or a video reward, step frames, and then read the skip and revive counters along with the
// popup queue, the time scale and the next price.
class SaveMePopupTest : public SaveMeFixture {};

TEST_F(SaveMePopupTest, ButtonsAreLaidOutByPriceAndAReadyVideo) {
    // With no video ready the key button stands alone at x 0 for each price tried. With one ready,
    // price 1 shows just the video button, price 2 shows both at 140 and -140, and price 4 shows
    // just the key button again.
    struct Case {
        bool video;
        int price;
        bool keysShown;
        float keysX;
        bool videoShown;
        float videoX;
    };
    // The template places the key button right (140) and the video button left (-140).
    const Case cases[] = {
        {false, 1, true, 0, false, 0}, {false, 2, true, 0, false, 0},    {false, 4, true, 0, false, 0},
        {true, 1, false, 0, true, 0},  {true, 2, true, 140, true, -140}, {true, 4, true, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("video " + std::to_string(c.video) + ", price " + std::to_string(c.price));
        // Set before the offer opens, so that the popup is laid out with this answer.
        ads->videoLoaded = c.video;
        Offer(c.price);
        EXPECT_EQ(Shown(kUseKeys), c.keysShown);
        EXPECT_EQ(Shown(kWatchVideo), c.videoShown);
        if (c.keysShown) {
            EXPECT_FLOAT_EQ(Find(kUseKeys)->transform()->localPosition().x, c.keysX);
            EXPECT_FLOAT_EQ(Find(kUseKeys)->transform()->localPosition().y, -130);
            EXPECT_EQ(Find(std::string(kUseKeys) + "/Price")->GetComponent<engine::ui::Label>()->text,
                      std::to_string(c.price));
        }
        if (c.videoShown) {
            EXPECT_FLOAT_EQ(Find(kWatchVideo)->transform()->localPosition().x, c.videoX);
            EXPECT_FLOAT_EQ(Find(kWatchVideo)->transform()->localPosition().y, -130);
        }
        // The back key ends the offer at once, with the clock still near ten, where the give-up
        // button would not count yet. Each case thus leaves an empty queue for the next.
        Escape();
        Frame();
        EXPECT_TRUE(NoPopup());
    }
    // One skipped continue for each of the six cases.
    EXPECT_EQ(revive->skips, 6);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(SaveMePopupTest, TheClockCountsDownTenSecondsAndGivesUpOnceJustPastZero) {
    // Queued as the death wait queues it: the clock takes its first step as the popup shows.
    SaveMeManager::OpenOffer();
    // Offer() is not used here because it steps a frame, and the loop below has to see the clock
    // before its first step.
    controller->QueuePopup(std::string("SaveMePopup"));
    popup = dynamic_cast<SaveMePopup*>(controller->GetScreenFromCache("SaveMePopup"));
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> shown;
    float lastLeft = popup->getAnimationTimeLeft();
    // 900 frames are 15 seconds, more than the roughly 10.2 the clock needs, so a clock that never
    // gives up ends the loop and fails the assert on skips.
    for (int frame = 0; frame < 900 && revive->skips == 0; ++frame) {
        // A text is added only when it differs from the last one, so the list holds each change in
        // order, and a number left out or shown again later would fail the comparison.
        if (shown.empty() || shown.back() != ClockText()) shown.push_back(ClockText());
        // The ring is drawn from the time before the latest step, hence the added frame: with 5.0
        // left it shows about 5.017 / 10 = 0.502. The clock runs on below zero, where the fill
        // stays at 0.
        EXPECT_NEAR(RingFill(), std::max(0.0f, popup->getAnimationTimeLeft() + kFrame) / 10.0f, 0.01f);
        // Read before the step, so after the loop it holds the time left just before the frame
        // that gave up.
        lastLeft = popup->getAnimationTimeLeft();
        Frame();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    ASSERT_EQ(revive->skips, 1);
    // It ended on the first step that found the clock at -0.2 or below.
    EXPECT_GT(lastLeft, SaveMePopup::kGiveUpAt - kFrame);
    // With a frame of about 0.0167, the two bounds allow a last time from just above -0.2167 up to
    // -0.1833.
    EXPECT_LE(lastLeft, SaveMePopup::kGiveUpAt + kFrame);
    EXPECT_TRUE(NoPopup());
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Longer than a whole clock, so a popup still counting after it closed would add a second
    // skip.
    Seconds(15);
    EXPECT_EQ(revive->skips, 1);
    EXPECT_EQ(revive->revives, 0);
}

TEST_F(SaveMePopupTest, TheClockStandsStillWhileTheGameIsStoppedOrAVideoShows) {
    Offer(1);
    Seconds(2);
    const float left = popup->getAnimationTimeLeft();
    // The tolerance is three frames, which covers the one Offer() has already stepped.
    EXPECT_NEAR(left, 8.0f, 0.05f);

    engine::Time::SetTimeScale(0.0f);
    // Twice the length of the clock: if it ran on, the offer would be over by now.
    Seconds(20);
    EXPECT_FLOAT_EQ(popup->getAnimationTimeLeft(), left);
    engine::Time::SetTimeScale(1.0f);

    // A phone stops the game under a rewarded video; the stand-in does not, so the clock must.
    ads->videoShowing = true;
    Seconds(20);
    EXPECT_FLOAT_EQ(popup->getAnimationTimeLeft(), left);
    ads->videoShowing = false;
    EXPECT_EQ(revive->skips, 0);
    EXPECT_EQ(controller->GetCurrentPopupName(), "SaveMePopup");

    Seconds(1);
    // The clock goes on from where it stood and does not catch up on the 40 seconds that passed.
    EXPECT_NEAR(popup->getAnimationTimeLeft(), left - 1.0f, 0.05f);
}

TEST_F(SaveMePopupTest, GiveUpCountsOnlyOnceTheClockIsBelowNine) {
    Offer(2);
    // Stopped, so the clock holds the times set here.
    engine::Time::SetTimeScale(0.0f);
    // Exactly 9 is still too early, since the limit is strict; 8.99 below is enough.
    popup->timeLeft = 9.0f;
    Tap(kGiveUp);
    EXPECT_EQ(revive->skips, 0);
    EXPECT_EQ(controller->GetCurrentPopupName(), "SaveMePopup");

    popup->timeLeft = 8.99f;
    Tap(kGiveUp);
    Frame();
    EXPECT_EQ(revive->skips, 1);
    EXPECT_TRUE(NoPopup());
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
    // Giving up sets the time scale back to 1, although the test had stopped it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SaveMePopupTest, ExactlyThePriceInKeysPaysForOneRevive) {
    // The edge case: a balance equal to the price is enough and goes to 0.
    PlayerInfo::Instance().SetAmountOfKeys(2);
    Offer(2);
    Seconds(1.5f);
    Tap(kUseKeys);
    Frame();
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 0);
    // Exactly one entry, so the keys are reported as spent once and with the amount paid.
    EXPECT_EQ(reports, (std::vector<SpentKeys>{{TaskTarget::SpendKeys, 2, -1}}));
    // Having paid 2, the player would be asked for 4 at the next continue.
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
    EXPECT_EQ(revive->revives, 1);
    EXPECT_EQ(revive->skips, 0);
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_RUNNING_INGAME);
    EXPECT_TRUE(NoPopup());
    Seconds(12);
    EXPECT_EQ(revive->skips, 0) << "the clock went on after the revive";
    EXPECT_EQ(Complaints(), "");
}

TEST_F(SaveMePopupTest, OneKeyShortOpensTheNotEnoughPopupAndItsCancelGivesUp) {
    PlayerInfo::Instance().SetAmountOfKeys(1);
    Offer(2);
    Seconds(1.5f);
    Tap(kUseKeys);
    Frame();
    EXPECT_EQ(controller->GetCurrentPopupName(), "NotEnoughCurencyPopup");
    // The offer's popup stays queued beneath; the stopped time scale is what holds its clock.
    EXPECT_TRUE(controller->IsPopupAlreadyQueued("SaveMePopup"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
    EXPECT_TRUE(SaveMeManager::IS_PURCHASE_RUNNING_INGAME);
    // A refused payment takes nothing, not even the one key there is.
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 1);
    const float left = popup->getAnimationTimeLeft();
    Seconds(20);
    EXPECT_FLOAT_EQ(popup->getAnimationTimeLeft(), left);

    // One tap closes both popups and counts as a single skipped continue.
    Tap(kCancel);
    Frame();
    EXPECT_TRUE(NoPopup());
    EXPECT_EQ(revive->skips, 1);
    EXPECT_EQ(revive->revives, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_RUNNING_INGAME);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2) << "this path leaves the price to the next run";
    Seconds(12);
    EXPECT_EQ(revive->skips, 1);
}

// However the ways out of one offer follow each other, it ends once and leaves no popup.
TEST_F(SaveMePopupTest, AnOfferEndsOnceWhicheverWaysOutAreTaken) {
    // The two counts are what a case must have added by its end, after the extra seconds the loop
    // steps.
    struct Case {
        const char* name;
        std::function<void()> play;
        int skips;
        int revives;
    };
    const Case cases[] = {
        {"Escape with both popups up",
         [this] {
             PlayerInfo::Instance().SetAmountOfKeys(0);
             Offer(1);
             Seconds(1.5f);
             Tap(kUseKeys);
             Frame();
             // A failed assert leaves only this lambda; the loop's own checks still run.
             ASSERT_EQ(controller->GetCurrentPopupName(), "NotEnoughCurencyPopup");
             Escape();
         },
         1, 0},
        {"a video reward after giving up",
         [this] {
             ads->videoLoaded = true;
             Offer(1);
             // Leaves about 8.5 on the clock, below the 9 from which the give-up button counts.
             Seconds(1.5f);
             Tap(kWatchVideo);
             ASSERT_EQ(ads->videos.size(), 1u);
             EXPECT_EQ(ads->videos[0].rewardId, ADSController::kRewardSaveMe);
             Tap(kGiveUp);
             ads->HandleRewardBasedVideoRewarded();
         },
         1, 0},
        {"a video continue at 2, then keys only",
         [this] {
             // This case plays two offers: the first ends in the revive and the second in the
             // skip, hence 1 and 1.
             ads->videoLoaded = true;
             Offer(2);
             Seconds(1.5f);
             Tap(kWatchVideo);
             ads->HandleRewardBasedVideoRewarded();
             Frame();
             EXPECT_TRUE(reports.empty()) << "a video continue spends no keys";
             EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
             // A second reward for the same video finds no open offer and must not add a revive.
             ads->HandleRewardBasedVideoRewarded();
             Offer(4);
             EXPECT_TRUE(Shown(kUseKeys));
             EXPECT_FALSE(Shown(kWatchVideo));
             Escape();
         },
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the counters start again for each.
        revive->skips = revive->revives = 0;
        c.play();
        // Outlasts a full clock, so one left running would show up as an extra skip.
        Seconds(13);
        EXPECT_EQ(revive->skips, c.skips);
        EXPECT_EQ(revive->revives, c.revives);
        EXPECT_TRUE(NoPopup()) << controller->GetCurrentPopupName();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(SaveMeManager::IsOfferOpen());
        ads->videoLoaded = false;
        ads->videos.clear();
        reports.clear();
    }
}

TEST_F(SaveMePopupTest, TheKeyButtonTakesNoKeysOnceTheOfferIsOver) {
    PlayerInfo::Instance().SetAmountOfKeys(5);
    Offer(1);
    // The offer ends under the popup (a reward arriving in the same frame as the tap).
    SaveMeManager::ResolveOffer(SaveMeManager::Continue::GiveUp, "test");
    Frame();
    // Queued without opening an offer, so the key button is there to tap while no offer stands
    // behind it.
    controller->QueuePopup(std::string("SaveMePopup"));
    Frame();
    Tap(kUseKeys);
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 5);
    EXPECT_EQ(revive->revives, 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SaveMePopupTest, TheVideoButtonWithoutAVideoOrNetworkTellsSo) {
    ads->videoLoaded = true;
    Offer(2);
    // The button was laid out while a video was ready and stays when the video is gone, so the tap
    // itself has to check again.
    ads->videoLoaded = false;
    Tap(kWatchVideo);
    EXPECT_EQ(slider->netErrors, 1);
    ads->videoLoaded = true;
    engine::Http::SetNetworkReachableForTests(false);
    Tap(kWatchVideo);
    // Still 1: being offline is not told through the slide-in notice, unlike the missing video.
    EXPECT_EQ(slider->netErrors, 1);
    EXPECT_TRUE(ads->videos.empty());
    // Neither failed tap ends the offer, so the player can still choose another way.
    EXPECT_TRUE(SaveMeManager::IsOfferOpen());
    EXPECT_EQ(revive->skips + revive->revives, 0);
}

}  // namespace
}  // namespace PopupTesting
