// Without a device, sources keep the state a game reads: positions advance with frame time, clips end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"

namespace {

// Steps a world in fixed frames of 1/60 s and compares a source's play position, playing state and
// sample index with values worked out from the frame count. Each test starts with its own world,
// one source and a one-second mono clip; the source is made through the world, so the world has to
// be declared first. Most position checks allow 1e-3 s for rounding, far less than the 0.0167 s of
// one frame, so a frame lost or counted twice still shows. The last tests leave timing aside for
// disabled sources and for clips built from samples or read from a WAV file.
class AudioNullTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    engine::World world;
    engine::AudioSource* source = world.CreateGameObject("s")->AddComponent<engine::AudioSource>();
    std::shared_ptr<engine::AudioClip> second = engine::AudioClip::Create("one second", 44100, 1, 44100);
};

TEST_F(AudioNullTest, ClipAtPitchTwoEndsAfterHalfASecond) {
    source->clip = second;
    source->pitch = 2;
    source->Play();
    // At pitch 2, 29 frames cover 29/60 * 2 = 0.967 s of the clip; the 30th reaches 1.0 s and ends
    // it.
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29.0 / 60 * 2, 1e-3);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    // A finished source reads as rewound, not as parked on the clip's last sample.
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioNullTest, AClipPlayedAgainAfterItEndedAdvancesAgain) {
    source->clip = second;
    source->Play();
    // One frame more than the 60 that fill a second, so rounding in the summed steps cannot leave
    // the clip just short of its end.
    Frames(61);
    ASSERT_FALSE(source->isPlaying());
    source->Play();
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 1e-3);
}

TEST_F(AudioNullTest, ASourceDestroyedWhilePlayingLeavesTheOthersPlaying) {
    engine::AudioSource* other = world.CreateGameObject("o")->AddComponent<engine::AudioSource>();
    engine::AudioSource* third = world.CreateGameObject("t")->AddComponent<engine::AudioSource>();
    for (engine::AudioSource* s : {source, other, third}) {
        s->clip = second;
        s->Play();
    }
    Frames(6);
    // Destroyed between frames 6 and 30 while all three play; a survivor that missed one frame
    // would read 0.483 s instead of 0.5.
    world.Destroy(source->gameObject());
    Frames(24);
    for (engine::AudioSource* s : {other, third}) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), 0.5, 1e-3);
    }
}

TEST_F(AudioNullTest, LoopingClipKeepsItsPositionModuloItsLength) {
    source->clip = second;
    source->loop = true;
    source->Play();
    Frames(90);  // 1.5 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 1e-3);
    // 1.5 s wraps to 0.5 s, which is sample 22050 of 44100; two samples of slack absorb the
    // rounding.
    EXPECT_NEAR(source->timeSamples(), 22050, 2);
}

TEST_F(AudioNullTest, PauseHoldsThePositionAndTimeScaleDoesNotMatter) {
    source->clip = second;
    source->Play();
    world.time().timeScale = 0;  // sound runs on real time
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5, 1e-3);
    source->Pause();
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5, 1e-3);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    // The 30 paused frames add nothing: 0.5 s plus 6 frames of 1/60 s gives 0.6 s.
    Frames(6);
    EXPECT_NEAR(source->time(), 0.6, 1e-3);
    source->SetTime(0.25f);
    // 0.25 s * 44100 Hz is exactly 11025, so this needs no tolerance.
    EXPECT_EQ(source->timeSamples(), 11025);
}

TEST_F(AudioNullTest, DisablingStopsAndDisabledSourcesRefuseToPlay) {
    engine::LogCapture log;
    // Console output is a global switch, turned on again at the end. Only EXPECTs lie between: a
    // failing ASSERT would return early and leave it off for later tests.
    engine::Log::SetConsoleEnabled(false);
    source->clip = second;
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not play a disabled audio source"));
    engine::Log::SetConsoleEnabled(true);
}

TEST_F(AudioNullTest, ClipsFromCodeAndFromWavFiles) {
    auto clip = engine::AudioClip::Create("tone", 4, 2, 8000);
    // Interleaved stereo: 8 values make 4 frames, and the clip's length counts frames, not values.
    std::vector<float> data = {1, -1, 0.5f, -0.5f, 0, 0, 2, -2};
    EXPECT_TRUE(clip->SetData(data, 0));
    // Four frames written from frame 1 would need five, and the clip has four.
    EXPECT_FALSE(clip->SetData(data, 1));  // does not fit
    EXPECT_EQ(clip->pcm()[0], 32767);
    EXPECT_EQ(clip->pcm()[7], -32767);  // clamped
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000);

    // A WAV written by hand: 16-bit mono, 4 samples at 8 kHz.
    auto dir = std::filesystem::temp_directory_path() / ("zarvo-audio-" + std::to_string(::getpid()));
    // The process id in the path keeps test runs at the same time out of each other's folder.
    std::filesystem::create_directories(dir / "Sounds");
    {
        const unsigned char wav[] = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                     1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a',
                                     8, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0};
        FILE* f = std::fopen((dir / "Sounds" / "Beep.wav").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(wav, 1, sizeof(wav), f);
        std::fclose(f);
    }
    engine::Resources::SetFolder(dir);
    // The name differs from Sounds/Beep.wav in case and has no extension; the lookup has to bridge
    // both.
    auto loaded = engine::AudioClip::Load("sounds/beep");
    engine::Resources::SetFolder({});
    // The folder setting and the files are cleared before the clip is checked, so a failing ASSERT
    // on it leaves neither behind.
    std::filesystem::remove_all(dir);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->samples(), 4);
    EXPECT_EQ(loaded->frequency(), 8000);
    EXPECT_EQ(loaded->pcm()[3], 4);
}

}  // namespace
