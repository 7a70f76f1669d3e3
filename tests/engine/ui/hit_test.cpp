// Touches through the event cameras: ranking, clipping, disabled colliders, camera rectangles, a 3D
// box under the UI, the order of messages, buttons and listeners; driven as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/headless.h"
#include "engine/ui/button.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_listener.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using testing::Solid;

// Records what a button's binding calls.
class ClickSink : public Behaviour {
    // The tests bind this method through the string "OnPlay", so renaming it means changing those
    // strings too.
    ENGINE_MESSAGES(ClickSink, Behaviour, OnPlay)
  public:
    void OnPlay() { ++plays; }
    int plays = 0;
};

// Taps and drags go through the driver, or as raw input events through the headless runner when a
// test needs exact frames. What the recorded objects receive ends up in the log, which tests clear
// between steps to compare one gesture at a time.
class HitTest : public testing::UiTest {
  protected:
    // A widget with a collider of its size, at a position in root units.
    Solid* AddTarget(const std::string& name, GameObject* parent, glm::vec2 at, int width = 100,
                     int height = 60) {
        Solid* w = AddWidget(name, parent);
        w->width = width;
        w->height = height;
        w->transform()->SetLocalPosition({at, 0});
        auto* box = w->gameObject()->AddComponent<BoxCollider>();
        box->SetSize({static_cast<float>(width), static_cast<float>(height), 1});
        return w;
    }
    // Every message the object gets, in order.
    void Record(GameObject* go) {
        auto& l = EventListener::Get(*go);
        // Each callback holds its own copy of the name, so entries do not depend on this local or
        // on the object still being there.
        std::string name = go->name();
        l.onClick.Add([this, name](GameObject*) { log.push_back(name + ":click"); });
        l.onDoubleClick.Add([this, name](GameObject*) { log.push_back(name + ":double"); });
        // One callback serves both edges of a press: true is the finger going down, false is it
        // coming up.
        l.onPress.Add(
            [this, name](GameObject*, bool d) { log.push_back(name + (d ? ":press" : ":release")); });
        l.onHover.Add([this, name](GameObject*, bool o) { log.push_back(name + (o ? ":over" : ":out")); });
        l.onSelect.Add(
            [this, name](GameObject*, bool s) { log.push_back(name + (s ? ":select" : ":deselect")); });
        l.onDragStart.Add([this, name](GameObject*) { log.push_back(name + ":dragstart"); });
        // Drag moves are counted, not logged, because their number follows the number of steps and
        // would clutter the order of the other messages.
        l.onDrag.Add([this, name](GameObject*, glm::vec2) { drags++; });
        l.onDragEnd.Add([this, name](GameObject*) { log.push_back(name + ":dragend"); });
    }
    // The object that took the latest press. It stays set after the release, so a test can ask who
    // got a tap meant for something else; it is null when the press hit nothing.
    GameObject* Pressed() { return system().events().lastPressed(); }

    // Must stay above the driver, which is constructed from it: members are initialised in the
    // order they are declared.
    Headless headless{world};
    Driver driver{headless};
    std::vector<std::string> log;
    int drags = 0;
};

// Low has widget depth 0 in a panel of depth 2, High has depth 50 in a panel of depth 1, and both
// sit on the same spot. Low wins, since widget depths are compared only after the panels tie.
TEST_F(HitTest, PanelDepthRanksBeforeWidgetDepth) {
    Panel* front = AddPanel("Front", 2);
    Panel* back = AddPanel("Back", 1);
    AddTarget("Low", front->gameObject(), {0, 0})->depth = 0;
    AddTarget("High", back->gameObject(), {0, 0})->depth = 50;
    EXPECT_TRUE(driver.Tap("UI Root/Front/Low"));
    DriveResult r = driver.Tap("UI Root/Back/High");
    // A tap counts as failed when another object takes the press, and the message then gives the
    // path of the one that did.
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("went down on UI Root/Front/Low"), std::string::npos) << r.message;
    // Inside one panel, widget depth decides.
    Solid* over = AddTarget("Over", front->gameObject(), {0, 0});
    over->depth = 1;
    EXPECT_TRUE(driver.Tap("UI Root/Front/Over"));
}

TEST_F(HitTest, RowsOutsideTheClipTakeNoTaps) {
    Panel* list = AddPanel("List", 1);
    list->clipping = Clipping::Hard;
    // The region is 100 high around the panel's origin, so it spans y from -50 to 50. Hidden is 60
    // high at y 100 and spans 70 to 130, wholly outside.
    list->clipRegion = {0, 0, 200, 100};
    AddTarget("Behind", rootObject, {0, 100}, 400, 400);
    AddTarget("Visible", list->gameObject(), {0, 0});
    AddTarget("Hidden", list->gameObject(), {0, 100});  // above the region
    EXPECT_TRUE(driver.Tap("UI Root/List/Visible"));
    DriveResult r = driver.Tap("UI Root/List/Hidden");
    EXPECT_FALSE(r);
    // The clipped row does not swallow the touch; it falls through to the widget behind.
    EXPECT_EQ(Pressed()->name(), "Behind");
    // Scrolled into view, it takes taps.
    list->clipOffset = {0, 100};
    // The offset moves the region to y from 50 to 150, which now holds all of Hidden's 70 to 130.
    EXPECT_TRUE(driver.Tap("UI Root/List/Hidden"));
}

TEST_F(HitTest, DisabledOrRemovedCollidersTakeNoTaps) {
    AddTarget("Under", rootObject, {0, 0}, 300, 300);
    Solid* top = AddTarget("Top", rootObject, {0, 0});
    top->depth = 5;
    EXPECT_TRUE(driver.Tap("UI Root/Top"));
    auto* box = top->gameObject()->GetComponent<BoxCollider>();
    box->SetEnabled(false);
    EXPECT_FALSE(driver.Tap("UI Root/Top").ok);
    // A disabled collider lets the touch pass to the larger widget below, unlike a disabled
    // button, which still takes it.
    EXPECT_EQ(Pressed()->name(), "Under");
    box->SetEnabled(true);
    EXPECT_TRUE(driver.Tap("UI Root/Top"));
    // Removal takes effect at once, with no frame in between, and the pointer must not be used
    // after this.
    world.DestroyImmediate(box);
    EXPECT_FALSE(driver.Tap("UI Root/Top").ok);
}

TEST_F(HitTest, TouchesOutsideTheCameraRectDrop) {
    camera->SetRect({0, 0, 1, 0.5f});  // the lower half of the screen
    AddTarget("Up", rootObject, {0, 100});
    AddTarget("Down", rootObject, {0, -100});
    Frame();
    EXPECT_TRUE(driver.Tap("UI Root/Down"));
    // Aim by hand at where "Up" would be on a full-screen camera: above the camera's rectangle.
    glm::vec2 screen = root->RootToScreen({0, 300});
    InputEvent down;
    down.kind = InputEvent::Kind::PointerDown;
    down.position = screen;
    InputEvent up = down;
    up.kind = InputEvent::Kind::PointerUp;
    // The next frame to run is framesRun() + 1. Both events are queued for that same frame, down
    // before up, and the two steps cover it and one more.
    headless.ScheduleInput(headless.framesRun() + 1, down);
    headless.ScheduleInput(headless.framesRun() + 1, up);
    headless.Step(2);
    // The tap on Down had set this, so null means that the later press cleared it by hitting
    // nothing.
    EXPECT_EQ(Pressed(), nullptr);
}

TEST_F(HitTest, AButtonOverThe3DBoxTakesTheTapAndTheBoxTakesTheRest) {
    GameObject* worldCameraObject = world.CreateGameObject("WorldCamera");
    worldCameraObject->transform()->SetPosition({0, 0, -10});
    Camera* worldCamera = worldCameraObject->AddComponent<Camera>();
    worldCamera->SetDepth(-1);
    // The two masks share no layer: this camera sees only layer 9, where the box is, and the UI
    // camera only layer 0. Each object can therefore be hit through one camera alone, and the UI
    // camera's higher depth puts it first.
    worldCamera->SetCullingMask(1 << 9);
    camera->SetCullingMask(1 << 0);
    camera->SetDepth(1);
    worldCameraObject->AddComponent<UiCamera>()->eventType = EventType::World;
    GameObject* boxObject = world.CreateGameObject("Box");
    boxObject->SetLayer(9);
    boxObject->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
    AddTarget("Button", rootObject, {0, 0}, 100, 100);
    Record(boxObject);

    EXPECT_TRUE(driver.Tap("UI Root/Button"));
    // The box lies behind the button, so an empty log shows that the tap did not also reach it.
    EXPECT_TRUE(log.empty());
    // The box reaches past the button on screen: a touch beside the button goes to the box.
    glm::vec2 screen = glm::vec2(worldCamera->WorldToScreenPoint({1.8f, 0, -2}));
    // The box is 4 on each side, so its near face is at z -2 and its edge at x 2; x 1.8 is just
    // inside. Checking the aim first keeps a wrong position from looking like a message fault.
    ASSERT_EQ(system().events().HitTest(screen).object, boxObject);
    InputEvent down;
    down.kind = InputEvent::Kind::PointerDown;
    down.position = screen;
    InputEvent move = down;
    move.kind = InputEvent::Kind::PointerMove;
    move.position = screen + glm::vec2(3, 0);  // pressed on the box, released over it
    InputEvent up = move;
    up.kind = InputEvent::Kind::PointerUp;
    std::int64_t next = headless.framesRun() + 1;
    headless.ScheduleInput(next, down);
    headless.ScheduleInput(next + 1, move);
    headless.ScheduleInput(next + 2, up);
    headless.Step(4);
    // Comparing the whole list also proves that the 3 pixel move stayed under the drag threshold:
    // a drag would have added its own entry.
    EXPECT_EQ(log, (std::vector<std::string>{"Box:select", "Box:over", "Box:press", "Box:release", "Box:out",
                                             "Box:click"}));
}

TEST_F(HitTest, MessagesArriveInOrderAndDoubleClicksNeedTwoQuickClicks) {
    Solid* a = AddTarget("A", rootObject, {-100, 0});
    Solid* b = AddTarget("B", rootObject, {100, 0});
    Record(a->gameObject());
    Record(b->gameObject());
    ASSERT_TRUE(driver.Tap("UI Root/A"));
    // Selection and hover come before the press, and the click comes last, after the release and
    // the hover's end.
    EXPECT_EQ(log,
              (std::vector<std::string>{"A:select", "A:over", "A:press", "A:release", "A:out", "A:click"}));
    log.clear();
    ASSERT_TRUE(driver.Tap("UI Root/A"));  // two frames after the first: a double click
    EXPECT_EQ(log.back(), "A:double");
    log.clear();
    ASSERT_TRUE(driver.Tap("UI Root/B"));
    // The old selection is given up before the newly pressed object hears anything.
    EXPECT_EQ(log.front(), "A:deselect");
    // B has just been tapped once, so without this wait the next tap would count as the second
    // half of a double click.
    headless.Step(15);  // 0.25 s
    log.clear();
    ASSERT_TRUE(driver.Tap("UI Root/B"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:double"), 0);
}

TEST_F(HitTest, ADragPastTheThresholdClicksNothing) {
    Solid* row = AddTarget("Row", rootObject, {0, 0}, 300, 60);
    Record(row->gameObject());
    ASSERT_TRUE(driver.Drag("UI Root/Row", {0, 100}, 5));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Row:click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Row:dragstart"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Row:dragend"), 1);
    // Five steps were asked for. Allowing four leaves open whether the step that starts the drag
    // also sends a drag message.
    EXPECT_GE(drags, 4);
    // A small wobble is still a click.
    log.clear();
    ASSERT_TRUE(driver.Drag("UI Root/Row", {4, 0}, 2));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Row:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Row:dragstart"), 0);
}

TEST_F(HitTest, ButtonsCallTheirBindingsWhileEnabledAndShowTheirState) {
    Solid* w = AddTarget("Play", rootObject, {0, 0});
    Button* button = w->gameObject()->AddComponent<Button>();
    button->pressed = Color::red;
    ClickSink* sink = rootObject->AddComponent<ClickSink>();
    button->SetOnClick(*sink, "OnPlay");
    int events = 0;
    button->onClickEvent.Add([&events](Button*) { ++events; });
    ASSERT_TRUE(driver.Tap("UI Root/Play"));
    EXPECT_EQ(sink->plays, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(w->color, button->defaultColor);

    // Held down: the pressed colour; released: back to normal.
    InputEvent down;
    down.kind = InputEvent::Kind::PointerDown;
    std::string why;
    // Aim only works out the screen position and fills it in; nothing is pressed until the event
    // is scheduled.
    ASSERT_TRUE(driver.Aim("UI Root/Play", down.position, why)) << why;
    headless.ScheduleInput(headless.framesRun() + 1, down);
    headless.Step(2);
    EXPECT_EQ(w->color, Color::red);
    // Copying the press keeps its position, so the release lands on the button and makes a click:
    // plays goes from 1 to 2.
    InputEvent up = down;
    up.kind = InputEvent::Kind::PointerUp;
    headless.ScheduleInput(headless.framesRun() + 1, up);
    headless.Step(2);
    EXPECT_EQ(w->color, button->defaultColor);
    EXPECT_EQ(sink->plays, 2);

    // Disabled: greyed and deaf.
    button->SetIsEnabled(false);
    // The colour changes inside the call, before another frame runs.
    EXPECT_EQ(w->color, button->disabledColor);
    // The tap itself still succeeds because the disabled button keeps taking touches; only its
    // binding stays silent.
    ASSERT_TRUE(driver.Tap("UI Root/Play"));
    EXPECT_EQ(sink->plays, 2);
    EXPECT_EQ(w->color, button->disabledColor);
    button->SetIsEnabled(true);
    ASSERT_TRUE(driver.Tap("UI Root/Play"));
    EXPECT_EQ(sink->plays, 3);

    // An added binding runs after the first; an unknown method is reported.
    ClickSink* second = rootObject->AddComponent<ClickSink>();
    button->AddOnClick(*second, "OnPlay");
    // Adding an unknown name is not where the error is expected. The capture starts after this
    // line, so what it holds comes from the click.
    button->AddOnClick(*second, "OnNothing");
    LogCapture errors;
    // The error is expected, so it is kept off the console; the capture receives it all the same.
    Log::SetConsoleEnabled(false);
    ASSERT_TRUE(driver.Tap("UI Root/Play"));
    Log::SetConsoleEnabled(true);
    // The binding that cannot be found does not keep the other two from running.
    EXPECT_EQ(sink->plays, 4);
    EXPECT_EQ(second->plays, 1);
    EXPECT_TRUE(errors.Contains(LogLevel::Error, "'OnNothing'"));
}

}  // namespace
}  // namespace engine::ui
