#pragma once
// A clean start for the start-up tests: temporary preference, persistent, streaming-assets and scene
// folders, singletons reset, console logging off, and a world stepped with a fixed frame time.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace StartupTesting {

class StartupFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path streamingFolder() const { return folder_ / "streaming"; }
    std::filesystem::path racesFolder() const { return folder_ / "data" / "Races"; }
    std::filesystem::path scenesFolder() const { return folder_ / "Scenes"; }

    static void WriteFile(const std::filesystem::path& file, std::string_view bytes);
    static std::string ReadFile(const std::filesystem::path& file);

    // Steps the world until `done` holds; the starter copy's reads finish on a worker thread, so each
    // frame gives it a moment. False when it never held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000);

    engine::World& world() { return *world_; }
    engine::LogCapture& log() { return *log_; }

    static constexpr float kFrame = 0.125f;  // exact in binary, so times add up without drift

  private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace StartupTesting
