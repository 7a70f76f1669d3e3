// Sources on a real OpenAL Soft device with its null output: the device's few sources are shared out
// only to voices that play, and what the game reads agrees with what the device sounds.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// OpenAL Soft keeps 256 sources per context by default.
constexpr int kDeviceSources = 256;

// Set before the world exists: its audio system opens the device as it is made.
struct NullOutputDevice {
    NullOutputDevice() {
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        engine::AudioSystem::SetUseDevice(true);
    }
    ~NullOutputDevice() { engine::AudioSystem::SetUseDevice(false); }
};

class AudioDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        ASSERT_TRUE(world.GetSystem<engine::AudioSystem>().hasDevice());
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    engine::AudioSource* NewSource(const std::shared_ptr<engine::AudioClip>& clip, bool loop = false) {
        auto* source = world.CreateGameObject("voice")->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->loop = loop;
        return source;
    }
    // The device mixes on its own clock: frames go by in real time until `done` or five seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < giveUp) {
            world.Step(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // Its play position moves on, and then it ends.
    bool HeardToItsEnd(engine::AudioSource& source) {
        bool heard = false;
        const bool ended = FramesUntil([&] {
            heard = heard || source.time() > 0;
            return !source.isPlaying();
        });
        return heard && ended;
    }
    static bool DeviceSourcePlays(unsigned id) {
        if (!alIsSource(id)) return false;
        ALint state = 0;
        alGetSourcei(id, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    NullOutputDevice device;
    engine::World world;
    engine::LogCapture log;
    std::shared_ptr<engine::AudioClip> blip = engine::AudioClip::Create("blip", 441, 1, 44100);   // 10 ms
    std::shared_ptr<engine::AudioClip> tone = engine::AudioClip::Create("tone", 4410, 1, 44100);  // 100 ms
};

TEST_F(AudioDeviceTest, ManyMoreSoundsThanDeviceSourcesAreEachHeardToTheirEnd) {
    enum class Ending { PlaysOut, Stopped };
    for (Ending ending : {Ending::PlaysOut, Ending::Stopped}) {
        SCOPED_TRACE(ending == Ending::PlaysOut ? "played out" : "stopped");
        // A long session: 300 sounds, a few at a time, each on a source object of its own that stays.
        constexpr int kSounds = 300, kAtOnce = 30;
        for (int first = 0; first < kSounds; first += kAtOnce) {
            std::vector<engine::AudioSource*> batch;
            for (int i = 0; i < kAtOnce; ++i) {
                batch.push_back(NewSource(blip));
                batch.back()->Play();
                ASSERT_TRUE(batch.back()->isPlaying()) << "sound " << first + i;
            }
            if (ending == Ending::Stopped)
                for (engine::AudioSource* source : batch) source->Stop();
            ASSERT_TRUE(FramesUntil([&] {
                for (engine::AudioSource* source : batch)
                    if (source->isPlaying()) return false;
                return true;
            })) << "sounds from "
                << first;
        }
        engine::AudioSource* last = NewSource(tone);
        last->Play();
        EXPECT_TRUE(HeardToItsEnd(*last));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no free sound source"));
    }
}

TEST_F(AudioDeviceTest, ASoundBeyondTheDeviceSourcesIsLoggedAndNotPlaying) {
    std::vector<engine::AudioSource*> loops;
    for (int i = 0; i < kDeviceSources; ++i) {
        loops.push_back(NewSource(tone, true));
        loops.back()->Play();
    }
    engine::AudioSource* extra = NewSource(tone);
    extra->Play();
    EXPECT_FALSE(extra->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Audio: no free sound source; tone stays silent"));
    world.Step(1.0f / 60);
    EXPECT_FALSE(extra->isPlaying());
    EXPECT_TRUE(loops.front()->isPlaying());

    // Once one loop stops, its source serves the next sound.
    loops.front()->Stop();
    extra->Play();
    EXPECT_TRUE(extra->isPlaying());
    EXPECT_TRUE(HeardToItsEnd(*extra));
}

TEST_F(AudioDeviceTest, ALoopSwitchedToNoClipIsSilentOnTheDevice) {
    engine::AudioSource* loop = NewSource(tone, true);
    loop->Play();
    const unsigned id = world.GetSystem<engine::AudioSystem>().VoiceOf(*loop).deviceSource;
    ASSERT_TRUE(DeviceSourcePlays(id));

    loop->clip = nullptr;
    loop->Play();
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_FALSE(DeviceSourcePlays(id));
    world.Step(1.0f / 60);
    EXPECT_FALSE(DeviceSourcePlays(id));
}

}  // namespace
