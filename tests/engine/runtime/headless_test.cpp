// The headless player: fixed frame time, reproducible random draws, scripted input.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/headless.h"
#include "engine/util/random.h"

namespace {

// Shows that headless runs repeat: equal seeds give equal draws, and a key pressed between steps
// reaches Input as a touch whose first frame the watcher records.
struct SwipeWatcher : engine::Behaviour {
    void Update() override {
        if (engine::Input::touchCount() && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
            beganAt = engine::Time::frameCount();
    }
    std::int64_t beganAt = -1;
};

TEST(HeadlessTest, FixedFramesSeededRandomAndScriptedInput) {
    std::vector<float> draws[2];
    for (auto& run : draws) {
        engine::World world;
        engine::Headless headless(world, {.frameSeconds = 0.02f, .seed = 7});
        for (int i = 0; i < 3; ++i) run.push_back(engine::Random::value());
    }
    EXPECT_EQ(draws[0], draws[1]);

    engine::World world;
    engine::Headless headless(world, {.frameSeconds = 0.02f, .seed = 7});
    auto* watcher = world.CreateGameObject("w")->AddComponent<SwipeWatcher>();
    headless.Step(5);
    headless.PressKey(engine::KeyCode::LeftArrow);
    headless.Step(5);
    // Frames 1 to 5 have run when the key is pressed, so the touch begins in frame 6.
    EXPECT_EQ(watcher->beganAt, 6);
    EXPECT_EQ(headless.framesRun(), 10);
    EXPECT_NEAR(world.time().time, 0.2, 1e-5);
    // The frame count goes from 10 to 15, so RunUntil reports 5 frames run, well inside its limit
    // of 100.
    int ran = headless.RunUntil([&] { return engine::Time::frameCount() >= 15; }, 100);
    EXPECT_EQ(ran, 5);
}

}  // namespace
