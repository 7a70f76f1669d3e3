// The endless game-over screen through the screen framework: the final score and a new best with its
// celebration, banking the run's coins once (also at a save point during the celebration), the count-up on a
// stepped game clock, stopping it, doubling the coins through the double button and a rewarded video, and
// the rating popup after the second run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/device/http.h"
#include "engine/input/input_event.h"
#include "engine/ui/sprite.h"
#include "engine/util/color.h"
#include "game/audio/score_counter_sound_player.h"
#include "game/popups/settings_popup.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/free_reward_manager.h"
#include "game/progression/player_info.h"
#include "game/startup/global_colors.h"
#include "game/startup/strings.h"
#include "tests/game/ui/game_over_fixture.h"

namespace GameOverTesting {
namespace {

using Lines = std::vector<std::string>;

// Longer than any count-up with its bar slide and the waits behind it (1.2 + 3 + 0.6 + 0.1 + 0.5 s).
constexpr float kWholeSequence = 6.0f;
// A best score no test run reaches.
constexpr int kUnbeatable = 10'000'000;

using GameOverScreenTest = GameOverFixture;

// Follows one run from game over to the last label. 1000 points plus 50 coins x 3 x 2 make 1300,
// which beats 1200, so the celebration comes first and holds back both the banking and the
// count-up.
TEST_F(GameOverScreenTest, NewBestIsCelebratedFirstThenScoreAndCoinsCountUp) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetHighestScore(1200);
    const int purse = profile.amountOfCoins();
    const int collected = profile.coinsCollectByRun();
    EndRun(1000, 50, 3);

    GameOver();
    // The new best is stored at game over, before the celebration closes, while the score label
    // still shows the bare 1000.
    EXPECT_EQ(profile.highestScore(), 1300) << "1000 + 50 coins x 3 x 2";
    ASSERT_EQ(profile.pendingRewards().size(), 1u);
    const CelebrationReward& reward = profile.pendingRewards().front();
    EXPECT_EQ(reward.CelebrationRewardOrigin, CelebrationRewardOrigin::NewHighScore);
    EXPECT_EQ(reward.rewardType, CelebrationRewardType::highscore);
    EXPECT_EQ(reward.characterType, profile.currentCharacter());
    EXPECT_EQ(reward.characterThemeIndex, profile.currentThemeIndex());
    EXPECT_EQ(TakeReports(), Lines{"BeatOwnHighscore 1"});
    EXPECT_EQ(controller->popupQueue(), Lines{"CelebrationPopup"});
    EXPECT_EQ(ScoreText(), "1000");

    // Nothing counts and nothing is banked while the celebration shows.
    Seconds(3);
    EXPECT_FALSE(screen().IsCountingUpCoins());
    EXPECT_EQ(ScoreText(), "1000");
    EXPECT_EQ(profile.amountOfCoins(), purse);

    CloseCelebration();
    // No frame is stepped between the close and these checks, so banking happens inside the close
    // itself, with the coin label still at 0.
    EXPECT_EQ(profile.amountOfCoins(), purse + 50) << "banked before the count-up shows them";
    EXPECT_EQ(profile.coinsCollectByRun(), collected + 50);
    EXPECT_EQ(TakeReports(), Lines{"GetExactlyAmountOfCoins 50"});
    EXPECT_TRUE(screen().IsCountingUpCoins());
    EXPECT_TRUE(CatcherOn());
    EXPECT_EQ(CoinText(), "0");

    // Counting begins after a 1.2 s wait. By the times in the count-time test below, 50 coins take
    // about 0.3 + 50 x 0.0135 = 0.975 s, so 0.5 s in lands near the middle and both labels must
    // lie strictly between their ends.
    Seconds(1.2f + 0.5f);
    const int midScore = std::stoi(ScoreText());
    const int midCoins = std::stoi(CoinText());
    EXPECT_GT(midScore, 1000);
    EXPECT_LT(midScore, 1300);
    EXPECT_GT(midCoins, 0);
    EXPECT_LT(midCoins, 50);
    EXPECT_TRUE(screen().GetComponent<ScoreCounterSoundPlayer>()->playScore()) << "ticking while counting";

    Seconds(kWholeSequence);
    EXPECT_EQ(ScoreText(), "1300");
    EXPECT_EQ(CoinText(), "50");
    EXPECT_FALSE(screen().IsCountingUpCoins());
    EXPECT_FALSE(screen().GetComponent<ScoreCounterSoundPlayer>()->playScore());
    EXPECT_FLOAT_EQ(FootY(), 0.0f);
    EXPECT_TRUE(DoubleTappable());
    EXPECT_FALSE(CatcherOn());
    // The purse is the same as right after the close, and no second coin report was made: the
    // count-up changes labels, not balances.
    EXPECT_EQ(profile.amountOfCoins(), purse + 50);
    EXPECT_EQ(TakeReports(), Lines{});
}

// The run is worth 1300 in each row, so the three old bests lie just below, at and just above it.
// Equalling the best counts as no new best.
TEST_F(GameOverScreenTest, OnlyAStrictlyHigherScoreIsANewBest) {
    const struct {
        int best;
        bool newBest;
    } cases[] = {{1299, true}, {1300, false}, {1301, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        // GoogleTest has already run SetUp once, so a pass first tears that scene down and builds
        // a fresh one; the framework's own TearDown then matches the last SetUp. Keep the two
        // calls in this order in the other table tests too.
        TearDown();
        SetUp();
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.SetHighestScore(c.best);
        EndRun(1000, 50, 3);

        GameOver();
        EXPECT_EQ(profile.highestScore(), c.newBest ? 1300 : c.best);
        EXPECT_EQ(profile.pendingRewards().size(), c.newBest ? 1u : 0u);
        EXPECT_EQ(controller->IsPopupAlreadyQueued("CelebrationPopup"), c.newBest);
        EXPECT_EQ(screen().IsCountingUpCoins(), !c.newBest)
            << "without a celebration the count-up starts at once";
        // Counted rather than compared as a whole list, because without a celebration the coins
        // are banked at once and their report is in the list as well.
        const Lines reports = TakeReports();
        EXPECT_EQ(std::count(reports.begin(), reports.end(), "BeatOwnHighscore 1"), c.newBest ? 1 : 0);
    }
}

TEST_F(GameOverScreenTest, ShowParksTheBarResetsPlayAndHoldsTheNoticesUntilTheScreenGoes) {
    int shown = 0;
    // The event is static and the handler holds a reference to a local, so the subscription has to
    // be removed before the test returns.
    const auto subscription = GameOverScreen::OnGameOverScreenShown.Add([&shown] { ++shown; });
    // An unreachable best keeps the celebration out, so game over goes straight to the normal
    // screen.
    PlayerInfo::Instance().SetHighestScore(kUnbeatable);
    EndRun(100, 0);

    GameOver();
    EXPECT_EQ(shown, 1);
    // -130 is the parked position of the bottom bar; 0 is where it rests once it has slid in.
    EXPECT_FLOAT_EQ(FootY(), -130.0f);
    EXPECT_TRUE(UISliderInController::Stop());
    EXPECT_TRUE(SettingsPopup::IsInGameOver);
    EXPECT_TRUE(world().Find(std::string(kScreen) + "/Foot/Play/Icons")->activeSelf());
    EXPECT_EQ(screen().playButtonLabel->text, Strings::Get(LanguageKey::GAMEOVER_UI_PLAY));
    // Compared as 8-bit colours, so tiny float differences in the fill do not matter.
    EXPECT_EQ(engine::ToColor32(screen().playButtonFill->color), GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR);
    EXPECT_FALSE(DoubleShown()) << "the double button waits for the count-up";

    // Showing another screen is what releases the two static flags, which would otherwise outlive
    // this screen.
    controller->PushScreen("FrontUI");
    EXPECT_FALSE(UISliderInController::Stop());
    EXPECT_FALSE(SettingsPopup::IsInGameOver);
    GameOverScreen::OnGameOverScreenShown.Remove(subscription);
}

// With no celebration, GameOver has already banked the 50 coins, as the first report shows.
// Calling the setup again in the middle of the count-up must neither pay a second time nor restart
// the numbers.
TEST_F(GameOverScreenTest, ASecondSetupAfterChestBanksNothingMore) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetHighestScore(kUnbeatable);
    const int purse = profile.amountOfCoins();
    EndRun(1000, 50);
    GameOver();
    EXPECT_EQ(TakeReports(), Lines{"GetExactlyAmountOfCoins 50"});
    Seconds(1.2f + 0.5f);
    // Taken partway through the count. No frame runs before it is compared again, so a label put
    // back to 0 would show up as a difference.
    const std::string midCount = CoinText();

    screen().SetupAfterChest();
    EXPECT_EQ(profile.amountOfCoins(), purse + 50);
    EXPECT_EQ(TakeReports(), Lines{});
    EXPECT_EQ(CoinText(), midCount) << "the count-up runs on";
    Seconds(kWholeSequence);
    EXPECT_EQ(CoinText(), "50");
    EXPECT_EQ(profile.amountOfCoins(), purse + 50);
}

// Leaving the game while the celebration shows: before the mend the coins were only banked when it closed.
TEST_F(GameOverScreenTest, ASavePointDuringTheCelebrationBanksAndSavesTheCoinsOnce) {
    using Kind = engine::InputEvent::Kind;
    // Three ways for the application to be left or lose focus. In each, the coins must reach the
    // profile although the celebration is still open.
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {{"sent to the background", Kind::Minimised},
                 {"focus lost", Kind::FocusLost},
                 {"quit", Kind::QuitRequested}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.SetHighestScore(1200);
        const int purse = profile.amountOfCoins();
        const int collected = profile.coinsCollectByRun();
        EndRun(1000, 50, 3);
        GameOver();
        ASSERT_TRUE(controller->IsPopupAlreadyQueued("CelebrationPopup"));
        // Throws away the new-best report, so the next take holds just what the save point caused.
        TakeReports();

        Notify(c.kind);
        Frame();
        EXPECT_EQ(profile.amountOfCoins(), purse + 50);
        EXPECT_EQ(profile.coinsCollectByRun(), collected + 50);
        // A clean profile together with the larger purse shows the order: the coins go in first,
        // then the save. Saving first would leave the profile dirty.
        EXPECT_FALSE(profile.dirty()) << "saved with the coins in";
        EXPECT_EQ(TakeReports(), Lines{"GetExactlyAmountOfCoins 50"});

        // A second save point banks nothing more; the celebration's close then only counts up.
        world().SetApplicationFocused(false);
        CloseCelebration();
        EXPECT_EQ(profile.amountOfCoins(), purse + 50);
        EXPECT_EQ(profile.coinsCollectByRun(), collected + 50);
        EXPECT_EQ(TakeReports(), Lines{});
        EXPECT_TRUE(screen().IsCountingUpCoins());
        // The target still includes the coin bonus, 1000 + 50 x 6, although the coins were banked
        // before the count-up began.
        EXPECT_EQ(screen().scoreTargetValue(), 1300);
    }
}

// Count time rises in a straight line from 0.3 s at no coins by 0.0135 s a coin, giving 1.65 s at
// 100 and 3.0 s at 200. 400 coins would give 5.7 s on that line but are held at 3.0 s.
TEST_F(GameOverScreenTest, CountTimeGrowsWithTheCoinsUpToThreeSeconds) {
    const struct {
        int coins;
        float countSeconds;
    } cases[] = {{0, 0.3f}, {100, 1.65f}, {200, 3.0f}, {400, 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        TearDown();
        SetUp();
        PlayerInfo::Instance().SetHighestScore(kUnbeatable);
        EndRun(1000, c.coins, 3);
        GameOver();
        // The clock is read after GameOver, which starts the count-up at once because no
        // celebration is queued.
        const float start = engine::Time::time();

        // The bar starts its slide in the frame after the numbers have reached their ends.
        while (FootY() == -130.0f && engine::Time::time() - start < 10.0f) Frame();
        // For 100 coins the bar should leave -130 about 1.2 + 1.65 = 2.85 s after the start. The
        // margin of two and a half frames covers the frame before the slide and the stepped clock.
        // The 10 s limit in the loop turns a bar that stays parked into a failure here instead of
        // an endless loop.
        EXPECT_NEAR(engine::Time::time() - start, 1.2f + c.countSeconds, 2.5f * kFrame);
        // A coin is worth 3 x 2 = 6 points, so 400 coins end at 3400.
        EXPECT_EQ(ScoreText(), std::to_string(1000 + c.coins * 6));
        EXPECT_EQ(CoinText(), std::to_string(c.coins));
    }
}

// The upgrades shop ends the count-up when it opens over the screen.
TEST_F(GameOverScreenTest, StoppingTheCountUpShowsTheEndAndLetsGoOfTheBottomBar) {
    // 100 coins finish counting at 2.85 s. The first row stops at 1.7 s, inside the count; the
    // second at 3.15 s, when the numbers are done but the bar is still on its way. The screen
    // reports that it is counting in both.
    const struct {
        const char* name;
        float after;
    } cases[] = {{"while counting", 1.2f + 0.5f}, {"while the bar slides in", 1.2f + 1.65f + 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.SetHighestScore(kUnbeatable);
        // One earlier run makes this the second, the run that would normally bring the rating
        // popup. Its absence below is therefore due to the stop and not to the run number.
        profile.SetNumberOfRuns(1);
        const int purse = profile.amountOfCoins();
        EndRun(1000, 100, 3);
        GameOver();
        Seconds(c.after);
        ASSERT_TRUE(screen().IsCountingUpCoins());

        screen().StopCoinsCountUp();
        // Checked without stepping a frame: the stop itself must jump to 1000 + 100 x 6 = 1600 and
        // put the bar in place.
        EXPECT_EQ(ScoreText(), "1600");
        EXPECT_EQ(CoinText(), "100");
        EXPECT_FALSE(screen().IsCountingUpCoins());
        EXPECT_FALSE(screen().GetComponent<ScoreCounterSoundPlayer>()->playScore());
        EXPECT_FLOAT_EQ(FootY(), 0.0f) << "play and home within reach";
        EXPECT_FALSE(CatcherOn()) << "taps reach them";

        // Runs past the point where the untouched sequence would have ended, so that a leftover
        // step of it would show the double button, queue the rating or move the bar.
        Seconds(kWholeSequence);
        EXPECT_FLOAT_EQ(FootY(), 0.0f);
        EXPECT_FALSE(DoubleShown()) << "no double offer for this run";
        EXPECT_FALSE(controller->IsPopupAlreadyQueued("RatingPopup")) << "second run, still no rating";
        EXPECT_EQ(ScoreText(), "1600");
        EXPECT_EQ(profile.amountOfCoins(), purse + 100) << "stopping changes no balance";
    }
}

// Game over counts the finished run itself, so one earlier run is the case that asks; zero and two
// do not.
TEST_F(GameOverScreenTest, RatingIsAskedOnlyAfterTheSecondRun) {
    for (int runsBefore : {0, 1, 2}) {
        SCOPED_TRACE(runsBefore);
        TearDown();
        SetUp();
        PlayerInfo::Instance().SetHighestScore(kUnbeatable);
        PlayerInfo::Instance().SetNumberOfRuns(runsBefore);
        EndRun(500, 10);
        GameOver();
        // Ends about when the opening wait does, with the short count for 10 coins still to come.
        Seconds(1.2f);
        EXPECT_FALSE(controller->IsPopupAlreadyQueued("RatingPopup")) << "not before the count-up ends";
        Seconds(kWholeSequence);
        EXPECT_EQ(controller->IsPopupAlreadyQueued("RatingPopup"), runsBefore + 1 == 2);
    }
}

TEST_F(GameOverScreenTest, DoubleCoinsTapTakesTheVideoPathThatApplies) {
    // One tap on the double button with its surroundings and expected result. The run's coins are
    // banked before the tap, so paidInAll is 50 when the video pays nothing and 100 when it
    // doubles them.
    struct Case {
        const char* name;
        int coins;
        bool network;
        bool videoLoaded;
        bool watched;
        int paidInAll;      // the run's coins over the purse before the run
        const char* label;  // the coin label afterwards
        bool yellow;
        bool stillTappable;
        Lines popups;  // queued afterwards
    };
    // A watched video uses up the offer even with no coins, but then there is nothing to announce
    // and no popup. A missing network is reported even though a video is loaded, while a missing
    // video opens no popup. In the rows without a reward the button stays tappable.
    const Case cases[] = {
        {"watched", 50, true, true, true, 100, "100", true, false, {"GetFreeRewardPopup"}},
        {"watched with no coins", 0, true, true, true, 0, "0", true, false, {}},
        {"closed early", 50, true, true, false, 50, "50", false, true, {}},
        {"no network", 50, false, true, false, 50, "50", false, true, {"NoNetworkPopup"}},
        {"no video loaded", 50, true, false, false, 50, "50", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.SetHighestScore(kUnbeatable);
        const int purse = profile.amountOfCoins();
        EndRun(1000, c.coins);
        GameOver();
        // The button becomes tappable, and the tap catcher goes away, at the end of the sequence,
        // so it has to run out before the tap.
        Seconds(kWholeSequence);
        ASSERT_TRUE(DoubleTappable());
        ASSERT_FALSE(CatcherOn());
        if (c.videoLoaded) LoadVideo();
        engine::Http::SetNetworkReachableForTests(c.network);
        // Cleared after loading and just before the tap, so the calls counted below come from the
        // tap.
        adClient->calls.clear();

        const engine::ui::DriveResult tapped = Tap(kDoubleButton);
        ASSERT_TRUE(tapped.ok) << tapped.message;
        const bool videoShown = c.network && c.videoLoaded;
        EXPECT_EQ(std::count(adClient->calls.begin(), adClient->calls.end(), "Video Show"),
                  videoShown ? 1 : 0);
        if (videoShown) {
            EXPECT_EQ(ads->rewardedId, 4);
            // The test plays the video's outcome by hand; until then the client has merely been
            // asked to show it.
            if (c.watched)
                adClient->video().PlayWatched();
            else
                adClient->video().PlayClosedEarly();
        }
        Frame();

        EXPECT_EQ(profile.amountOfCoins() - purse, c.paidInAll);
        EXPECT_EQ(CoinText(), c.label);
        // Yellow marks a doubled amount. The other value is the colour the label keeps when
        // nothing was paid.
        const engine::Color expected = c.yellow ? screen().yellow : engine::Color{0.2f, 0.4f, 0.8f, 1};
        EXPECT_EQ(engine::ToColor32(CoinLabel().color), engine::ToColor32(expected));
        EXPECT_TRUE(DoubleShown());
        EXPECT_EQ(DoubleTappable(), c.stillTappable);
        EXPECT_EQ(controller->popupQueue(), c.popups);
        if (!c.popups.empty() && c.popups.front() == "GetFreeRewardPopup") {
            const FreeRewardPopupData& data = FreeRewardManager::Instance()->GetRewardPopupData();
            EXPECT_EQ(data.rewardType, FreeRewardType::doublecoins);
            // The popup names the 50 coins the video added, not the doubled 100 on the label.
            EXPECT_EQ(data.num, c.coins) << "announces the run's coins";
            EXPECT_EQ(data.popupDescription, std::to_string(c.coins) + " Coins Reward");
        }
    }
}

}  // namespace
}  // namespace GameOverTesting
