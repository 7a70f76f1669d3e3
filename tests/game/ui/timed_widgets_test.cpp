// Widgets that move on their own: the loading spinner on real time and the floating text on game time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/ui/scrolling_text_label.h"
#include "game/ui/ui_spinner.h"
#include "tests/game/ui/ui_helpers_fixture.h"

namespace UiHelpersTesting {
namespace {

// The turn about the axis out of the screen, in degrees in (-180, 180].
float Turn(const engine::Transform& t) {
    float z = t.localEulerAngles().z;
    while (z > 180) z -= 360;
    while (z <= -180) z += 360;
    return z;
}

class TimedWidgetsTest : public UiHelpersTest {
  protected:
    // Runs `seconds` at 60 frames a second.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
};

TEST_F(TimedWidgetsTest, ASpinnerTurnsOnRealTimeWhileTheGameClockStands) {
    world.time().timeScale = 0;
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise);
        engine::GameObject* go = AddObject(clockwise ? "Clockwise" : "Counter");
        go->SetActive(false);
        auto* sprite = go->AddComponent<engine::ui::Sprite>();
        auto* spinner = go->AddComponent<UISpinner>();
        spinner->_speed = 360;
        spinner->_rotateClockWise = clockwise;
        go->SetActive(true);
        EXPECT_TRUE(spinner->IsAnimating());
        EXPECT_TRUE(sprite->enabled());
        Run(0.25f);
        EXPECT_NEAR(Turn(*go->transform()), clockwise ? -90 : 90, 0.01);
        Run(0.75f);  // a whole turn in one real second
        EXPECT_NEAR(std::abs(Turn(*go->transform())), 0, 0.01);
        spinner->StopSpinning();
        EXPECT_FALSE(sprite->enabled());
        Run(0.5f);
        EXPECT_NEAR(std::abs(Turn(*go->transform())), 0, 0.01);
        // Restarted, it goes on from where it stopped rather than making up the pause.
        spinner->StartSpinning();
        Run(0.25f);
        EXPECT_NEAR(Turn(*go->transform()), clockwise ? -90 : 90, 0.01);
    }
}

TEST_F(TimedWidgetsTest, AManualSpinnerWaitsToBeStarted) {
    engine::GameObject* go = AddObject("Loading");
    go->SetActive(false);
    auto* sprite = AddWidget<engine::ui::Sprite>("Wheel", go);
    auto* spinner = go->AddComponent<UISpinner>();
    spinner->_sprite = sprite;
    spinner->_startManually = true;
    go->SetActive(true);
    Run(0.5f);
    EXPECT_FALSE(spinner->IsAnimating());
    EXPECT_FALSE(sprite->enabled());
    EXPECT_NEAR(Turn(*sprite->transform()), 0, 0.01);
    spinner->StartSpinning();
    Run(0.25f);
    EXPECT_NEAR(std::abs(Turn(*sprite->transform())), 90, 0.01);
    // Re-enabled, a manual spinner stays as it was left.
    spinner->StopSpinning();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(spinner->IsAnimating());

    AddObject("NoSprite")->AddComponent<UISpinner>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sprite not set for this Spinner"));
}

class ScrollingTextTest : public TimedWidgetsTest {
  protected:
    void SetUp() override {
        TimedWidgetsTest::SetUp();
        holder = AddObject("Points");
        holder->SetActive(false);
        label = AddWidget<engine::ui::Label>("Text", holder);
        label->color = engine::Color(1, 0.5f, 0, 0.8f);
        scroller = holder->AddComponent<ScrollingTextLabel>();
        scroller->label = label;
        holder->SetActive(true);
        Frame();
    }
    glm::vec3 Position() const { return label->transform()->localPosition(); }

    engine::GameObject* holder = nullptr;
    engine::ui::Label* label = nullptr;
    ScrollingTextLabel* scroller = nullptr;
};

TEST_F(ScrollingTextTest, TheTextFloatsFadesAndHides) {
    EXPECT_FALSE(label->enabled());
    scroller->StartScrolling("+50", {0, 0, 4}, {0, 100, 4}, 1.0f, 0.5f, false);
    ASSERT_TRUE(scroller->isScrolling());
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->text, "+50");
    // A second scroll does not replace the running one.
    scroller->StartScrolling("+10", {0, 0, 0}, {0, -100, 0}, 1.0f, 0.5f, false);
    Run(0.5f - 1.0f / 60);  // the first step came with the start
    EXPECT_NEAR(Position().y, 50, 0.5);
    EXPECT_EQ(Position().z, -1);
    EXPECT_NEAR(label->alpha(), 0.8f, 1e-4);  // the fade starts half way
    Run(0.25f);
    EXPECT_NEAR(Position().y, 75, 0.5);
    EXPECT_NEAR(label->alpha(), 0.4f, 0.01f);
    EXPECT_EQ(label->text, "+50");
    Run(0.25f);
    EXPECT_NEAR(Position().y, 100, 1e-3);
    EXPECT_NEAR(label->alpha(), 0, 1e-4);
    Frames(2);  // the step after the end; sixty steps of a sixtieth may add up a hair short of 1
    EXPECT_FALSE(label->enabled());
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_FALSE(holder->destroyed());
}

TEST_F(ScrollingTextTest, GameTimeDrivesItAndItCanRemoveItself) {
    world.time().timeScale = 0;
    Frame();
    scroller->StartScrolling("x2", {0, 0, 0}, {0, 60, 0}, 0.5f, 0.0f, true);
    Run(1);
    EXPECT_EQ(Position().y, 0);  // the game clock stands
    world.time().timeScale = 1;
    Run(0.5f);
    EXPECT_NEAR(Position().y, 60, 1e-3);
    EXPECT_NEAR(label->alpha(), 0.8f, 1e-4);  // no fade: the text hides at full alpha
    const engine::Ref<engine::GameObject> kept = holder;
    Frames(2);
    EXPECT_FALSE(kept);
}

TEST_F(ScrollingTextTest, ADurationMustBePositive) {
    scroller->StartScrolling("x", {0, 0, 0}, {0, 1, 0}, 0, 0, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duration must be > 0"));
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_FALSE(label->enabled());
}

}  // namespace
}  // namespace UiHelpersTesting
