// The source fade-out helper and the layered background music.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio_rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/audio/audio_source_extensions.h"
#include "game/audio/dynamic_bg_music.h"

namespace audio_test {
namespace {

// Adds nothing to Behaviour; the tests need some component on the object to start the fade
// coroutines from.
class Host : public engine::Behaviour {};

using HelpersTest = AudioRigTest;

TEST_F(HelpersTest, FadeOutLowersLinearlyToSilenceThenCallsBack) {
    engine::GameObject* object = world.CreateGameObject("Faded");
    auto* host = object->AddComponent<Host>();
    auto* source = object->AddComponent<engine::AudioSource>();
    source->volume = 1.0f;
    int completed = 0;
    host->StartCoroutine(AudioSourceExtensions::fadeOut(*source, 2.0f, [&] { ++completed; }));
    Seconds(1.0f);
    // Halfway through a two-second fade the volume should be 0.5. The slack matches a frame of
    // 0.125 s, which lowers it by 0.125 / 2 = 0.0625.
    EXPECT_NEAR(source->volume, 0.5f, 0.0625f + 1e-6f);  // within one frame's drop
    // At 1.75 s about an eighth of the volume is left, so the callback must not have run yet. The
    // next half second passes the end at 2 s, and the volume must then be exactly 0, not slightly
    // below.
    Seconds(0.75f);
    EXPECT_GT(source->volume, 0.0f);
    EXPECT_EQ(completed, 0);
    Seconds(0.5f);
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_EQ(completed, 1);
    Seconds(1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(HelpersTest, FadeOutEdges) {
    engine::GameObject* object = world.CreateGameObject("Faded");
    auto* host = object->AddComponent<Host>();
    // One counter serves all the cases, so each expected value includes the calls of the cases
    // before it.
    int completed = 0;
    auto count = [&] { ++completed; };

    auto* silent = object->AddComponent<engine::AudioSource>();
    silent->volume = 0;
    // No frame passes before the check, so the callback has to run inside StartCoroutine itself.
    host->StartCoroutine(AudioSourceExtensions::fadeOut(*silent, 1.0f, count));
    EXPECT_EQ(completed, 1);  // already silent: done at once

    auto* instant = object->AddComponent<engine::AudioSource>();
    // With no duration the volume must drop at once, while the callback may come as late as the
    // next frame.
    host->StartCoroutine(AudioSourceExtensions::fadeOut(*instant, 0.0f, count));
    EXPECT_EQ(instant->volume, 0.0f);
    Frames(1);
    EXPECT_EQ(completed, 2);

    auto* gone = object->AddComponent<engine::AudioSource>();
    host->StartCoroutine(AudioSourceExtensions::fadeOut(*gone, 1.0f, count));
    world.Destroy(gone);
    // Waits well past the one-second fade, so a late callback would be caught.
    Seconds(2.0f);
    EXPECT_EQ(completed, 2);  // no call back for a source that went away

    auto* noCallback = object->AddComponent<engine::AudioSource>();
    host->StartCoroutine(AudioSourceExtensions::fadeOut(*noCallback, 0.5f));
    Seconds(1.0f);
    EXPECT_EQ(noCallback->volume, 0.0f);
}

class DynamicBgMusicTest : public AudioRigTest {
  protected:
    DynamicBgMusic* Build(int clipCount) {
        // The clips are assigned while the object is still under construction, so they are in
        // place when FinishConstruction runs. The tests read the sources and the log straight
        // after Build, without stepping a frame.
        engine::GameObject* object = world.CreateUnderConstruction("Layers", nullptr);
        auto* layers = object->AddComponent<DynamicBgMusic>();
        layers->masterClip = MakeClip("master", 20.0f);
        for (int i = 0; i < clipCount; ++i)
            layers->audioClips.push_back(MakeClip("layer" + std::to_string(i), 20.0f));
        world.FinishConstruction(*object);
        return layers;
    }
    // Every frame for `seconds`: layer clips are distinct when `distinct`, volumes stay in range, and a layer
    // that has just taken a new clip starts at the master's play position.
    void Watch(DynamicBgMusic& layers, float seconds, bool distinct) {
        // Remembers the clips held before the first frame, so that a change in that frame is
        // noticed too.
        std::vector<std::shared_ptr<engine::AudioClip>> before;
        for (const auto& layer : layers.audioSources()) before.push_back(layer->clip);
        int changes = 0;
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            Frames(1);
            // The set drops repeats: five layers with two on the same clip give a size of 4.
            std::set<const engine::AudioClip*> held;
            for (std::size_t i = 0; i < layers.audioSources().size(); ++i) {
                engine::AudioSource& layer = *layers.audioSources()[i];
                ASSERT_TRUE(layer.clip);
                EXPECT_TRUE(layer.isPlaying());
                EXPECT_GE(layer.volume, 0.0f);
                EXPECT_LE(layer.volume, 0.6f);
                held.insert(layer.clip.get());
                // The position is compared only in the frame a clip changes. One sample of
                // difference is allowed between the layer and the master.
                if (layer.clip != before[i]) {
                    ++changes;
                    EXPECT_LE(std::abs(layer.timeSamples() - layers.masterSource()->timeSamples()), 1)
                        << frame;
                }
                before[i] = layer.clip;
            }
            if (distinct) {
                EXPECT_EQ(held.size(), layers.audioSources().size()) << frame;
            }
        }
        // If no layer ever changed its clip, the position check above would never have run and the
        // test would prove nothing about it.
        if (distinct) {
            EXPECT_GT(changes, 0);
        }
    }
};

TEST_F(DynamicBgMusicTest, MasterAndFiveLayersOnDistinctClipsInStepWithTheMaster) {
    // Seven clips for five layers leave two spare, so a layer can change its clip without taking
    // one in use.
    DynamicBgMusic* layers = Build(7);
    engine::AudioSource* master = layers->masterSource();
    ASSERT_TRUE(master);
    EXPECT_TRUE(master->isPlaying());
    EXPECT_TRUE(master->loop);
    EXPECT_FLOAT_EQ(master->volume, 0.2f);
    EXPECT_EQ(master->clip, layers->masterClip);
    ASSERT_EQ(layers->audioSources().size(), 5u);
    for (const auto& layer : layers->audioSources()) {
        EXPECT_TRUE(layer->loop);
        EXPECT_LT(layer->volume, 0.05f);  // fading in from 0
    }
    Watch(*layers, 120.0f, true);
}

TEST_F(DynamicBgMusicTest, TooFewClipsNeverHangs) {
    // Five clips occupy every layer with none to spare, and two can't even give each layer its
    // own, so Watch is told not to expect distinct clips.
    for (int clips : {5, 2}) {
        SCOPED_TRACE(clips);
        // Without this, the first round's warning would satisfy the check in the second.
        log->Clear();
        DynamicBgMusic* layers = Build(clips);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "DynamicBgMusic: no free clip for a layer"));
        Watch(*layers, 60.0f, false);
        // Removes this round's music before the next is built in the same world.
        world.DestroyImmediate(layers->gameObject());
    }
}

TEST_F(DynamicBgMusicTest, NoLayerClipsLeavesTheMasterAlone) {
    DynamicBgMusic* layers = Build(0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "DynamicBgMusic: no layer clips"));
    EXPECT_TRUE(layers->masterSource()->isPlaying());
    Seconds(2.0f);
    // With no clips to choose from, the layer sources must stay silent even after two seconds of
    // frames.
    for (const auto& layer : layers->audioSources()) EXPECT_FALSE(layer->isPlaying());
}

}  // namespace
}  // namespace audio_test
