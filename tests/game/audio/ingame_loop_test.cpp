// The background music: its three states, and how the jingles duck it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_rig.h"
#include "engine/audio/audio_source.h"
#include "engine/util/mathf.h"
#include "game/audio/ingame_loop.h"
#include "game/audio/sound_manager.h"

namespace audio_test {
namespace {

class IngameLoopTest : public AudioRigTest {
  protected:
    // Called by each test instead of SetUp, because the stored sound setting and the listener
    // volume must be in place before the music wakes.
    void Build() {
        manager = BuildManager();
        loop = manager->ingame.get();
        source = loop->backgroundMusic();
    }
    bool Filtered() const { return loop->lowPassFilter()->enabled(); }

    SoundManager* manager = nullptr;
    IngameLoop* loop = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(IngameLoopTest, WakesPlayingUnfilteredAtTheInGameVolumeAndAppliesTheSoundSetting) {
    SetSoundOption(0.4f);
    engine::AudioListener::SetVolume(0);  // the start-up mute
    Build();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_FALSE(Filtered());
    EXPECT_FALSE(loop->hasPlayedIntro());
    // Waking replaces the muted listener volume with the stored 0.4. The source keeps its own 0.3,
    // so the two volumes are separate.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
}

TEST_F(IngameLoopTest, StopBeforeTheFirstRunChangesNothingAndPlaysRestartOnlyAfterTheFirst) {
    Build();
    // Both volumes are changed after the wake, so they show only once Play or Stop applies them.
    // The early Stop leaves 0.3 and not the menu's 0.2.
    loop->ingameMusicVolume = 0.5f;
    loop->menuMusicVolume = 0.2f;
    Seconds(1.0f);
    loop->Stop();
    EXPECT_FALSE(Filtered());
    EXPECT_FLOAT_EQ(source->volume, 0.3f);

    struct Step {
        const char* what;
        bool play;
        bool restarted;
        bool filtered;
        float volume;
    };
    // The rows run in order on one loop, each starting from the state the row before left. Only
    // the first Play keeps the position; later ones go back to 0.
    const Step steps[] = {
        {"first run: music goes on", true, false, false, 0.5f},
        {"back to the menu", false, false, true, 0.2f},
        {"second run restarts", true, true, false, 0.5f},
        {"a run while running restarts too", true, true, false, 0.5f},
        {"menu again", false, false, true, 0.2f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const int before = source->timeSamples();
        // A position of 0 means a restart only if the music had moved on before, which the second
        // of play ahead of each row ensures.
        ASSERT_GT(before, 0);
        if (s.play)
            loop->Play();
        else
            loop->Stop();
        EXPECT_EQ(source->timeSamples() == 0, s.restarted);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(Filtered(), s.filtered);
        EXPECT_FLOAT_EQ(source->volume, s.volume);
        EXPECT_FLOAT_EQ(loop->musicVolume(), s.volume);
        EXPECT_TRUE(loop->hasPlayedIntro());
        Seconds(1.0f);
    }
}

// Expected music volume `t` seconds after a jingle started from 0.3 in a run.
float Ducked(float t, float pauseTime, float fadeUpTime) {
    // Halfway down, at t = 0.25, this gives 0.15. With a pause of 1 and a rise of 2, t = 2.5 is
    // halfway up and gives 0.15 again.
    if (t < 0.5f) return engine::Mathf::SmoothStep(0.3f, 0.0f, t / 0.5f);
    if (t < 0.5f + pauseTime) return 0;
    return engine::Mathf::SmoothStep(0.0f, 0.3f, (t - 0.5f - pauseTime) / fadeUpTime);
}

TEST_F(IngameLoopTest, JinglesDuckTheMusicDownSilentAndBackUp) {
    struct Case {
        LoopType jingle;
        float pauseTime;
        float fadeUpTime;
    };
    const Case cases[] = {
        {LoopType::start, 1, 2},     {LoopType::revive, 1, 2},    {LoopType::unlock, 3, 4},
        {LoopType::chestopen, 3, 4}, {LoopType::chestshow, 3, 4},
    };
    Build();
    // All cases share one manager. Each ends with the music back at 0.3, the level the next duck
    // starts from.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.jingle));
        manager->SetLoopState(LoopType::ingame);
        manager->BackgroundSoundChange(false);
        manager->SetLoopState(c.jingle);
        manager->BackgroundSoundChange(false);
        const float end = 0.5f + c.pauseTime + c.fadeUpTime;
        float last = 1;
        // `t` starts at one frame because the volume is read after the step. Sums of 0.125 are
        // exact in a float, so the phase limits are hit without drift. The extra second checks
        // that the volume stays at 0.3 once the rise is over.
        for (float t = kFrame; t <= end + 1.0f; t += kFrame) {
            Frames(1);
            const float v = source->volume;
            // One frame of slack at each phase; the silence is exact.
            const float slope = 0.3f * 1.5f / (t < 0.5f ? 0.5f : c.fadeUpTime) * kFrame;
            if (t >= 0.5f && t < 0.5f + c.pauseTime) {
                EXPECT_EQ(v, 0.0f) << t;
            } else if (t >= end) {
                EXPECT_FLOAT_EQ(v, 0.3f) << t;
            } else {
                // SmoothStep is steepest in the middle, at 1.5 times the average rate, so `slope`
                // is the most the volume can change in one frame: 0.1125 in the fade down and
                // about 0.028 in a 2 s rise.
                EXPECT_NEAR(v, Ducked(t, c.pauseTime, c.fadeUpTime), slope + 1e-5f) << t;
            }
            if (t < 0.5f) {
                EXPECT_LT(v, last) << t;
            }
            last = v;
        }
    }
}

TEST_F(IngameLoopTest, NewFaderCancelsTheRunningOne) {
    Build();
    manager->SetLoopState(LoopType::ingame);
    manager->BackgroundSoundChange(false);
    manager->SetLoopState(LoopType::start);
    manager->BackgroundSoundChange(false);
    // The start duck takes 0.5 s down and 1 s silent, so 2.5 s is 1 s into its 2 s rise, near
    // 0.15.
    Seconds(2.5f);  // halfway up again
    const float midway = source->volume;
    ASSERT_GT(midway, 0.05f);
    ASSERT_LT(midway, 0.25f);

    manager->SetLoopState(LoopType::unlock);
    manager->BackgroundSoundChange(false);
    Seconds(0.5f);
    // The start fader would have brought the music up to 0.3 by now; the unlock one holds it silent.
    for (int i = 0; i < 23; ++i) {
        // 23 frames are 2.875 s, just inside the 3 s silence of the unlock jingle. A start fader
        // still running would raise the volume within this span.
        Frames(1);
        EXPECT_EQ(source->volume, 0.0f) << i;
    }
    Seconds(4.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
}

TEST_F(IngameLoopTest, DuckInTheMenuComesBackToTheMenuVolume) {
    Build();
    loop->menuMusicVolume = 0.1f;
    // Stop does nothing before the first run, so a Play is needed to reach the menu state.
    loop->Play();
    loop->Stop();
    manager->SetLoopState(LoopType::unlock);
    manager->BackgroundSoundChange(false);
    // Three seconds in is still silent, as the unlock pause lasts from 0.5 s to 3.5 s. The 4 s
    // rise then passes 0.05 at 5.5 s and ends at 7.5 s.
    Seconds(3.0f);
    EXPECT_EQ(source->volume, 0.0f);
    Seconds(2.5f);  // halfway up
    EXPECT_GT(source->volume, 0.03f);
    EXPECT_LT(source->volume, 0.07f);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.1f);
    // The duck moves only the volume; the menu's low-pass filter stays on throughout.
    EXPECT_TRUE(Filtered());
}

TEST_F(IngameLoopTest, DuckStandsStillWhileTheGameIsPaused) {
    Build();
    manager->SetLoopState(LoopType::revive);
    world.time().timeScale = 0;
    // A routine started between frames reads the last frame's time. This frame makes that time
    // zero, so the fader cannot take a first step from the frame before the pause.
    Frames(1);
    manager->BackgroundSoundChange(false);
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);  // not a step of the fade yet
    world.time().timeScale = 1;
    Seconds(1.0f);
    EXPECT_EQ(source->volume, 0.0f);
    // Four seconds of running time have now passed, more than the 3.5 s the whole revive duck
    // takes.
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
}

}  // namespace
}  // namespace audio_test
