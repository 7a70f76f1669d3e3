// The screen stack: activation, switching, going back, the background panel, the interstitial visits and
// the run's ends, driven through the controller's verbs over recording screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/progression/reward_manager.h"
#include "game/progression/tasks_manager.h"
#include "game/ui/ui_button_change_screen.h"
#include "tests/game/ui/screen_fixture.h"

namespace ScreenTesting {
namespace {

using Names = std::vector<std::string>;

// Each test builds its stack first, clears what the screens recorded on the way, then calls the
// verb under test and compares the call list word for word, so a changed order of Init, Hide and
// Show fails as surely as a missing call.
class ScreenStackTest : public ScreenFixture {
  protected:
    // Pushes each name in turn.
    void PushAll(const Names& names) {
        // Every name goes through the full push verb, so a name already in the stack truncates it,
        // and visits, events and calls pile up. A test that wants only the later effects has to
        // clear the calls afterwards.
        for (const std::string& name : names) controller->PushScreen(name);
    }
    // A button naming the screen it opens, as the switch verb reads it.
    engine::GameObject* ButtonFor(const std::string& screen) {
        // The button is a bare object in the test's world. Only the screen name is set on it; the
        // change type keeps its default, since the switch verb is called directly and not through
        // a press.
        engine::GameObject* button = world().CreateGameObject("Button");
        button->AddComponent<UIButtonChangeScreen>()->ScreenNameToOpen = screen;
        return button;
    }
    // The screens' calls, without the background panel's.
    Names ScreenCalls() const {
        Names out;
        // rfind with position 0 can match only at the start, which makes it a prefix test:
        // "NotebookPanel.Show" is dropped, "RankScreen.Show" is kept. Calls recorded by the game
        // stay in the list too.
        for (const std::string& call : Calls())
            if (call.rfind("NotebookPanel.", 0) != 0) out.push_back(call);
        return out;
    }
};

TEST_F(ScreenStackTest, TheSceneStartsAndEveryFixtureTemplateLoadsCleanly) {
    MakeScene();
    // Two frames run before the log is read, so errors raised while the scene starts are counted
    // together with those of the template loads below.
    Frame(2);
    const char* paths[] = {"Prefabs/screens/FrontUI",
                           "Prefabs/screens/IngameUI",
                           "Prefabs/screens/PauseUI",
                           "Prefabs/screens/GameoverUI",
                           "Prefabs/screens/RankScreen",
                           "Prefabs/screens/CharacterScreen",
                           "Prefabs/screens/CoinsUI_shop",
                           "Prefabs/screens/UpgradesUI_shop",
                           "Prefabs/screens/MotoScreen",
                           "Prefabs/screens/SearchingUI",
                           "Prefabs/screens/MatchIngameUI",
                           "Prefabs/screens/MatchGameoverUI",
                           "Prefabs/screens/FooterScreen",
                           "Prefabs/screens/FooterInInitScreen",
                           "Prefabs/screens/CoinboxScreen",
                           "Prefabs/popups/PopupA",
                           "Prefabs/popups/PopupB",
                           "Prefabs/popups/CelebrationPopup",
                           "Prefabs/popups/SaveMePopup",
                           "Prefabs/Screens/NotebookPanel",
                           "Prefabs/Footer",
                           "Prefabs/DynamicLoad/CoinboxQuick"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // A failed load gives null. EXPECT rather than ASSERT lets the loop go on, so one run
        // names all the templates that do not load.
        EXPECT_NE(engine::Template::Load(path), nullptr);
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0) << LoggedErrors();
}

enum class Verb { Push, Switch, Back };

// Truncation hides in different orders. Pushing RankScreen onto Front, Rank, Character, Coins
// keeps the first two and hides the dropped ones from the bottom up: Character, then Coins.
// Switching to FrontUI from Front, Rank, Moto hides the top first, then Rank, and only then shows
// FrontUI.
TEST_F(ScreenStackTest, VerbsHideShowAndTruncateInOrder) {
    // A plain switch expects FrontUI.Hide although FrontUI already lay hidden under RankScreen, so
    // a screen's Hide has to bear being called while it is hidden. Unknown names expect no calls
    // at all: the old top must not be hidden before the new screen is known to load.
    const struct {
        const char* label;
        Names before;  // pushed first
        Verb verb;
        std::string name;
        Names stack;
        Names calls;    // of the screens, after `before`
        Names changed;  // OnChangedScreen and OnNavigateToScreen alike
        const char* error;
    } cases[] = {
        {"push new",
         {"FrontUI"},
         Verb::Push,
         "RankScreen",
         {"FrontUI", "RankScreen"},
         {"RankScreen.Init", "FrontUI.Hide", "RankScreen.Show"},
         {"RankScreen"},
         nullptr},
        {"push the top",
         {"FrontUI", "RankScreen"},
         Verb::Push,
         "RankScreen",
         {"FrontUI", "RankScreen"},
         {"RankScreen.Show"},
         {"RankScreen"},
         nullptr},
        {"push a lower screen",
         {"FrontUI", "RankScreen", "CharacterScreen", "CoinsUI_shop"},
         Verb::Push,
         "RankScreen",
         {"FrontUI", "RankScreen"},
         {"CharacterScreen.Hide", "CoinsUI_shop.Hide", "RankScreen.Show"},
         {"RankScreen"},
         nullptr},
        {"push the bottom",
         {"FrontUI", "RankScreen", "MotoScreen"},
         Verb::Push,
         "FrontUI",
         {"FrontUI"},
         {"RankScreen.Hide", "MotoScreen.Hide", "FrontUI.Show"},
         {"FrontUI"},
         nullptr},
        {"switch",
         {"FrontUI", "RankScreen"},
         Verb::Switch,
         "CharacterScreen",
         {"FrontUI", "CharacterScreen"},
         {"RankScreen.Hide", "CharacterScreen.Init", "FrontUI.Hide", "CharacterScreen.Show"},
         {"CharacterScreen"},
         nullptr},
        {"switch to a lower screen",
         {"FrontUI", "RankScreen", "MotoScreen"},
         Verb::Switch,
         "FrontUI",
         {"FrontUI"},
         {"MotoScreen.Hide", "RankScreen.Hide", "FrontUI.Show"},
         {"FrontUI"},
         nullptr},
        {"switch to an unknown name",
         {"FrontUI", "RankScreen"},
         Verb::Switch,
         "NoSuchScreen",
         {"FrontUI", "RankScreen"},
         {},
         {},
         "NoSuchScreen"},
        {"back",
         {"FrontUI", "RankScreen"},
         Verb::Back,
         "",
         {"FrontUI"},
         {"RankScreen.Hide", "FrontUI.Show"},
         {},
         nullptr},
        {"back with one screen",
         {"FrontUI"},
         Verb::Back,
         "",
         {"FrontUI"},
         {},
         {},
         "Tried to remove the only screen in the stack. You dun goofed."},
        {"unknown name",
         {"FrontUI", "RankScreen"},
         Verb::Push,
         "NoSuchScreen",
         {"FrontUI", "RankScreen"},
         {},
         {},
         "NoSuchScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The framework has already run SetUp once for the test and will run TearDown once more
        // after it. Calling both per row gives each row a fresh scene, and requires that the
        // fixture's pair can be repeated within one test.
        SetUp();
        MakeScene();
        PushAll(c.before);
        // Both the calls and the log are emptied after the preparing pushes, so the row's
        // expectations cover its one verb alone.
        ClearCalls();
        log().Clear();
        // Built after the preparing pushes for the same reason: it takes down only the events the
        // tested verb raises.
        ScreenEvents events(*controller);
        switch (c.verb) {
            case Verb::Push:
                controller->PushScreen(c.name);
                break;
            case Verb::Switch:
                controller->SwitchScreen(ButtonFor(c.name));
                break;
            case Verb::Back:
                controller->BackToPrevious();
                break;
        }
        EXPECT_EQ(controller->screenStack(), c.stack);
        EXPECT_EQ(ScreenCalls(), c.calls);
        EXPECT_EQ(events.changed, c.changed);
        // Both events must carry the same names in the same order. Going back raises neither,
        // which is why its row has an empty list although another screen is shown.
        EXPECT_EQ(events.navigated, c.changed);
        if (c.error) {
            // The log is searched for a part of the message, so the rows with an unknown screen
            // need to give only its name.
            EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.error)) << LoggedErrors();
        } else {
            EXPECT_EQ(log().Count(engine::LogLevel::Error), 0) << LoggedErrors();
        }
        // Taking back() is defined because every row ends with at least one screen in its stack,
        // even the one that tries to go back from the last.
        EXPECT_EQ(controller->GetTopScreenName(), c.stack.back());
        // Exactly the top is active. The screens below it remain in the cache, so the pointer can
        // be read, but they are switched off.
        for (const std::string& name : c.stack) EXPECT_EQ(Cached(name)->isActive(), name == c.stack.back());
        // A name that failed to load must leave no entry behind, or a later push would find a
        // cached null or half-made screen.
        EXPECT_EQ(Cached("NoSuchScreen"), nullptr);
        TearDown();
    }
}

// An empty stack answers with an empty name instead of failing. The unknown screen is the first
// push here, so there is no earlier screen to fall back on, and the logged error holds the full
// template path built from the name.
TEST_F(ScreenStackTest, AnEmptyStackHasNoTopAndAnUnknownFirstScreenLeavesItEmpty) {
    MakeScene();
    EXPECT_EQ(controller->GetTopScreenName(), "");
    controller->PushScreen("NoSuchScreen");
    EXPECT_TRUE(controller->screenStack().empty());
    EXPECT_EQ(controller->GetTopScreenName(), "");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Prefabs/screens/NoSuchScreen")) << LoggedErrors();
}

// The third push truncates the stack to FrontUI, which drops RankScreen from the stack but not
// from the cache. The fourth push finds it there, hence one Init against two Shows.
TEST_F(ScreenStackTest, LoadedScreensStayCachedAndAreInitialisedOnce) {
    MakeScene();
    PushAll({"FrontUI", "RankScreen", "FrontUI", "RankScreen"});
    const Names calls = ScreenCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RankScreen.Init"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RankScreen.Show"), 2);
    ASSERT_NE(Cached("RankScreen"), nullptr);
    // A loaded screen hangs under the screen anchor, while the background panel has an anchor of
    // its own.
    EXPECT_EQ(Cached("RankScreen")->transform()->parent(), screenAnchor->transform());
    EXPECT_FALSE(Cached("FrontUI")->isActive());
}

// The steps share one scene, so each starts from the stack the last one left. The first empty step
// goes back from IngameUI to RankScreen and brings the panel again; the final one goes back from
// MatchGameoverUI to MatchIngameUI and removes it.
TEST_F(ScreenStackTest, TheBackgroundPanelCoversTheWorldBehindMenusOnly) {
    MakeScene();
    const struct {
        const char* push;  // empty: back
        bool panelShown;
    } steps[] = {{"FrontUI", false},     {"RankScreen", true},     {"IngameUI", false},       {"", true},
                 {"SearchingUI", false}, {"MatchIngameUI", false}, {"MatchGameoverUI", true}, {"", false}};
    int loadedPanels = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.push);
        ClearCalls();
        if (*step.push)
            controller->PushScreen(step.push);
        else
            controller->BackToPrevious();
        // The panel may not be loaded before the first menu needs it, so null counts as not shown.
        UIBaseScreen* panel = Cached("NotebookPanel");
        const Names calls = Calls();
        // The calls are cleared at each step, so the Inits are summed across steps. The panel is
        // wanted at three of them and must still be loaded once only.
        loadedPanels += static_cast<int>(std::count(calls.begin(), calls.end(), "NotebookPanel.Init"));
        EXPECT_EQ(panel && panel->isActive(), step.panelShown);
        // Panel and world camera are opposites: while the panel covers the view, the world is not
        // drawn, and it must come back as soon as the panel goes.
        EXPECT_EQ(worldCamera->enabled(), !step.panelShown);
    }
    EXPECT_EQ(loadedPanels, 1);
    ASSERT_NE(Cached("NotebookPanel"), nullptr);
    EXPECT_EQ(Cached("NotebookPanel")->transform()->parent(), backgroundAnchor->transform());
    // Switching the camera off must not lose it: the controller still refers to the same camera
    // and so can enable it again.
    EXPECT_EQ(controller->mainCamera.get(), worldCamera);
}

// FrontUI disables the label once and IngameUI adds nothing, giving 1. GameoverUI makes it 2,
// going back to IngameUI leaves it at 2, and going back to FrontUI makes it 3. So returning to a
// screen applies the rule just as pushing it does.
TEST_F(ScreenStackTest, TheMessageLabelIsHiddenOnEveryScreenButTheRunsOne) {
    MakeScene();
    PushAll({"FrontUI", "IngameUI"});
    EXPECT_EQ(messageHelper->labelsDisabled, 1);
    controller->PushScreen("GameoverUI");
    controller->BackToPrevious();
    EXPECT_EQ(messageHelper->labelsDisabled, 2);
    controller->BackToPrevious();
    EXPECT_EQ(messageHelper->labelsDisabled, 3);
}

// A push counts when the screen is on the counted list and differs from the last one counted. The
// fifth count asks for the interstitial and sets the counter back to 0, so ten visits end with 0
// counted and 2 asked for.
TEST_F(ScreenStackTest, EveryFifthCountedVisitAsksForAnInterstitial) {
    const struct {
        const char* label;
        Names visits;  // "<" goes back
        int counted;
        int interstitials;
    } cases[] = {
        {"five alternating visits",
         {"RankScreen", "CharacterScreen", "RankScreen", "CharacterScreen", "RankScreen"},
         0,
         1},
        {"four", {"RankScreen", "CharacterScreen", "RankScreen", "CharacterScreen"}, 4, 0},
        {"a screen outside the list does not reset the last", {"RankScreen", "FrontUI", "RankScreen"}, 1, 0},
        {"the same screen twice counts once", {"RankScreen", "RankScreen", "CoinsUI_shop"}, 2, 0},
        {"going back counts nothing",
         {"FrontUI", "RankScreen", "CharacterScreen", "<", "CoinsUI_shop", "<", "<"},
         3,
         0},
        {"ten visits",
         {"RankScreen", "CharacterScreen", "CoinsUI_shop", "UpgradesUI_shop", "RankScreen", "CharacterScreen",
          "CoinsUI_shop", "UpgradesUI_shop", "RankScreen", "CharacterScreen"},
         0,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        MakeScene();
        for (const std::string& visit : c.visits) {
            // In the row that goes back, RankScreen, CharacterScreen and CoinsUI_shop make 3. The
            // returns to RankScreen and FrontUI add nothing, and the last one still leaves FrontUI
            // in the stack.
            if (visit == "<")
                controller->BackToPrevious();
            else
                controller->PushScreen(visit);
        }
        EXPECT_EQ(controller->curAdCount, c.counted);
        EXPECT_EQ(ads->interstitials, c.interstitials);
        TearDown();
    }
}

// The remembered name matters as much as the count: were a popup to replace it, the next push of
// RankScreen would count as a new visit.
TEST_F(ScreenStackTest, PopupsNeverCountAsVisits) {
    MakeScene();
    controller->PushScreen("RankScreen");
    controller->QueuePopup("PopupA");
    controller->PushPopup("PopupB");
    EXPECT_EQ(controller->curAdCount, 1);
    EXPECT_EQ(controller->lastScreenNameForAd, "RankScreen");
}

// Pushing FrontUI here also ends the run. The game is told to start the top menu and to lift the
// pause before any screen is hidden, and FrontUI is shown and announced a single time although the
// return passes through the game as well.
TEST_F(ScreenStackTest, FrontOverGameOverReturnsToTheMenuOnce) {
    MakeScene(WithGame());
    // Set by hand so that the false read at the end proves that the return cleared it.
    TasksManager::Instance().SetInRun(true);
    PushAll({"FrontUI", "IngameUI", "GameoverUI"});
    ClearCalls();
    ScreenEvents events(*controller);
    controller->PushScreen("FrontUI");
    EXPECT_EQ(controller->screenStack(), Names{"FrontUI"});
    EXPECT_EQ(ScreenCalls(), (Names{"Game.StartTopMenu", "Game.TriggerPause(false,false)", "IngameUI.Hide",
                                    "GameoverUI.Hide", "FrontUI.Show"}));
    EXPECT_EQ(events.changed, Names{"FrontUI"});
    EXPECT_FALSE(TasksManager::Instance().inRun());
}

// This scene has no game, so no game call may appear, and the verb takes a null button. Only the
// screen above FrontUI is hidden.
TEST_F(ScreenStackTest, ReturningToTheMenuWithoutARunOnlyShowsTheFrontScreen) {
    MakeScene();
    PushAll({"FrontUI", "SearchingUI"});
    ClearCalls();
    controller->GoToMainMenuFromGame(nullptr);
    EXPECT_EQ(controller->screenStack(), Names{"FrontUI"});
    EXPECT_EQ(ScreenCalls(), (Names{"SearchingUI.Hide", "FrontUI.Show"}));
}

// The trigger is fired twice in a row, and the second must change nothing: no second setup and no
// second GameoverUI in the stack. With a reward pending, the setup after the chest is held back,
// so its count stays 0.
TEST_F(ScreenStackTest, TheEndOfARunShowsTheGameOverScreenOnce) {
    const struct {
        const char* label;
        bool pendingReward;
        int setupsAfterChest;
    } cases[] = {{"no pending reward", false, 1}, {"a pending reward waits for the celebration", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        MakeScene(WithGame());
        if (c.pendingReward) RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
        PushAll({"FrontUI", "IngameUI"});
        TasksManager::Instance().SetInRun(true);
        ClearCalls();
        controller->GameOverTriggered();
        controller->GameOverTriggered();
        const Names calls = ScreenCalls();
        const Names shown{"GameoverUI.Init", "IngameUI.Hide", "GameoverUI.Show",
                          "GameoverUI.SetupBeforeChest"};
        // Guards the next line, which would step past the end of a shorter list.
        ASSERT_GE(calls.size(), shown.size());
        // Only the opening calls are compared in order, because what follows differs between the
        // two rows; the counts below cover the rest.
        EXPECT_EQ(Names(calls.begin(), calls.begin() + static_cast<long>(shown.size())), shown);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "GameoverUI.SetupBeforeChest"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "GameoverUI.SetupAfterChest"), c.setupsAfterChest);
        EXPECT_EQ(controller->screenStack(), (Names{"FrontUI", "IngameUI", "GameoverUI"}));
        EXPECT_FALSE(TasksManager::Instance().inRun());
        TearDown();
    }
}

// The race has its own trigger and result screen, with no setup calls, so here the whole list can
// be compared. The second trigger adds nothing to it.
TEST_F(ScreenStackTest, TheEndOfARaceShowsTheRaceResultsOnce) {
    MakeScene();
    PushAll({"FrontUI", "SearchingUI", "MatchIngameUI"});
    TasksManager::Instance().SetInRun(true);
    ClearCalls();
    controller->RaceGameOverTriggered();
    controller->RaceGameOverTriggered();
    EXPECT_EQ(ScreenCalls(), (Names{"MatchGameoverUI.Init", "MatchIngameUI.Hide", "MatchGameoverUI.Show"}));
    EXPECT_EQ(controller->GetTopScreenName(), "MatchGameoverUI");
    EXPECT_FALSE(TasksManager::Instance().inRun());
}

}  // namespace
}  // namespace ScreenTesting
