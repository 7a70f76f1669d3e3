// The in-run HUD played as a run shows it: the score and coin labels, the booster's multiplier animation,
// the resume countdown, the video head-start offer and its tap, the slide-in trigger, the pause button and
// what the HUD leaves behind when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/device/http.h"
#include "engine/device/player_prefs.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/spring_position.h"
#include "game/popups/save_me_button.h"
#include "game/progression/player_info.h"
#include "game/progression/prop_type.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/save_me_manager.h"
#include "game/services/video_power_button.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/slidein_powerup_button.h"
#include "tests/game/ui/hud_fixture.h"

namespace {

using HudTesting::kHudPath;
using HudTesting::kPauseButton;
using HudTesting::kResumeButton;
using HudTesting::kVideoButton;

// Full scene path of the booster's slide-in button, which both slide-in tests below look up with
// Find().
constexpr const char* kBoosterOffer = "UI Root/Screens/IngameUI/Offers/Booster";

using HudTest = HudTesting::HudFixture;

// ---- Score and coins

TEST_F(HudTest, ScoreShowsAtLeastSixDigits) {
    StartRun();
    struct Case {
        float meters;  // one point a meter at multiplier 1
        const char* shown;
    };
    // Up to 999999 the score is filled up with zeros to six digits, so 7 shows as 000007. From
    // 1000000 on it has seven digits and is neither padded nor cut.
    const Case cases[] = {
        {0, "000000"}, {7, "000007"}, {999999, "999999"}, {1000000, "1000000"}, {1234567, "1234567"}};
    // One run goes through all the cases, so the distances have to ascend. A float holds whole
    // numbers of this size exactly, so the cast to int below loses nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        RunTo(c.meters);
        Frame();
        EXPECT_EQ(GameStats::Instance().score(), static_cast<int>(c.meters));
        EXPECT_EQ(HudLabel("Score").text, c.shown);
    }
}

// The HUD is the one that brings the score up to date: behind the pause screen it stands still.
TEST_F(HudTest, ScoreGrowsOnlyWhileTheHudIsShown) {
    StartRun();
    RunTo(100);
    Frame();
    ASSERT_EQ(GameStats::Instance().score(), 100);

    Pause();
    RunTo(250);
    // The runner already stands at 250 m, but ten frames behind the pause screen must not move the
    // score from 100.
    Frame(10);
    EXPECT_EQ(GameStats::Instance().score(), 100);
    EXPECT_EQ(HudLabel("Score").text, "000100");

    Tap(kResumeButton);
    // A single frame is enough: the score catches up in one step as soon as the HUD is back, while
    // the resume countdown is still running.
    Frame();
    EXPECT_EQ(GameStats::Instance().score(), 250);
    EXPECT_EQ(HudLabel("Score").text, "000250");
}

TEST_F(HudTest, CoinLabelShowsTheRunCoinsWithoutPadding) {
    StartRun();
    for (int coins : {42, 1234567, 0}) {
        // No Frame() follows before the check, so the label has to change within this call. The 0
        // at the end shows that it also follows a falling count.
        GameStats::Instance().SetCoins(coins);
        EXPECT_EQ(HudLabel("Coins").text, std::to_string(coins));
    }
}

// ---- Multiplier

// Which fade the multiplier label shows: white, towards electric blue (whose blue stays full), or towards
// light blue.
char FadeOf(const engine::Color& color) {
    // White has to be tested first, because a white with full blue would otherwise be taken for
    // 'E' by the next line.
    if (color == IngameScreen::SCOREBOOSTER_WHITE) return 'W';
    return color.b == 1.0f ? 'E' : 'L';
}

TEST_F(HudTest, BoosterCountsTheMultiplierUpOnGameTime) {
    // This task set gives the multiplier of 5 that the test starts from. The booster then has to
    // take it to 10, one number at a time.
    PlayerInfo::Instance().InitCurrentTaskSet(4, 3, true);
    StartRun();
    engine::ui::Label& label = HudLabel("Multiplier");
    ASSERT_EQ(label.text, "x5");

    GameStats::Instance().SetScoreBoosterActivated(true);
    EXPECT_EQ(label.text, "x6") << "the first step shows at once";

    // Each entry pairs a number with the game time at which it was first seen. x6 goes in by hand
    // because it appeared before the loop starts, and the first interval is measured from it.
    std::vector<std::pair<std::string, double>> steps{{label.text, engine::Time::state().time}};
    std::string fades;
    bool pausedOnce = false;
    // Four seconds of game time: four steps of 0.5 s take about two, and the rest leaves room for
    // the last fades and would show a step too many.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Frame();
        if (label.text != steps.back().first) steps.emplace_back(label.text, engine::Time::state().time);
        // A letter is added only when the fade changes, so the string keeps the order of the fades
        // and not the number of frames. Five numbers give EW five times, and the closing light
        // blue adds LW.
        if (fades.empty() || fades.back() != FadeOf(label.color)) fades.push_back(FadeOf(label.color));
        if (label.text == "x7" && !pausedOnce) {
            // Game time: a paused run holds the animation.
            pausedOnce = true;
            // The colour is held as well as the text, because a fade that ran on during the pause
            // would not show in the number. The 60 paused frames must not lengthen the step from
            // x7 to x8 either, which the interval check further down covers.
            const engine::Color held = label.color;
            game->TriggerPause(true, false);
            Frame(60);
            EXPECT_EQ(label.text, "x7");
            EXPECT_EQ(label.color, held);
            game->TriggerPause(false, false);
        }
    }

    std::vector<std::string> shown;
    for (const auto& step : steps) shown.push_back(step.first);
    EXPECT_EQ(shown, (std::vector<std::string>{"x6", "x7", "x8", "x9", "x10"}));
    // A change can be seen only on a frame, so an interval may be off by up to one frame, with a
    // little more for rounding.
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i].second - steps[i - 1].second, 0.5, kFrame + 1e-4) << steps[i].first;
    // Each number fades from white to electric blue; the last one once more to light blue; then white.
    EXPECT_EQ(fades, "EWEWEWEWEWLW");
    EXPECT_EQ(label.text, "x10");

    // A new run's HUD puts the label's own colour back.
    controller->PushScreen("FrontUI");
    controller->PushScreen("IngameUI");
    EXPECT_EQ(label.color, hud->MULTIPLIER_LABEL_ORIGINAL_COLOR);
}

TEST_F(HudTest, WithDoubleScoreTheMultiplierJumpsWithoutAnimation) {
    PlayerInfo::Instance().InitCurrentTaskSet(4, 3, true);
    StartRun();
    engine::ui::Label& label = HudLabel("Multiplier");

    // Doubling takes x5 to x10 at once, with no frame in between.
    PlayerInfo::Instance().SetDoubleScore(true);
    EXPECT_EQ(label.text, "x10");
    GameStats::Instance().SetScoreBoosterActivated(true);
    // The doubled value of a boosted run: (5 + 5) x 2 = 20, and not 10 + 5 = 15.
    EXPECT_EQ(label.text, "x20");
    // Runs for longer than the normal count-up takes and checks on each frame, so that an
    // animation starting late or lasting a single frame is caught too.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        Frame();
        ASSERT_EQ(label.text, "x20") << "frame " << frame;
        ASSERT_EQ(label.color, hud->MULTIPLIER_LABEL_ORIGINAL_COLOR) << "frame " << frame;
    }
}

// ---- Resume countdown

// One frame of the countdown as the player sees it.
struct CountdownFrame {
    std::string number;
    float scale;
};

TEST_F(HudTest, ResumeCountsThreeTwoOneOnRealTimeThenUnpauses) {
    StartRun();
    Frame(30);
    Pause();
    Frame(30);
    // A value that game time does not take, so that the check at the end proves the stamp was
    // written when the countdown finished.
    runner->sameLaneTimeStamp = -1;
    // Drops the entry left by pausing. Whatever is in the list afterwards comes from the
    // countdown.
    game->pauses.clear();

    Tap(kResumeButton);
    ASSERT_TRUE(hud->countingDown());
    // Measured on real time, since game time stands still while the run is paused.
    const double start = engine::Time::state().realtimeSinceStartup;
    engine::ui::Label& number = HudLabel("Countdown");
    engine::ui::Label& caption = HudLabel("CountdownCaption");
    // The first sample is taken right after the tap, before a frame has run. Its text may still be
    // empty, which the collecting loop below skips.
    std::vector<CountdownFrame> frames{{number.text, number.transform()->localScale().x}};
    // The condition doubles as the sampler: it records the labels on each frame of the countdown
    // and checks that nothing has unpaused the game before the end.
    const int ran = FramesUntil([&] {
        if (hud->countingDown()) {
            frames.push_back({number.text, number.transform()->localScale().x});
            EXPECT_EQ(caption.text, "Get ready");
            EXPECT_TRUE(number.enabled() && caption.enabled());
            EXPECT_EQ(game->pauses, std::vector<std::string>{}) << "still paused";
        }
        return !hud->countingDown();
    });

    // The countdown goes from 3 to 0 at 1.75 a second, so it lasts 3 / 1.75 = 1.71 s and each
    // number stays for about 0.57 s, or 34 frames.
    EXPECT_NEAR(engine::Time::state().realtimeSinceStartup - start, 3.0 / 1.75, 2 * kFrame)
        << ran << " frames";
    // Runs of the same number are folded into one entry, so a number that came back or was left
    // out would change the list.
    std::vector<std::string> numbers;
    for (const CountdownFrame& frame : frames)
        if (!frame.number.empty() && (numbers.empty() || numbers.back() != frame.number))
            numbers.push_back(frame.number);
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "2", "1"}));
    // The template's scale is 2: each number grows from 1x towards 1.5x during its second.
    for (const char* each : {"3", "2", "1"}) {
        SCOPED_TRACE(each);
        std::vector<float> scales;
        for (const CountdownFrame& frame : frames)
            if (frame.number == each) scales.push_back(frame.scale);
        // The order is checked from the smallest scale on, because samples before it may still
        // carry the size from before this number began to grow.
        const auto smallest = std::min_element(scales.begin(), scales.end());
        // The limits leave room for sampling: the full range is 2.0 to 3.0, and 2.1 and 2.9 are
        // asked for. One frame moves the scale by only about 0.03, so both ends are reached with
        // ease.
        EXPECT_LT(*smallest, 2.0f * 1.05f);
        EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 2.0f * 1.45f);
        EXPECT_TRUE(std::is_sorted(smallest, scales.end())) << "grows once it has started";
    }

    // Exactly one call, made by the countdown's end. A second unpause would add another entry.
    EXPECT_EQ(game->pauses, std::vector<std::string>{"false,false"});
    EXPECT_FALSE(game->isPaused());
    // The stamp is set to the game time of the resume, in place of the -1 from above.
    EXPECT_FLOAT_EQ(runner->sameLaneTimeStamp, engine::Time::time());
    EXPECT_EQ(number.text, "");
    EXPECT_EQ(caption.text, "");
    EXPECT_FALSE(number.enabled());
    EXPECT_FALSE(caption.enabled());
}

// The countdown's clock hands out whole milliseconds and carries the rest: 60 frames of 16.67 ms add up to
// one second, not to 60 x 17 ms.
TEST_F(HudTest, RealTimeDeltaIsWholeMillisecondsWithTheRestCarried) {
    StartRun();
    // The first call takes up the time that passed before the test, so the sum below covers just
    // the 60 frames.
    hud->UpdateRealTimeDelta();
    double sum = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        const float delta = hud->UpdateRealTimeDelta();
        // Checks that each delta is a whole number of milliseconds. The small tolerance is for
        // float rounding.
        EXPECT_NEAR(delta * 1000.0f, std::round(delta * 1000.0f), 1e-3f) << "frame " << frame;
        sum += delta;
    }
    // Rounding each frame up would give 60 x 17 ms = 1.02 s and rounding down 0.96 s. The
    // tolerance of 1.5 ms covers the part of a millisecond still being carried.
    EXPECT_NEAR(sum, 1.0, 0.0015);
}

// A countdown that is under way when the application goes to the background: with a video left without its
// reward the pause screen does not come back, so the countdown goes on where it stood.
TEST_F(HudTest, CountdownStandsStillWhileTheGameHasNoFocus) {
    StartRun();
    EndIntro();
    Frame();
    ads->videoLoaded = true;
    // Tapping the offer pauses the run and sets the video flag. With the flag set, losing focus
    // does not bring up the pause screen, which would end the countdown this test watches.
    Tap(kVideoButton);
    ASSERT_TRUE(game->isInVideoPowerups);
    // The run is already paused by the video. This brings up the pause screen, whose resume button
    // starts the countdown.
    Pause();
    Tap(kResumeButton);
    // Half a second at 1.75 a second takes about 0.9 off the 3, leaving about 2.1. That is well
    // clear of the 1.5 asked for below, so there is enough left to watch.
    Frame(30);
    const float stood = hud->countdownSeconds();
    ASSERT_GT(stood, 1.5f);

    Notify(engine::InputEvent::Kind::FocusLost);
    // Three seconds away are longer than the whole countdown of 1.71 s, so a clock that kept
    // running would have finished and unpaused the game.
    for (int frame = 0; frame < 180; ++frame) {
        Frame();
        ASSERT_EQ(hud->countdownSeconds(), stood) << "frame " << frame;
        ASSERT_TRUE(game->isPaused());
    }
    Notify(engine::InputEvent::Kind::FocusGained);
    Frame();
    ASSERT_EQ(controller->GetTopScreenName(), "IngameUI");
    // Only the one frame after the return may count. Had the three seconds away counted, 5.25
    // would have come off at once.
    EXPECT_NEAR(hud->countdownSeconds(), stood, 1.75f * kFrame) << "the time away does not count";

    const double back = engine::Time::state().realtimeSinceStartup;
    FramesUntil([&] { return !hud->countingDown(); });
    // What was left when the focus went is counted down at the usual speed.
    EXPECT_NEAR(engine::Time::state().realtimeSinceStartup - back, stood / 1.75f, 2 * kFrame);
    EXPECT_FALSE(game->isPaused());
}

// A video that closed without its reward leaves the run paused and the video flag set. Once the run goes on
// (through the countdown, or as a new run) the flag is gone and the pause screen comes back when the
// application does.
enum class GoOn { ThroughTheCountdown, AsANewRun };
// gtest finds this by its name and signature and uses it to print the parameter in words when a
// test fails.
void PrintTo(GoOn goOn, std::ostream* out) {
    *out << (goOn == GoOn::ThroughTheCountdown ? "through the countdown" : "as a new run");
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class VideoFlagTest : public HudTest, public ::testing::WithParamInterface<GoOn> {};

TEST_P(VideoFlagTest, ClearedOnceTheRunGoesOn) {
    StartRun();
    EndIntro();
    Frame();
    ads->videoLoaded = true;
    Tap(kVideoButton);
    // The video is only asked for. No reward is ever given, so the flag and the pause both stay
    // set until the run goes on.
    ASSERT_EQ(ads->videos.size(), 1u);
    ASSERT_TRUE(game->isInVideoPowerups);
    ASSERT_TRUE(game->isPaused());

    if (GetParam() == GoOn::ThroughTheCountdown) {
        Pause();
        Tap(kResumeButton);
        FramesUntil([this] { return !hud->countingDown(); });
    } else {
        controller->GoToMainMenuFromGame(nullptr);
        // Proves that the old run was left for the menu, so that the StartRun() below begins a new
        // one.
        ASSERT_EQ(game->topMenus, 1);
        StartRun();
    }
    EXPECT_FALSE(game->isInVideoPowerups);
    EXPECT_FALSE(game->isPaused());

    // With the flag still set the HUD would stay on top here, as it does in the countdown test
    // above.
    LoseFocus(5);
    EXPECT_EQ(controller->GetTopScreenName(), "PauseUI");
}

INSTANTIATE_TEST_SUITE_P(Hud, VideoFlagTest, ::testing::Values(GoOn::ThroughTheCountdown, GoOn::AsANewRun),
                         [](const ::testing::TestParamInfo<GoOn>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // wording of PrintTo cannot be used.
                             return info.param == GoOn::ThroughTheCountdown ? "Countdown" : "NewRun";
                         });

// ---- Video head-start offer

bool OfferShown(VideoPowerButton& button) {
    const auto* spring = button.GetComponent<engine::ui::SpringPosition>();
    const auto* collider = button.GetComponent<engine::BoxCollider>();
    // Asks where the spring is heading and not where the button is, so an offer counts as shown
    // from the start of its slide. The collider is what makes it tappable.
    return spring && spring->target == VideoPowerButton::kOn && collider && collider->enabled();
}

TEST_F(HudTest, VideoOfferShowsOnlyWhenEveryConditionHolds) {
    StartRun();
    VideoPowerButton& button = VideoButton();
    struct Case {
        const char* name;
        // Runs after the defaults are set, so each case changes just one condition.
        std::function<void()> arrange;
        bool shown;
    };
    // The time of the last offer is stored as a float, so the cases subtract from the same rounded
    // value.
    const float now = static_cast<float>(kNow);
    const Case cases[] = {
        {"every condition holds", [] {}, true},
        {"second head start taken today", [] { engine::PlayerPrefs::SetString("VideoPowerDay", kToday); },
         false},
        {"second head start taken on another day",
         [] { engine::PlayerPrefs::SetString("VideoPowerDay", "Monday"); }, true},
        {"the intro has not ended", [this] { game->isReadyForVideoPowerups = false; }, false},
        {"tutorial track", [this] { track->SetIsRunningOnTutorialTrack(true); }, false},
        {"one taken", [] { engine::PlayerPrefs::SetInt("VidePowerCount", 1); }, true},
        {"two taken", [] { engine::PlayerPrefs::SetInt("VidePowerCount", 2); }, false},
        {"last one 384 s ago", [now] { engine::PlayerPrefs::SetFloat("OnceVideoPowerTime", now - 384); },
         false},
        {"last one 512 s ago", [now] { engine::PlayerPrefs::SetFloat("OnceVideoPowerTime", now - 512); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from the state in which the offer shows. Without this reset a stored
        // day, count or time would leak into the next case.
        engine::PlayerPrefs::DeleteAll();
        track->SetIsRunningOnTutorialTrack(false);
        // A case that showed the offer leaves the button in, so it is put out again before the
        // next one.
        button.Hide(true, VideoPowerButton::kOff);
        game->isReadyForVideoPowerups = true;
        c.arrange();
        // Read after arrange(), since one case clears the flag itself. An offer that does not show
        // has to leave the flag as it was.
        const bool flagBefore = game->isReadyForVideoPowerups;

        Frame();
        EXPECT_EQ(OfferShown(button), c.shown);
        EXPECT_EQ(game->isReadyForVideoPowerups, c.shown ? false : flagBefore)
            << "the flag is cleared only when the offer shows";
    }
}

// The flag stays set while the wait runs, so the offer can come in the middle of a run.
TEST_F(HudTest, VideoOfferComesMidRunOnceTheWaitIsOver) {
    engine::PlayerPrefs::SetFloat("OnceVideoPowerTime", static_cast<float>(kNow - 384));
    StartRun();
    EndIntro();
    VideoPowerButton& button = VideoButton();
    Frame(60);
    EXPECT_FALSE(OfferShown(button));
    // This wait is measured on the clock and not in game time, so moving the clock needs no
    // frames. The next frame finds the flag still set and shows the offer.
    clock->Advance(engine::TimeSpan::FromSeconds(40));
    Frame();
    EXPECT_TRUE(OfferShown(button));
}

// The wait is game time and survives the pause screen, which switches the HUD off meanwhile.
TEST_F(HudTest, VideoOfferHidesAfterItsShowTimeOfGameTime) {
    StartRun();
    // Two seconds, or 120 frames, keep the test short. The unpaused frames below add up to 60 + 50
    // = 110, when the offer still shows, and then to 125, when it is gone.
    game->videoPowerupShowTime = 2;
    EndIntro();
    VideoPowerButton& button = VideoButton();
    Frame();
    ASSERT_TRUE(OfferShown(button));

    Frame(60);
    Pause();
    // Five seconds on the pause screen, more than the whole show time.
    Frame(5 * 60);
    Tap(kResumeButton);
    FramesUntil([this] { return !hud->countingDown(); });
    EXPECT_TRUE(OfferShown(button)) << "a paused run holds the wait";
    Frame(50);
    EXPECT_TRUE(OfferShown(button));
    // A wait that started again when the HUD came back would have run for only about 65 frames
    // here, and the offer would still be showing.
    Frame(15);
    EXPECT_FALSE(OfferShown(button));
    const auto* spring = button.GetComponent<engine::ui::SpringPosition>();
    EXPECT_EQ(spring->target, VideoPowerButton::kOff);
}

// Every tap uses up an offer and restarts the wait before the network and the video are asked.
TEST_F(HudTest, VideoTapCountsBeforeItLooksForNetworkAndVideo) {
    StartRun();
    VideoPowerButton& button = VideoButton();
    struct Case {
        const char* name;
        bool network;
        bool videoLoaded;
        // Two offers make up a day: the second tap takes the count from 1 back to 0 and stores the
        // day, which then keeps the offer away until another day.
        int takenBefore;
        int takenAfter;
        const char* dayAfter;
        std::vector<std::string> popups;
        int netErrors;
        std::vector<HudTesting::ScriptedAds::Video> videos;
        std::vector<std::string> pauses;
    };
    const Case cases[] = {
        {"no network", false, true, 0, 1, "", {"NoNetworkPopup"}, 0, {}, {}},
        {"no video", true, false, 0, 1, "", {}, 1, {}, {}},
        {"second of the day, no video", true, false, 1, 0, kToday, {}, 1, {}, {}},
        {"video ready", true, true, 0, 1, "", {}, 0, {{7, "video1"}}, {"true,false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the time stamped by the previous case's tap. With it in place the wait
        // would hold the offer back and the assertion before the tap would fail.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("VidePowerCount", c.takenBefore);
        engine::Http::SetNetworkReachableForTests(c.network);
        ads->videoLoaded = c.videoLoaded;
        ads->videos.clear();
        slider->netErrors = 0;
        game->pauses.clear();
        game->isInVideoPowerups = false;
        // Makes the offer due again, because showing it in the previous case used up the flag.
        EndIntro();
        Frame();
        ASSERT_TRUE(OfferShown(button));

        Tap(kVideoButton);

        EXPECT_EQ(engine::PlayerPrefs::GetInt("VidePowerCount"), c.takenAfter);
        EXPECT_EQ(engine::PlayerPrefs::GetString("VideoPowerDay"), c.dayAfter);
        // The stamp is the same in all cases: a tap that found no network or no video restarts the
        // wait as well.
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("OnceVideoPowerTime"), static_cast<float>(kNow));
        EXPECT_TRUE(game->isInVideoPowerups);
        EXPECT_FALSE(OfferShown(button)) << "the button slides out";
        EXPECT_EQ(controller->popupQueue(), c.popups);
        EXPECT_EQ(slider->netErrors, c.netErrors);
        EXPECT_EQ(ads->videos, c.videos);
        EXPECT_EQ(game->pauses, c.pauses);
        // Only a video that really starts pauses the run. The flag above is set in all cases, so
        // it says nothing about a video being shown.
        EXPECT_EQ(game->isPaused(), !c.pauses.empty());
        while (!controller->popupQueue().empty()) controller->ClosePopup(nullptr);
    }
}

// ---- Slide-in offers, pause button, layout

bool Offered(const SlideinPowerupButton& button) {
    const auto* spring = button.GetComponent<engine::ui::SpringPosition>();
    const auto* collider = button.GetComponent<engine::BoxCollider>();
    return spring && spring->target == glm::vec3(60, 80, 0) && collider && collider->enabled();
}

TEST_F(HudTest, SlideinOffersComeWhenTheIntroEndsOffTheTutorialTrack) {
    PlayerInfo::Instance().SetUpgradeAmount(PropType::scorebooster, 2);
    StartRun();
    const SlideinPowerupButton& booster = *Find<SlideinPowerupButton>(kBoosterOffer);
    // The tutorial track comes first: there the flag has to survive, so that the same flag state
    // brings the offers on the normal track. In the other order the booster would already be out.
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial track" : "normal track");
        track->SetIsRunningOnTutorialTrack(tutorial);
        game->isReadyForSlideinPowerups = true;
        Frame(3);
        EXPECT_EQ(game->isReadyForSlideinPowerups, tutorial) << "taken when the offers show";
        EXPECT_EQ(Offered(booster), !tutorial);
    }
}

// A run that starts before its offers are due has none left out from the last run.
TEST_F(HudTest, RunStartPutsOffersNotYetDueOutAtOnce) {
    PlayerInfo::Instance().SetUpgradeAmount(PropType::scorebooster, 2);
    StartRun();
    const SlideinPowerupButton& booster = *Find<SlideinPowerupButton>(kBoosterOffer);
    for (bool due : {true, false}) {
        SCOPED_TRACE(due ? "offers due" : "offers not yet due");
        // Brings the offer in afresh for each round, as the starting point for the event below.
        EndIntro();
        Frame(30);
        ASSERT_TRUE(Offered(booster));
        game->isReadyForSlideinPowerups = due;
        // The event is raised directly and no frame follows, so the checks see only what its
        // listeners do at once.
        Game::OnGameStarted.Invoke();
        EXPECT_EQ(Offered(booster), due);
        if (!due) {
            // The position itself is compared and not the spring's target: the button has to be
            // out already and not on its way.
            EXPECT_EQ(booster.transform()->localPosition(), glm::vec3(-100, 230, 0));
        }
    }
}

TEST_F(HudTest, ShowLaysOutTheHudForTheRun) {
    for (bool tutorialCompleted : {true, false}) {
        SCOPED_TRACE(tutorialCompleted ? "tutorial completed" : "tutorial to play");
        PlayerInfo::Instance().SetTutorialCompleted(tutorialCompleted);
        // Cleared so that the check below proves that showing the HUD set it.
        TasksManager::Instance().SetInRun(false);
        // Puts another screen on top first, so that StartRun() shows the HUD anew in the second
        // round as well.
        controller->PushScreen("FrontUI");
        StartRun();
        EXPECT_TRUE(HudChild("Pause")->activeSelf());
        EXPECT_EQ(HudChild("TutorialHint")->activeSelf(), !tutorialCompleted);
        EXPECT_TRUE(TasksManager::Instance().inRun()) << "the run's missions count";
        // 320 dpi: a banner 160 pixels high.
        for (const char* anchor : {"TopLeft", "TopRight"}) {
            const auto* side = Find<engine::ui::SideAnchor>(std::string(kHudPath) + "/" + anchor);
            EXPECT_EQ(side->pixelOffset, glm::vec2(0, -160)) << anchor;
        }
    }
}

TEST_F(HudTest, ContinueShowsThePauseButtonOnlyOnTheHud) {
    // The counter is static and outlives the fixture, so it is put back at the end. The checks in
    // between are EXPECTs, which let a failing test still reach that line.
    const int usedKeys = SaveMeManager::_numberOfUsedKeysInCurrentRun;
    StartRun();
    engine::GameObject* pauseButton = HudChild("Pause");
    struct Case {
        const char* name;
        const char* topScreen;
        bool shown;
        bool logged;
    };
    const Case cases[] = {{"HUD on top", "IngameUI", true, false},
                          {"front screen on top", "FrontUI", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->PushScreen(c.topScreen);
        // Hidden beforehand, so that a visible button can only come from the revive.
        hud->SetPauseButtonVisibility(false);
        log().Clear();
        SaveMeManager::OpenOffer();
        SaveMeButton::ReviveGameSuc();
        EXPECT_EQ(pauseButton->activeSelf(), c.shown);
        // With another screen on top the HUD is not found: the error is logged and the button
        // stays hidden.
        EXPECT_EQ(log().Contains(engine::LogLevel::Error, "IngameScreen == NULL"), c.logged)
            << LoggedErrors();
    }
    SaveMeManager::_numberOfUsedKeysInCurrentRun = usedKeys;
}

TEST_F(HudTest, LeavesTheRunEventsWhenDestroyed) {
    // Drops what objects of earlier scenes left on the process-wide event.
    Game::OnGameStarted.Invoke();
    // The counts are taken before the HUD exists and compared later, so listeners belonging to
    // others do not matter.
    const std::size_t multiplier = PlayerInfo::Instance().onScoreMultiplierChanged.count();
    const std::size_t coins = GameStats::Instance().OnCoinsChanged.count();
    const std::size_t started = Game::OnGameStarted.count();
    StartRun();
    // Makes sure that there is something to leave. Without a listener added here the equal counts
    // at the end would prove nothing.
    ASSERT_GT(Game::OnGameStarted.count(), started);

    world().Destroy(world().Find(kHudPath));
    Frame();
    EXPECT_EQ(PlayerInfo::Instance().onScoreMultiplierChanged.count(), multiplier);
    EXPECT_EQ(GameStats::Instance().OnCoinsChanged.count(), coins);
    EXPECT_EQ(Game::OnGameStarted.count(), started);
}

class HudWithoutGameTest : public HudTest {
  protected:
    // The constructor runs before SetUp(), so the choice is in place when the scene is built.
    HudWithoutGameTest() { withGame = false; }
};

TEST_F(HudWithoutGameTest, ShowInAnotherSceneLogsAndStops) {
    controller->PushScreen("IngameUI");
    hud = dynamic_cast<IngameScreen*>(controller->GetScreenFromCache("IngameUI"));
    ASSERT_NE(hud, nullptr);
    // Switched off by hand between two shows. A Show that ran to its end would switch it on again,
    // as the layout test expects of a normal run.
    HudChild("Pause")->SetActive(false);
    controller->PushScreen("FrontUI");
    controller->PushScreen("IngameUI");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "You must be running the wrong scene"));
    EXPECT_FALSE(HudChild("Pause")->activeSelf()) << "the rest of Show is skipped";
}

}  // namespace
