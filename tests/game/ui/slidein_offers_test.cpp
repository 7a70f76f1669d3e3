// The in-run slide-in offers: which buttons slide in and where, their automatic hide after 5 s of game
// time, the taps that spend a head start or a score booster (through the input system), and what slides
// them out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_event.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/sprite.h"
#include "game/progression/player_info.h"
#include "game/run/game_stats.h"
#include "game/ui/slidein_powerup_button.h"
#include "tests/game/ui/hud_bars_fixture.h"

namespace {

using HudBarsTesting::HudBarsTest;
using HudBarsTesting::MissionReport;

// These are full paths from the scene's root, as the input driver needs them for a tap. Button()
// looks the same objects up relative to the HUD parts.
constexpr const char* kHeadstart = "UI Root/Screens/HudParts/Offers/Headstart";
constexpr const char* kBooster = "UI Root/Screens/HudParts/Offers/Booster";
// Where every button slides out to, and where each slides in from and to.
constexpr glm::vec3 kHidden{-100, 230, 0};
// Index 0 is the head start and 1 the score booster, here and in every helper below. Each slides
// in level, from x -100 to x 60. Only the booster's start equals kHidden; the head start begins at
// y 80 but leaves towards y 230.
constexpr glm::vec3 kOff[] = {{-100, 80, 0}, {-100, 230, 0}};
constexpr glm::vec3 kOn[] = {{60, 80, 0}, {60, 230, 0}};

// Springs only approach their target, so arrivals are checked to half a unit. Positions that are
// set at once are compared exactly instead.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
    EXPECT_NEAR(actual.z, expected.z, 0.5f);
}

class SlideinOffersTest : public HudBarsTest {
  protected:
    SlideinPowerupButton* Button(int index) {
        const char* name = index == 0 ? "Offers/Headstart" : "Offers/Booster";
        return partsObject->transform()->Find(name)->gameObject()->GetComponent<SlideinPowerupButton>();
    }
    // The player's stock, as a purchase leaves it (the amount event raised).
    void Stock(int headstarts, int boosters) {
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.SetUpgradeAmount(PropType::headstart2000, headstarts);
        profile.SetUpgradeAmount(PropType::scorebooster, boosters);
        profile.onPowerupAmountChanged.Invoke();
    }
    int Amount(PropType type) { return PlayerInfo::Instance().GetUpgradeAmount(type); }
    std::string AmountLabel(int index) { return Button(index)->_amount->text; }
    // Out on screen and tappable, springing towards its on position.
    void ExpectOut(int index) {
        SCOPED_TRACE(index == 0 ? "head start" : "score booster");
        EXPECT_TRUE(Button(index)->tappable());
        EXPECT_EQ(Spring(index)->target, kOn[index]);
    }
    // Untappable, springing out (or already there).
    void ExpectHidden(int index) {
        SCOPED_TRACE(index == 0 ? "head start" : "score booster");
        EXPECT_FALSE(Button(index)->tappable());
        const engine::ui::SpringPosition* spring = Spring(index);
        if (spring && spring->enabled())
            EXPECT_EQ(spring->target, kHidden);
        else
            EXPECT_EQ(Button(index)->transform()->localPosition(), kHidden);
    }
    // May be null, since ExpectHidden has to allow for a button without a spring component.
    engine::ui::SpringPosition* Spring(int index) {
        return Button(index)->GetComponent<engine::ui::SpringPosition>();
    }
    // Finds the screen point to press for a path. Tests use it instead of Tap when they need to
    // check something between press and release.
    glm::vec2 AimAt(const std::string& path) {
        glm::vec2 at{0.0f};
        std::string why;
        EXPECT_TRUE(driver.Aim(path, at, why)) << why;
        return at;
    }
    // Shows the offers and lets them arrive.
    void ShowOffers() {
        offers->ShowPowerups();
        Frames(60);
    }
};

// The four stocks run one after another on the same two buttons, so each round has to leave them
// fully hidden for the next.
TEST_F(SlideinOffersTest, OnlyStockedOffersSlideInAtTheirIndexPositions) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Button(i)->tappable()) << "untappable until shown";
        EXPECT_EQ(Button(i)->transform()->localPosition(), kHidden);
    }

    struct Case {
        const char* name;
        int headstarts;
        int boosters;
        bool shown[2];
    };
    const Case cases[] = {
        {"nothing in store", 0, 0, {false, false}},
        {"only a score booster", 0, 1, {false, true}},
        {"only a head start", 1, 0, {true, false}},
        {"both", 2, 3, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stock(c.headstarts, c.boosters);
        EXPECT_EQ(AmountLabel(0), std::to_string(c.headstarts));
        EXPECT_EQ(AmountLabel(1), std::to_string(c.boosters));

        // No frame runs before the checks below, so being tappable, the starting position and the
        // spring must all be set by the call itself.
        offers->ShowPowerups();
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Button(i)->tappable(), c.shown[i]);
            if (!c.shown[i]) continue;
            EXPECT_EQ(Button(i)->transform()->localPosition(), kOff[i]) << "starts off screen";
            EXPECT_EQ(Spring(i)->target, kOn[i]);
            EXPECT_FLOAT_EQ(Spring(i)->strength, 10);
        }
        Frames(90);
        for (int i = 0; i < 2; ++i)
            ExpectNear(Button(i)->transform()->localPosition(), c.shown[i] ? kOn[i] : kHidden);

        // With true the buttons jump to kHidden without a slide, which is why the next checks need
        // no frame.
        offers->HidePowerups(true);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(Button(i)->tappable());
            EXPECT_EQ(Button(i)->transform()->localPosition(), kHidden) << "at once";
        }
        // A spring left running would pull a button away from kHidden during these frames.
        Frames(30);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Button(i)->transform()->localPosition(), kHidden);
    }
}

TEST_F(SlideinOffersTest, FiveSecondsOfGameTimeHideThem) {
    Stock(1, 1);
    offers->ShowPowerups();
    // 3 s before the pause and 1.9 s after it make 4.9 s, just short of the hide. The next 0.2 s
    // pass the 5 s mark.
    Seconds(3);
    game->TriggerPause(true, false);
    Frames(600);  // a paused run's game clock stands still
    game->TriggerPause(false, false);
    Seconds(1.9f);
    ExpectOut(0);
    ExpectOut(1);
    Seconds(0.2f);
    ExpectHidden(0);
    ExpectHidden(1);
    Frames(60);
    ExpectNear(Button(0)->transform()->localPosition(), kHidden);
}

// The pause screen covers the HUD, which switches it off and with it the hide's routine.
TEST_F(SlideinOffersTest, HudSwitchedOffDuringTheWaitHidesThemWhenTheRestHasRun) {
    // Here 2 s run before the HUD goes off and 2.9 s after it returns, again 4.9 s. A wait started
    // anew on the switch would still have the buttons out at 5.1 s, and a lost one would never
    // hide them.
    Stock(1, 1);
    offers->ShowPowerups();
    Seconds(2);
    game->TriggerPause(true, false);
    partsObject->SetActive(false);
    Frames(120);
    partsObject->SetActive(true);
    game->TriggerPause(false, false);
    Seconds(2.9f);
    ExpectOut(1);
    Seconds(0.2f);
    ExpectHidden(0);
    ExpectHidden(1);
}

// Tapping the head start takes one from stock, counts it on the game and reports it once. The
// booster stays on offer, but its timed hide no longer applies.
TEST_F(SlideinOffersTest, HeadstartTapCancelsTheOthersHideUntilTheJetpackSignals) {
    Stock(1, 1);
    ShowOffers();
    Tap(kHeadstart);

    EXPECT_TRUE(game->wasButtonClicked);
    EXPECT_EQ(game->headstarts, 1);
    EXPECT_EQ(reports, (std::vector<MissionReport>{{TaskTarget::Headstart, 1}}));
    EXPECT_EQ(Amount(PropType::headstart2000), 0);
    EXPECT_EQ(AmountLabel(0), "0");
    EXPECT_EQ(offers->currentHeadstartGear(), 1);
    ExpectHidden(0);
    ExpectOut(1);

    // Twice the normal wait, so a hide that was still pending would have run by now.
    Seconds(10);
    ExpectOut(1);
    // From here the jetpack's signal is what takes the remaining button away.
    flypack->OnHidTurboHeadstartButtons.Invoke();
    ExpectHidden(1);
}

TEST_F(SlideinOffersTest, BoosterTapRaisesTheMultiplierAndTakesOneFromStock) {
    int boosts = 0;
    // The listener captures a local by reference, so it has to be removed before the test returns.
    // The handle is kept for that.
    const auto listener = SlideinPowerupHelper::OnScoreBoostActivated.Add([&boosts] { ++boosts; });
    Stock(1, 2);
    PlayerInfo& profile = PlayerInfo::Instance();
    // Read before the tap, since the test checks the rise of 5 and not a fixed multiplier.
    const int multiplier = profile.scoreMultiplier();
    ShowOffers();
    Tap(kBooster);

    EXPECT_TRUE(GameStats::Instance().scoreBoosterActivated());
    EXPECT_EQ(profile.scoreMultiplier(), multiplier + 5);
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(reports, (std::vector<MissionReport>{{TaskTarget::ScoreBooster, 1}}));
    EXPECT_EQ(Amount(PropType::scorebooster), 1);
    EXPECT_EQ(AmountLabel(1), "1");
    EXPECT_EQ(game->headstarts, 0);
    ExpectHidden(1);
    // Unlike the timed hide, a tap on the booster slides out only its own button.
    ExpectOut(0);

    // Every button's amount follows the stock while they are out.
    profile.IncreaseUpgradeAmount(PropType::headstart2000, 2);
    EXPECT_EQ(AmountLabel(0), "3");
    SlideinPowerupHelper::OnScoreBoostActivated.Remove(listener);
}

TEST_F(SlideinOffersTest, TapsWhileThePausedRunAreIgnored) {
    Stock(1, 1);
    ShowOffers();
    // Paused only after the buttons have arrived, so the taps are ignored because of the pause and
    // not because they miss.
    game->TriggerPause(true, false);
    for (const char* path : {kHeadstart, kBooster}) {
        SCOPED_TRACE(path);
        const glm::vec2 at = AimAt(path);
        driver.Send(engine::InputEvent::Kind::PointerDown, at);
        // Compares pointers, not text. That works because the loop's list holds these very
        // constants.
        const SlideinPowerupButton& button = *Button(path == kHeadstart ? 0 : 1);
        EXPECT_EQ(button._background->color, button.INACTIVE_BUTTON_BACKGROUND_COLOR)
            << "no light while paused";
        driver.Send(engine::InputEvent::Kind::PointerUp, at);
    }
    EXPECT_EQ(game->headstarts, 0);
    EXPECT_FALSE(GameStats::Instance().scoreBoosterActivated());
    EXPECT_EQ(Amount(PropType::headstart2000), 1);
    EXPECT_EQ(Amount(PropType::scorebooster), 1);
    EXPECT_TRUE(reports.empty());
    // An ignored tap must not hide an offer either, so both are still out and can be used after
    // the pause.
    ExpectOut(0);
    ExpectOut(1);

    game->TriggerPause(false, false);
    Tap(kBooster);
    EXPECT_TRUE(GameStats::Instance().scoreBoosterActivated()) << "taken once the run goes on";
}

// Each case raises one event that has to hide both buttons, end the timed hide and drop the
// run-end subscription. Nothing is spent, so one stock serves all the cases.
TEST_F(SlideinOffersTest, RunEndSaveMePopupAndJetpackSlideThemOut) {
    struct Case {
        const char* name;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"run ended", [] { Game::OnGameEnded.Invoke(); }},
        {"save-me popup", [this] { controller->OnChangedScreen.Invoke("SaveMePopup"); }},
        {"jetpack's signal", [this] { flypack->OnHidTurboHeadstartButtons.Invoke(); }},
    };
    Stock(1, 1);
    // Counted before any offer is shown, as the number of listeners that belong to others.
    const std::size_t runEndListeners = Game::OnGameEnded.count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ShowOffers shows them a second time, so a subscription added on every show would make
        // the count 2 higher instead of 1.
        offers->ShowPowerups();
        ShowOffers();
        EXPECT_EQ(Game::OnGameEnded.count(), runEndListeners + 1) << "one run-end subscription";
        c.raise();
        ExpectHidden(0);
        ExpectHidden(1);
        EXPECT_FALSE(offers->autoHidePending());
        EXPECT_EQ(Game::OnGameEnded.count(), runEndListeners) << "left once the buttons are in";
    }
    ShowOffers();
    // Same event with another screen's name: only the save-me popup may hide the offers.
    controller->OnChangedScreen.Invoke("PauseUI");
    ExpectOut(0);
    ExpectOut(1);
}

TEST_F(SlideinOffersTest, PressLightsTheBackgroundAndAReleaseFadesItBackInHalfASecond) {
    Stock(0, 1);
    ShowOffers();
    const SlideinPowerupButton& button = *Button(1);
    const glm::vec2 at = AimAt(kBooster);
    // Down and up are sent separately, because the lit colour exists only between them.
    driver.Send(engine::InputEvent::Kind::PointerDown, at);
    EXPECT_EQ(button._background->color, button.ACTIVE_BUTTON_BACKGROUND_COLOR);

    // Let go away from the button: a release without a click.
    driver.Send(engine::InputEvent::Kind::PointerMove, at + glm::vec2(300, 0));
    driver.Send(engine::InputEvent::Kind::PointerUp, at + glm::vec2(300, 0));
    // 0.25 s is half of the 0.5 s fade, hence the Lerp at 0.5. The tolerance allows for the fade
    // moving in whole frames.
    Seconds(0.25f);
    const engine::Color halfway = engine::Color::Lerp(button.ACTIVE_BUTTON_BACKGROUND_COLOR,
                                                      button.INACTIVE_BUTTON_BACKGROUND_COLOR, 0.5f);
    EXPECT_NEAR(button._background->color.r, halfway.r, 0.05f);
    EXPECT_NEAR(button._background->color.a, halfway.a, 0.05f);
    // 0.55 s after the release the fade is over, so the colour must match exactly.
    Seconds(0.3f);
    EXPECT_EQ(button._background->color, button.INACTIVE_BUTTON_BACKGROUND_COLOR);
    EXPECT_FALSE(GameStats::Instance().scoreBoosterActivated()) << "no click";
}

// The pause screen switches the HUD off in the middle of a release's fade, which stops with it.
TEST_F(SlideinOffersTest, AButtonSwitchedOffDuringItsFadeComesBackUnlit) {
    Stock(0, 1);
    ShowOffers();
    const SlideinPowerupButton& button = *Button(1);
    const glm::vec2 at = AimAt(kBooster);
    driver.Send(engine::InputEvent::Kind::PointerDown, at);
    driver.Send(engine::InputEvent::Kind::PointerMove, at + glm::vec2(300, 0));
    driver.Send(engine::InputEvent::Kind::PointerUp, at + glm::vec2(300, 0));
    Seconds(0.1f);
    // Makes sure the fade is still under way after 0.1 s; otherwise the switch below would prove
    // nothing.
    ASSERT_NE(button._background->color, button.INACTIVE_BUTTON_BACKGROUND_COLOR);

    partsObject->SetActive(false);
    Frames(1);
    partsObject->SetActive(true);
    Frames(1);
    EXPECT_EQ(button._background->color, button.INACTIVE_BUTTON_BACKGROUND_COLOR);
    // Only the light is reset. The offer itself has to stay tappable with its spring aimed at the
    // on position.
    ExpectOut(1);
}

// The button is placed directly under the screens and not among the offers, so no helper has set
// it up when it is tapped.
TEST_F(SlideinOffersTest, ButtonTappedBeforeItsHelperInitialisedItLogs) {
    const auto stray = engine::Template::Load("Prefabs/hud/StrayButton");
    ASSERT_NE(stray, nullptr);
    engine::InstantiateTemplate(world(), *stray, controller->screenParent);
    // Gives the new object a frame in the scene before the driver looks for it by path.
    Frames(1);

    Tap("UI Root/Screens/Stray");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Stray was used without being initialized"));
    // The click is still noted on the game, but an uninitialised button must not report any
    // mission progress.
    EXPECT_TRUE(game->wasButtonClicked);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
