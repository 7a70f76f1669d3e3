#pragma once
// Seedable random numbers with one fixed algorithm (xorshift128), so a seed replays the same draws on
// every machine.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

#include <glm/fwd.hpp>

namespace engine {

// What game code draws from, so tests can hand it a scripted source.
class IRandomSource {
  public:
    virtual ~IRandomSource() = default;
    // Uniform in [0, 1], both ends included.
    virtual float value() = 0;
    // Uniform in [min, max); min when max <= min.
    virtual int Range(int min, int max) = 0;
};

class RandomGenerator final : public IRandomSource {
  public:
    explicit RandomGenerator(std::uint32_t seed);
    // Seeded from the system clock: for draws that should differ from run to run.
    static RandomGenerator FromTime();

    void InitState(std::uint32_t seed);

    float value() override;
    int Range(int min, int max) override;
    // Uniform between min and max, both included (either order).
    float Range(float min, float max);
    glm::vec2 insideUnitCircle();
    glm::vec3 insideUnitSphere();

    std::uint32_t NextUInt();

  private:
    std::array<std::uint32_t, 4> state_{};
};

// The game's shared generator. Main thread only.
class Random {
  public:
    static float value();
    static int Range(int min, int max);
    static float Range(float min, float max);
    static glm::vec2 insideUnitCircle();
    static glm::vec3 insideUnitSphere();
    static void InitState(std::uint32_t seed);
    // The shared generator itself, for code that takes an IRandomSource. Seeded from the clock until
    // InitState is called.
    static RandomGenerator& Shared();
};

// Hands out queued values in call order, one per draw: value() returns the next value clamped to [0, 1],
// Range() the next value as an integer clamped into [min, max). Once the queue is empty, value() gives 0 and
// Range() gives min, and each such draw is counted in misses().
class ScriptedRandom final : public IRandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values);

    void Push(double value);
    std::size_t remaining() const { return queue_.size(); }
    std::size_t misses() const { return misses_; }

    float value() override;
    int Range(int min, int max) override;

  private:
    bool Next(double& out);

    std::deque<double> queue_;
    std::size_t misses_ = 0;
};

}  // namespace engine
