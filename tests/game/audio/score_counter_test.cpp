// The coin count-up tick: its pitch follows the count and a stop ends on one tick at pitch 2.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/audio/score_counter_sound_player.h"

namespace audio_test {
namespace {

class ScoreCounterTest : public AudioRigTest {
  protected:
    // kFrame is two ticks: frames of 1/32 s give one tick every second frame.
    static constexpr float kTickFrame = 1.0f / 32;

    void SetUp() override {
        AudioRigTest::SetUp();
        world.Step(kTickFrame);
        auto* object = world.CreateGameObject("Counter");
        player = object->AddComponent<ScoreCounterSoundPlayer>();
        // Longer than any run of ticks, so each restart shows as a play position back near 0.
        player->scoreSound = MakeClip("tick", 10.0f, 32000);
        player->scoreSource()->clip = player->scoreSound;
    }
    // Runs `frames` frames and returns the pitch of each tick that began in them.
    std::vector<float> Ticks(int frames) {
        std::vector<float> pitches;
        for (int i = 0; i < frames; ++i) {
            world.Step(kTickFrame);
            engine::AudioSource& source = *player->scoreSource();
            // A tick this frame has moved the position by one frame at its pitch only.
            const float fresh = 1000.0f * source.pitch;
            if (source.isPlaying() && std::abs(static_cast<float>(source.timeSamples()) - fresh) < 2)
                pitches.push_back(source.pitch);
        }
        return pitches;
    }

    ScoreCounterSoundPlayer* player = nullptr;
};

TEST_F(ScoreCounterTest, TicksEverySixteenthAtTwoToTheCountAndEndsOnPitchTwo) {
    player->PlayCoinSound(1);
    EXPECT_TRUE(player->playScore());
    EXPECT_FLOAT_EQ(player->scoreSource()->pitch, 2.0f);  // the first tick at once; it shows in frame 1
    EXPECT_EQ(Ticks(8), (std::vector<float>{2, 2, 2, 2, 2}));

    player->PlayCoinSound(0);  // while ticking: only the pitch of the next ticks
    EXPECT_EQ(Ticks(4), (std::vector<float>{1, 1}));
    player->PlayCoinSound(1.5f);
    const float octaveAndHalf = std::pow(2.0f, 1.5f);
    EXPECT_EQ(Ticks(4), (std::vector<float>{octaveAndHalf, octaveAndHalf}));

    player->PlayCoinSound(0.5f);
    player->StopScoreSound();
    EXPECT_EQ(Ticks(8), (std::vector<float>{2}));  // one last tick at pitch 2, then quiet
    EXPECT_FALSE(player->playScore());
}

TEST_F(ScoreCounterTest, PlayAgainBeforeTheStopTickKeepsOneTicker) {
    player->PlayCoinSound(0);
    Ticks(1);
    player->StopScoreSound();
    player->PlayCoinSound(0);  // called off before the last tick
    EXPECT_EQ(Ticks(8), (std::vector<float>{1, 1, 1, 1}));

    player->StopScoreSound();
    Ticks(4);
    player->PlayCoinSound(1);  // after the stop has ended: ticks again from now
    EXPECT_FLOAT_EQ(player->scoreSource()->pitch, 2.0f);
    EXPECT_EQ(Ticks(4), (std::vector<float>{2, 2, 2}));
}

}  // namespace
}  // namespace audio_test
