// A text field selected by a tap and typed into through the input system: typed UTF-8, its limit,
// Backspace over a multi-byte letter, Return submitting once, Escape restoring the old value and keeping
// the back key from others, and keys typed into it making no swipes.
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_space.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

class TextInputTest : public testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        label = AddWidget<Label>("Name");
        label->width = 300;
        label->height = 40;
        label->resizeCollider = true;
        label->gameObject()->AddComponent<BoxCollider>();
        field = label->gameObject()->AddComponent<TextInput>();
        field->label = Ref<Label>(label);
        field->onSubmit.Add([this](TextInput*) { ++submits; });
        field->onCancel.Add([this](TextInput*) { ++cancels; });
        struct BackWatcher : Behaviour {
            int* count = nullptr;
            void Update() override { *count += BackKeyDown() ? 1 : 0; }
        };
        world.CreateGameObject("Back")->AddComponent<BackWatcher>()->count = &backs;
    }
    // Touch 0 seen in each frame: its phase's initial, '.' without a touch.
    struct TouchWatcher : Behaviour {
        std::string* seen = nullptr;
        void Update() override {
            *seen += Input::touchCount() ? "BMSEC"[static_cast<int>(Input::GetTouch(0).phase)] : '.';
        }
    };
    bool TextInputOn() { return world.GetSystem<InputSystem>().textInput(); }

    Label* label = nullptr;
    TextInput* field = nullptr;
    Headless headless{world};
    Driver driver{headless};
    int submits = 0, cancels = 0, backs = 0;
};

TEST_F(TextInputTest, TypingBackspaceAndSubmit) {
    field->characterLimit = 5;
    driver.Type("x");  // nothing selected: the text goes nowhere, and is not kept for later
    EXPECT_FALSE(TextInputOn());
    ASSERT_TRUE(driver.Tap("UI Root/Name"));
    EXPECT_TRUE(TextInputOn());
    ASSERT_TRUE(field->selected());
    driver.Type("Zoë");
    driver.Type("[ff0000]");             // markup is only text here
    EXPECT_EQ(field->value(), "Zoë[f");  // five code points, the ë whole
    EXPECT_EQ(label->text, "Zoë[f|");
    EXPECT_FALSE(label->supportEncoding);
    driver.Key(KeyCode::Backspace);
    driver.Key(KeyCode::Backspace);
    EXPECT_EQ(field->value(), "Zoë");
    driver.Key(KeyCode::Backspace);
    EXPECT_EQ(field->value(), "Zo");  // both bytes of the ë went
    driver.Type("ë");
    driver.Key(KeyCode::Return);
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(field->selected());
    EXPECT_FALSE(TextInputOn());
    EXPECT_EQ(label->text, "Zoë");
    driver.Key(KeyCode::Return);  // not selected: nothing more
    driver.Type("x");
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(field->value(), "Zoë");
}

TEST_F(TextInputTest, EscapeCancelsTheEditAndIsNoBackKey) {
    field->SetValue("Ann");
    ASSERT_TRUE(driver.Tap("UI Root/Name"));
    driver.Type("ika");
    EXPECT_EQ(field->value(), "Annika");
    driver.Key(KeyCode::Escape);
    EXPECT_EQ(field->value(), "Ann");
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(field->selected());
    EXPECT_EQ(backs, 0);
    driver.Key(KeyCode::Escape);  // nothing being typed: now it is the back key
    EXPECT_EQ(backs, 1);
}

TEST_F(TextInputTest, TextAndBackspacesInOneFrameApplyInTheOrderTyped) {
    field->characterLimit = 3;
    ASSERT_TRUE(driver.Tap("UI Root/Name"));
    auto text = [](std::string_view utf8) {
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.text = utf8;
        return e;
    };
    auto key = [](InputEvent::Kind kind) {
        InputEvent e;
        e.kind = kind;
        e.key = KeyCode::Backspace;
        return e;
    };
    // A slow frame: "abc" reaches the limit, a Backspace, "dé", Backspace, "f" all arrive together.
    const InputEvent events[] = {
        text("abc"),       key(InputEvent::Kind::KeyDown), key(InputEvent::Kind::KeyUp),
        text("d\xC3\xA9"), key(InputEvent::Kind::KeyDown), key(InputEvent::Kind::KeyUp),
        text("f")};
    for (const InputEvent& e : events) headless.ScheduleInput(headless.framesRun() + 1, e);
    headless.Step(1);
    EXPECT_EQ(field->value(), "abf");
}

TEST_F(TextInputTest, AFieldLetGoByReturnOrEscapeIsSelectedAgainByTheNextTap) {
    for (KeyCode key : {KeyCode::Return, KeyCode::Escape}) {
        SCOPED_TRACE(static_cast<int>(key));
        field->SetValue("Ann");
        ASSERT_TRUE(driver.Tap("UI Root/Name"));
        driver.Key(key);
        ASSERT_FALSE(field->selected());
        ASSERT_TRUE(driver.Tap("UI Root/Name"));
        EXPECT_TRUE(field->selected());
        driver.Type("e");
        EXPECT_EQ(field->value(), "Anne");
        driver.Key(KeyCode::Return);
    }
}

TEST_F(TextInputTest, KeysTypedIntoAFieldMakeNoSwipes) {
    std::string seen;
    world.CreateGameObject("Touches")->AddComponent<TouchWatcher>()->seen = &seen;
    ASSERT_TRUE(driver.Tap("UI Root/Name"));
    seen.clear();
    for (KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::UpArrow, KeyCode::LeftArrow})
        driver.Key(key);
    headless.Step(4);
    EXPECT_EQ(seen, std::string(16, '.'));
    driver.Key(KeyCode::Return);
    seen.clear();
    driver.Key(KeyCode::UpArrow);  // the field let go: arrows swipe again
    headless.Step(3);
    EXPECT_EQ(seen, "BMME.");
}

TEST_F(TextInputTest, ASelectedFieldThatGoesTurnsTextInputOff) {
    ASSERT_TRUE(driver.Tap("UI Root/Name"));
    ASSERT_TRUE(TextInputOn());
    world.Destroy(field);
    headless.Step(1);
    EXPECT_EQ(system().focusedInput(), nullptr);
    EXPECT_FALSE(TextInputOn());
}

}  // namespace
}  // namespace engine::ui
