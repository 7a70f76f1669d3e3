#pragma once
// The run's statistics on a fresh profile in a temporary folder, with a stand-in that records every mission
// report instead of sending it, and a world for the scene components the statistics ask.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/run/game_stats.h"
#include "tests/support/game_test_scene.h"

namespace RunStatsTesting {

// Mission reports as "EarnCoin 1", clears as "clear NoCoinsWithoutScore".
class RecordingStats final : public GameStats {
  public:
    std::vector<std::string> reports;
    bool oneOfEachActive = true;

    void ReportTask(TaskTarget target, int amount) override;
    void ClearTaskProgress(TaskTarget target) override;
    bool IsTaskTargetActive(TaskTarget target) override;
    // The reports since the last call.
    std::vector<std::string> Take();
};

class StatsFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    RecordingStats& stats() { return *stats_; }
    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    RecordingStats* stats_ = nullptr;
};

}  // namespace RunStatsTesting
