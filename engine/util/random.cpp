/*
 * Draws random numbers from a four-word state, from one shared generator, or from a scripted
 * queue. In RandomGenerator the float, integer and point draws all come down to NextUInt, so each
 * one advances the same sequence and the order of calls decides the results. Random forwards to a
 * single RandomGenerator, while ScriptedRandom consumes its queue instead.
 */
#include "engine/util/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
namespace {

constexpr std::uint32_t kMantissaMask = 0x7FFFFF;

std::uint32_t TimeSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count() ^
                     std::chrono::steady_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(now);
    // Folds the high half into the low one, so both affect the seed.
    return static_cast<std::uint32_t>(bits ^ (bits >> 32));
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint32_t seed) {
    InitState(seed);
}

RandomGenerator RandomGenerator::FromTime() {
    return RandomGenerator(TimeSeed());
}

void RandomGenerator::InitState(std::uint32_t seed) {
    // Spread one word over the four so that nearby seeds start far apart; the state is never all zero.
    state_[0] = seed;
    for (std::size_t i = 1; i < state_.size(); ++i) {
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }
}

std::uint32_t RandomGenerator::NextUInt() {
    // The state shifts down one word per draw, and the new last word is also the result.
    std::uint32_t t = state_[0] ^ (state_[0] << 11);
    state_[0] = state_[1];
    state_[1] = state_[2];
    state_[2] = state_[3];
    state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
    return state_[3];
}

float RandomGenerator::value() {
    // 23 bits over 2^23 - 1 steps: both 0 and 1 are reachable and every step is exact in a float.
    return static_cast<float>(NextUInt() & kMantissaMask) / static_cast<float>(kMantissaMask);
}

int RandomGenerator::Range(int min, int max) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the 32-bit draw to the span by keeping the product's high half: a draw of 0x80000000
    // with span 10 gives 5.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float RandomGenerator::Range(float min, float max) {
    const float result = min + (max - min) * value();
    // Rounding in the blend could step just past an end.
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

glm::vec2 RandomGenerator::insideUnitCircle() {
    // Points outside the circle are redrawn, which keeps the density even but makes the number of
    // draws vary, about one try in five being rejected.
    for (;;) {
        const glm::vec2 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 RandomGenerator::insideUnitSphere() {
    // Here nearly half the tries are rejected, so the count varies more.
    for (;;) {
        const glm::vec3 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

RandomGenerator& Random::Shared() {
    // Created on the first call; reseeding later changes this same object, so references already
    // handed out stay valid.
    static RandomGenerator shared = RandomGenerator::FromTime();
    return shared;
}

float Random::value() {
    return Shared().value();
}
int Random::Range(int min, int max) {
    return Shared().Range(min, max);
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
glm::vec2 Random::insideUnitCircle() {
    return Shared().insideUnitCircle();
}
glm::vec3 Random::insideUnitSphere() {
    return Shared().insideUnitSphere();
}
void Random::InitState(std::uint32_t seed) {
    Shared().InitState(seed);
}

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values) : queue_(values) {}

void ScriptedRandom::Push(double value) {
    queue_.push_back(value);
}

bool ScriptedRandom::Next(double& out) {
    if (queue_.empty()) {
        ++misses_;
        return false;
    }
    out = queue_.front();
    queue_.pop_front();
    return true;
}

float ScriptedRandom::value() {
    double next = 0.0;
    // A queued NaN gives 0 but is not counted as a miss.
    if (!Next(next) || std::isnan(next)) return 0.0f;
    return static_cast<float>(std::clamp(next, 0.0, 1.0));
}

int ScriptedRandom::Range(int min, int max) {
    double next = 0.0;
    // Taken before the range is checked, so even an empty range uses up a value.
    const bool have = Next(next);
    if (!have || max <= min || std::isnan(next)) return min;
    // Clamped as a double, so a huge value cannot overflow the cast: 7.9 in Range(0, 3) gives 2.
    return static_cast<int>(
        std::clamp(std::floor(next), static_cast<double>(min), static_cast<double>(max) - 1.0));
}

}  // namespace engine
