#pragma once
// The shipped track, loaded through the real template loader from the packaged resources into a clean
// world: a temporary persistent folder (the track reads the profile's tutorial flag), singletons reset,
// console logging off, the game's layer names known, a stand-in runner in the scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "tests/support/game_test_scene.h"

class Character;

namespace TrackContentTesting {

class PackagedTrackFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }
    Character& runner() { return *runner_; }

    // Instantiates "Prefabs/Track/Track" (with the tutorial completed unless told otherwise) and steps one
    // frame; null after a failed load, with the log's first error in the failure.
    Track* LoadTrack(bool tutorialCompleted = true);
    // Every chunk under the track, in child order.
    std::vector<TrackPiece*> Chunks() const;
    void Frame();

    static constexpr float kFrame = 1.0f / 60.0f;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    Track* track_ = nullptr;
    Character* runner_ = nullptr;
};

}  // namespace TrackContentTesting
