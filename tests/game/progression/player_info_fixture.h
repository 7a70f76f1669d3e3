#pragma once
// A profile on a temporary persistent folder, with small design tables and the test salt from
// tests/data/profile, and a clock the test sets by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/util/clock.h"
#include "game/progression/player_info.h"
#include "game/progression/profile_payload.h"

namespace ProfileTesting {

using Key = PlayerInfo::Key;

// 2024-03-01 12:00:00 UTC.
engine::DateTime StartTime();

void SetValue(ProfilePayload& payload, Key key, std::string text);
void RemoveValue(ProfilePayload& payload, Key key);

class PlayerInfoFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The profile, created and loaded on first use.
    PlayerInfo& Profile() { return PlayerInfo::Instance(); }
    // Forgets the profile, so the next Profile() loads the file again.
    void Reload();

    // Stores a payload in the slot files as the profile does, digested with `salt` (default: the profile's).
    void WritePayload(const ProfilePayload& payload, std::string_view salt = {});
    // The payload of the newest intact save.
    ProfilePayload SavedPayload() const;
    std::vector<std::uint8_t> SavedBytes() const;
    bool AnySaveFile() const;

    // Every key a save writes, in save order, each with a value other than a fresh profile's.
    static ProfilePayload FullPayload();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path SaveBasePath() const { return folder_ / "playerdata"; }
    engine::FakeClock& clock() { return *clock_; }
    engine::LogCapture& log() { return *log_; }

  private:
    std::filesystem::path folder_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace ProfileTesting
