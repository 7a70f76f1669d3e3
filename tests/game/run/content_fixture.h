#pragma once
// The main scene "Merge" as the game ships it, loaded through the scene manager into a clean world: a
// temporary persistent folder (the track reads the profile's tutorial flag), singletons reset, console
// logging off, the game's layer names known, a fixed frame time, and input pushed as a player gives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/util/random.h"
#include "tests/support/game_test_scene.h"

namespace ContentTesting {

class ContentFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }

    // Loads "Merge" with the tutorial done and steps its first frame; false (with the first log line in
    // the failure) when it does not load.
    bool LoadMerge();
    void Frames(int count);
    // Steps frames until `done` holds, at most `seconds` of game time; whether it came to hold.
    bool FramesUntil(const std::function<bool()>& done, float seconds);
    // Taps the front screen's start button once it shows and steps until the run's intro has handed over
    // to running; false (with the reason in the failure) when it does not get there.
    bool StartRunFromTheFrontScreen();
    // Taps through the reward celebration as a player does, once it is at the front of the popups: each
    // waiting box on its open area, each continue prompt anywhere; true once it has closed, at once when
    // it is not queued, false (with the reason in the failure) when it has not closed within `seconds`.
    bool TapThroughTheCelebration(float seconds = 40.0f);
    // A key pressed in one frame and released in the next.
    void PressKey(engine::KeyCode key);
    // Touch 0 down at `at` in one frame and up at `to` in the next.
    void Touch(glm::vec2 at, glm::vec2 to);
    // Every warning and error logged so far, one per line.
    std::string Complaints() const;

    static constexpr float kFrame = 1.0f / 60.0f;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
};

// The track drawn from a fixed seed, so each run meets the same chunks.
class SeededContentFixture : public ContentFixture {
  protected:
    explicit SeededContentFixture(std::uint32_t seed = 7) : trackRandom_(seed) {}
    void SetUp() override;
    void TearDown() override;
    // Resetting every singleton also drops the track's random source: put the seeded one back.
    void SeedTheTrackAgain();

  private:
    engine::RandomGenerator trackRandom_;
};

}  // namespace ContentTesting
