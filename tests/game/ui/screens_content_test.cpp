// The screens as the game ships them: every screen, popup, footer and background template loads and lies
// on the UI layer with sprites its atlas has; the buttons name the verbs and screens they are meant to;
// the main scene holds the controller under the message centre with its anchors and cameras; and, played
// as a player plays it, the front screen follows the loader, its start button starts a run, Escape asks
// whether to quit, and three taps on the title open the secret popup.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"
#include "game/run/start_button.h"
#include "game/startup/layers.h"
#include "game/ui/back_btn_behaviour.h"
#include "game/ui/build_version_label.h"
#include "game/ui/hidden_secret_button.h"
#include "game/ui/message_center.h"
#include "game/ui/quit_popup.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_button_change_screen.h"
#include "game/ui/ui_button_game.h"
#include "game/ui/ui_button_message_center.h"
#include "game/ui/ui_button_overlay_off.h"
#include "game/ui/ui_footer_handler.h"
#include "game/ui/ui_height_scaler.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/content_fixture.h"
#include "tests/game/ui/template_checks.h"

namespace ContentTesting {
namespace {

using ScreensContentTest = ContentFixture;

TEST_F(ScreensContentTest, EveryScreenTemplateLoadsOnTheUiLayerWithSpritesItsAtlasHas) {
    const UiTemplateCase templates[] = {
        {"Prefabs/Screens/NotebookPanel", true}, {"Prefabs/screens/FrontUI", true},
        {"Prefabs/popups/QuitPopup", true},      {"Prefabs/popups/SecretPopup", true},
        {"Prefabs/DynamicLoad/Footer", false},
    };
    // Any error the loads leave behind shows up in the complaints, which are read once after the
    // last template, so the text covers all five.
    for (const UiTemplateCase& t : templates) ExpectOnTheUiLayerWithKnownSprites(world(), t);
    EXPECT_EQ(Complaints(), "");
}

// The handler holds loose references to sprites, and nothing but the template's wiring ties them
// to a tab. The test starts from each reference and climbs to its button, so two tabs with swapped
// sprites would be caught by the screen name.
TEST_F(ScreensContentTest, TheFooterTabsPushTheirScreensAndTheirSpritesAreTheHandlers) {
    engine::GameObject* footer = Instantiated(world(), "Prefabs/DynamicLoad/Footer");
    ASSERT_NE(footer, nullptr) << Complaints();
    const UIFooterHandler* handler = footer->GetComponent<UIFooterHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->back.get(), nullptr);
    const struct {
        const char* screen;
        const engine::ui::Sprite* background;
        const engine::ui::Sprite* highlight;
    } tabs[] = {
        {"CharacterScreen", handler->character.get(), handler->characterHight.get()},
        {"MotoScreen", handler->helm.get(), handler->helmHight.get()},
        {"UpgradesUI_shop", handler->upgrade.get(), handler->upgradeHight.get()},
        {"CoinsUI_shop", handler->store.get(), handler->storeHight.get()},
    };
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.screen);
        // These two stop the test before the sprites are dereferenced below; an unset reference
        // fails with the tab's name instead of crashing.
        ASSERT_NE(tab.background, nullptr);
        ASSERT_NE(tab.highlight, nullptr);
        // One tab holds both, and the tab is the button.
        engine::Transform* button = tab.background->transform()->parent();
        ASSERT_NE(button, nullptr);
        // Compared by parent, so a highlight belonging to the neighbouring tab fails even though
        // it is set.
        EXPECT_EQ(tab.highlight->transform()->parent(), button);
        EXPECT_FALSE(tab.highlight->gameObject()->activeSelf())
            << "a highlight shows before its tab is chosen";
        const UIButtonChangeScreen* push = button->gameObject()->GetComponent<UIButtonChangeScreen>();
        ASSERT_NE(push, nullptr);
        EXPECT_EQ(push->screenChangeType, UIButtonChangeScreen::ScreenChangeType::PushScreen);
        // The footer pushes and does not switch, so the name must match the screen's template name
        // exactly, as the push loads by it.
        EXPECT_EQ(push->ScreenNameToOpen, tab.screen);
        EXPECT_NE(button->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
    }
    // The two background names the handler swaps between are in the tabs' atlas.
    const engine::ui::Atlas* atlas = handler->character->currentAtlas();
    ASSERT_NE(atlas, nullptr);
    // The names are plain strings on the handler, so a misspelt one would not be noticed at load
    // time. The atlas is taken from the character sprite and stands for all four tabs.
    EXPECT_NE(atlas->Find(handler->normalBgSpriteName), nullptr) << handler->normalBgSpriteName;
    EXPECT_NE(atlas->Find(handler->selectedBgSpriteName), nullptr) << handler->selectedBgSpriteName;
}

// Buttons and back behaviours hold their verbs as enum values or as strings set in the templates.
// This test reads them without pressing anything; the play tests below follow some of them through
// to their effects.
TEST_F(ScreensContentTest, TheFrontScreenAndThePopupsButtonsNameTheirVerbs) {
    engine::GameObject* front = Instantiated(world(), "Prefabs/screens/FrontUI");
    ASSERT_NE(front, nullptr) << Complaints();
    const BackBtnBehaviour* frontBack = front->GetComponent<BackBtnBehaviour>();
    ASSERT_NE(frontBack, nullptr);
    // The same component serves the front screen and the popups and differs only in this value:
    // here Escape leads towards leaving the game, on a popup it closes the popup.
    EXPECT_EQ(frontBack->screenChangeType, BackBtnBehaviour::ScreenChangeType::ExitGame);
    const HiddenSecretButton* secret = front->GetComponentInChildren<HiddenSecretButton>();
    ASSERT_NE(secret, nullptr);
    // The name has to be the popup's template name, the one the popup queue shows after the third
    // tap.
    EXPECT_EQ(secret->functionName, "SecretPopup");
    EXPECT_NE(secret->GetComponent<engine::BoxCollider>(), nullptr);
    const std::vector<UIButtonGame*> starts = front->GetComponentsInChildren<UIButtonGame>();
    // Exactly one is required, which also makes the reads of starts[0] below valid.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->messageType, UIButtonGame::GameMessage::StartNewRun);
    EXPECT_NE(starts[0]->GetComponent<engine::BoxCollider>(), nullptr);
    const UIButtonOverlayOff* colours = starts[0]->GetComponent<UIButtonOverlayOff>();
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->buttonType, UIButtonOverlayOff::ButtonType::Primary);
    EXPECT_NE(colours->fillSprite.get(), nullptr);
    EXPECT_NE(colours->overlay.get(), nullptr);

    engine::GameObject* quit = Instantiated(world(), "Prefabs/popups/QuitPopup");
    ASSERT_NE(quit, nullptr) << Complaints();
    const QuitPopup* popup = quit->GetComponent<QuitPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->titleLabel.get(), nullptr);
    EXPECT_NE(popup->textLabel.get(), nullptr);
    ASSERT_NE(popup->quitLabel.get(), nullptr);
    ASSERT_NE(popup->returnLabel.get(), nullptr);
    const struct {
        const char* message;
        const engine::ui::Label* label;
    } choices[] = {{"OnQuitPressed", popup->quitLabel.get()}, {"OnReturnPressed", popup->returnLabel.get()}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.message);
        // The button whose label it is sends its message to the popup itself.
        const UIButtonMessageCenter* button =
            choice.label->transform()->parent()->gameObject()->GetComponent<UIButtonMessageCenter>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->functionName, choice.message);
        // The target must be this instance's own root. A reference left pointing at the template
        // or at another copy would send the message to the wrong object.
        EXPECT_EQ(button->target.get(), quit);
        EXPECT_NE(button->GetComponent<engine::BoxCollider>(), nullptr);
    }

    engine::GameObject* secretPopup = Instantiated(world(), "Prefabs/popups/SecretPopup");
    ASSERT_NE(secretPopup, nullptr) << Complaints();
    for (engine::GameObject* popupRoot : {quit, secretPopup}) {
        const BackBtnBehaviour* back = popupRoot->GetComponent<BackBtnBehaviour>();
        ASSERT_NE(back, nullptr) << popupRoot->name();
        EXPECT_EQ(back->screenChangeType, BackBtnBehaviour::ScreenChangeType::ClosePopup)
            << popupRoot->name();
    }
    // Walks through all the popup's buttons and accepts a close button anywhere among them,
    // whatever the others do.
    bool closes = false;
    for (const UIButtonChangeScreen* button : secretPopup->GetComponentsInChildren<UIButtonChangeScreen>())
        closes = closes || button->screenChangeType == UIButtonChangeScreen::ScreenChangeType::ClosePopup;
    EXPECT_TRUE(closes) << "the secret popup has no close button";
}

// This checks the scene as loaded, before any play, so that a broken reference is reported by name
// here and not as a screen that fails to appear in the play tests.
TEST_F(ScreensContentTest, MergeHoldsTheControllerUnderTheMessageCentreWithItsAnchorsAndCameras) {
    ASSERT_TRUE(LoadMerge());
    EXPECT_EQ(Complaints(), "");
    ASSERT_TRUE(UIScreenController::isInstanced());
    UIScreenController* controller = UIScreenController::Instance();
    ASSERT_NE(controller, nullptr);
    // Equal pointers mean that both components sit on one object and that it is the one the
    // message centre's singleton answers with.
    EXPECT_EQ(controller->GetComponent<MessageCenter>(), MessageCenter::Instance());
    // The run controller's game intro asks for the menu; a second request of the controller's own would
    // bring the front screen back over a run started during the intro pan.
    EXPECT_FALSE(controller->LoadMenuOnStart);
    EXPECT_NE(controller->lilitaRegularFont, UIFontFace::None);
    EXPECT_NE(controller->titanRegularFont, UIFontFace::None);

    ASSERT_NE(controller->root.get(), nullptr);
    EXPECT_NE(controller->root->GetComponent<UIHeightScaler>(), nullptr);
    for (const engine::Transform* anchor : {controller->backgroundAnchor.get(),
                                            controller->screenAnchor.get(), controller->popupAnchor.get()}) {
        ASSERT_NE(anchor, nullptr);
        // An anchor under a different root would be laid out and scaled apart from the rest, so
        // each is traced up to its root and compared with the controller's.
        EXPECT_EQ(engine::ui::UiRoot::Of(*anchor->gameObject()), controller->root.get()) << anchor->name();
    }

    // The UI camera draws the UI layer over the world camera, the overlay camera over both; neither draws
    // the world's layer.
    const engine::Camera* world3D = engine::Camera::main();
    ASSERT_NE(world3D, nullptr);
    ASSERT_NE(controller->uiCamera.get(), nullptr);
    const engine::Camera* ui = controller->uiCamera->camera();
    const engine::Camera* overlay = controller->CameraOverlay2d.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(controller->Camera2DNormal.get(), ui);
    // Higher depth draws later. Both comparisons are strict, so equal depths, which leave the
    // order open, fail as well.
    EXPECT_GT(ui->depth(), world3D->depth());
    EXPECT_GT(overlay->depth(), ui->depth());
    const Layers& layers = Layers::Instance();
    // A culling mask has one bit per layer number; layer 3, for example, would be tested with 1 <<
    // 3, that is 8. Each camera must have the bit of its own layer and lack that of the world's.
    EXPECT_TRUE(ui->cullingMask() & (1 << layers._2DGUI));
    EXPECT_FALSE(ui->cullingMask() & (1 << layers.Default));
    EXPECT_TRUE(overlay->cullingMask() & (1 << layers._2DOVERLAY));
    EXPECT_FALSE(overlay->cullingMask() & (1 << layers.Default));
    // Without this the overlay camera would draw the UI layer a second time, on top of its own
    // content.
    EXPECT_FALSE(overlay->cullingMask() & (1 << layers._2DGUI));
}

// Played as a player plays it: the main scene from its first frame, taps and keys through the input system.
class FrontScreenPlayTest : public ContentFixture {
  protected:
    // The front screen's start button once it shows (after the camera's intro pan).
    std::optional<glm::vec2> WaitForStartButton() {
        std::optional<glm::vec2> at;
        // The lambda stores the point and tests it in one step, so the wait ends on the first
        // frame that has one. When the limit runs out, the result stays empty, and callers must
        // check it before using it.
        FramesUntil([&] { return (at = FrontScreenStartButtonPoint()).has_value(); }, 15.0f);
        return at;
    }
    // Beginning and ending the touch at one point makes it a tap and not a drag.
    void Tap(glm::vec2 at) { Touch(at, at); }
    // Dereferences the instance unchecked, so it may be called only after the main scene has
    // loaded.
    UIScreenController& controller() { return *UIScreenController::Instance(); }
};

// The tap goes through the input system to the start button, and the test then reads game, tasks
// and controller, since a run counts as started only when all three agree.
TEST_F(FrontScreenPlayTest, TheFrontScreenFollowsTheLoaderAndItsStartButtonStartsARun) {
    ASSERT_TRUE(LoadMerge());
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    const std::optional<glm::vec2> start = WaitForStartButton();
    ASSERT_TRUE(start) << "the front screen never showed";
    // The stack holds FrontUI alone, so the menu was asked for without anything left below or
    // above it.
    EXPECT_EQ(controller().screenStack(), std::vector<std::string>{"FrontUI"});
    EXPECT_TRUE(game->IsInTopMenu.Value());
    // The world is drawn behind the front screen.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_TRUE(engine::Camera::main()->enabled());

    Tap(*start);
    EXPECT_TRUE(game->IsInGame.Value());
    EXPECT_TRUE(TasksManager::Instance().inRun());
    EXPECT_EQ(controller().GetTopScreenName(), "IngameUI");
    // The front screen has been shown by now, so the cache has it and the pointer is valid. It is
    // hidden, not destroyed, and can be shown again.
    EXPECT_FALSE(controller().GetScreenFromCache("FrontUI")->isActive());
    // The run's screen needs the world too, so the camera must not have been switched off along
    // the way.
    EXPECT_TRUE(engine::Camera::main()->enabled());
    EXPECT_EQ(Complaints(), "");
}

// The rows share one scene, so their order matters. The first two must leave the popup closed for
// the next Escape to open it again, and Quit comes last because its request to quit would make the
// earlier expectations of none fail.
TEST_F(FrontScreenPlayTest, EscapeOnTheFrontScreenAsksToQuitAndEachChoiceDoesItsOneThing) {
    ASSERT_TRUE(LoadMerge());
    ASSERT_TRUE(WaitForStartButton()) << "the front screen never showed";
    const struct {
        const char* choice;
        const char* buttonLabel;  // the button pressed; null: Escape again
        bool quits;
    } cases[] = {{"Escape again", nullptr, false}, {"Return", "Keep playing", false}, {"Quit", "Quit", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        PressKey(engine::KeyCode::Escape);
        // Compared as a whole list, so a popup queued twice by one key press fails.
        ASSERT_EQ(controller().popupQueue(), std::vector<std::string>{"QuitPopup"});
        UIBaseScreen* popup = controller().GetScreenFromCache("QuitPopup");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isActive());
        // A popup lies over the stack without entering it; the top screen stays FrontUI while it
        // is open and after each choice.
        EXPECT_EQ(controller().GetTopScreenName(), "FrontUI");
        // Something to save, so quitting shows whether it saved.
        PlayerInfo::Instance().SetAmountOfCoins(PlayerInfo::Instance().amountOfCoins() + 1);
        ASSERT_TRUE(PlayerInfo::Instance().dirty());
        if (c.buttonLabel) {
            const engine::ui::Label* label = nullptr;
            // Buttons are found by the exact text the player reads. The loop does not stop at a
            // match, so of several equal labels the last would be used.
            for (const engine::ui::Label* l :
                 popup->gameObject()->GetComponentsInChildren<engine::ui::Label>())
                if (l->text == c.buttonLabel) label = l;
            ASSERT_NE(label, nullptr) << "no button labelled " << c.buttonLabel;
            const engine::Camera* camera = controller().uiCamera->camera();
            // The label lies within its button, so its world position, projected by the UI camera,
            // gives a screen point that hits the button.
            const glm::vec3 at = camera->WorldToScreenPoint(label->transform()->position());
            Tap({at.x, at.y});
        } else {
            // The second Escape has to reach the popup and not the front screen below it, or
            // another quit popup would be asked for instead of this one closing.
            PressKey(engine::KeyCode::Escape);
        }
        EXPECT_EQ(world().quitRequested(), c.quits);
        EXPECT_EQ(!PlayerInfo::Instance().dirty(), c.quits) << "quitting saves, staying does not";
        // After quitting, the popup's state is left unchecked; only staying promises an empty
        // queue and a hidden popup.
        if (!c.quits) {
            EXPECT_TRUE(controller().IsPopupQueueEmpty());
            EXPECT_FALSE(popup->isActive());
        }
        EXPECT_EQ(controller().GetTopScreenName(), "FrontUI");
    }
}

// The popup is reached by touch alone, from the title to the close button, so colliders, names and
// the tap counter are tested together.
TEST_F(FrontScreenPlayTest, ThreeTapsOnTheTitleOpenTheSecretPopupAndItsCloseButtonClosesIt) {
    ASSERT_TRUE(LoadMerge());
    ASSERT_TRUE(WaitForStartButton()) << "the front screen never showed";
    const engine::Camera* camera = controller().uiCamera->camera();
    // Projects an object's position with the UI camera and taps there, so the test does not depend
    // on screen size or layout numbers.
    const auto tapOn = [&](const engine::Transform& at) {
        const glm::vec3 point = camera->WorldToScreenPoint(at.position());
        Tap({point.x, point.y});
    };
    // Found by its name in the template, as are Version and Close below; renaming any of them
    // there fails the assertion that follows its lookup.
    const engine::Transform* title = controller().GetScreenFromCache("FrontUI")->transform()->Find("Title");
    ASSERT_NE(title, nullptr);
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(tap);
        // Checked before each tap, so the passes for taps 2 and 3 prove that one and two taps open
        // nothing. Only the third, after which the loop ends, may fill the queue.
        EXPECT_TRUE(controller().IsPopupQueueEmpty());
        tapOn(*title);
    }
    ASSERT_EQ(controller().popupQueue(), std::vector<std::string>{"SecretPopup"});
    const UIBaseScreen* popup = controller().GetScreenFromCache("SecretPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isActive());
    const engine::Transform* version = popup->transform()->Find("Version");
    ASSERT_NE(version, nullptr);
    const auto* versionLabel = version->gameObject()->GetComponent<engine::ui::Label>();
    ASSERT_NE(versionLabel, nullptr);
    EXPECT_EQ(versionLabel->text, "Version " + BuildVersionLabel::Version());
    // The comparison above would also hold for an empty version, with the label reading just
    // "Version ", so the version itself must have text.
    EXPECT_FALSE(BuildVersionLabel::Version().empty());

    const engine::Transform* close = popup->transform()->Find("Close");
    ASSERT_NE(close, nullptr);
    tapOn(*close);
    // Closing both empties the queue and hides the popup; the pointer stays usable because the
    // screen is kept after it closes.
    EXPECT_TRUE(controller().IsPopupQueueEmpty());
    EXPECT_FALSE(popup->isActive());
    EXPECT_EQ(controller().GetTopScreenName(), "FrontUI");
    EXPECT_EQ(Complaints(), "");
}

}  // namespace
}  // namespace ContentTesting
