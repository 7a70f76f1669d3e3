#pragma once
// A world with the audio manager and its nine loops built the way a template builds them (children first,
// then one wake), clips made in code with known lengths, and frames of a fixed length.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class SoundManager;

namespace audio_test {

// 1/8 s: fades, pauses and clip lengths below land on whole frames.
constexpr float kFrame = 0.125f;

std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds, int frequency = 8000);

class AudioRigTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the sound setting the music applies when it wakes.
    void SetSoundOption(float volume);
    // The manager with all nine loops (a missing one left out when `without` names its child).
    SoundManager* BuildManager(const std::string& without = {});
    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    std::filesystem::path prefsFolder;
    engine::World world;
    std::unique_ptr<engine::LogCapture> log;
    std::shared_ptr<engine::AudioClip> music = MakeClip("music", 16.0f);
    std::shared_ptr<engine::AudioClip> motoIdle = MakeClip("moto_idle", 2.0f);
    std::shared_ptr<engine::AudioClip> motoRun = MakeClip("moto_run", 2.0f);
    std::shared_ptr<engine::AudioClip> magnetClip = MakeClip("magnet", 2.0f);
    std::shared_ptr<engine::AudioClip> jetpackClip = MakeClip("jetpack", 2.0f);
    std::shared_ptr<engine::AudioClip> jingleClip = MakeClip("jingle", 1.5f);
};

}  // namespace audio_test
