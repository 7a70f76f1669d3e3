// The run's screens as the game ships them: the in-run HUD, the pause and game-over screens, the power-up
// slot and the gift-video popup load on the UI layer with sprites their atlases have, and every designer
// reference and button verb is wired; and, played as a player plays it, a run shows the HUD with its score
// growing, pauses and resumes through the countdown, and ends on the game-over screen, which counts up,
// banks the run's coins and leads home; with ads on the video head start and the double coins play the
// desktop stand-in's video to its end and pay, and with ads off both take their no-video path.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/device/ad_client.h"
#include "engine/device/http.h"
#include "engine/device/player_prefs.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/ad_stand_in.h"
#include "engine/ui/ad_stand_in_view.h"
#include "engine/ui/atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/audio/score_counter_sound_player.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/free_reward_manager.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_manager.h"
#include "game/progression/upgrades.h"
#include "game/run/autoplayer.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/services/ads_controller.h"
#include "game/services/video_power_button.h"
#include "game/services/watch_free_view_popup.h"
#include "game/startup/layers.h"
#include "game/startup/strings.h"
#include "game/ui/back_btn_behaviour.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/game_over_tab_helper.h"
#include "game/ui/highest_score_helper.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/pause_screen.h"
#include "game/ui/resume_button_helper.h"
#include "game/ui/slidein_powerup_button.h"
#include "game/ui/slidein_powerup_helper.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_button_change_screen.h"
#include "game/ui/ui_button_game.h"
#include "game/ui/ui_button_message_center.h"
#include "game/ui/ui_button_overlay_off.h"
#include "game/ui/ui_powerup_handler.h"
#include "game/ui/ui_powerup_helper.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/content_fixture.h"
#include "tests/game/run/fatal_hit.h"
#include "tests/game/run/screen_points.h"
#include "tests/game/ui/template_checks.h"

namespace ContentTesting {
namespace {

// The screens read their captions from the string table when they wake, as the start-up has it loaded.
class HudTemplatesTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Strings::SetLanguage("english");
    }
    void TearDown() override {
        Strings::ResetForTests();
        ContentFixture::TearDown();
    }
};

engine::GameObject* Child(engine::GameObject* root, const char* path) {
    engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

TEST_F(HudTemplatesTest, EveryRunScreenTemplateLoadsOnTheUiLayerWithSpritesItsAtlasHas) {
    const UiTemplateCase templates[] = {
        {"Prefabs/screens/IngameUI", true},         {"Prefabs/screens/PauseUI", true},
        {"Prefabs/screens/GameoverUI", true},       {"Prefabs/popups/WatchVideoPopup", true},
        {"Prefabs/DynamicLoad/PowerupSlot", false},
    };
    for (const UiTemplateCase& t : templates) ExpectOnTheUiLayerWithKnownSprites(world(), t);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(HudTemplatesTest, TheHudsReferencesAndButtonsAreWired) {
    engine::GameObject* hud = Instantiated(world(), "Prefabs/screens/IngameUI");
    ASSERT_NE(hud, nullptr) << Complaints();
    const IngameScreen* screen = hud->GetComponent<IngameScreen>();
    ASSERT_NE(screen, nullptr);
    for (const auto& [name, set] : std::vector<std::pair<const char*, bool>>{
             {"scoreLabel", screen->scoreLabel.get() != nullptr},
             {"multiplierLabel", screen->multiplierLabel.get() != nullptr},
             {"coinLabel", screen->coinLabel.get() != nullptr},
             {"countdownStartingLabel", screen->countdownStartingLabel.get() != nullptr},
             {"countdownLabel", screen->countdownLabel.get() != nullptr},
             {"pauseButton", screen->pauseButton.get() != nullptr},
             {"bottonRight", screen->bottonRight.get() != nullptr},
             {"topLeft", screen->topLeft.get() != nullptr},
             {"topRight", screen->topRight.get() != nullptr},
             {"slideinPowerupHelper", screen->slideinPowerupHelper.get() != nullptr},
             {"scoreBG", screen->scoreBG.get() != nullptr},
             {"_multiplier", screen->_multiplier.get() != nullptr}})
        EXPECT_TRUE(set) << name;
    // The labels are all different ones.
    EXPECT_NE(screen->scoreLabel.get(), screen->coinLabel.get());
    EXPECT_NE(screen->countdownLabel.get(), screen->countdownStartingLabel.get());
    EXPECT_EQ(screen->multiplierLabel->color, screen->MULTIPLIER_LABEL_ORIGINAL_COLOR);
    // The two anchors the banner moves are the screen's top corners.
    EXPECT_EQ(screen->topLeft->side, engine::ui::Pivot::TopLeft);
    EXPECT_EQ(screen->topRight->side, engine::ui::Pivot::TopRight);

    // Pause button and back key open the pause screen.
    const auto* pause = screen->pauseButton->GetComponent<UIButtonChangeScreen>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->screenChangeType, UIButtonChangeScreen::ScreenChangeType::PushScreen);
    EXPECT_EQ(pause->ScreenNameToOpen, "PauseUI");
    EXPECT_NE(screen->pauseButton->GetComponent<engine::BoxCollider>(), nullptr);
    const auto* back = hud->GetComponent<BackBtnBehaviour>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->screenChangeType, BackBtnBehaviour::ScreenChangeType::PushScreen);
    EXPECT_EQ(back->ScreenNameToOpen, "PauseUI");

    // The best-score badge.
    const auto* badge = hud->GetComponentInChildren<HighestScoreHelper>(true);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->background && badge->points && badge->scoreType);

    // The slide-in offers: a head start and a score booster, each with its amount and background.
    const SlideinPowerupHelper* offers = screen->slideinPowerupHelper.get();
    ASSERT_EQ(offers->powerupButtons.size(), 2u);
    EXPECT_EQ(offers->types, (std::vector<PropType>{PropType::headstart2000, PropType::scorebooster}));
    for (const auto& button : offers->powerupButtons) {
        ASSERT_TRUE(button);
        SCOPED_TRACE(button->gameObject()->name());
        EXPECT_TRUE(button->_background && button->_amount && button->_model);
        EXPECT_NE(button->GetComponent<engine::BoxCollider>(), nullptr);
        // The button's own press and release light its background; a second route would do it twice.
        EXPECT_EQ(button->gameObject()->GetComponent<UIButtonMessageCenter>(), nullptr);
    }

    // The video head start: a tappable button whose tap goes to the screen.
    const auto* video = hud->GetComponentInChildren<VideoPowerButton>(true);
    ASSERT_NE(video, nullptr);
    EXPECT_NE(video->GetComponent<engine::BoxCollider>(), nullptr);
    const auto* tap = video->GetComponent<UIButtonMessageCenter>();
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->functionName, "ClickVideoHeadSprint");
    EXPECT_EQ(tap->target.get(), hud);

    // The power-up slot the bars are made of.
    const auto* bars = hud->GetComponentInChildren<UIPowerupHandler>(true);
    ASSERT_NE(bars, nullptr);
    ASSERT_TRUE(bars->PowerupPrefab.get());
    engine::GameObject* slotObject = Instantiated(world(), "Prefabs/DynamicLoad/PowerupSlot");
    ASSERT_NE(slotObject, nullptr);
    const auto* slot = slotObject->GetComponent<UIPowerupHelper>();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->slider && slot->sliderBG && slot->icon && slot->iconBG && slot->container);
    EXPECT_TRUE(slot->slider->foreground);
    ASSERT_NE(slotObject->GetComponent<engine::ui::SideAnchor>(), nullptr);
    EXPECT_EQ(slotObject->GetComponent<engine::ui::SideAnchor>()->side, engine::ui::Pivot::BottomLeft);
    EXPECT_EQ(Complaints(), "");
}

// A power-up's slot shows the icon its upgrade row names, from the slot icon's atlas.
TEST_F(HudTemplatesTest, TheSlotIconsAtlasHasTheIconOfEveryUpgradeRow) {
    ASSERT_TRUE(Upgrades::LoadFile());
    ASSERT_FALSE(Upgrades::upgrades().empty());
    engine::GameObject* slotObject = Instantiated(world(), "Prefabs/DynamicLoad/PowerupSlot");
    ASSERT_NE(slotObject, nullptr) << Complaints();
    const auto* slot = slotObject->GetComponent<UIPowerupHelper>();
    ASSERT_TRUE(slot && slot->icon);
    const engine::ui::Atlas* atlas = slot->icon->currentAtlas();
    ASSERT_NE(atlas, nullptr);
    for (const auto& [type, row] : Upgrades::upgrades()) {
        SCOPED_TRACE(engine::EnumName(type));
        EXPECT_FALSE(row.iconName.empty());
        EXPECT_NE(atlas->Find(row.iconName), nullptr) << row.iconName;
    }
}

TEST_F(HudTemplatesTest, ThePauseAndGameOverScreensReferencesAndButtonsAreWired) {
    engine::GameObject* pauseUi = Instantiated(world(), "Prefabs/screens/PauseUI");
    ASSERT_NE(pauseUi, nullptr) << Complaints();
    const PauseScreen* pause = pauseUi->GetComponent<PauseScreen>();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->resumeBtnHelper);
    EXPECT_TRUE(pause->resumeButtonLabel);
    EXPECT_TRUE(pause->resumeBtnHelper->label);
    engine::GameObject* resume = pause->resumeBtnHelper->gameObject();
    // The helper greys and greens the overlay component on its own object.
    EXPECT_NE(resume->GetComponent<UIButtonOverlayOff>(), nullptr);
    const auto* toRun = resume->GetComponent<UIButtonChangeScreen>();
    ASSERT_NE(toRun, nullptr);
    EXPECT_EQ(toRun->screenChangeType, UIButtonChangeScreen::ScreenChangeType::PushScreen);
    EXPECT_EQ(toRun->ScreenNameToOpen, "IngameUI");
    const auto* pauseBack = pauseUi->GetComponent<BackBtnBehaviour>();
    ASSERT_NE(pauseBack, nullptr);
    EXPECT_EQ(pauseBack->screenChangeType, BackBtnBehaviour::ScreenChangeType::PushScreen);
    EXPECT_EQ(pauseBack->ScreenNameToOpen, "IngameUI");
    const auto* menu =
        Child(pauseUi, "Menu") ? Child(pauseUi, "Menu")->GetComponent<UIButtonMessageCenter>() : nullptr;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->functionName, "GoToMainMenuFromGame");

    engine::GameObject* gameOverUi = Instantiated(world(), "Prefabs/screens/GameoverUI");
    ASSERT_NE(gameOverUi, nullptr) << Complaints();
    const GameOverScreen* over = gameOverUi->GetComponent<GameOverScreen>();
    ASSERT_NE(over, nullptr);
    for (const auto& [name, set] : std::vector<std::pair<const char*, bool>>{
             {"scoreLabel", over->scoreLabel.get() != nullptr},
             {"collectedCoinLabel", over->collectedCoinLabel.get() != nullptr},
             {"doubleBtnBox", over->doubleBtnBox.get() != nullptr},
             {"playButtonFill", over->playButtonFill.get() != nullptr},
             {"playButtonOverlayOff", over->playButtonOverlayOff.get() != nullptr},
             {"playButtonLabel", over->playButtonLabel.get() != nullptr},
             {"iconsParrent", over->iconsParrent.get() != nullptr},
             {"foot", over->foot.get() != nullptr},
             {"ClickCatcherBox", over->ClickCatcherBox.get() != nullptr},
             {"doubleAmiSound", over->doubleAmiSound != nullptr}})
        EXPECT_TRUE(set) << name;
    EXPECT_NE(gameOverUi->GetComponent<ScoreCounterSoundPlayer>(), nullptr);
    EXPECT_NE(gameOverUi->GetComponent<ScoreCounterSoundPlayer>()->scoreSound, nullptr);
    // The foot's slide is relative to its parent, so nothing may pin the foot itself.
    EXPECT_EQ(over->foot->gameObject()->GetComponent<engine::ui::SideAnchor>(), nullptr);
    // The catcher covers the screen above every button and waits switched off.
    EXPECT_FALSE(over->ClickCatcherBox->enabled());
    // The double button: a clip, the video tap, and a scale tween on its child.
    engine::GameObject* doubleButton = over->doubleBtnBox->gameObject();
    EXPECT_NE(doubleButton->GetComponent<engine::Animation>(), nullptr);
    const auto* doubleTap = doubleButton->GetComponent<UIButtonMessageCenter>();
    ASSERT_NE(doubleTap, nullptr);
    EXPECT_EQ(doubleTap->functionName, "DoubleOnClick");
    EXPECT_EQ(doubleTap->target.get(), gameOverUi);
    EXPECT_EQ(doubleButton->GetComponent<engine::ui::TweenScale>(), nullptr);
    EXPECT_NE(doubleButton->GetComponentInChildren<engine::ui::TweenScale>(true), nullptr);
    // Play restarts an endless run; home goes to the menu.
    engine::GameObject* play = over->playButtonOverlayOff->gameObject();
    EXPECT_EQ(over->playButtonFill->gameObject(), play);
    ASSERT_NE(play->GetComponent<UIGameOverScreenButton>(), nullptr);
    EXPECT_EQ(play->GetComponent<UIGameOverScreenButton>()->messageType, UIGameMessage::StartNewRun);
    EXPECT_TRUE(play->GetComponent<UIGameOverScreenButton>()->endless);
    engine::GameObject* home = Child(gameOverUi, "FootSlot/Foot/Home");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->GetComponent<UIButtonMessageCenter>(), nullptr);
    EXPECT_EQ(home->GetComponent<UIButtonMessageCenter>()->functionName, "GoToMainMenuFromGame");
    for (const char* button : {"FootSlot/Foot/Play", "FootSlot/Foot/Home"})
        EXPECT_TRUE(over->foot->Find(std::string(button).substr(std::string("FootSlot/Foot/").size())))
            << button << " is not on the foot";
    // The result tabs: each tab's button tells the helper which was tapped.
    const GameOverTabHelper* tabs = gameOverUi->GetComponentInChildren<GameOverTabHelper>(true);
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->_leaderhelmTabActive && tabs->_leaderhelmTabInactive && tabs->_toprunTabActive &&
                tabs->_toprunTabInactive && tabs->_leaderhelmTabLabel && tabs->_toprunTabLabel &&
                tabs->_toprunTabFlag);
    EXPECT_NE(tabs->_toprunTabLabel->GetComponent<engine::ui::SideAnchor>(), nullptr)
        << "the flag moves the caption through its anchor";
    for (const auto& [tab, verb] : std::vector<std::pair<const char*, const char*>>{
             {"Tabs/Best", "LeaderhelmTapped"}, {"Tabs/Week", "TopRunTapped"}}) {
        engine::GameObject* object = Child(gameOverUi, tab);
        ASSERT_NE(object, nullptr) << tab;
        const auto* send = object->GetComponent<UIButtonMessageCenter>();
        ASSERT_NE(send, nullptr) << tab;
        EXPECT_EQ(send->functionName, verb);
        EXPECT_EQ(send->target.get(), tabs->gameObject());
    }

    engine::GameObject* popup = Instantiated(world(), "Prefabs/popups/WatchVideoPopup");
    ASSERT_NE(popup, nullptr) << Complaints();
    EXPECT_NE(popup->GetComponent<WatchFreeViewPopup>(), nullptr);
    const auto* gift = Child(popup, "GiftVideo")
                           ? Child(popup, "GiftVideo")->GetComponent<UIButtonMessageCenter>()
                           : nullptr;
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->functionName, "OnFreeViewClick");
    EXPECT_EQ(gift->target.get(), popup);
    const auto* close =
        Child(popup, "Close") ? Child(popup, "Close")->GetComponent<UIButtonChangeScreen>() : nullptr;
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->screenChangeType, UIButtonChangeScreen::ScreenChangeType::ClosePopup);
    EXPECT_EQ(Complaints(), "");
}

// On a seeded track: drawn afresh for each run, the track could put in front of the stopped runner an
// obstacle that ends the run before the pause tap, and the test would pass or fail by chance.
class HudPlayTest : public SeededContentFixture {
  protected:
    void Tap(glm::vec2 at) { Touch(at, at); }
    // Taps the object at `path` of `screen` once that screen is in front; whether it was.
    bool TapOn(const std::string& screen, const std::string& path) {
        std::optional<glm::vec2> at;
        if (!FramesUntil([&] { return (at = ShownScreenPoint(screen, path)).has_value(); }, 5.0f))
            return false;
        Tap(*at);
        return true;
    }
    // Switched off in the middle of a swipe, the autoplayer would leave its touch down and the next tap
    // would not be one: the touch is let go in the middle of the world, away from every button.
    void StopAutoplayer(Autoplayer& autoplayer) {
        autoplayer.SetEnabled(false);
        engine::InputEvent up;
        up.kind = engine::InputEvent::Kind::PointerUp;
        up.position = {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        world().GetSystem<engine::InputSystem>().Push(up);
        Frames(1);
    }
    UIScreenController& controller() { return *UIScreenController::Instance(); }
    IngameScreen* hud() { return dynamic_cast<IngameScreen*>(controller().GetScreenFromCache("IngameUI")); }
    static int Number(const std::string& text) {
        int value = -1;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
};

TEST_F(HudPlayTest, ARunShowsTheHudPausesResumesAndEndsOnTheGameOverScreenThatBanksItsCoins) {
    ASSERT_TRUE(LoadMerge());
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    std::optional<glm::vec2> start;
    ASSERT_TRUE(FramesUntil([&] { return (start = FrontScreenStartButtonPoint()).has_value(); }, 15.0f))
        << "the front screen never showed";
    const int purseBefore = PlayerInfo::Instance().amountOfCoins();
    Tap(*start);
    // It dodges while the run goes on, and rests while the test taps.
    Autoplayer* autoplayer = Autoplayer::Create(world(), AutoplayerOptions{});
    ASSERT_NE(autoplayer, nullptr);

    // The HUD over the world, its score growing in six digits at least, its coins as the run has them.
    ASSERT_EQ(controller().GetTopScreenName(), "IngameUI");
    IngameScreen* screen = hud();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(TasksManager::Instance().inRun());
    EXPECT_TRUE(screen->pauseButton->activeInHierarchy());
    ASSERT_TRUE(FramesUntil([&] { return game->GetCharacterState() == game->GetRunning(); }, 10.0f))
        << "the run never started";
    Frames(60);
    const engine::ui::Label& scoreLabel = *screen->scoreLabel;
    const int early = Number(scoreLabel.text);
    Frames(60);
    ASSERT_FALSE(game->isDead) << "the runner ran into something";
    const int later = Number(scoreLabel.text);
    EXPECT_GT(later, early) << scoreLabel.text;
    EXPECT_GT(later, 0);
    EXPECT_EQ(later, GameStats::Instance().score());
    EXPECT_GE(scoreLabel.text.size(), 6u) << scoreLabel.text;
    GameStats::Instance().SetCoins(GameStats::Instance().coins() + 12);
    EXPECT_EQ(screen->coinLabel->text, std::to_string(GameStats::Instance().coins()));

    // Pause: the clock stops and so does the score.
    StopAutoplayer(*autoplayer);
    ASSERT_TRUE(TapOn("IngameUI", "TopLeft/Pause"));
    ASSERT_EQ(controller().GetTopScreenName(), "PauseUI");
    EXPECT_TRUE(game->isPaused());
    const int paused = GameStats::Instance().score();
    const float pausedAt = game->GetDuration();
    Frames(60);
    EXPECT_EQ(GameStats::Instance().score(), paused);
    EXPECT_EQ(game->GetDuration(), pausedAt);

    // Resume: back to the HUD, whose countdown ends the pause after about 1.7 s of real time.
    ASSERT_TRUE(TapOn("PauseUI", "Resume"));
    ASSERT_EQ(controller().GetTopScreenName(), "IngameUI");
    EXPECT_TRUE(screen->countingDown());
    EXPECT_TRUE(game->isPaused());
    Frames(30);
    EXPECT_TRUE(game->isPaused()) << "the countdown ended early";
    EXPECT_FALSE(screen->countdownLabel->text.empty());
    ASSERT_TRUE(FramesUntil([&] { return !game->isPaused(); }, 3.0f)) << "the countdown never unpaused";
    // Back to dodging only now: swipes made over the frozen run would be dropped, and the autoplayer, which
    // reads a frozen run as a running one, would wait out its settle frames for moves that never happened.
    autoplayer->SetEnabled(true);
    EXPECT_FALSE(screen->countingDown());
    Frames(30);
    EXPECT_GT(game->GetDuration(), pausedAt);

    // A fatal hit: the game-over screen counts the score and the coins up and banks the coins.
    ASSERT_FALSE(game->isDead) << "the runner ran into something";
    StopAutoplayer(*autoplayer);
    ASSERT_TRUE(FramesUntil(ReadyForAFatalHit, 15.0f)) << "the runner never came back on foot";
    ASSERT_FALSE(game->isDead) << "the runner ran into something";
    HitFatallyWithNoContinueLeft();
    ASSERT_TRUE(FramesUntil([&] { return game->isDead; }, 2.0f)) << "the hit did not end the run";
    ASSERT_TRUE(FramesUntil([&] { return controller().GetTopScreenName() == "GameoverUI"; }, 6.0f))
        << "no game-over screen after the death";
    const auto* over = dynamic_cast<const GameOverScreen*>(controller().GetScreenFromCache("GameoverUI"));
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(controller().IsPopupQueueEmpty() || controller().popupQueue().front() == "CelebrationPopup");
    // The run's score is the first high score, celebrated before the count-up.
    ASSERT_TRUE(TapThroughTheCelebration());
    // Counted as the count-up is due: the runner picks coins up on its way to the hit, and a coin that
    // comes to the fallen runner while the celebration shows counts as well.
    const int runCoins = GameStats::Instance().coins();
    ASSERT_TRUE(FramesUntil([&] { return over->IsCountingUpCoins(); }, 3.0f)) << "no count-up";
    ASSERT_TRUE(FramesUntil([&] { return !over->IsCountingUpCoins(); }, 6.0f)) << "the count-up never ended";
    EXPECT_EQ(over->collectedCoinLabel->text, std::to_string(runCoins));
    EXPECT_EQ(Number(over->scoreLabel->text), over->scoreTargetValue());
    EXPECT_GT(over->scoreTargetValue(), paused);
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), purseBefore + runCoins);
    // The first run's score is the new best, and the best-score tab shows it.
    EXPECT_EQ(PlayerInfo::Instance().highestScore(), over->scoreTargetValue());
    const engine::Transform* best = over->transform()->Find("Tabs/Best/Active/Body/Value");
    ASSERT_NE(best, nullptr);
    ASSERT_TRUE(best->gameObject()->activeInHierarchy()) << "the best-score tab is not the one shown";
    EXPECT_EQ(best->gameObject()->GetComponent<engine::ui::Label>()->text,
              std::to_string(PlayerInfo::Instance().highestScore()));

    // Home: the front screen, and the menu staged for the next run.
    ASSERT_TRUE(FramesUntil([&] { return !over->ClickCatcherBox->enabled(); }, 3.0f));
    ASSERT_TRUE(TapOn("GameoverUI", "FootSlot/Foot/Home"));
    EXPECT_EQ(controller().GetTopScreenName(), "FrontUI");
    EXPECT_TRUE(FramesUntil([&] { return game->IsInTopMenu.Value(); }, 1.0f)) << "the menu is not staged";
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), purseBefore + runCoins) << "coins banked twice";
}

// The app's start-up: the desktop stand-in is the ad client, and "--ads on" stores "key_no_ads" 0 where a
// fresh install has none (ads off). The network counts as reachable, which this machine need not be.
class HudVideoPlayTest : public HudPlayTest {
  protected:
    void TearDown() override {
        engine::Http::SetNetworkReachableForTests(std::nullopt);
        engine::AdClient::SetCurrent(nullptr);
        HudPlayTest::TearDown();
    }

    // Merge with ads on or off, up to a run started by the front screen's start button, its intro over.
    bool UpToARun(bool adsOn) {
        if (adsOn) engine::PlayerPrefs::SetInt(ADSController::kNoAdsKey, 0);
        engine::AdClient::SetCurrent(std::make_shared<engine::ui::AdStandIn>());
        engine::Http::SetNetworkReachableForTests(true);
        // The offers' no-video path queues its notice in the scene's own queue.
        if (!LoadMerge() || !UISliderInController::Instance()) return false;
        std::optional<glm::vec2> start;
        if (!FramesUntil([&] { return (start = FrontScreenStartButtonPoint()).has_value(); }, 15.0f))
            return false;
        Tap(*start);
        autoplayer_ = Autoplayer::Create(world(), AutoplayerOptions{});
        Game* game = Game::Instance();
        return autoplayer_ && game &&
               FramesUntil([game] { return game->GetCharacterState() == game->GetRunning(); }, 10.0f);
    }

    // The video head-start button tappable and most of the way in (its spring is slow: a player taps it
    // on its way).
    bool VideoOfferIn() {
        return FramesUntil(
            [] {
                VideoPowerButton* button = VideoPowerButton::instance();
                const auto* collider = button ? button->GetComponent<engine::BoxCollider>() : nullptr;
                return collider && collider->enabled() && button->transform()->localPosition().x > 40.0f;
            },
            5.0f);
    }
    // A tap on the moving button that did not reach it (the run's flag shows every tap that did) is
    // tried again, as a player would.
    bool TapVideoOffer() {
        StopAutoplayer();
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!TapOn("IngameUI", "VideoPowerSlot/VideoHeadStart")) return false;
            if (Game::Instance()->isInVideoPowerups) return true;
        }
        return false;
    }
    void StopAutoplayer() { HudPlayTest::StopAutoplayer(*autoplayer_); }

    // A fatal hit, then the game-over screen up to its double-coins button.
    const GameOverScreen* ToTheDoubleButton() {
        StopAutoplayer();
        // A run the runner ended itself goes on to the game-over screen as well.
        if (!FramesUntil(ReadyForAFatalHit, 15.0f)) return nullptr;
        HitFatallyWithNoContinueLeft();
        if (!FramesUntil([this] { return controller().GetTopScreenName() == "GameoverUI"; }, 8.0f))
            return nullptr;
        if (!TapThroughTheCelebration()) return nullptr;
        const auto* over = dynamic_cast<const GameOverScreen*>(controller().GetScreenFromCache("GameoverUI"));
        if (!over || !FramesUntil([over] { return over->IsCountingUpCoins(); }, 3.0f)) return nullptr;
        if (!FramesUntil(
                [over] { return over->doubleBtnBox->enabled() && !over->ClickCatcherBox->enabled(); }, 8.0f))
            return nullptr;
        return over;
    }

    // The complaints besides those of popups whose templates do not exist yet (they are closed unshown).
    std::string OtherComplaints() const {
        std::string others;
        std::size_t from = 0;
        const std::string all = Complaints();
        while (from < all.size()) {
            const std::size_t end = all.find('\n', from);
            const std::string line = all.substr(from, end - from);
            const bool missingPopup = line.rfind("Template not found: Prefabs/popups/", 0) == 0 ||
                                      line.rfind("Could not load the popup", 0) == 0 ||
                                      line.find("could not be loaded: it is closed") != std::string::npos;
            if (!missingPopup) others += line + "\n";
            from = end == std::string::npos ? all.size() : end + 1;
        }
        return others;
    }

    // Taps the stand-in's close button, on its own camera; whether it was there.
    bool TapVideoClose() {
        const engine::GameObject* view = world().Find(engine::ui::AdStandInView::kObjectName);
        const engine::GameObject* close =
            world().Find(std::string(engine::ui::AdStandInView::kObjectName) + "/Ad Panel/Close");
        const auto* camera = view ? view->GetComponentInChildren<engine::Camera>() : nullptr;
        if (!close || !close->activeInHierarchy() || !camera) return false;
        const glm::vec3 at = camera->WorldToScreenPoint(close->transform()->position());
        Tap({at.x, at.y});
        return true;
    }

    static bool VideoShown() { return engine::ui::AdStandInView::InCurrentWorld().fullScreenShown(); }
    static int NetErrorNotices() {
        const UISliderInController* notices = UISliderInController::Instance();
        if (!notices) return -1;
        return static_cast<int>(std::count_if(
            notices->queued().begin(), notices->queued().end(), [](const UISliderInController::SlideIn& n) {
                return n.type() == UISliderInController::SlideInType::ErrorMessage &&
                       n.payload() == "Net Error.";
            }));
    }

    Autoplayer* autoplayer_ = nullptr;
};

TEST_F(HudVideoPlayTest, AdsOnTheVideoHeadStartPlaysToItsEndAndTheRunnerFlies) {
    ASSERT_TRUE(UpToARun(true)) << "no run\n" << Complaints();
    Game* game = Game::Instance();
    const ADSController* ads = ADSController::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_FALSE(ads->isNoAds);
    ASSERT_TRUE(VideoOfferIn()) << "no video head-start offer";
    ASSERT_TRUE(FramesUntil([ads] { return ads->IsRewardLoaded(); }, 5.0f)) << "no video loaded";

    ASSERT_TRUE(TapVideoOffer());
    EXPECT_TRUE(VideoShown());
    EXPECT_TRUE(game->isPaused()) << "the run waits for the video";
    EXPECT_TRUE(game->isInVideoPowerups);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VidePowerCount"), 1);
    const float pausedAt = game->GetDuration();
    const double shownAt = world().time().realtimeSinceStartup;

    // The stand-in counts down its 5 s on real time while the game clock stands still, then rewards and
    // closes.
    ASSERT_TRUE(FramesUntil([] { return !VideoShown(); }, 8.0f)) << "the video never closed";
    EXPECT_NEAR(world().time().realtimeSinceStartup - shownAt, 5.0, 0.2);
    EXPECT_NEAR(game->GetDuration(), pausedAt, 2 * kFrame);
    EXPECT_FALSE(game->isPaused());
    EXPECT_FALSE(game->isInVideoPowerups);
    ASSERT_NE(game->GetJetpack(), nullptr);
    EXPECT_EQ(game->GetCharacterState(), game->GetJetpack()) << "no head start";
    EXPECT_TRUE(game->GetJetpack()->headStart);
    EXPECT_EQ(controller().GetTopScreenName(), "IngameUI");
    Frames(30);
    EXPECT_GT(game->GetDuration(), pausedAt) << "the run goes on";
    EXPECT_EQ(Complaints(), "");
}

// A video left early pays nothing: the run stays paused with the video flag set, and the player leaves the
// pause through the pause button and the pause screen's countdown.
TEST_F(HudVideoPlayTest, AdsOnAVideoHeadStartClosedEarlyLeavesTheRunPausedUntilThePauseScreen) {
    ASSERT_TRUE(UpToARun(true)) << "no run\n" << Complaints();
    Game* game = Game::Instance();
    const ADSController* ads = ADSController::Instance();
    ASSERT_TRUE(VideoOfferIn()) << "no video head-start offer";
    ASSERT_TRUE(FramesUntil([ads] { return ads->IsRewardLoaded(); }, 5.0f)) << "no video loaded";
    ASSERT_TRUE(TapVideoOffer());
    ASSERT_TRUE(VideoShown());
    Frames(60);

    ASSERT_TRUE(TapVideoClose()) << "no close button on the video";
    EXPECT_FALSE(VideoShown());
    Frames(60);
    EXPECT_TRUE(game->isPaused());
    EXPECT_TRUE(game->isInVideoPowerups);
    EXPECT_NE(game->GetCharacterState(), game->GetJetpack()) << "a head start for a video left early";
    ASSERT_EQ(controller().GetTopScreenName(), "IngameUI");

    ASSERT_TRUE(TapOn("IngameUI", "TopLeft/Pause"));
    ASSERT_EQ(controller().GetTopScreenName(), "PauseUI");
    ASSERT_TRUE(TapOn("PauseUI", "Resume"));
    ASSERT_TRUE(FramesUntil([game] { return !game->isPaused(); }, 3.0f)) << "the countdown never unpaused";
    EXPECT_FALSE(game->isInVideoPowerups);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(HudVideoPlayTest, AdsOnDoubleCoinsPlaysTheVideoToItsEndAndPaysTheRunsCoinsAgain) {
    ASSERT_TRUE(UpToARun(true)) << "no run\n" << Complaints();
    Frames(60);
    const int purseBefore = PlayerInfo::Instance().amountOfCoins();
    GameStats::Instance().SetCoins(GameStats::Instance().coins() + 12);
    const GameOverScreen* over = ToTheDoubleButton();
    ASSERT_NE(over, nullptr) << "no double-coins button after the count-up\n" << Complaints();
    const int runCoins = GameStats::Instance().coins();
    ASSERT_EQ(PlayerInfo::Instance().amountOfCoins(), purseBefore + runCoins);
    const ADSController* ads = ADSController::Instance();
    ASSERT_TRUE(FramesUntil([ads] { return ads->IsRewardLoaded(); }, 5.0f)) << "no video loaded";

    ASSERT_TRUE(TapOn("GameoverUI", "Double"));
    EXPECT_TRUE(VideoShown());
    ASSERT_TRUE(FramesUntil([] { return !VideoShown(); }, 8.0f)) << "the video never closed";

    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), purseBefore + 2 * runCoins);
    EXPECT_EQ(over->collectedCoinLabel->text, std::to_string(2 * runCoins));
    EXPECT_EQ(engine::ToColor32(over->collectedCoinLabel->color), engine::ToColor32(over->yellow));
    EXPECT_TRUE(over->doubleBtnBox->gameObject()->activeSelf());
    EXPECT_FALSE(over->doubleBtnBox->enabled()) << "doubled once";
    const FreeRewardPopupData& announced = FreeRewardManager::Instance()->GetRewardPopupData();
    EXPECT_EQ(announced.rewardType, FreeRewardType::doublecoins);
    EXPECT_EQ(announced.num, runCoins);

    // The next video loads after the close.
    EXPECT_TRUE(FramesUntil([ads] { return ads->IsRewardLoaded(); }, 5.0f));
    EXPECT_EQ(OtherComplaints(), "");
}

TEST_F(HudVideoPlayTest, AdsOffTheVideoOffersTakeTheirNoVideoPathAndTheGameGoesOn) {
    ASSERT_TRUE(UpToARun(false)) << "no run\n" << Complaints();
    Game* game = Game::Instance();
    const ADSController* ads = ADSController::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->isNoAds) << "a fresh install has ads off";

    // The head start: the offer still comes and a tap uses it up, but no video plays and the run goes on.
    ASSERT_TRUE(VideoOfferIn()) << "no video head-start offer";
    // Held, so that the notices asked for wait in the queue to be counted.
    UISliderInController::SetStop(true);
    const int notices = NetErrorNotices();
    ASSERT_TRUE(TapVideoOffer());
    EXPECT_FALSE(VideoShown());
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(NetErrorNotices(), notices + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VidePowerCount"), 1);
    autoplayer_->SetEnabled(true);
    const float tappedAt = game->GetDuration();
    Frames(60);
    EXPECT_GT(game->GetDuration(), tappedAt);
    EXPECT_NE(game->GetCharacterState(), game->GetJetpack()) << "a head start without a video";

    // Double coins: nothing is paid and the button stays; over the game-over screen no notice is queued.
    const int purseBefore = PlayerInfo::Instance().amountOfCoins();
    GameStats::Instance().SetCoins(GameStats::Instance().coins() + 12);
    const GameOverScreen* over = ToTheDoubleButton();
    ASSERT_NE(over, nullptr) << "no double-coins button after the count-up\n" << Complaints();
    const int runCoins = GameStats::Instance().coins();
    ASSERT_TRUE(TapOn("GameoverUI", "Double"));
    Frames(60);
    EXPECT_FALSE(VideoShown());
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), purseBefore + runCoins);
    EXPECT_EQ(over->collectedCoinLabel->text, std::to_string(runCoins));
    EXPECT_TRUE(over->doubleBtnBox->enabled()) << "still tappable";
    EXPECT_EQ(NetErrorNotices(), notices + 1);
    EXPECT_EQ(OtherComplaints(), "");

    ASSERT_TRUE(TapOn("GameoverUI", "FootSlot/Foot/Home"));
    EXPECT_EQ(controller().GetTopScreenName(), "FrontUI");
}

// The gift-video popup over the front screen, opened as the front screen's free-video box will open it:
// with ads on its video plays to its end and offers the gift; with ads off it says "Net Error." and closes.
TEST_F(HudVideoPlayTest, TheGiftVideoPopupPlaysItsVideoWithAdsOnAndSaysNetErrorWithAdsOff) {
    for (bool adsOn : {true, false}) {
        SCOPED_TRACE(adsOn ? "ads on" : "ads off");
        TearDown();
        SetUp();
        if (adsOn) engine::PlayerPrefs::SetInt(ADSController::kNoAdsKey, 0);
        engine::AdClient::SetCurrent(std::make_shared<engine::ui::AdStandIn>());
        engine::Http::SetNetworkReachableForTests(true);
        ASSERT_TRUE(LoadMerge());
        ASSERT_NE(UISliderInController::Instance(), nullptr);
        ASSERT_TRUE(FramesUntil([] { return FrontScreenStartButtonPoint().has_value(); }, 15.0f));
        const ADSController* ads = ADSController::Instance();
        if (adsOn) {
            ASSERT_TRUE(FramesUntil([ads] { return ads->IsRewardLoaded(); }, 5.0f)) << "no video loaded";
        }
        FreeRewardManager::Instance()->SetFreeRewardType(FreeRewardType::notset, nullptr);
        // Held, so that the notices asked for wait in the queue to be counted.
        UISliderInController::SetStop(true);
        controller().PushPopup("WatchVideoPopup");

        ASSERT_TRUE(TapOn("WatchVideoPopup", "GiftVideo"));
        EXPECT_EQ(VideoShown(), adsOn);
        if (adsOn) {
            ASSERT_TRUE(FramesUntil([] { return !VideoShown(); }, 8.0f)) << "the video never closed";
        }
        Frames(2);

        const FreeRewardType offered = FreeRewardManager::Instance()->GetRewardPopupData().rewardType;
        if (adsOn) {
            EXPECT_TRUE(offered == FreeRewardType::viewcoins || offered == FreeRewardType::viewkeys)
                << engine::EnumName(offered);
            EXPECT_EQ(NetErrorNotices(), 0);
        } else {
            EXPECT_EQ(offered, FreeRewardType::notset);
            EXPECT_EQ(NetErrorNotices(), 1);
            EXPECT_FALSE(controller().IsPopupAlreadyQueued("WatchVideoPopup")) << "it closes itself";
        }
        EXPECT_EQ(controller().GetTopScreenName(), "FrontUI");
        EXPECT_EQ(OtherComplaints(), "");
    }
}

}  // namespace
}  // namespace ContentTesting
