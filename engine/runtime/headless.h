#pragma once
// Steps a world frame by frame with a fixed frame time and seeded random sources, as tests and the
// game's --headless mode do.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

class World;

struct HeadlessOptions {
    float frameSeconds = 1.0f / 60.0f;
    std::uint32_t seed = 12345;
};

class Headless {
  public:
    explicit Headless(World& world, HeadlessOptions options = {});

    World& world() { return world_; }
    const HeadlessOptions& options() const { return options_; }
    std::int64_t framesRun() const { return frames_; }

    void Step(int frames = 1);
    // Scripted input: handed to the input system when the given frame (counted from 1) begins.
    void ScheduleInput(std::int64_t frame, const InputEvent& event);
    // A key press and release in the next frame (arrow keys make swipes of touch 0).
    void PressKey(KeyCode key);
    // Steps until `done` holds (checked after each frame) or `maxFrames` have run; returns the frames run.
    int RunUntil(const std::function<bool()>& done, int maxFrames);

  private:
    World& world_;
    HeadlessOptions options_;
    std::int64_t frames_ = 0;
    std::map<std::int64_t, std::vector<InputEvent>> script_;
};

}  // namespace engine
