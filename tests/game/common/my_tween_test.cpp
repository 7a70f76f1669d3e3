/*
 * Runs game-time and real-time tweens as coroutines on a host behaviour and checks the exact
 * values they hand to their callback. The callback appends to seen, while completed counts the
 * shared completion event, which SetUp subscribes to only after the singleton reset. Frames last a
 * quarter second, which a binary float holds exactly, so the values can be compared with plain
 * equality.
 */
#include "game/common/my_tween.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/singletons.h"
#include "engine/core/world.h"

namespace {

class Host : public engine::Behaviour {};

class MyTweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        myTween::complete().Add([this] { ++completed; });
    }
    void TearDown() override { engine::Singletons::ResetAll(); }

    myTween::Callback Record() {
        return [this](float v) { seen.push_back(v); };
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.25f);
    }

    engine::World world;
    Host* host = world.CreateGameObject("host")->AddComponent<Host>();
    std::vector<float> seen;
    int completed = 0;
};

TEST_F(MyTweenTest, TweensOnGameOrRealTimeUnderTimeScaleZeroAndOne) {
    enum class Clock { Game, Real };
    struct Case {
        Clock clock;
        float timeScale;
        std::vector<float> values;  // after the start and six frames of 0.25 s
        int completed;
    };
    // One second from 0 to 10 moves 2.5 a frame, so the fourth frame reaches 10 and the last two
    // of the six add nothing.
    const std::vector<float> full = {0.0f, 2.5f, 5.0f, 7.5f, 10.0f};
    const Case cases[] = {
        {Clock::Game, 1, full, 1},
        {Clock::Game, 0, std::vector<float>(7, 0.0f), 0},  // holds its start value
        {Clock::Real, 1, full, 0},                         // the real-time tween raises nothing at its end
        {Clock::Real, 0, full, 0},
    };
    for (const Case& c : cases) {
        seen.clear();
        completed = 0;
        world.time().timeScale = c.timeScale;
        host->StartCoroutine(c.clock == Clock::Game ? myTween::To(1.0f, 0.0f, 10.0f, Record())
                                                    : myTween::RealtimeTo(1.0f, 0.0f, 10.0f, Record()));
        ASSERT_EQ(seen.size(), 1u);  // the start value at once
        Step(6);
        EXPECT_EQ(seen, c.values) << static_cast<int>(c.clock) << " @" << c.timeScale;
        EXPECT_EQ(completed, c.completed);
        // The paused game-time tween has not ended by now and would go on adding values during the
        // next case.
        host->StopAllCoroutines();
    }
}

TEST_F(MyTweenTest, GameTimeTweenStartedWhilePausedRunsOnceTimeDoes) {
    world.time().timeScale = 0;
    // Without a range the tween runs from 0 to 1, so each 0.25 s frame of a 0.5 s tween adds 0.5.
    host->StartCoroutine(myTween::To(0.5f, Record()));
    Step(3);
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 0, 0}));
    world.time().timeScale = 1;
    Step(3);
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 0, 0, 0.5f, 1.0f}));
    EXPECT_EQ(completed, 1);
}

TEST_F(MyTweenTest, ZeroOrNonFiniteDurationGivesTheEndValueAtOnce) {
    const float durations[] = {0.0f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()};
    for (float duration : durations) {
        for (bool realTime : {false, true}) {
            seen.clear();
            completed = 0;
            host->StartCoroutine(realTime ? myTween::RealtimeTo(duration, 3.0f, 7.0f, Record())
                                          : myTween::To(duration, 3.0f, 7.0f, Record()));
            Step(3);
            // The start value 3 is skipped, and the later frames add nothing.
            EXPECT_EQ(seen, (std::vector<float>{7.0f}))
                << duration << (realTime ? " real time" : " game time");
            EXPECT_EQ(completed, realTime ? 0 : 1) << duration;
            host->StopAllCoroutines();
        }
    }
}

TEST_F(MyTweenTest, TweenCanBeSteppedByHand) {
    engine::Routine tween = myTween::To(0.5f, 1.0f, 0.0f, Record());
    EXPECT_TRUE(seen.empty());  // nothing until the first step
    EXPECT_TRUE(tween.MoveNext());
    // The tween takes its elapsed time from the world, so each further MoveNext needs a frame
    // before it: 0.25 / 0.5 is half way from 1 to 0.
    Step(1);
    EXPECT_TRUE(tween.MoveNext());
    Step(1);
    // The call that delivers the end value is also the one that ends the routine.
    EXPECT_FALSE(tween.MoveNext());
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.5f, 0.0f}));
}

}  // namespace
