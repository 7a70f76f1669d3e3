// The voice pool: which voice a clip gets, how long it stays busy, and what happens when all are busy.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio_rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/audio/audio_clip_info.h"
#include "game/audio/sound_info.h"
#include "game/audio/sound_manager.h"
#include "tests/support/allocation_counter.h"

namespace audio_test {
namespace {

// Fixture for the voice tests. SetUp builds a fresh manager for each test, whose list starts with
// five voices, and the helpers below play clips through it and look voices up in its list.
class VoicesTest : public AudioRigTest {
  protected:
    void SetUp() override {
        AudioRigTest::SetUp();
        manager = BuildManager();
    }
    // The same pitch is passed as both ends of the pitch range, and 1 as both ends of the volume
    // range, so nothing random is left and the time a voice stays busy can be worked out exactly.
    std::shared_ptr<SoundInfo> Play(const std::shared_ptr<engine::AudioClip>& clip, float pitch = 1.0f) {
        return manager->PlayAudioClip(clip, engine::AudioRolloffMode::Linear, 1, 1, pitch, pitch,
                                      glm::vec3(0));
    }
    // Compares by identity, not by name, because two voices may carry the same name. A voice that
    // is no longer in the list gives -1.
    int IndexOf(const std::shared_ptr<SoundInfo>& voice) const {
        const auto& list = manager->soundList();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == voice) return static_cast<int>(i);
        return -1;
    }
    // Duplicates collapse in a set, so a set smaller than the list means that a voice, or the game
    // object behind it, is listed twice.
    static bool Unique(const std::vector<std::shared_ptr<SoundInfo>>& list) {
        std::set<const SoundInfo*> voices;
        std::set<const engine::GameObject*> objects;
        for (const auto& v : list) {
            voices.insert(v.get());
            objects.insert(v->gameObject());
        }
        return voices.size() == list.size() && objects.size() == list.size();
    }

    SoundManager* manager = nullptr;
    std::shared_ptr<engine::AudioClip> coin = MakeClip("coin", 0.5f);
};

// Three rules are tried in order: a free voice already named after the clip, then the first free
// voice with the empty name, then the last free voice in the list. Busy voices are passed over by
// all three.
TEST_F(VoicesTest, ChoosesBySameNameThenFirstEmptyThenLastFree) {
    struct Voice {
        const char* name;
        bool busy;
    };
    struct Case {
        const char* what;
        std::vector<Voice> pool;
        int chosen;
    };
    // In the third case voice 0 has the right name but is busy and no other voice is called coin,
    // so the choice falls to the first empty one, index 2. In the last case 3 and 4 are busy and
    // none is empty, so the last free one is index 2.
    const Case cases[] = {
        {"fresh pool: the first empty voice",
         {{"empty", false}, {"empty", false}, {"empty", false}, {"empty", false}, {"empty", false}},
         0},
        {"a free voice that played the clip beats an earlier empty one",
         {{"empty", false}, {"empty", false}, {"coin", false}, {"empty", false}, {"empty", false}},
         2},
        {"a busy voice with the clip is skipped",
         {{"coin", true}, {"a", false}, {"empty", false}, {"b", false}, {"empty", false}},
         2},
        {"no empty voice: the last free one",
         {{"a", false}, {"b", false}, {"c", false}, {"d", false}, {"e", false}},
         4},
        {"busy voices at the end: the last free one before them",
         {{"a", false}, {"b", false}, {"c", false}, {"d", true}, {"e", true}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& list = manager->soundList();
        // The loop below indexes the case's pool by list position, so the two sizes must match
        // before it runs.
        ASSERT_EQ(list.size(), c.pool.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->SetName(c.pool[i].name);
            list[i]->available = !c.pool[i].busy;
            // Clears what the play of an earlier case left behind, so that each case starts from
            // the same state.
            list[i]->playToken = 0;
        }
        std::shared_ptr<SoundInfo> voice = Play(coin);
        ASSERT_TRUE(voice);
        EXPECT_EQ(IndexOf(voice), c.chosen);
        EXPECT_EQ(voice->name(), "coin");
        EXPECT_EQ(voice->gameObject()->name(), "coin");
        EXPECT_EQ(voice->audioSource()->clip, coin);
        EXPECT_FALSE(voice->available);
        EXPECT_TRUE(voice->audioSource()->isPlaying());
        // A free voice was there in each case, so the pool must not have grown.
        EXPECT_EQ(manager->soundList().size(), c.pool.size());
        // No time passes between cases, so the play just started would still be pending. Its
        // coroutine and its sound are both ended here, or they would reach into the next case.
        manager->StopAllCoroutines();
        voice->audioSource()->Stop();
    }
}

// Once both sounds are over the list holds a free coin voice, a free dodge voice and three empty
// ones. The name rule must win over the empty voices, so coin returns to its first voice.
TEST_F(VoicesTest, SameClipAgainAfterItEndedReusesItsVoice) {
    std::shared_ptr<SoundInfo> first = Play(coin);
    std::shared_ptr<SoundInfo> other = Play(MakeClip("dodge", 0.5f));
    Seconds(0.75f);  // 0.5 s clip + 0.1 s
    ASSERT_TRUE(first->available);
    ASSERT_TRUE(other->available);
    EXPECT_FALSE(first->audioSource()->isPlaying());
    EXPECT_EQ(Play(coin), first);
    EXPECT_EQ(first->audioSource()->clip, coin);
}

// A voice is held for clip length divided by pitch, plus 0.1 s. A frame of the rig lasts 0.125 s,
// so a voice is seen to be free on the first frame after that time.
TEST_F(VoicesTest, VoiceStaysBusyForTheClipAtItsPitchPlusATenth) {
    // 0.5 s at pitch 0.5 sounds for 1 s: the voice is kept until 1.1 s.
    std::shared_ptr<SoundInfo> voice = Play(coin, 0.5f);
    // 1.0 s is still short of the 1.1 s wait, although the sound itself has just run its length.
    Seconds(1.0f);
    EXPECT_FALSE(voice->available);
    EXPECT_NE(Play(coin), voice);  // busy: the next coin goes elsewhere
    Frames(2);                     // 1.25 s
    EXPECT_TRUE(voice->available);
    EXPECT_FALSE(voice->audioSource()->isPlaying());

    // At pitch 2 the same clip frees its voice after 0.35 s.
    std::shared_ptr<SoundInfo> fast = Play(MakeClip("fast", 0.5f), 2.0f);
    // Two frames make 0.25 s, less than the 0.35 s wait (0.5 / 2 + 0.1). The third frame brings it
    // to 0.375 s and frees the voice.
    Frames(2);
    EXPECT_FALSE(fast->available);
    Frames(1);
    EXPECT_TRUE(fast->available);
}

// A takeover leaves the wait of the old sound running. When that wait ends it must notice that the
// voice now belongs to a newer play and leave it alone.
TEST_F(VoicesTest, TakenOverVoiceIsNotCutByTheEndOfTheOldSound) {
    // Caps the pool at the five voices it starts with, so the sixth play has to take one over
    // instead of growing the list.
    manager->maxCapacity = 5;
    std::vector<std::shared_ptr<SoundInfo>> voices;
    // The names differ, so no play can reuse a voice by name and each one occupies a voice of its
    // own.
    for (int i = 0; i < 5; ++i) voices.push_back(Play(MakeClip("long" + std::to_string(i), 2.0f)));
    Frames(1);
    std::shared_ptr<engine::AudioClip> late = MakeClip("late", 4.0f);
    std::shared_ptr<SoundInfo> taken = Play(late);
    EXPECT_EQ(taken, voices[0]);  // the oldest sound is cut
    EXPECT_EQ(taken->name(), "late");
    EXPECT_EQ(manager->soundList().size(), 5u);
    EXPECT_TRUE(Unique(manager->soundList()));

    // The old waits last 2.1 s and 2.625 s have passed since they began, so all five are over. The
    // late clip needs 4.1 s from its own start and has had 2.5 s.
    Seconds(2.5f);  // the first sound's wait is over, the late one plays on
    EXPECT_FALSE(taken->available);
    EXPECT_TRUE(taken->audioSource()->isPlaying());
    EXPECT_EQ(taken->audioSource()->clip, late);
    // The four voices that were not taken over are released by their own waits as usual.
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(voices[static_cast<std::size_t>(i)]->available);

    Seconds(2.0f);  // 4.5 s after the late start
    EXPECT_TRUE(taken->available);
    EXPECT_FALSE(taken->audioSource()->isPlaying());
}

// No time passes in this test, so all 50 sounds stay busy and the list has to grow from five to
// its ceiling of 50.
TEST_F(VoicesTest, PoolGrowsToItsCeilingThenTakesOverTheOldestSound) {
    std::vector<std::shared_ptr<SoundInfo>> voices;
    for (int i = 0; i < 50; ++i) voices.push_back(Play(MakeClip("clip" + std::to_string(i), 3.0f)));
    ASSERT_EQ(manager->soundList().size(), 50u);
    EXPECT_TRUE(Unique(manager->soundList()));
    for (const auto& v : voices) EXPECT_EQ(v->gameObject()->transform()->parent(), manager->transform());

    // Full: the first sound is cut, then the next oldest, not the one just started.
    std::shared_ptr<SoundInfo> a = Play(MakeClip("extraA", 1.0f));
    // The takeover makes voice 0 the most recently started one, so the oldest sound is now on
    // voice 1.
    std::shared_ptr<SoundInfo> b = Play(MakeClip("extraB", 1.0f));
    EXPECT_EQ(a, voices[0]);
    EXPECT_EQ(b, voices[1]);
    EXPECT_EQ(a->name(), "extraA");
    EXPECT_TRUE(a->audioSource()->isPlaying());
    EXPECT_EQ(manager->soundList().size(), 50u);
    EXPECT_TRUE(Unique(manager->soundList()));
}

// The list starts with five voices, yet the sources for all 50 already exist after SetUp. Growing
// the list has to draw on those and create none while the game runs.
TEST_F(VoicesTest, GrowingToTheCeilingTakesVoicesMadeAtWake) {
    std::set<const engine::AudioSource*> atWake;
    for (const engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>(true))
        atWake.insert(source);

    for (int i = 0; i < 50; ++i) {
        const std::shared_ptr<SoundInfo> voice = Play(MakeClip("clip" + std::to_string(i), 3.0f));
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(atWake.count(voice->audioSource()), 1u) << "voice " << i << " was made mid-run";
    }
    // An unchanged total also rules out a source that was created but not handed out.
    EXPECT_EQ(world.FindObjectsOfType<engine::AudioSource>(true).size(), atWake.size());
}

TEST_F(VoicesTest, EveryVoiceMadeAtWakeIsKnownToTheAudioSystemBeforeItsFirstPlay) {
    // A voice the audio system first meets on its first play would be made mid-run, in that frame.
    const std::vector<engine::AudioSource*> sources = world.FindObjectsOfType<engine::AudioSource>(true);
    std::vector<engine::AudioSource*> voices;
    // Picks out the unused voices by their parent and their empty name, which leaves out any other
    // source in the world.
    for (engine::AudioSource* source : sources)
        if (source->transform()->parent() == manager->transform() &&
            source->gameObject()->name() == SoundInfo::kEmptyName)
            voices.push_back(source);
    ASSERT_EQ(voices.size(), 50u);
    auto& audio = world.GetSystem<engine::AudioSystem>();
    // Counting starts only after the vectors are filled and the system is fetched, so their own
    // allocations do not show up in the result.
    test_support::AllocationCounter allocations;
    for (engine::AudioSource* source : voices) audio.VoiceOf(*source);
    EXPECT_EQ(allocations.count(), 0u);
}

// The new name has 17 characters and the old one 23, so it fits into the storage that the voice
// and its game object already hold. Both strings must be overwritten in place, without a temporary
// string on the heap.
TEST_F(VoicesTest, RenamingAVoiceKeepsItsNameBuffers) {
    const std::shared_ptr<SoundInfo> voice = Play(MakeClip("a_clip_with_a_long_name", 0.5f));
    ASSERT_NE(voice, nullptr);
    test_support::AllocationCounter allocations;
    voice->SetName("another_long_name");
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(voice->name(), "another_long_name");
    EXPECT_EQ(voice->gameObject()->name(), "another_long_name");
}

TEST_F(VoicesTest, RecordPlaysAtTheManagerWithItsRangesAndAnEmptyRecordPlaysNothing) {
    // A record without a clip gives no voice, and it must not leave one marked as busy either.
    EXPECT_EQ(manager->PlayAudioClip(AudioClipInfo{}), nullptr);
    for (const auto& v : manager->soundList()) EXPECT_TRUE(v->available);

    // A record carries no position, so the voice is expected to be placed where the manager
    // stands.
    manager->transform()->SetPosition(glm::vec3(3, 4, 5));
    AudioClipInfo info;
    info.Clip = coin;
    info.Rollof = engine::AudioRolloffMode::Logarithmic;
    // Volume and pitch are drawn anew for each play, so one play would prove little. The record
    // sets neither, so the bounds checked below are its defaults.
    for (int i = 0; i < 20; ++i) {
        std::shared_ptr<SoundInfo> voice = manager->PlayAudioClip(info);
        ASSERT_TRUE(voice);
        const engine::AudioSource& source = *voice->audioSource();
        EXPECT_GE(source.volume, 0.5f);
        EXPECT_LE(source.volume, 0.7f);
        EXPECT_GE(source.pitch, 0.8f);
        EXPECT_LE(source.pitch, 1.1f);
        EXPECT_EQ(source.rolloffMode, engine::AudioRolloffMode::Logarithmic);
        EXPECT_EQ(voice->gameObject()->transform()->position(), glm::vec3(3, 4, 5));
        // At the lowest pitch the wait is 0.5 / 0.8 + 0.1 = 0.725 s, so the voice is free again
        // before the next play.
        Seconds(1.0f);
    }
}

// Removal only takes the voice off the list. The test's shared pointer still holds it, and the
// wait already started must still stop the source and mark the voice free.
TEST_F(VoicesTest, RemovedVoiceLeavesTheListAndItsPlayStillEnds) {
    std::shared_ptr<SoundInfo> voice = Play(coin);
    manager->removeSound(voice.get());
    EXPECT_EQ(manager->soundList().size(), 4u);
    EXPECT_EQ(IndexOf(voice), -1);
    Seconds(0.75f);
    EXPECT_TRUE(voice->available);
    EXPECT_FALSE(voice->audioSource()->isPlaying());
}

// The wait counts game time. Two seconds of frames at time scale 0 add nothing to it, though 0.6 s
// would be enough, and it runs out only after the scale is back at 1.
TEST_F(VoicesTest, WaitStandsStillWhileTheGameIsPaused) {
    std::shared_ptr<SoundInfo> voice = Play(coin);
    world.time().timeScale = 0;
    Seconds(2.0f);
    EXPECT_FALSE(voice->available);
    world.time().timeScale = 1;
    Seconds(0.75f);
    EXPECT_TRUE(voice->available);
}

}  // namespace
}  // namespace audio_test
