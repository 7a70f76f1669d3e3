/*
 * Tests three developer helpers: named runners that raise a value from 0 to 1 over time, a time
 * span converted into a chosen unit, and a component that logs when it is disabled. The runner
 * tests step a world by hand and collect what the callback receives, so the exact frame lengths
 * decide the expected values. Runners and the time manager's instance are shared state, which is
 * why the singletons are reset around the tests that use them.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/util/clock.h"
#include "game/startup/calculation_time_manager.h"
#include "game/startup/routine_ctrl.h"
#include "game/startup/stack_trace.h"

namespace {

class RoutineCtrlTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override { engine::Singletons::ResetAll(); }

    // Starts a rise on a runner and records what its callback is handed.
    void StartRise(float duration) {
        RoutineCtrl::Intance("fade")->StartCol(duration, [this](float value) { values.push_back(value); });
    }
    // A quarter second is exact in binary, so sums such as 0.75 can be compared without a
    // tolerance.
    void Frames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) world.Step(seconds);
    }

    engine::World world;
    std::vector<float> values;
};

TEST_F(RoutineCtrlTest, RunnersAreFoundByName) {
    RoutineCtrl* first = RoutineCtrl::Intance("ui");
    EXPECT_EQ(RoutineCtrl::Intance("ui"), first);
    EXPECT_EQ(first->name, "ui");
    EXPECT_EQ(first->gameObject()->name(), "RoutineCtrl_ui");

    RoutineCtrl* other = RoutineCtrl::Intance("audio");
    EXPECT_NE(other, first);
    EXPECT_EQ(world.Find("RoutineCtrl_audio"), other->gameObject());
    EXPECT_EQ(RoutineCtrl::buffers().size(), 2u);
}

TEST_F(RoutineCtrlTest, DestroyedRunnerIsReplaced) {
    RoutineCtrl* first = RoutineCtrl::Intance("ui");
    // The list of runners may still hold the destroyed one. The next lookup has to put a live
    // runner in its place, not beside it, so the size stays at 1.
    world.DestroyImmediate(first->gameObject());
    RoutineCtrl* again = RoutineCtrl::Intance("ui");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->destroyed());
    EXPECT_EQ(RoutineCtrl::buffers().size(), 1u);
}

TEST_F(RoutineCtrlTest, RiseReportsEachFrameAndEndsWithOne) {
    world.Step(0.25f);  // the first step uses the frame time of the frame before the call
    StartRise(1.0f);
    Frames(6);
    // The 0 is reported by the start itself, the other four values by the frames. Six frames run,
    // so the last two show that nothing follows the final 1.
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(RoutineCtrlTest, OvershootIsClampedToOne) {
    world.Step(0.3f);
    StartRise(1.0f);
    Frames(6, 0.3f);
    ASSERT_EQ(values.size(), 5u);  // 0, 0.3, 0.6, 0.9, then 1.2 reported as 1
    EXPECT_NEAR(values[3], 0.9f, 1e-5f);
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(RoutineCtrlTest, RiseStandsStillWhilePausedAndGoesOnAfter) {
    world.time().timeScale = 0;
    // The first step of a rise uses the previous frame's time, so this paused frame makes that
    // zero too.
    world.Step(0.25f);
    StartRise(1.0f);
    Frames(3);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
    world.time().timeScale = 1;
    values.clear();
    // The first of these frames still uses the paused frame's zero and reports 0 again; the next
    // four climb to 1, and the sixth adds nothing.
    Frames(6);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(RoutineCtrlTest, NonPositiveDurationEndsAtOnceEvenWhilePaused) {
    for (float duration : {0.0f, -1.0f}) {
        for (float scale : {0.0f, 1.0f}) {
            values.clear();
            world.time().timeScale = scale;
            // Such a duration does not wait for time to pass: the start reports 0 and one further
            // call reports 1, even at time scale 0.
            StartRise(duration);
            Frames(3);
            EXPECT_EQ(values, (std::vector<float>{0.0f, 1.0f})) << duration << " at time scale " << scale;
        }
    }
}

TEST_F(RoutineCtrlTest, StopAllCorEndsTheRiseAndHandedRoutinesRunNothing) {
    world.Step(0.25f);
    StartRise(1.0f);
    RoutineCtrl::Intance("fade")->StopAllCor();
    Frames(3);
    // The 0 was reported before StopAllCor ran, so it is the only value left.
    EXPECT_EQ(values, (std::vector<float>{0.0f}));

    bool ran = false;
    // Kept in a named variable because a coroutine reaches its captures through the lambda object,
    // which has to outlive the routines made from it.
    auto body = [&ran]() -> engine::Routine {
        ran = true;
        co_return;
    };
    RoutineCtrl::Intance("fade")->StartCol(body());
    RoutineCtrl::Intance("fade")->StartCol(body(), 5);
    Frames(1);
    EXPECT_FALSE(ran);
}

TEST(CalculationTimeManagerTest, SpanInEachUnit) {
    using Type = CalculationTimeManager::CalcTimeType;
    const engine::DateTime t = *engine::DateTime::FromParts(2017, 3, 5, 14, 7, 9);
    const engine::DateTime later = t + engine::TimeSpan{90 * engine::TimeSpan::TicksPerMinute};
    struct Case {
        Type type;
        engine::DateTime from;
        engine::DateTime to;
        float expected;
    };
    // The span is signed, so swapping the ends gives -1.5 hours. Fractions are kept: 36 hours are
    // 1.5 days. A type outside the enum, like the 7 in the last row, gives 0.
    const Case cases[] = {
        {Type::ToHours, t, later, 1.5f},
        {Type::ToHours, later, t, -1.5f},
        {Type::ToMinutes, t, later, 90.0f},
        {Type::ToSeconds, t, later, 5400.0f},
        {Type::ToDay, t, t + engine::TimeSpan{36 * engine::TimeSpan::TicksPerHour}, 1.5f},
        {Type::ToDay, t, t + engine::TimeSpan{engine::TimeSpan::TicksPerHour}, static_cast<float>(1.0 / 24)},
        {static_cast<Type>(7), t, later, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculationTimeManager::CalculationTimeByType(c.type, c.from, c.to), c.expected)
            << static_cast<int>(c.type);
}

TEST(CalculationTimeManagerTest, FirstToWakeIsTheInstance) {
    engine::Singletons::ResetAll();
    engine::World world;
    EXPECT_EQ(CalculationTimeManager::instance(), nullptr);
    CalculationTimeManager* first = world.CreateGameObject("A")->AddComponent<CalculationTimeManager>();
    world.CreateGameObject("B")->AddComponent<CalculationTimeManager>();
    EXPECT_EQ(CalculationTimeManager::instance(), first);
    // Runs while the world still exists, so the instance is let go before its component is
    // destroyed.
    engine::Singletons::ResetAll();
}

TEST(StackTraceTest, ReportsBeingDisabled) {
    engine::World world;
    StackTrace* trace = world.CreateGameObject("Watched")->AddComponent<StackTrace>();
    engine::LogCapture log;
    trace->SetEnabled(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "I was disabled!!"));
    // Has to be enabled again first, as a disabled component would have nothing to report. The log
    // is cleared after that, so the single entry comes from deactivating the object.
    trace->SetEnabled(true);
    log.Clear();
    trace->gameObject()->SetActive(false);
    EXPECT_EQ(log.entries().size(), 1u);
}

}  // namespace
