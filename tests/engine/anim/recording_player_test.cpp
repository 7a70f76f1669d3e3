// The recording stand-in: game code drives it through IAnimationPlayer and tests read what was asked.
#include <gtest/gtest.h>

#include "engine/anim/recording_animation_player.h"

namespace {

using engine::AnimationCall;
using engine::AnimationVerb;
using engine::PlayMode;
using engine::QueueMode;

// What a runner's landing does, written against the interface as game code is.
void Land(engine::IAnimationPlayer& player, float runSpeed) {
    // The lookup gives a pointer that may be null, so the speed is set only when the player knows
    // the clip.
    if (auto* run = player["run"]) run->SetSpeed(runSpeed);
    player.CrossFade("landing", 0.05f);
    player.CrossFadeQueued("run", 0.1f);
}

TEST(RecordingAnimationPlayerTest, RecordsVerbsWithLengthsAndModes) {
    engine::RecordingAnimationPlayer player;
    player.AddFakeClip("run", 0.8f, engine::WrapMode::Loop);
    player.AddFakeClip("landing", 0.4f);
    // Leaves the list empty after the setup, so index 0 below is the first call made by Land.
    player.ClearCalls();

    Land(player, 1.5f);
    player.Play("jump", PlayMode::StopAll);
    player.PlayQueued("hangtime", QueueMode::PlayNow);
    player.CrossFade("roll");
    player.Blend("wave", 0.5f, 0.2f);
    player.Stop("roll");
    player.Stop();

    const auto& calls = player.calls();
    // Two calls from Land and six made directly. Setting the speed is not among them; it is read
    // back from the state further down. Names never added as clips, such as roll and wave, are
    // recorded all the same.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].verb, AnimationVerb::CrossFade);
    EXPECT_EQ(calls[0].name, "landing");
    EXPECT_FLOAT_EQ(calls[0].fadeLength, 0.05f);
    EXPECT_EQ(calls[1].verb, AnimationVerb::CrossFadeQueued);
    EXPECT_FLOAT_EQ(calls[1].fadeLength, 0.1f);
    // Land passes no queue mode, so this is the default.
    EXPECT_EQ(calls[1].queueMode, QueueMode::CompleteOthers);
    EXPECT_EQ(calls[2].playMode, PlayMode::StopAll);
    EXPECT_EQ(calls[3].verb, AnimationVerb::PlayQueued);
    EXPECT_EQ(calls[3].queueMode, QueueMode::PlayNow);
    EXPECT_FLOAT_EQ(calls[4].fadeLength, engine::kDefaultFadeLength);
    EXPECT_FLOAT_EQ(calls[5].targetWeight, 0.5f);
    EXPECT_EQ(calls[7].verb, AnimationVerb::Stop);
    // Stop without a name is recorded with an empty one, which tells it apart from the Stop of
    // roll just before it.
    EXPECT_EQ(calls[7].name, "");
    EXPECT_FLOAT_EQ(player["run"]->speed(), 1.5f);
    // These are landing and roll; the queued cross-fade has a verb of its own and is not counted.
    EXPECT_EQ(player.CallsOf(AnimationVerb::CrossFade).size(), 2u);
    EXPECT_EQ(player.CallsOf(AnimationVerb::CrossFade, "roll").size(), 1u);
}

TEST(RecordingAnimationPlayerTest, PlayingFollowsTheLayers) {
    engine::RecordingAnimationPlayer player;
    player.AddFakeClip("run");
    // Moved off the layer run plays on, so that starting one does not end the other.
    player.AddFakeClip("stumble")->SetLayer(2);
    player.Play("run");
    player.CrossFade("stumble", 0.05f);
    EXPECT_TRUE(player.IsPlaying("run"));  // another layer
    player.CrossFade("jump", 0.15f);       // never added: still answers
    // An unknown name plays on the same layer as run and therefore replaces it.
    EXPECT_FALSE(player.IsPlaying("run"));
    EXPECT_TRUE(player.IsPlaying("jump"));
    EXPECT_EQ(player.lastStarted(), "jump");
    // Playing an unknown name does not add a clip, so the count stays at the two added above.
    EXPECT_FALSE(player.GetClip("jump"));
    EXPECT_EQ(player.clipCount(), 2);
    // Queued clips are recorded, not started.
    player.PlayQueued("run");
    EXPECT_FALSE(player.IsPlaying("run"));
    // Without a name this ends every layer, both jump and stumble.
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace
