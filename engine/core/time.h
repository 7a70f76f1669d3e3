#pragma once
// Frame timing of the current world.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;  // game time at the start of this frame (fixed steps: the step's time)
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0;  // frame time x time scale, the frame time clamped to maximumDeltaTime
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    bool inEndOfFrame = false;
};

// Static view of the current world's clock, as game code reads it.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static std::int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static const TimeState& state();
};

}  // namespace engine
