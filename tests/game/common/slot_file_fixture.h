#pragma once
// A temporary folder and a clock the test moves by hand, for the slot-file tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/clock.h"

namespace Zarvo::Common::Testing {

// 51 characters, like the profile's salt; only for tests.
inline constexpr const char* kTestSalt = "Ab3dEf6hIj9lMn2pQr5tUv8xYz1BcDe4GhIk7MnOp0RsTu3WxYz";

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
// 2024-03-01 00:00:00 UTC in ticks since year 1.
inline constexpr std::int64_t kStartTicks = 638'448'192'000'000'000;

class SlotFileFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path BasePath() const { return folder_ / "playerdata"; }
    std::filesystem::path Slot(int slot) const { return folder_ / ("playerdata." + std::to_string(slot)); }
    const std::filesystem::path& folder() const { return folder_; }

    void AdvanceClock(std::int64_t ticks) { clock_->Advance(engine::TimeSpan{ticks}); }
    std::int64_t now() const { return clock_->UtcNow().ticks; }

    // Saves the payload the way the profile does: one redundant copy, five slots.
    void SaveProfileStyle(const std::vector<std::uint8_t>& payload);
    std::vector<std::uint8_t> LoadProfileStyle();

    static std::vector<std::uint8_t> Payload(const std::string& text) { return {text.begin(), text.end()}; }
    static std::string ReadFile(const std::filesystem::path& file);
    // Rewrites a file and keeps its write time, so only its bytes change.
    static void ReplaceBytes(const std::filesystem::path& file, const std::string& bytes);
    // Payload text stored in a slot file, or "" when the file is not intact.
    std::string StoredText(const std::filesystem::path& file) const;

  private:
    std::filesystem::path folder_;
    std::shared_ptr<engine::FakeClock> clock_ =
        std::make_shared<engine::FakeClock>(engine::DateTime{kStartTicks});
};

}  // namespace Zarvo::Common::Testing
