// The popup queue: queueing and closing in turn, pushing in front with the drawing depths lifted,
// closing down to a popup, setting the queue aside, the menu models while a popup is up, and popups whose
// template is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"
#include "engine/ui/panel.h"
#include "game/runner/character_model.h"
#include "game/ui/ui_model_controller.h"
#include "tests/game/ui/popup_steps.h"
#include "tests/game/ui/screen_fixture.h"

namespace ScreenTesting {
namespace {

using Strings = std::vector<std::string>;

// Popups over "RankScreen".
class PopupQueueTest : public ScreenFixture {
  protected:
    // The recorder is attached only after "RankScreen" is up, and TakeSteps then throws away what
    // the push logged, so a test's first TakeSteps starts with the test's own first call.
    void SetUp() override {
        ScreenFixture::SetUp();
        MakeScene(Options());
        controller->PushScreen("RankScreen");
        ASSERT_TRUE(Shown("RankScreen"));
        RecordPopupEvents(*controller);
        TakeSteps();
    }
    // SetUp reads this through a virtual call, so a derived fixture can change the scene by
    // overriding it alone and keep the rest of the set-up.
    virtual ScreenSceneOptions Options() const { return {}; }

    bool Shown(const std::string& name) const {
        const UIBaseScreen* screen = Cached(name);
        return screen && screen->isActive();
    }
    // The depth of every panel of a cached popup, switched-off ones too, in object order.
    std::vector<int> Depths(const std::string& name) const {
        std::vector<int> depths;
        for (const engine::ui::Panel* panel :
             Cached(name)->gameObject()->GetComponentsInChildren<engine::ui::Panel>(true))
            depths.push_back(panel->depth);
        return depths;
    }
};

TEST_F(PopupQueueTest, QueuedPopupsShowOneAfterTheOtherAndTheLastCloseGivesTheScreenBack) {
    controller->QueuePopup("PopupA");
    EXPECT_EQ(TakeSteps(),
              (Strings{"OnPopupShown", "RankScreen.LooseFocus", "PopupA.Show", "OnChangedScreen PopupA"}));
    controller->QueuePopup("PopupB");
    EXPECT_EQ(TakeSteps(), Strings{}) << "B waits behind A";
    EXPECT_EQ(controller->popupQueue(), (Strings{"PopupA", "PopupB"}));
    EXPECT_EQ(controller->GetCurrentPopupName(), "PopupA");

    controller->ClosePopup(nullptr);
    // One ClosePopup call both hides A and shows B. The screen gets a second LooseFocus with no
    // GainFocus in between, since it never came back to the front.
    EXPECT_EQ(TakeSteps(), (Strings{"PopupA.Hide", "OnPopupClosed PopupA", "OnPopupShown",
                                    "RankScreen.LooseFocus", "PopupB.Show", "OnChangedScreen PopupB"}));
    controller->ClosePopup(nullptr);
    // With nothing left to show, the screen gets its focus back before OnPopupClosed goes out, and
    // OnPopupShown fires once more although no popup is up. OnLastPopupClosed comes after all of
    // these.
    EXPECT_EQ(TakeSteps(), (Strings{"PopupB.Hide", "RankScreen.GainFocus", "OnPopupClosed PopupB",
                                    "OnChangedScreen RankScreen", "OnPopupShown", "OnLastPopupClosed"}));
    EXPECT_TRUE(controller->IsPopupQueueEmpty());
    EXPECT_FALSE(controller->popupActive());
    EXPECT_EQ(controller->GetCurrentPopupName(), "");
    EXPECT_TRUE(Shown("RankScreen"));

    controller->ClosePopup(nullptr);
    EXPECT_EQ(TakeSteps(), Strings{}) << "closing with an empty queue does nothing";
}

TEST_F(PopupQueueTest, TheSameNameQueuedTwiceShowsTwice) {
    // The queue keeps both equal names, so the first close hides PopupA and shows it again in the
    // same call. A queue that merged them would be empty after one close.
    controller->QueuePopup("PopupA");
    controller->QueuePopup("PopupA");
    EXPECT_EQ(controller->popupQueue(), (Strings{"PopupA", "PopupA"}));
    TakeSteps();
    controller->ClosePopup(nullptr);
    EXPECT_EQ(TakeSteps(), (Strings{"PopupA.Hide", "OnPopupClosed PopupA", "OnPopupShown",
                                    "RankScreen.LooseFocus", "PopupA.Show", "OnChangedScreen PopupA"}));
    controller->ClosePopup(nullptr);
    EXPECT_FALSE(Shown("PopupA"));
    EXPECT_TRUE(controller->IsPopupQueueEmpty());
}

TEST_F(PopupQueueTest, APushShowsOverTheFrontPopupAboveAllOfItsPanels) {
    controller->QueuePopup("PopupA");
    const std::vector<int> depthsOfA = Depths("PopupA");
    TakeSteps();

    // The popup below loses the focus but is not hidden, and the screen gets no step. The lift is
    // 30 - 2 + 1 = 29 and is the same for each panel, so B's own drawing order is kept: its 40
    // becomes 69.
    controller->PushPopup("PopupB");
    EXPECT_EQ(TakeSteps(),
              (Strings{"OnPopupShown", "PopupA.LooseFocus", "PopupB.Show", "OnChangedScreen PopupB"}));
    EXPECT_TRUE(Shown("PopupA"));
    EXPECT_EQ(Cached("PopupB")->parentScreen, "PopupA");
    EXPECT_EQ(controller->popupQueue(), (Strings{"PopupB", "PopupA"}));
    EXPECT_EQ(Depths("PopupA"), depthsOfA) << "the popup below keeps its depths";
    // A's highest panel is a switched-off one at 30, B's lowest its root at 2: all of B's lifted by 29.
    EXPECT_EQ(Depths("PopupB"), (std::vector<int>{31, 34, 32, 69}));

    controller->ClosePopup(nullptr);
    EXPECT_EQ(TakeSteps(), (Strings{"PopupB.Hide", "OnPopupClosed PopupB", "OnPopupShown", "PopupA.GainFocus",
                                    "RankScreen.LooseFocus", "OnChangedScreen PopupA"}))
        << "A is still shown: it gets the focus back, not a second Show";
    EXPECT_EQ(Cached("PopupB")->parentScreen, "");

    // Closing does not undo the lift. B comes back with its lowest panel at 31, already one above
    // A's highest 30, so 30 - 31 + 1 = 0 is added; without that rule the depths would climb with
    // each push.
    controller->PushPopup("PopupB");
    EXPECT_EQ(Depths("PopupB"), (std::vector<int>{31, 34, 32, 69})) << "already above: lifted by 0";
}

TEST_F(PopupQueueTest, APushKeepsDesignedDepthsWithoutAPopupInFrontOrWithoutPanels) {
    controller->PushPopup("PopupA");
    EXPECT_EQ(Depths("PopupA"), (std::vector<int>{10, 14, 12, 30})) << "nothing in front to lift above";
    EXPECT_EQ(Cached("PopupA")->parentScreen, "") << "no popup was in front";
    controller->PushPopup("PopupBare");
    EXPECT_TRUE(Shown("PopupBare"));
    EXPECT_TRUE(Depths("PopupBare").empty());
    // Only the popup directly in front counts. PopupA is still further down with a panel at 30,
    // yet B keeps its lowest depth of 2, because PopupBare in front of it has no depth to compare
    // with. PopupBare still becomes the parent.
    controller->PushPopup("PopupB");
    EXPECT_EQ(Cached("PopupB")->parentScreen, "PopupBare");
    EXPECT_EQ(Depths("PopupB"), (std::vector<int>{2, 5, 3, 40})) << "the popup in front has no panels";
}

TEST_F(PopupQueueTest, APushMovesTheFirstQueuedCopyOfItsNameToTheFront) {
    const struct {
        Strings queued;
        Strings after;
    } cases[] = {
        {{}, {"PopupB"}},
        {{"PopupA", "PopupC", "PopupB"}, {"PopupB", "PopupA", "PopupC"}},
        {{"PopupA", "PopupB", "PopupB"}, {"PopupB", "PopupA", "PopupB"}},
        {{"PopupB", "PopupA"}, {"PopupB", "PopupA"}},
    };
    // One scene serves all cases, so each starts by closing what the last one left. With A, B, B
    // queued, the push moves one B and leaves the other: B, A, B, still three names and not four.
    for (const auto& c : cases) {
        while (!controller->IsPopupQueueEmpty()) controller->ClosePopup(nullptr);
        for (const std::string& name : c.queued) controller->QueuePopup(name);
        controller->PushPopup("PopupB");
        EXPECT_EQ(controller->popupQueue(), c.after) << "queued " << ::testing::PrintToString(c.queued);
        EXPECT_TRUE(Shown("PopupB"));
    }
}

TEST_F(PopupQueueTest, QueueingRightAfterTheFrontPutsTheNameSecond) {
    controller->QueuePopupRightAfterCurrentActivePopup("PopupA");
    EXPECT_TRUE(Shown("PopupA")) << "with an empty queue it is a plain queue";
    // B has to be queued before C; otherwise the second place would also be the end of the queue,
    // and the test could not tell this call from a plain queueing.
    controller->QueuePopup("PopupB");
    controller->QueuePopupRightAfterCurrentActivePopup("PopupC");
    EXPECT_EQ(controller->popupQueue(), (Strings{"PopupA", "PopupC", "PopupB"}));
    EXPECT_FALSE(Shown("PopupC"));
    controller->ClosePopup(nullptr);
    EXPECT_TRUE(Shown("PopupC"));
}

// The popup named as the stop is closed too if it is shown. The queue is B, A, C with only B and A
// up: stopping at A closes both, stopping at B closes just B, and a name that is not queued closes
// nothing.
TEST_F(PopupQueueTest, ClosingDownToAPopupClosesOnlyTheShownOnesInFrontOfIt) {
    const struct {
        std::string stopAt;
        Strings closed;
        Strings left;
    } cases[] = {
        {"PopupA", {"PopupB", "PopupA"}, {"PopupC"}},
        {"PopupB", {"PopupB"}, {"PopupA", "PopupC"}},
        {"PopupC", {"PopupB", "PopupA"}, {"PopupC"}},  // C waits unshown: it is neither collected nor closed
        {"Nowhere", {}, {"PopupB", "PopupA", "PopupC"}},
    };
    for (const auto& c : cases) {
        while (!controller->IsPopupQueueEmpty()) controller->ClosePopup(nullptr);
        controller->QueuePopup("PopupA");
        controller->PushPopup("PopupB");
        controller->QueuePopup("PopupC");
        ASSERT_EQ(controller->popupQueue(), (Strings{"PopupB", "PopupA", "PopupC"}));
        CallLog().clear();
        controller->CloseActivePopups(c.stopAt);
        Strings closed;
        // The prefix "OnPopupClosed " is 14 characters long, so substr(14) leaves the bare name:
        // "OnPopupClosed PopupB" gives "PopupB".
        for (const std::string& step : TakeSteps())
            if (step.rfind("OnPopupClosed ", 0) == 0) closed.push_back(step.substr(14));
        EXPECT_EQ(closed, c.closed) << "stop at " << c.stopAt;
        EXPECT_EQ(controller->popupQueue(), c.left) << "stop at " << c.stopAt;
        EXPECT_TRUE(Shown(c.left.front())) << "the new front shows, stop at " << c.stopAt;
    }
}

TEST_F(PopupQueueTest, SavedAndDelayedPopupsComeBackInOrderWhenRequeued) {
    controller->QueuePopup("PopupA");
    controller->QueuePopup("PopupB");
    controller->QueuePopup("PopupC");
    // The flag must be set before the close that is to use it. Closing A then moves B and C, in
    // order, to the delayed list instead of showing B, and clears the flag.
    controller->doSaveAndDelayRemainingPopups = true;
    controller->ClosePopup(nullptr);
    EXPECT_FALSE(controller->doSaveAndDelayRemainingPopups);
    EXPECT_TRUE(controller->IsPopupQueueEmpty());
    EXPECT_EQ(controller->delayedPopups(), (Strings{"PopupB", "PopupC"}));
    EXPECT_FALSE(Shown("PopupB"));

    controller->RequeueDelayedPopups();
    EXPECT_TRUE(controller->delayedPopups().empty());
    EXPECT_EQ(controller->popupQueue(), (Strings{"PopupB", "PopupC"}));
    EXPECT_TRUE(Shown("PopupB"));
}

TEST_F(PopupQueueTest, ASwallowedLastCloseIsSwallowedOnce) {
    controller->ignoreLastPopupClosed = true;
    // The round number is also the expected count: in round 0 the flag swallows the event and is
    // cleared by that, so in round 1 the event comes through once.
    for (int round = 0; round < 2; ++round) {
        controller->QueuePopup("PopupA");
        TakeSteps();
        controller->ClosePopup(nullptr);
        const Strings steps = TakeSteps();
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "OnLastPopupClosed"), round) << "round " << round;
    }
    EXPECT_FALSE(controller->ignoreLastPopupClosed);
}

TEST_F(PopupQueueTest, AMissingTemplateIsClosedAtOnceAndTheQueueMovesOn) {
    // The close happens inside QueuePopup itself. The steps hold neither a Show nor a Hide for
    // "Missing", yet the screen loses and regains its focus, and the shown, closed and last-closed
    // events all go out.
    controller->QueuePopup("Missing");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Popup \"Missing\" could not be loaded"));
    EXPECT_EQ(TakeSteps(), (Strings{"OnPopupShown", "RankScreen.LooseFocus", "RankScreen.GainFocus",
                                    "OnPopupClosed Missing", "OnChangedScreen RankScreen", "OnPopupShown",
                                    "OnLastPopupClosed"}));
    EXPECT_TRUE(controller->IsPopupQueueEmpty());
    EXPECT_FALSE(controller->popupActive());

    controller->QueuePopup("PopupA");
    EXPECT_TRUE(Shown("PopupA")) << "nothing invisible stands in front";
    // "Missing" waits in the queue like any other name and is dropped only when A's close brings
    // it to the front. That same call goes on to show B, and the screen gets no GainFocus on the
    // way.
    controller->QueuePopup("Missing");
    controller->QueuePopup("PopupB");
    TakeSteps();
    controller->ClosePopup(nullptr);
    EXPECT_EQ(TakeSteps(),
              (Strings{"PopupA.Hide", "OnPopupClosed PopupA", "OnPopupShown", "OnPopupClosed Missing",
                       "OnPopupShown", "RankScreen.LooseFocus", "PopupB.Show", "OnChangedScreen PopupB"}));
    EXPECT_EQ(controller->popupQueue(), (Strings{"PopupB"}));

    controller->PushPopup("Missing");
    EXPECT_EQ(controller->popupQueue(), (Strings{"PopupB"})) << "a pushed missing popup goes too";
    EXPECT_TRUE(Shown("PopupB"));
    controller->ClosePopup(nullptr);
    Strings steps = TakeSteps();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "OnLastPopupClosed"), 1);

    // Here the missing popup is the last in line, so A's close leads straight into a second close
    // that finds the queue empty. Both could report the end; the counts of 1 make sure that the
    // event and the screen's focus each come once.
    controller->QueuePopup("PopupA");
    controller->QueuePopup("Missing");
    TakeSteps();
    controller->ClosePopup(nullptr);
    steps = TakeSteps();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "OnLastPopupClosed"), 1)
        << "the missing popup's own close reports the empty queue, once";
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "RankScreen.GainFocus"), 1);
}

// A menu model without the runner's dressing: only its idle calls are of interest here.
class RecordingCharacterModel : public CharacterModel {
  public:
    void Awake() override {}
    void StartIdleAnimations(bool /*modelScreen*/) override { Record(*this, "StartIdle"); }
    void StopIdleAnimations() override { Record(*this, "StopIdle"); }
};

// Three menu models under the runner screen's anchor: Parent > First, Second; each with the two race
// result clips on its animation player.
class PopupModelAnchorsTest : public PopupQueueTest {
  protected:
    // The two clip names must match those AddModel gives each animation player. The models are
    // added as Parent, First, Second, which is also the order of the list RaceClips returns.
    void SetUp() override {
        PopupQueueTest::SetUp();
        modelController->raceIdleClip = "RaceIdle";
        modelController->raceConculationClip = "RaceWin";
        engine::GameObject* parent = AddModel("Parent", modelController->CharacterAnchor.get());
        AddModel("First", parent);
        AddModel("Second", parent);
        TakeSteps();
    }
    engine::GameObject* AddModel(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = world().CreateGameObject(name, parent->transform());
        go->AddComponent<RecordingCharacterModel>();
        auto* player = go->AddComponent<engine::Animation>();
        for (const char* clip : {"RaceIdle", "RaceWin"})
            player->AddClip(std::make_shared<engine::AnimationClip>(clip));
        modelObjects.push_back(go);
        return go;
    }
    // Counts each anchor's own switch, whatever the state of its parents, so 4 means all are
    // switched on and 0 that all are off.
    int ActiveAnchors() const {
        int active = 0;
        for (const engine::Ref<engine::GameObject>* anchor :
             {&modelController->CharacterAnchor, &modelController->GameOverAnchor,
              &modelController->CelebrationPopupAnchor, &modelController->PauseScreenAnchor})
            active += (*anchor)->activeSelf() ? 1 : 0;
        return active;
    }
    // Keeps each step with "Idle" anywhere in its text, which fits StartIdle and StopIdle but none
    // of the popup events or focus steps.
    static Strings ModelSteps(const Strings& steps) {
        Strings kept;
        for (const std::string& step : steps)
            if (step.find("Idle") != std::string::npos) kept.push_back(step);
        return kept;
    }
    // The race clip each model plays, in Parent, First, Second order ("" for none).
    Strings RaceClips() const {
        Strings clips;
        for (const engine::GameObject* go : modelObjects) {
            const auto* player = go->GetComponent<engine::Animation>();
            clips.push_back(player->IsPlaying("RaceWin")    ? "RaceWin"
                            : player->IsPlaying("RaceIdle") ? "RaceIdle"
                                                            : "");
        }
        return clips;
    }

    std::vector<engine::GameObject*> modelObjects;
};

TEST_F(PopupModelAnchorsTest, TheModelsAreHiddenAndStillWhileAPopupIsUp) {
    ASSERT_EQ(ActiveAnchors(), 4);
    controller->QueuePopup("PopupA");
    EXPECT_EQ(ActiveAnchors(), 0);
    EXPECT_EQ(ModelSteps(TakeSteps()), (Strings{"First.StopIdle", "Second.StopIdle", "Parent.StopIdle"}))
        << "children before their parent";
    // A popup that opens and closes on top of A must not bring the models back; only the close
    // that empties the queue does. TakeSteps drops this middle part, so the next check sees that
    // last close alone.
    controller->PushPopup("PopupB");
    controller->ClosePopup(nullptr);
    EXPECT_EQ(ActiveAnchors(), 0) << "A is still up";
    TakeSteps();
    controller->ClosePopup(nullptr);
    EXPECT_EQ(ActiveAnchors(), 4);
    EXPECT_EQ(ModelSteps(TakeSteps()), (Strings{"First.StartIdle", "Second.StartIdle", "Parent.StartIdle"}));
    EXPECT_EQ(RaceClips(), (Strings{"", "", ""})) << "an endless game plays no race clip";
}

TEST_F(PopupModelAnchorsTest, OnTheRideScreenTheAnchorsComeBackButTheIdlesStayOff) {
    controller->PushScreen("MotoScreen");
    controller->QueuePopup("PopupA");
    // Drops the steps of putting the popup up, so the empty list below means that the close
    // started no idle.
    TakeSteps();
    controller->ClosePopup(nullptr);
    EXPECT_EQ(ActiveAnchors(), 4);
    EXPECT_EQ(ModelSteps(TakeSteps()), Strings{});
}

class PopupRaceModelsTest : public PopupModelAnchorsTest {
  protected:
    ScreenSceneOptions Options() const override {
        ScreenSceneOptions options;
        options.game = true;
        return options;
    }
};

TEST_F(PopupRaceModelsTest, AfterARaceTheFirstChildPlaysTheWinAndTheOthersIdle) {
    game->SetGameManager(false);
    controller->QueuePopup("PopupA");
    TakeSteps();
    controller->ClosePopup(nullptr);
    EXPECT_EQ(ModelSteps(TakeSteps()), Strings{}) << "race models play clips, not idles";
    // The win goes by place among siblings: First is Parent's first child, and Parent heads its
    // own branch under the anchor, so both play RaceWin, while Second, a later child, plays
    // RaceIdle.
    EXPECT_EQ(RaceClips(), (Strings{"RaceWin", "RaceWin", "RaceIdle"}));
}

}  // namespace
}  // namespace ScreenTesting
