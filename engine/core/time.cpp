/*
 * Answers each query from the current world's TimeState, looked up anew on every call. Without a
 * world, reads and writes go to one shared idle state.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {
namespace {
TimeState& State() {
    static TimeState idle;
    World* w = World::Current();
    return w ? w->time() : idle;
}
}  // namespace

float Time::deltaTime() {
    const TimeState& s = State();
    // Within a fixed step this is the step's length, so the same movement code works in both
    // passes.
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    State().fixedDeltaTime = seconds;
}
float Time::time() {
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
std::int64_t Time::frameCount() {
    return State().frameCount;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so -2 stands still rather than running backwards.
    State().timeScale = scale < 0 ? 0 : scale;
}
const TimeState& Time::state() {
    return State();
}

}  // namespace engine
