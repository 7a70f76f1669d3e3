#pragma once
// Steps a world frame by frame with a fixed frame time and seeded random sources, as tests and the
// game's --headless mode do.
#include <cstdint>
#include <functional>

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
    // Steps until `done` holds (checked after each frame) or `maxFrames` have run; returns the frames run.
    int RunUntil(const std::function<bool()>& done, int maxFrames);

  private:
    World& world_;
    HeadlessOptions options_;
    std::int64_t frames_ = 0;
};

}  // namespace engine
