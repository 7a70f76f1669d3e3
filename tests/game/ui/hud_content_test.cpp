// The run's screens as the game ships them: the in-run HUD, the pause and game-over screens, the power-up
// slot and the gift-video popup load on the UI layer with sprites their atlases have, and every designer
// reference and button verb is wired; and, played as a player plays it, a run shows the HUD with its score
// growing, pauses and resumes through the countdown, and ends on the game-over screen, which counts up,
// banks the run's coins and leads home.
#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/audio/score_counter_sound_player.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_manager.h"
#include "game/run/autoplayer.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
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
#include "tests/game/run/screen_points.h"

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

void ForEachObject(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
    visit(root);
    for (engine::Transform* child : root.transform()->children()) ForEachObject(*child->gameObject(), visit);
}

engine::GameObject* Instantiated(engine::World& world, const std::string& path) {
    auto loaded = engine::Template::Load(path);
    if (!loaded) return nullptr;
    return engine::InstantiateTemplate(world, *loaded);
}

engine::GameObject* Child(engine::GameObject* root, const char* path) {
    engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

TEST_F(HudTemplatesTest, EveryRunScreenTemplateLoadsOnTheUiLayerWithSpritesItsAtlasHas) {
    const struct {
        const char* path;
        bool screenRoot;
    } templates[] = {
        {"Prefabs/screens/IngameUI", true},         {"Prefabs/screens/PauseUI", true},
        {"Prefabs/screens/GameoverUI", true},       {"Prefabs/popups/WatchVideoPopup", true},
        {"Prefabs/DynamicLoad/PowerupSlot", false},
    };
    const int uiLayer = Layers::Instance()._2DGUI;
    ASSERT_GE(uiLayer, 0);
    for (const auto& t : templates) {
        SCOPED_TRACE(t.path);
        engine::GameObject* root = Instantiated(world(), t.path);
        ASSERT_NE(root, nullptr) << Complaints();
        EXPECT_EQ(root->GetComponent<UIBaseScreen>() != nullptr, t.screenRoot);
        int sprites = 0;
        ForEachObject(*root, [&](engine::GameObject& object) {
            EXPECT_EQ(object.layer(), uiLayer) << object.name();
            for (const engine::ui::Sprite* sprite : object.GetComponents<engine::ui::Sprite>()) {
                ++sprites;
                // The flag of the week's tab is named at run time.
                if (sprite->spriteName.empty()) continue;
                EXPECT_NE(sprite->currentSprite(), nullptr) << object.name() << ": " << sprite->spriteName;
            }
        });
        EXPECT_GT(sprites, 0);
    }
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

class HudPlayTest : public ContentFixture {
  protected:
    bool FramesUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    void Tap(glm::vec2 at) { Touch(at, at); }
    // Taps the object at `path` of `screen` once that screen is in front; whether it was.
    bool TapOn(const std::string& screen, const std::string& path) {
        std::optional<glm::vec2> at;
        if (!FramesUntil([&] { return (at = ShownScreenPoint(screen, path)).has_value(); }, 5.0f))
            return false;
        Tap(*at);
        return true;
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
    autoplayer->SetEnabled(false);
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
    autoplayer->SetEnabled(true);
    ASSERT_EQ(controller().GetTopScreenName(), "IngameUI");
    EXPECT_TRUE(screen->countingDown());
    EXPECT_TRUE(game->isPaused());
    Frames(30);
    EXPECT_TRUE(game->isPaused()) << "the countdown ended early";
    EXPECT_FALSE(screen->countdownLabel->text.empty());
    ASSERT_TRUE(FramesUntil([&] { return !game->isPaused(); }, 3.0f)) << "the countdown never unpaused";
    EXPECT_FALSE(screen->countingDown());
    Frames(30);
    EXPECT_GT(game->GetDuration(), pausedAt);

    // A fatal hit: the game-over screen counts the score and the coins up and banks the coins.
    ASSERT_FALSE(game->isDead) << "the runner ran into something";
    autoplayer->SetEnabled(false);
    // The run may have picked coins up since the pause.
    const int runCoins = GameStats::Instance().coins();
    ASSERT_NE(Character::Instance(), nullptr);
    Character::Instance()->OnCriticalHit.Invoke(BasePlayer::CriticalHitType::HitObstacle);
    ASSERT_TRUE(FramesUntil([&] { return game->isDead; }, 2.0f)) << "the hit did not end the run";
    ASSERT_TRUE(FramesUntil([&] { return controller().GetTopScreenName() == "GameoverUI"; }, 6.0f))
        << "no game-over screen after the death";
    const auto* over = dynamic_cast<const GameOverScreen*>(controller().GetScreenFromCache("GameoverUI"));
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(controller().IsPopupQueueEmpty() || controller().popupQueue().front() == "CelebrationPopup");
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

}  // namespace
}  // namespace ContentTesting
