// Buttons of a real screen template reach the controller's verbs through the message centre, tapped and
// hovered through the input system on the UI camera as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/messages.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/widget.h"
#include "game/run/save_me_manager.h"
#include "game/ui/hidden_secret_button.h"
#include "game/ui/ui_button_change_screen.h"
#include "game/ui/ui_button_sender.h"
#include "game/ui/ui_small_components.h"
#include "tests/game/ui/buttons_fixture.h"

namespace ButtonsTesting {
namespace {

// Drives buttons of loaded screen templates and checks what reaches the controller. A test shows a
// screen, lets a frame pass, finds a button by its path, taps it or slides off it, then compares
// the recorded calls with a table row. Calls pile up on the controller until they are taken or
// cleared, and the log and the click flags behave alike, so loops that share one screen reset them
// between rows. Listeners defined here stand in for the controller where a button has a target of
// its own.
constexpr const char* kMenu = "UI Root/Screens/Menu/";
// Both prefixes end in a slash, so a path is just the prefix plus the button's object name.
constexpr const char* kFront = "UI Root/Screens/FrontUI/";

// Hears "PushScreen" wherever a test puts it, naming itself and the sender.
class PushListener : public engine::Behaviour {
    ENGINE_MESSAGES(PushListener, engine::Behaviour, PushScreen)
  public:
    // Not owned. PushScreen uses it unchecked, so it has to be set before the first message
    // arrives. Several listeners share one list, which is what makes the order between objects
    // visible.
    std::vector<std::string>* heard = nullptr;
    void PushScreen(engine::GameObject* sender) {
        // A tap on Aimed heard by Sink is written as "Sink<-Aimed".
        heard->push_back(gameObject()->name() + "<-" + sender->name());
    }
};

// Records what the sender base passes on from the toolkit's notifications.
class RecordingSender : public UIButtonSender {
  public:
    // Both overloads write to this one list, so a plain send and a press edge keep their relative
    // order.
    std::vector<std::string> sends;
    void Send() override { sends.push_back("send"); }
    // The flag is spelled out so that a table row can tell the two edges of a press apart.
    void Send(bool isPressed) override { sends.push_back(isPressed ? "pressed" : "released"); }
};

// Starts each test with the Menu screen up. Tests that need FrontUI derive from ButtonsTest
// directly, so that Menu is not shown first.
class ButtonsScreenTest : public ButtonsTest {
  protected:
    void SetUp() override {
        // The base goes first because the controller is used on the next line.
        ButtonsTest::SetUp();
        controller->ShowScreen("Menu");
        // The newly shown screen gets a frame before a test aims at anything on it.
        headless.Step(1);
    }
    engine::GameObject* Find(const std::string& path) { return world().Find(path); }
    // A 100 x 50 tap target made in code on the menu.
    engine::GameObject* AddTarget(const std::string& name, glm::vec3 at) {
        // As a child of Menu the target is reachable as kMenu plus its name, just like the buttons
        // from the template.
        engine::GameObject* go = world().CreateGameObject(name, Find("UI Root/Screens/Menu")->transform());
        go->transform()->SetLocalPosition(at);
        auto* widget = go->AddComponent<engine::ui::Widget>();
        widget->width = 100;
        widget->height = 50;
        // The collider added below is given no size here; with this flag it takes the widget's 100
        // x 50. Callers step a frame after adding a target, before they aim at it.
        widget->resizeCollider = true;
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
    // The touch goes down on the target, slides off to the empty middle of the screen, then lifts.
    template <class Check>
    void PressSlideOffRelease(const std::string& path, Check check) {
        // The aim is worked out once, before the touch starts. The check runs after each of the
        // three phases, so a caller can see which phase caused a send.
        const glm::vec2 at = AimAt(path);
        Pointer(engine::InputEvent::Kind::PointerDown, at);
        check("down");
        Pointer(engine::InputEvent::Kind::PointerMove, {540, 960});
        check("off");
        // The lift happens away from the target, so it makes no click, yet the pressed button is
        // still told of the release: the OnRelease row further down counts its send here.
        Pointer(engine::InputEvent::Kind::PointerUp, {540, 960});
        check("up");
    }
};

// The verbs are only recorded, so Menu stays up after a "PushScreen" and the next row can tap the
// same screen.
TEST_F(ButtonsScreenTest, EachButtonReachesItsVerbWithItsOwnObject) {
    struct Case {
        const char* button;
        Call call;
    };
    // The second string is the name of the object passed along, which is the button itself.
    // BackToPrevious carries no object, so its row has an empty string.
    const Case cases[] = {
        {"Push", {"PushScreen", "Push"}},           {"Switch", {"SwitchScreen", "Switch"}},
        {"Back", {"BackToPrevious", ""}},           {"Queue", {"QueuePopup", "Queue"}},
        {"Close", {"ClosePopup", "Close"}},         {"PushPopup", {"PushPopup", "PushPopup"}},
        {"Home", {"GoToMainMenuFromGame", "Home"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(std::string(kMenu) + c.button);
        // Comparing the whole list also catches a verb sent twice. Taking the calls leaves the
        // list empty for the next row.
        EXPECT_EQ(controller->TakeCalls(), std::vector<Call>{c.call});
    }
    // Sent to the message centre, which each button then keeps as its target.
    EXPECT_EQ(Find(std::string(kMenu) + "Push")->GetComponent<UIButtonChangeScreen>()->target.get(),
              Find("UI Root/MessageCenter"));
    // Counted over the whole table, since the log is not cleared between taps here.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

// A missing name is reported but does not stop the send: EmptyPush logs one error and "PushScreen"
// still arrives with the button as its object.
TEST_F(ButtonsScreenTest, AnEmptyNameIsLoggedOnlyWhereTheVerbNeedsOneAndTheMessageStillGoes) {
    struct Case {
        const char* button;
        bool logged;
        Call call;
    };
    // Push, switch and queue report an empty name. PushPopup does not, although it opens something
    // too, and the close and back buttons have no use for a name.
    const Case cases[] = {
        {"EmptyPush", true, {"PushScreen", "EmptyPush"}},
        {"EmptySwitch", true, {"SwitchScreen", "EmptySwitch"}},
        {"EmptyQueue", true, {"QueuePopup", "EmptyQueue"}},
        {"EmptyPushPopup", false, {"PushPopup", "EmptyPushPopup"}},
        {"Close", false, {"ClosePopup", "Close"}},
        {"Back", false, {"BackToPrevious", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared for each row, so the count below belongs to this tap alone.
        log().Clear();
        Tap(std::string(kMenu) + c.button);
        EXPECT_EQ(controller->TakeCalls(), std::vector<Call>{c.call});
        EXPECT_EQ(log().Contains(engine::LogLevel::Error,
                                 std::string(c.button) + " tried to send an empty Change Screen message"),
                  c.logged);
        // The exact count means a logged row has no second error, and an unlogged row has no error
        // of another kind.
        EXPECT_EQ(log().Count(engine::LogLevel::Error), c.logged ? 1 : 0);
    }
}

// The click flag on the game and the message are separate results of one tap: switching the
// component off stops the message but not the flag.
TEST_F(ButtonsScreenTest, APauseButtonCountsAsTappedEvenWhenSwitchedOff) {
    struct Case {
        const char* button;
        bool enabled;
        // Expected value of the game's wasButtonClicked after the tap.
        bool clicked;
        std::vector<Call> calls;
    };
    const Case cases[] = {
        {"Pause", true, true, {{"PushScreen", "Pause"}}},
        {"Pause", false, true, {}},
        // It sends nothing at all, so it is not counted either.
        {"Silent", true, false, {}},
    };
    // One game serves all the rows, which is why its flag has to be put back for each of them.
    StandInGame* game = AddGame(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.enabled ? " on" : " off"));
        // Without this the flag left by the first row would make the second row pass whatever the
        // tap did.
        game->wasButtonClicked = false;
        // Only the component is switched, not its object, so the collider stays and the tap still
        // lands on the button.
        Find(std::string(kMenu) + c.button)->GetComponent<UIButtonChangeScreen>()->SetEnabled(c.enabled);
        Tap(std::string(kMenu) + c.button);
        EXPECT_EQ(game->wasButtonClicked, c.clicked);
        EXPECT_EQ(controller->TakeCalls(), c.calls);
    }
}

// The same gesture is repeated for each trigger, and the running number of closes shows the phase
// that sent. A row of 0, 1, 1 means one send at the slide off and none at the lift.
TEST_F(ButtonsScreenTest, TheTriggerPicksWhichNotificationSends) {
    using T = UIButtonTrigger;
    struct Case {
        T trigger;
        std::vector<int> sentBy;  // closes counted after the press, the slide off and the lift
    };
    const Case cases[] = {
        {T::OnClick, {0, 0, 0}},  // the lift is away from the button: no click
        {T::OnMouseOver, {1, 1, 1}}, {T::OnMouseOut, {0, 1, 1}},
        {T::OnPress, {1, 1, 1}},     {T::OnRelease, {0, 0, 1}},
    };
    const std::string close = std::string(kMenu) + "Close";
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trigger));
        // Changed on the live button, with no frame in between: the trigger is looked at when a
        // notification comes in.
        Find(close)->GetComponent<UIButtonChangeScreen>()->trigger = c.trigger;
        std::vector<int> counts;
        // The phase name is ignored. Each of the three checks just adds the present number of
        // calls, so counts ends with three entries.
        PressSlideOffRelease(
            close, [&](const char*) { counts.push_back(static_cast<int>(controller->calls.size())); });
        EXPECT_EQ(counts, c.sentBy);
        // The counts are running totals, so calls left over would raise every number in the next
        // row.
        controller->calls.clear();
    }
    // A plain tap with OnClick restored gives exactly one call. This shows that the zeros of the
    // OnClick row came from lifting elsewhere, not from a dead button.
    Find(close)->GetComponent<UIButtonChangeScreen>()->trigger = T::OnClick;
    Tap(close);
    EXPECT_EQ(controller->TakeCalls().size(), 1u);
}

// The base class differs from the change-screen button of the test above: OnPress sends for both
// edges through the bool overload, and OnRelease sends nothing at all.
TEST_F(ButtonsScreenTest, TheSenderBaseSendsBothEdgesOfAPressAndNothingOnRelease) {
    using T = UIButtonTrigger;
    struct Case {
        T trigger;
        // What a complete tap sends; the next field holds what a press that slides off before the
        // lift sends.
        std::vector<std::string> tapped;
        std::vector<std::string> slidOff;
    };
    // A tap also counts as hovering on and off again, so both mouse triggers send once for either
    // gesture. OnClick is the row where the two gestures differ.
    const Case cases[] = {
        {T::OnPress, {"pressed", "released"}, {"pressed", "released"}},
        {T::OnRelease, {}, {}},
        {T::OnClick, {"send"}, {}},
        {T::OnMouseOver, {"send"}, {"send"}},
        {T::OnMouseOut, {"send"}, {"send"}},
    };
    auto* sender = AddTarget("Sender", {180, 100, 0})->AddComponent<RecordingSender>();
    // The target was made in code a moment ago and needs a frame before Tap can aim at it.
    headless.Step(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trigger));
        sender->trigger = c.trigger;
        sender->sends.clear();
        Tap(std::string(kMenu) + "Sender");
        EXPECT_EQ(sender->sends, c.tapped);
        // Cleared between the gestures too, so the second list holds nothing from the tap.
        sender->sends.clear();
        // The phases do not matter here, only the list at the end, so the check is empty.
        PressSlideOffRelease(std::string(kMenu) + "Sender", [](const char*) {});
        EXPECT_EQ(sender->sends, c.slidOff);
    }
}

TEST_F(ButtonsScreenTest, AButtonWithATargetReachesEveryActiveObjectUnderItInHierarchyOrder) {
    // Declared before the listeners that point at it, and still alive when the tap reaches them.
    std::vector<std::string> heard;
    engine::GameObject* sink = Find(std::string(kMenu) + "Sink");
    auto listen = [&heard](engine::GameObject* go) { go->AddComponent<PushListener>()->heard = &heard; };
    listen(sink);
    // The tree becomes Sink with children A, B and C, and A1 below A.
    engine::GameObject* a = world().CreateGameObject("A", sink->transform());
    listen(a);
    listen(world().CreateGameObject("A1", a->transform()));
    engine::GameObject* b = world().CreateGameObject("B", sink->transform());
    listen(b);
    // B has a listener like the others, so its absence from the list can only come from being
    // inactive.
    b->SetActive(false);
    world().CreateGameObject("C", sink->transform());  // hears nothing, which is no error

    Tap(std::string(kMenu) + "Aimed");
    // A parent hears the message before its children, and the sender stays the tapped button all
    // the way down.
    EXPECT_EQ(heard, (std::vector<std::string>{"Sink<-Aimed", "A<-Aimed", "A1<-Aimed"}));
    // A button with a target of its own goes past the message centre, so the controller gets
    // nothing.
    EXPECT_TRUE(controller->calls.empty());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

// Hears "ScrollClicked" with the screen point of the touch.
class ScrollListener : public engine::Behaviour {
    ENGINE_MESSAGES(ScrollListener, engine::Behaviour, ScrollClicked)
  public:
    // Every click adds a point, so a message delivered twice would show as a second entry.
    std::vector<glm::vec2> points;
    void ScrollClicked(glm::vec2 point) { points.push_back(point); }
};

TEST_F(ButtonsScreenTest, AScrollAreaClickPassesTheTouchPointToItsTarget) {
    auto* listener = Find(std::string(kMenu) + "Sink")->AddComponent<ScrollListener>();
    engine::GameObject* area = AddTarget("Area", {180, 100, 0});
    // The component is added in code, so its target is set by hand, to the object that carries the
    // listener.
    area->AddComponent<UIScrollClick>()->target.Reset(listener->gameObject());
    headless.Step(1);
    const glm::vec2 at = AimAt(std::string(kMenu) + "Area");
    Tap(std::string(kMenu) + "Area");
    // The point is the very one the tap aimed at, in screen coordinates and not converted to the
    // area's own space. The comparison is exact and allows one message only.
    EXPECT_EQ(listener->points, std::vector<glm::vec2>{at});
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

class NoMessageCenterTest : public ButtonsTest {
  protected:
    // googletest constructs the fixture before it calls SetUp, so the flag is already off when the
    // set-up runs.
    NoMessageCenterTest() { withMessageCenter = false; }
};

// The two buttons reach for the centre in different ways, which shows in the log: Home reports
// that it is not instanced, while Push asks for the instance and reports that the scene has none.
TEST_F(NoMessageCenterTest, ButtonsLogTheMissingCentreAndSendNothing) {
    controller->ShowScreen("Menu");
    headless.Step(1);
    EXPECT_FALSE(MessageCenter::IsInstanced());

    Tap(std::string(kMenu) + "Home");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "MessageCenter called but not instanced."));

    // Separates the messages of the two taps.
    log().Clear();
    Tap(std::string(kMenu) + "Push");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Instance requested before being instantiated"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "MessageCenter not found in the scene."));
    // The calls were not taken after the first tap, so this covers Home as well as Push.
    EXPECT_TRUE(controller->calls.empty());
}

// Play and Restart start a run only when there is a run controller; without one they go to the
// game-over screen. Race and NotSet start nothing even with a game present.
TEST_F(ButtonsTest, TheRunStartButtonsStartARunOrShowTheGameOverScreen) {
    struct Case {
        const char* button;
        bool withGame;
        // The flags passed to the run start, one per start, so {false} also means exactly one
        // start.
        std::vector<bool> starts;
        std::vector<Call> calls;
        int keyPrice;  // the continue's price after the tap; 3 before
    };
    // The rows without a run controller come first: the scene gets one from the first row that has it.
    const Case cases[] = {
        {"Play", false, {}, {{"PushScreen", "GameoverUI"}}, 3},
        {"Restart", false, {}, {{"PushScreen", "GameoverUI"}}, 3},
        {"Play", true, {false}, {{"PushScreen", "IngameUI"}}, 1},
        {"Restart", true, {false}, {{"PushScreen", "IngameUI"}}, 1},
        {"Race", true, {}, {{"PushScreen", "SearchingUI"}}, 3},
        {"NotSet", true, {}, {}, 3},
    };
    controller->ShowScreen("FrontUI");
    headless.Step(1);
    StandInGame* game = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.withGame ? " in a game" : " alone"));
        // Made once and kept for the remaining rows, because it cannot be taken out of the scene
        // again here.
        if (c.withGame && !game) game = AddGame(false);
        if (game) game->starts.clear();
        // A value other than 1, so that the reset to 1 by a run start is visible and rows that
        // start nothing can be seen to leave it alone.
        SaveMeManager::_numberOfUsedKeysInCurrentRun = 3;
        Tap(std::string(kFront) + c.button);
        // Without a game there is no list to read, so an empty one stands in for it.
        EXPECT_EQ(game ? game->starts : std::vector<bool>{}, c.starts);
        EXPECT_EQ(controller->TakeCalls(), c.calls);
        EXPECT_EQ(SaveMeManager::_numberOfUsedKeysInCurrentRun, c.keyPrice);
    }
}

// The calls are never taken in this test, so each entry is a running total rather than the result
// of one click.
TEST_F(ButtonsTest, TheHiddenTitleOpensItsPopupOnEveryThirdClick) {
    controller->ShowScreen("FrontUI");
    headless.Step(1);
    std::vector<int> opened;
    // Nine clicks make three full rounds, which shows that the counting begins again after each
    // opening.
    for (int click = 1; click <= 9; ++click) {
        Tap(std::string(kFront) + "Title");
        int pushes = 0;
        // The comparison adds 1 for each matching call among all those recorded so far: after the
        // sixth click it finds 2.
        for (const Call& call : controller->calls) pushes += call == Call{"PushPopup", "SecretPopup"};
        opened.push_back(pushes);
    }
    EXPECT_EQ(opened, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
}

}  // namespace
}  // namespace ButtonsTesting
