#pragma once
// A clean world for the track tests: a temporary persistent folder (the track reads the profile's tutorial
// flag), singletons reset, console logging off, the track's draws from a scripted source, and helpers that
// build chunks in code.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/util/random.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "tests/support/game_test_scene.h"

namespace TrackTesting {

struct ChunkSpec {
    float zSize = 40.0f;
    int probability = 1;
    float zMinimum = 0.0f;
    float zMaximum = -2.0f;  // below -1: no window end
    bool isTrain = false;
    bool isSpecial = false;
    int specialId = 0;
    bool noRandom = false;
    bool isTutorial = false;
};

class TrackFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }
    engine::ScriptedRandom& random() { return random_; }

    // A Track with lane markers at x -20 and 20, awake, the tutorial completed.
    Track& MakeTrack();
    // A chunk root (parked) with a TrackPiece of these values under the track; `build` adds its contents
    // (with Child) before the chunk wakes.
    TrackPiece& MakeChunk(const std::string& name, const ChunkSpec& spec,
                          const std::function<void(engine::GameObject&)>& build = {});
    TrackPiece& MakeJetpackChunk(const std::string& name, float zSize, bool isTrain = false);
    // An object under `parent`, at local position `local`, woken with its chunk (inside a build callback).
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec3 local = {});

    // Chunk names of the laid list, in order.
    std::vector<std::string> LaidNames() const;
    // Steps one frame.
    void Frame();

    static constexpr float kFrame = 0.125f;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    engine::ScriptedRandom random_;
    Track* track_ = nullptr;
};

}  // namespace TrackTesting
