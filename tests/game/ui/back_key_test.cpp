// The back key (Escape through the input system) on real screen and popup templates: only the element in
// front reacts, the celebration swallows it, the not-enough-currency and continue popups give up the
// continue in a run, and on the front screen it asks whether to quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/progression/player_info.h"
#include "game/run/save_me_manager.h"
#include "game/ui/back_btn_behaviour.h"
#include "game/ui/quit_popup.h"
#include "tests/game/ui/buttons_fixture.h"

namespace ButtonsTesting {
namespace {

constexpr const char* kQuitPopup = "UI Root/Popups/QuitPopup/";

// Notes whether the profile still had unsaved changes when the application quit.
class QuitWitness : public engine::Behaviour {
  public:
    int quits = 0;
    bool dirtyAtQuit = false;
    void OnApplicationQuit() override {
        ++quits;
        dirtyAtQuit = PlayerInfo::Instance().dirty();
    }
};

class BackKeyTest : public ButtonsTest {
  protected:
    // A back component in no cached screen or popup.
    BackBtnBehaviour* AddLooseBackKey(BackBtnChangeType type, const std::string& screenName = "") {
        engine::GameObject* go = world().CreateGameObject("Loose", world().Find("UI Root")->transform());
        auto* back = go->AddComponent<BackBtnBehaviour>();
        back->screenChangeType = type;
        back->ScreenNameToOpen = screenName;
        return back;
    }
    bool Heard(const Call& call) const {
        return std::find(controller->calls.begin(), controller->calls.end(), call) != controller->calls.end();
    }
    engine::ui::Label* QuitPopupLabel(const std::string& path) {
        return world().Find(kQuitPopup + path)->GetComponent<engine::ui::Label>();
    }
};

struct FrontCase {
    const char* name;
    std::function<void(RecordingController&)> setUp;
    std::vector<Call> calls;
};

void PrintTo(const FrontCase& c, std::ostream* out) {
    *out << c.name;
}

class FrontmostTest : public BackKeyTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(FrontmostTest, OnlyTheElementInFrontReacts) {
    GetParam().setUp(*controller);
    controller->calls.clear();
    headless.Step(1);
    Back();
    EXPECT_EQ(controller->calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    BackKey, FrontmostTest,
    ::testing::Values(FrontCase{"ScreenWithoutPopup",
                                [](RecordingController& c) { c.ShowScreen("Shop"); },
                                {{"BackToPrevious", ""}}},
                      FrontCase{"PopupOverTheScreen",
                                [](RecordingController& c) {
                                    c.ShowScreen("Shop");
                                    c.QueueQuietly("Task_Popup");
                                },
                                {{"ClosePopup", "Task_Popup"}}},
                      // The popup's back component is the older one, so it hears the key first and closes the
                      // popup before the screen's asks what is in front.
                      FrontCase{"PopupLoadedBeforeTheScreen",
                                [](RecordingController& c) {
                                    c.Load("Task_Popup", true);
                                    c.ShowScreen("Shop");
                                    c.QueueQuietly("Task_Popup");
                                },
                                {{"ClosePopup", "Task_Popup"}}},
                      FrontCase{"PopupPushedOverAnother",
                                [](RecordingController& c) {
                                    c.Load("NoNetworkPopup", true);
                                    c.ShowScreen("Shop");
                                    c.QueueQuietly("Task_Popup");
                                    c.PushPopup("NoNetworkPopup");
                                },
                                {{"ClosePopup", "NoNetworkPopup"}}},
                      FrontCase{"LowerScreenStillShown",
                                [](RecordingController& c) {
                                    c.ShowScreen("Shop");
                                    c.ShowScreen("FrontUI");
                                    c.GetScreenFromCache("Shop")->gameObject()->SetActive(true);
                                },
                                {{"PushPopup", "QuitPopup"}}}),
    [](const ::testing::TestParamInfo<FrontCase>& info) { return std::string(info.param.name); });

TEST_F(BackKeyTest, ABackKeyInNoScreenReactsWhateverIsInFrontButNotUnderTheCelebration) {
    struct Case {
        const char* front;  // the popup in front of "Shop"; none when empty
        bool reacts;
    };
    const Case cases[] = {{"", true}, {"Tip_Popup", true}, {"CelebrationPopup", false}};
    AddLooseBackKey(BackBtnChangeType::PushScreen, "CharacterScreen");
    controller->ShowScreen("Shop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        if (*c.front) controller->QueueQuietly(c.front);
        controller->calls.clear();
        Back();
        EXPECT_EQ(Heard({"PushScreen", "Loose"}), c.reacts);
        if (!c.reacts) {
            EXPECT_TRUE(controller->calls.empty());
        }
        if (*c.front) controller->ClosePopup(nullptr);
    }
}

TEST_F(BackKeyTest, TheCurrencyAndContinuePopupsGiveUpTheContinueOnlyInARun) {
    struct Case {
        const char* popup;
        int game;    // 0 none, 1 in the menus, 2 in a run
        bool offer;  // a death's continue offer is open
        int skips;
        int keyPrice;  // 3 before the key
    };
    const Case cases[] = {
        {"NotEnoughCurencyPopup", 0, false, 0, 3},
        {"NotEnoughCurencyPopup", 1, false, 0, 3},
        {"NotEnoughCurencyPopup", 2, true, 1, 1},
        {"SaveMePopup", 2, true, 1, 1},
        // Already given up or revived: the offer gone, nothing is skipped twice.
        {"NotEnoughCurencyPopup", 2, false, 0, 3},
        {"SaveMePopup", 2, false, 0, 3},
    };
    auto* revive = world().CreateGameObject("Revive")->AddComponent<RecordingRevive>();
    controller->ShowScreen("Shop");
    StandInGame* game = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + " " + std::to_string(c.game));
        if (c.game && !game) game = AddGame(false);
        if (game) game->IsInGame.SetValue(c.game == 2);
        revive->skips = 0;
        SaveMeManager::_numberOfUsedKeysInCurrentRun = 3;
        if (c.offer) SaveMeManager::OpenOffer();
        controller->QueueQuietly(c.popup);
        controller->calls.clear();
        Back();
        const bool saveMe = std::string(c.popup) == "SaveMePopup";
        // The currency popup closes itself; the continue popup is closed by the offer's end, which a
        // screen test follows on the real templates.
        const std::vector<Call> closedItself{{"ClosePopup", "null"}};
        EXPECT_EQ(controller->calls, saveMe ? std::vector<Call>() : closedItself);
        if (!saveMe) {
            EXPECT_TRUE(controller->IsPopupQueueEmpty());
        }
        if (!controller->IsPopupQueueEmpty()) controller->ClosePopup(nullptr);
        EXPECT_EQ(revive->skips, c.skips);
        EXPECT_EQ(SaveMeManager::_numberOfUsedKeysInCurrentRun, c.keyPrice);
    }
}

TEST_F(BackKeyTest, OnTheFrontScreenItAsksWhetherToQuitUnlessAPopupIsQueued) {
    struct Case {
        const char* name;
        bool loose;   // the quit key sits in no screen rather than on "FrontUI"
        bool queued;  // a popup without a back key of its own waits in the queue
        bool asks;
    };
    const Case cases[] = {
        {"queued, loose", true, true, false},
        {"queued, on the screen", false, true, false},
        {"empty queue", false, false, true},
    };
    controller->ShowScreen("Shop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackBtnBehaviour* loose = c.loose ? AddLooseBackKey(BackBtnChangeType::ExitGame) : nullptr;
        if (!c.loose) controller->ShowScreen("FrontUI");
        if (c.queued) controller->QueueQuietly("Tip_Popup");
        controller->calls.clear();
        Back();
        const std::vector<Call> asked{{"PushPopup", "QuitPopup"}};
        EXPECT_EQ(controller->calls, c.asks ? asked : std::vector<Call>{});
        EXPECT_EQ(static_cast<bool>(BackBtnBehaviour::quitHandler()), c.asks);
        if (c.queued) controller->ClosePopup(nullptr);
        if (loose) loose->gameObject()->SetActive(false);
    }
    ASSERT_EQ(controller->GetCurrentPopupName(), "QuitPopup");
    EXPECT_EQ(QuitPopupLabel("Title")->text, "Leaving already?");
    EXPECT_EQ(QuitPopupLabel("Text")->text, "Do you really want to quit the game?");
    EXPECT_EQ(QuitPopupLabel("Quit/Label")->text, "Quit");
    EXPECT_EQ(QuitPopupLabel("Return/Label")->text, "Keep playing");

    // The key again closes the question, and the front screen does not ask a second time.
    controller->calls.clear();
    Back();
    EXPECT_EQ(controller->calls, (std::vector<Call>{{"ClosePopup", "QuitPopup"}}));
}

TEST_F(BackKeyTest, QuitSavesBeforeTheGameEndsAndReturnOnlyCloses) {
    auto* witness = world().Find("UI Root")->AddComponent<QuitWitness>();
    controller->ShowScreen("FrontUI");
    Back();
    ASSERT_EQ(controller->GetCurrentPopupName(), "QuitPopup");

    PlayerInfo::Instance().SetAmountOfCoins(777);
    Tap(std::string(kQuitPopup) + "Return");
    EXPECT_EQ(controller->TakeCalls(),
              (std::vector<Call>{{"PushPopup", "QuitPopup"}, {"ClosePopup", "null"}}));
    EXPECT_FALSE(world().quitRequested());
    EXPECT_TRUE(PlayerInfo::Instance().dirty());

    Back();
    Tap(std::string(kQuitPopup) + "Quit");
    EXPECT_TRUE(world().quitRequested());
    EXPECT_EQ(witness->quits, 1);
    EXPECT_FALSE(witness->dirtyAtQuit);
    EXPECT_FALSE(PlayerInfo::Instance().dirty());
}

TEST_F(BackKeyTest, TheQuitHandlerQuitsOnlyForTheQuitLabel) {
    struct Case {
        const char* label;
        bool quits;
    };
    const Case cases[] = {{"Keep playing", false}, {"Quit", true}};
    controller->ShowScreen("FrontUI");
    Back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PlayerInfo::Instance().SetAmountOfCoins(PlayerInfo::Instance().amountOfCoins() + 1);
        QuitPopupLabel("Quit/Label")->text = c.label;
        Tap(std::string(kQuitPopup) + "Quit");
        EXPECT_FALSE(PlayerInfo::Instance().dirty());
        EXPECT_EQ(world().quitRequested(), c.quits);
    }
}

}  // namespace
}  // namespace ButtonsTesting
