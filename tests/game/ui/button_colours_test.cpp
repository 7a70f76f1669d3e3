// The colour states of overlay buttons: the press and release tweens played by real touches through the
// UI camera, the normal, unavailable and selected states with their collider, the lock, the return to
// normal when the component is switched off, and a change of button type.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/sprite.h"
#include "engine/util/color.h"
#include "game/startup/global_colors.h"
#include "game/ui/ui_button_overlay_off.h"
#include "tests/engine/ui/ui_test_support.h"
#include "tests/game/ui/ui_helpers_fixture.h"

namespace engine {
// Readable failures for byte colours.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace {

using engine::Color32;
using ButtonType = UIButtonOverlayOff::ButtonType;

// Green and blue stay above zero after the press darkening while red reaches it, so the Custom
// case also covers clamping.
constexpr Color32 kDesignedFill{20, 200, 40, 255};
constexpr Color32 kDesignedOverlay{255, 255, 255, 255};
// More frames than the tweens' 0.1 s take at 60 frames a second.
constexpr int kTweenFrames = 10;

// The widget pointers follow the last button added. Since the buttons share the path "UI
// Root/Button", a looping test destroys its button at the end of a case, so that the next touch is
// aimed at the new one.
class ButtonColoursTest : public UiHelpersTesting::UiHelpersTest {
  protected:
    // A 200 x 80 button under the root, its fill and overlay as children, set up as a template wakes it.
    UIButtonOverlayOff* AddButton(ButtonType type, bool withFill = true) {
        // The objects stay under construction until the type and the widget references are filled
        // in, so the button wakes with its final setup rather than with default fields.
        engine::GameObject* button = world.CreateUnderConstruction("Button", rootObject->transform());
        button->AddComponent<engine::BoxCollider>()->SetSize({200, 80, 1});
        engine::GameObject* fillObject = world.CreateUnderConstruction("Fill", button->transform());
        fill = fillObject->AddComponent<engine::ui::Sprite>();
        fill->color = engine::ToColor(kDesignedFill);
        engine::GameObject* overlayObject = world.CreateUnderConstruction("Overlay", button->transform());
        overlay = overlayObject->AddComponent<engine::ui::Sprite>();
        overlay->color = engine::ToColor(kDesignedOverlay);
        // Starts switched off so that a test can tell that waking switches it on.
        overlay->SetEnabled(false);
        auto* states = button->AddComponent<UIButtonOverlayOff>();
        // Without a fill the sprite object still exists and only the reference stays empty, so
        // FillColor() remains readable and shows whether anything painted it.
        if (withFill) states->fillWithPrimeColor.Reset(fillObject);
        states->overlay.Reset(overlay);
        states->buttonType = type;
        world.FinishConstruction(*button);
        collider = button->GetComponent<engine::BoxCollider>();
        return states;
    }

    // Aims at the button's place on screen, schedules the event for the next frame and runs that
    // frame. One frame of any tween may therefore have passed by the time this returns, and a
    // press stays down until a matching Release().
    void Touch(engine::InputEvent::Kind kind) {
        glm::vec2 screen;
        std::string why;
        ASSERT_TRUE(driver.Aim("UI Root/Button", screen, why)) << why;
        engine::InputEvent event;
        event.kind = kind;
        event.position = screen;
        headless.ScheduleInput(headless.framesRun() + 1, event);
        headless.Step(1);
    }
    void Press() { Touch(engine::InputEvent::Kind::PointerDown); }
    void Release() { Touch(engine::InputEvent::Kind::PointerUp); }
    void Frames(int count) { headless.Step(count); }

    // Colours are compared as bytes, so small float differences left by a tween do not matter.
    Color32 FillColor() const { return engine::ToColor32(fill->color); }
    Color32 OverlayColor() const { return engine::ToColor32(overlay->color); }

    // Must stay declared before the driver, which is constructed from it.
    engine::Headless headless{world};
    engine::ui::Driver driver{headless};
    engine::ui::Sprite* fill = nullptr;
    engine::ui::Sprite* overlay = nullptr;
    engine::BoxCollider* collider = nullptr;
};

TEST_F(ButtonColoursTest, WakingColoursTheFillAndOverlayByType) {
    struct Case {
        ButtonType type;
        Color32 fill;
        Color32 overlay;
    };
    // Custom has no scheme of its own, so waking leaves both designed colours alone. The other
    // types replace them, though the fixture designs every button alike.
    const Case cases[] = {
        {ButtonType::Custom, kDesignedFill, kDesignedOverlay},
        {ButtonType::Primary, GlobalColors::PRIMARY_ACTION_COLOR, GlobalColors::PRIMARY_ACTION_COLOR_LIGHT},
        {ButtonType::Tertiary, GlobalColors::TERTIARY_ACTION_COLOR,
         GlobalColors::TERTIARY_ACTION_COLOR_LIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.type)));
        UIButtonOverlayOff* states = AddButton(c.type);
        EXPECT_EQ(FillColor(), c.fill);
        // The colour after waking, not the designed one, is what the button remembers as its
        // normal fill.
        EXPECT_EQ(states->originalFillColor, c.fill);
        EXPECT_EQ(OverlayColor(), c.overlay);
        EXPECT_TRUE(overlay->enabled());
        world.DestroyImmediate(states->gameObject());
    }
}

TEST_F(ButtonColoursTest, HoldingDarkensTheFillAndFadesTheOverlayAndLettingGoTweensBack) {
    struct Case {
        ButtonType type;
        Color32 normal;
        Color32 pressed;
        Color32 light;  // the overlay released; held, the same with alpha 0
    };
    // Pressing takes 30 off red, green and blue and stops at zero: the designed (20, 200, 40)
    // becomes (0, 170, 10), with alpha kept at 255.
    const Case cases[] = {
        {ButtonType::Custom, kDesignedFill, {0, 170, 10, 255}, kDesignedOverlay},
        {ButtonType::Primary,
         GlobalColors::PRIMARY_ACTION_COLOR,
         {40, 127, 13, 255},
         GlobalColors::PRIMARY_ACTION_COLOR_LIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.type)));
        UIButtonOverlayOff* states = AddButton(c.type);
        const bool overlayTweens = c.type != ButtonType::Custom;  // Custom has no light colour
        Color32 faded = c.light;
        faded.a = 0;

        Press();
        // With the frame Press() ran, at most three of the tween's roughly six frames have passed.
        // Green falls in both cases, for Custom from 200 towards 170, so a value strictly between
        // the ends shows a tween rather than a jump.
        Frames(2);
        // Under way, not there at once.
        EXPECT_LT(FillColor().g, c.normal.g);
        EXPECT_GT(FillColor().g, c.pressed.g);
        Frames(kTweenFrames);
        EXPECT_EQ(FillColor(), c.pressed);
        // The Custom overlay is expected unchanged while held, which also catches a fade applied
        // to a type without a light colour.
        EXPECT_EQ(OverlayColor(), overlayTweens ? faded : c.light);

        Release();
        Frames(kTweenFrames);
        EXPECT_EQ(FillColor(), c.normal);
        EXPECT_EQ(OverlayColor(), c.light);
        world.DestroyImmediate(states->gameObject());
    }
}

TEST_F(ButtonColoursTest, ResetTweensBringsAHeldButtonBack) {
    UIButtonOverlayOff* states = AddButton(ButtonType::Primary);
    Press();
    Frames(kTweenFrames);
    // Makes sure the press really darkened the fill; otherwise the checks below would pass without
    // a reset.
    ASSERT_NE(FillColor(), GlobalColors::PRIMARY_ACTION_COLOR);
    // The pointer is still down here, so the return to normal comes from this call and not from a
    // release.
    states->ResetTweens();
    Frames(kTweenFrames);
    EXPECT_EQ(FillColor(), GlobalColors::PRIMARY_ACTION_COLOR);
    EXPECT_EQ(OverlayColor(), GlobalColors::PRIMARY_ACTION_COLOR_LIGHT);
}

TEST_F(ButtonColoursTest, TheThreeStatesColourTheFillAndSwitchTheCollider) {
    enum class State { Normal, NotAvailable, Selected };
    struct Case {
        const char* name;
        ButtonType type;
        State state;
        Color32 fill;
        bool colliderOn;
        bool warned;  // the missing selected colour
    };
    // Custom has no unavailable or selected colour, so its fill keeps the designed one, but the
    // collider is switched off all the same. Only its selected state logs a warning.
    const Case cases[] = {
        {"primary normal", ButtonType::Primary, State::Normal, GlobalColors::PRIMARY_ACTION_COLOR, true,
         false},
        {"primary unavailable", ButtonType::Primary, State::NotAvailable,
         GlobalColors::PRIMARY_ACTION_COLOR_UNAVAILABLE, false, false},
        {"primary selected", ButtonType::Primary, State::Selected,
         GlobalColors::PRIMARY_ACTION_COLOR_SELECTED, false, false},
        {"custom unavailable", ButtonType::Custom, State::NotAvailable, kDesignedFill, false, false},
        {"custom selected", ButtonType::Custom, State::Selected, kDesignedFill, false, true},
    };
    // Turns the table's state into the matching call, used for the case itself and again for the
    // locked round below.
    auto apply = [](UIButtonOverlayOff& states, State state) {
        switch (state) {
            case State::Normal:
                states.GoToNormalState();
                break;
            case State::NotAvailable:
                states.GoToNotAvailableState();
                break;
            case State::Selected:
                states.GoToSelectedState();
                break;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the warnings of earlier cases, so that the check below counts this button's alone.
        log.Clear();
        UIButtonOverlayOff* states = AddButton(c.type);
        // Start from another state so that each change shows.
        if (c.state == State::Normal) {
            // Going unavailable switches the collider off and the next line hides the overlay, so
            // the normal state has to bring both back to pass.
            states->GoToNotAvailableState();
            overlay->SetEnabled(false);
        } else {
            // Guarantees a live collider beforehand, so finding it off afterwards is the work of
            // the state call.
            collider->SetEnabled(true);
        }
        apply(*states, c.state);
        EXPECT_EQ(FillColor(), c.fill);
        EXPECT_EQ(collider->enabled(), c.colliderOn);
        if (c.state == State::Normal) {
            EXPECT_TRUE(overlay->enabled());
        }
        // Only a live collider takes the player's tap.
        EXPECT_EQ(static_cast<bool>(driver.Tap("UI Root/Button")), c.colliderOn);
        const bool warned =
            log.Contains(engine::LogLevel::Warning, "No 'selected' color found for button type: Custom");
        EXPECT_EQ(warned, c.warned);
        // The warning must name the object it came from. When none was logged the loop checks
        // nothing, as the expectation above already covers its presence.
        for (const engine::LogEntry& entry : log.entries()) {
            if (entry.message.starts_with("No 'selected' color")) {
                EXPECT_EQ(entry.context, "Button");
            }
        }

        // Locked, no state changes anything.
        const Color32 before = FillColor();
        const bool colliderBefore = collider->enabled();
        states->LockState(true);
        for (State other : {State::Normal, State::NotAvailable, State::Selected}) apply(*states, other);
        EXPECT_EQ(FillColor(), before);
        EXPECT_EQ(collider->enabled(), colliderBefore);
        states->LockState(false);
        // Once unlocked, state calls work again, and the colour is there at once, without stepping
        // a frame.
        states->GoToNormalState();
        EXPECT_EQ(FillColor(), states->originalFillColor);
        world.DestroyImmediate(states->gameObject());
    }
}

TEST_F(ButtonColoursTest, AStateSetRightAfterATapIsNotPaintedOverByTheReleaseTween) {
    UIButtonOverlayOff* states = AddButton(ButtonType::Primary);
    Press();
    Frames(kTweenFrames);
    Release();  // the release tween is now under way
    states->GoToSelectedState();
    // Runs past the end of the release tween. If the state change left it alive, it would finish
    // on the normal colour and hide the selected one.
    Frames(kTweenFrames);
    EXPECT_EQ(FillColor(), GlobalColors::PRIMARY_ACTION_COLOR_SELECTED);
}

TEST_F(ButtonColoursTest, SwitchedOffInAnotherColourItReturnsToNormal) {
    struct Case {
        const char* name;
        bool held;  // else unavailable
    };
    for (const Case& c : {Case{"held", true}, Case{"unavailable", false}}) {
        SCOPED_TRACE(c.name);
        UIButtonOverlayOff* states = AddButton(ButtonType::Primary);
        if (c.held) {
            Press();
            Frames(kTweenFrames);
        } else {
            states->GoToNotAvailableState();
        }
        // Proves that the button has left its normal colour by either route before it is switched
        // off.
        ASSERT_NE(FillColor(), GlobalColors::PRIMARY_ACTION_COLOR);
        states->SetEnabled(false);
        Frames(kTweenFrames);
        EXPECT_EQ(FillColor(), GlobalColors::PRIMARY_ACTION_COLOR);
        // Matters for the unavailable case, where the collider had been switched off and has to
        // come back with the colour.
        EXPECT_TRUE(collider->enabled());
        // Ends the touch before the next case. It has to come before the button is destroyed,
        // because Touch() aims at the button by its path.
        if (c.held) Release();
        world.DestroyImmediate(states->gameObject());
    }
}

TEST_F(ButtonColoursTest, ASwitchedOffButtonIgnoresPresses) {
    UIButtonOverlayOff* states = AddButton(ButtonType::Primary);
    states->SetEnabled(false);
    Press();
    Frames(kTweenFrames);
    EXPECT_EQ(FillColor(), GlobalColors::PRIMARY_ACTION_COLOR);
    EXPECT_EQ(OverlayColor(), GlobalColors::PRIMARY_ACTION_COLOR_LIGHT);
    Release();
}

TEST_F(ButtonColoursTest, ANewTypeTakesItsSchemeForColoursPressesAndStates) {
    // Starts as Custom, whose designed colours differ from the scheme, so the new type has to
    // repaint both widgets and replace the remembered normal colour.
    UIButtonOverlayOff* states = AddButton(ButtonType::Custom);
    states->SetButtonType(ButtonType::Tertiary);
    EXPECT_EQ(states->buttonType, ButtonType::Tertiary);
    Frames(kTweenFrames);
    EXPECT_EQ(FillColor(), GlobalColors::TERTIARY_ACTION_COLOR);
    EXPECT_EQ(states->originalFillColor, GlobalColors::TERTIARY_ACTION_COLOR);
    EXPECT_EQ(OverlayColor(), GlobalColors::TERTIARY_ACTION_COLOR_LIGHT);

    Press();
    Frames(kTweenFrames);
    // The pressed colour follows the new type too; one still worked out from the designed green
    // would be (0, 170, 10).
    EXPECT_EQ(FillColor(), (Color32{24, 107, 160, 255}));
    Release();
    Frames(kTweenFrames);

    states->GoToSelectedState();
    EXPECT_EQ(FillColor(), GlobalColors::TERTIARY_ACTION_COLOR_SELECTED);
    // Custom would have warned here, so silence shows that the selected colour was looked up under
    // the new type.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "No 'selected' color"));
}

TEST_F(ButtonColoursTest, AButtonWithoutAFillSaysSoOnceAndStillWorksItsOverlayAndCollider) {
    UIButtonOverlayOff* states = AddButton(ButtonType::Primary, /*withFill=*/false);
    Press();
    Frames(kTweenFrames);
    Color32 faded = GlobalColors::PRIMARY_ACTION_COLOR_LIGHT;
    // The overlay fades as usual: same colour, alpha 0, with or without a fill.
    faded.a = 0;
    EXPECT_EQ(OverlayColor(), faded);
    Release();
    states->GoToNotAvailableState();
    EXPECT_FALSE(collider->enabled());
    states->GoToNormalState();
    EXPECT_TRUE(collider->enabled());
    states->SetFillSprite("green");
    // The fill sprite was never handed to the button, so it must still have its designed colour
    // after all these calls.
    EXPECT_EQ(FillColor(), kDesignedFill);
    // One error for the missing widget and one for the sprite request. The press, release and
    // state changes in between must not add more.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UIButtonOverlayOff on Button has no fill widget"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no fill sprite to show \"green\""));
}

}  // namespace
