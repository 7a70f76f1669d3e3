// Tweens and springs on a stepped clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/spring_position.h"
#include "engine/ui/tweens.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

// Time moves only when a test calls Frames, so positions after a given number of frames can be
// worked out beforehand.
class TweenTest : public testing::UiTest {
  protected:
    // With the default step 60 frames are one second, so a tween of 0.5 seconds takes 30.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    float X(const GameObject* go) const { return go->transform()->localPosition().x; }
};

TEST_F(TweenTest, RunsOnceToItsEndThenBackInReverse) {
    GameObject* go = world.CreateGameObject("Moving", rootObject->transform());
    TweenPosition& tween = TweenPosition::Begin(*go, 0.5f, {100, 0, 0});
    int finished = 0;
    tween.onFinished.Add([&finished](Tweener*) { ++finished; });
    Frames(15);
    // The tween covers 100 units in 30 frames, about 3.33 a frame. The tolerance of 3.5 thus
    // allows for one frame, such as a starting frame that does not advance it.
    EXPECT_NEAR(X(go), 50, 3.5);
    EXPECT_TRUE(tween.enabled());
    // 45 frames in all, well past the 30 needed: the value must stop exactly at the end, and the
    // tween must switch itself off and report once.
    Frames(30);
    EXPECT_FLOAT_EQ(X(go), 100);
    EXPECT_FALSE(tween.enabled());
    EXPECT_EQ(finished, 1);

    // Starts the finished tween again from its end. Arriving at the beginning counts as finishing
    // too, so the total becomes 2.
    tween.PlayReverse();
    Frames(40);
    EXPECT_FLOAT_EQ(X(go), 0);
    EXPECT_EQ(finished, 2);
    // Reset: back to the start of its direction at once.
    tween.PlayForward();
    Frames(10);
    EXPECT_GT(X(go), 10);
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(X(go), 0);
}

// One starting frame, 15 frames of delay and 30 of movement. After 1 + 15 the object has not
// moved, 15 later it is half way at 30 of 60, and the last 20 exceed the 15 still needed.
TEST_F(TweenTest, ADelayWaitsBeforeTheTweenMovesAndEasingKeepsTheEnds) {
    GameObject* go = world.CreateGameObject("Late", rootObject->transform());
    auto* tween = go->AddComponent<TweenPosition>();
    tween->to = {60, 0, 0};
    tween->duration = 0.5f;
    tween->delay = 0.25f;
    tween->method = TweenMethod::EaseInOut;
    Frames(1);   // the starting frame
    Frames(15);  // the delay
    EXPECT_FLOAT_EQ(X(go), 0);
    Frames(15);  // half way: an ease in and out is at the middle there
    EXPECT_NEAR(X(go), 30, 0.5);
    Frames(20);
    EXPECT_FLOAT_EQ(X(go), 60);
    // Goes through the enum itself, so a method added later is checked as well. Only the two ends
    // are fixed; the path between them is left open.
    for (TweenMethod m : EnumValues<TweenMethod>()) {
        SCOPED_TRACE(std::string(EnumName(m)));
        EXPECT_NEAR(Tweener::Ease(m, 0), 0, 1e-5);
        EXPECT_NEAR(Tweener::Ease(m, 1), 1, 1e-5);
    }
}

TEST_F(TweenTest, DurationZeroSetsTheEndAtOnce) {
    GameObject* go = world.CreateGameObject("Jump", rootObject->transform());
    int finished = 0;
    auto* tween = go->AddComponent<TweenScale>();
    // Added before Play, because with no duration the tween finishes inside that call, before any
    // frame is stepped.
    tween->onFinished.Add([&finished](Tweener*) { ++finished; });
    tween->duration = 0;
    tween->to = {2, 2, 2};
    tween->Play(true);
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(2));
    EXPECT_EQ(finished, 1);
    // Later frames must not report the same finish again.
    Frames(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, LoopAndPingPongKeepRunning) {
    struct Case {
        TweenStyle style;
        float seconds;
        float factor;
        bool forward;
    };
    const Case cases[] = {
        {TweenStyle::Loop, 1.25f, 0.25f, true},
        {TweenStyle::PingPong, 1.25f, 0.75f, false},
        {TweenStyle::PingPong, 2.25f, 0.25f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.style)) + " " + std::to_string(c.seconds));
        GameObject* go = world.CreateGameObject("Loop", rootObject->transform());
        auto* tween = go->AddComponent<TweenAlpha>();
        tween->style = c.style;
        tween->from = 0;
        tween->to = 1;
        int finished = 0;
        tween->onFinished.Add([&finished](Tweener*) { ++finished; });
        Frames(1);  // the starting frame
        // Rounded, not cut off, so that a product just below a whole number does not lose a frame:
        // 75 frames for 1.25 seconds, 135 for 2.25.
        Frames(static_cast<int>(std::lround(c.seconds * 60)));
        EXPECT_NEAR(tween->tweenFactor(), c.factor, 1e-3);
        EXPECT_EQ(tween->forward(), c.forward);
        EXPECT_TRUE(tween->enabled());
        EXPECT_EQ(finished, 0);
        // The callback refers to this round's local counter, so the tween is put to rest before
        // that counter goes out of scope.
        go->SetActive(false);
    }
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameClockStands) {
    world.time().timeScale = 0;
    GameObject* real = world.CreateGameObject("Real", rootObject->transform());
    GameObject* game = world.CreateGameObject("Game", rootObject->transform());
    TweenPosition::Begin(*real, 1, {60, 0, 0});
    // Begin leaves the tween on real time; this one is moved to the game clock before its first
    // frame. With a time scale of 0 it must stay at 0, while the other gets half way in 30 of its
    // 60 frames.
    TweenPosition::Begin(*game, 1, {60, 0, 0}).ignoreTimeScale = false;
    Frames(30);
    EXPECT_NEAR(X(real), 30, 1.5);
    EXPECT_FLOAT_EQ(X(game), 0);
}

TEST_F(TweenTest, ASpringArrivesAlikeAtAnyFrameRate) {
    const float strength = 8;
    // Exponential approach: after half a second at strength 8 the remaining part is exp(-4), so
    // the spring stands near 98.17. Moving by strength times dt each frame would instead give
    // about 99.05 at 30 frames a second and 98.41 at 120, both outside the tolerance.
    const float expected = 100 * (1 - std::exp(-strength * 0.5f));
    float at[2] = {0, 0};
    const int rates[2] = {30, 120};
    for (int i = 0; i < 2; ++i) {
        GameObject* go = world.CreateGameObject("Spring", rootObject->transform());
        SpringPosition::Begin(*go, {100, 0, 0}, strength);
        // Half a second either way: 15 long frames or 60 short ones.
        Frames(rates[i] / 2, 1.0f / static_cast<float>(rates[i]));
        at[i] = X(go);
        go->SetActive(false);
    }
    EXPECT_NEAR(at[0], expected, 0.05);
    EXPECT_NEAR(at[1], expected, 0.05);
}

TEST_F(TweenTest, SpringsEndOnTargetAndFinishOnce) {
    GameObject* go = world.CreateGameObject("Spring", rootObject->transform());
    SpringPosition& spring = SpringPosition::Begin(*go, {0, 40, 0}, 12);
    int finished = 0;
    spring.onFinished.Add([&finished](SpringPosition*) { ++finished; });
    world.time().timeScale = 0;  // springs run on real time
    Frames(120);
    // An exponential approach never quite arrives by itself, so the exact target and the single
    // finish depend on the spring ending its run once it is close.
    EXPECT_EQ(go->transform()->localPosition(), glm::vec3(0, 40, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(spring.enabled());

    // A panel spring moves the content and shifts the clip back, so the region stays on screen.
    Panel* list = AddPanel("List", 1);
    list->clipping = Clipping::Hard;
    SpringPanel& panelSpring = SpringPanel::Begin(*list->gameObject(), {0, 200, 0}, 10);
    int panelFinished = 0;
    panelSpring.onFinished.Add([&panelFinished](SpringPanel*) { ++panelFinished; });
    Frames(10);
    // Checked in mid-flight, since the two must cancel out on the way and not just at the end,
    // where content at 200 goes with a clip offset of -200.
    EXPECT_NEAR(list->transform()->localPosition().y + list->clipOffset.y, 0, 1e-3);
    Frames(120);
    EXPECT_EQ(list->transform()->localPosition(), glm::vec3(0, 200, 0));
    EXPECT_NEAR(list->clipOffset.y, -200, 1e-3);
    EXPECT_EQ(panelFinished, 1);
}

}  // namespace
}  // namespace engine::ui
