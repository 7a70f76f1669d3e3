// The packaged audio manager template builds through the real loader, and sound fields read clip paths.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "audio_rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/device/resources.h"
#include "engine/scene/template.h"
#include "game/audio/audio_clip_info.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/audio/ingame_loop.h"
#include "game/audio/jingles.h"
#include "game/audio/moto_loop.h"
#include "game/audio/pitched_loops.h"
#include "game/audio/sound_info.h"
#include "game/audio/sound_manager.h"

namespace audio_template_test {

// A component holding a clip record, as effects and pickups do.
struct AudioClipHolder : engine::Behaviour {
    AudioClipInfo sound;
};
// The field listed here is the one a template can set: the yaml key `sound` under
// `AudioClipHolder` in the last test fills it.
ENGINE_FIELDS(AudioClipHolder, sound);

namespace {

using audio_test::AudioRigTest;

// Templates are cached by path, so the cache is emptied on both sides of each test. A template
// loaded from a temporary folder must not answer for the same path in a later test.
class AudioManagerTemplateTest : public AudioRigTest {
  protected:
    void SetUp() override {
        AudioRigTest::SetUp();
        engine::Template::ClearCache();
    }
    void TearDown() override {
        engine::Template::ClearCache();
        // The resources stop pointing at the temporary folder before it is deleted.
        engine::Resources::SetFolder({});
        // Only UseResources fills this path, so a test on the packaged assets deletes nothing. The
        // error_code overload reports a failed removal without throwing, and the base teardown
        // still runs.
        if (!tempResources.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(tempResources, ignored);
        }
        AudioRigTest::TearDown();
    }
    // A resources folder of its own with the packaged coin sound and one template.
    void UseResources(const std::string& templateText) {
        // mkdtemp swaps the six X's for a unique suffix in place, so it needs a writable string,
        // and `pattern` holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-audio-res-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tempResources = pattern;
        std::filesystem::create_directories(tempResources / "Sounds" / "Effects");
        std::filesystem::create_directories(tempResources / "Prefabs");
        // Coin is the only sound in this folder, so a template naming another path has a missing
        // clip.
        std::filesystem::copy_file(
            std::filesystem::path(ZARVO_ASSETS_DIR) / "Resources" / "Sounds" / "Effects" / "coin.wav",
            tempResources / "Sounds" / "Effects" / "coin.wav");
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before a template load reads it.
        std::ofstream(tempResources / "Prefabs" / "Holder.yaml") << templateText;
        engine::Resources::SetFolder(tempResources);
    }

    std::filesystem::path tempResources;
};

// The rig's BuildManager is not used here. The manager, its children and their clips come from the
// packaged template, so a renamed clip or a lost child shows up in this test.
TEST_F(AudioManagerTemplateTest, PackagedManagerBuildsWithItsNineLoopsAndClips) {
    auto source = engine::Template::Load("Prefabs/Audio/AudioManager");
    ASSERT_TRUE(source);
    engine::GameObject* root = engine::InstantiateTemplate(world, *source);
    ASSERT_TRUE(root);
    auto* manager = root->GetComponent<SoundManager>();
    ASSERT_TRUE(manager);
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_EQ(manager->initialCapacity, 5);
    EXPECT_EQ(manager->maxCapacity, 50);
    EXPECT_EQ(manager->soundList().size(), 5u);
    EXPECT_EQ(root->scene(), -1);

    struct Case {
        const char* what;
        SourceSoundLoop* loop;
        const char* clip;
    };
    // The names are those of the clips on each source right after the wake. The ride has two clips
    // and starts on the idle one, so its run clip is checked through its field after the loop.
    const Case cases[] = {
        {"music", manager->ingame.get(), "ingame"},
        {"ride", manager->moto.get(), "moto_idle"},
        {"magnet", manager->magnet.get(), "magnet"},
        {"jetpack", manager->flyback.get(), "jetpack"},
        {"start", manager->start.get(), "run_start"},
        {"revive", manager->revive.get(), "revive"},
        {"unlock", manager->unlock.get(), "unlock"},
        {"chest open", manager->chestOpen.get(), "chest_open"},
        {"chest reward", manager->chestShow.get(), "chest_reward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.loop);
        EXPECT_EQ(c.loop->gameObject()->transform()->parent(), root->transform());
        ASSERT_TRUE(c.loop->audioSource());
        ASSERT_TRUE(c.loop->audioSource()->clip);
        EXPECT_EQ(c.loop->audioSource()->clip->name(), c.clip);
    }
    ASSERT_TRUE(manager->moto->motoRunClip);
    EXPECT_EQ(manager->moto->motoRunClip->name(), "moto_run");

    // The real clips play: the start jingle ducks the running music.
    EXPECT_TRUE(manager->ingame->backgroundMusic()->isPlaying());
    EXPECT_TRUE(manager->moto->motoSource()->isPlaying());
    // Passing false plays the selected loop and true stops it. The music is put into its in-run
    // state first, then the start jingle is played over it.
    manager->SetLoopState(LoopType::ingame);
    manager->BackgroundSoundChange(false);
    manager->SetLoopState(LoopType::start);
    manager->BackgroundSoundChange(false);
    EXPECT_TRUE(manager->start->audioSource()->isPlaying());
    // The start duck fades for 0.5 s and then holds silence for 1 s, so one second in is the
    // middle of the silence and the volume is exactly 0.
    Seconds(1.0f);
    EXPECT_EQ(manager->ingame->backgroundMusic()->volume, 0.0f);
}

TEST_F(AudioManagerTemplateTest, ClipRecordReadsItsFieldsAndAMissingSoundFailsTheTemplate) {
    UseResources(R"(
components:
  - AudioClipHolder:
      sound: {Clip: Sounds/Effects/coin, minPitch: 1, maxPitch: 1.2, minVolume: 0.2, maxVolume: 0.4, Rollof: 0}
)");
    auto source = engine::Template::Load("Prefabs/Holder");
    ASSERT_TRUE(source);
    auto* holder = engine::InstantiateTemplate(world, *source)->GetComponent<AudioClipHolder>();
    ASSERT_TRUE(holder && holder->sound.Clip);
    EXPECT_EQ(holder->sound.Clip->name(), "coin");
    // A length above zero shows that audio was read from the wav, beyond the name matching.
    EXPECT_GT(holder->sound.Clip->length(), 0.0f);
    EXPECT_FLOAT_EQ(holder->sound.minPitch, 1.0f);
    EXPECT_FLOAT_EQ(holder->sound.maxVolume, 0.4f);
    EXPECT_EQ(holder->sound.Rollof, engine::AudioRolloffMode::Logarithmic);

    // The second template reuses the path of the first, so without this the cached coin version
    // could be returned and the new text never read.
    engine::Template::ClearCache();
    std::ofstream(tempResources / "Prefabs" / "Holder.yaml") << R"(
components:
  - AudioClipHolder: {sound: {Clip: Sounds/Effects/nope}}
)";
    // The missing clip already fails the load, so no object is ever built with an empty sound.
    EXPECT_FALSE(engine::Template::Load("Prefabs/Holder"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "missing sound 'Sounds/Effects/nope'"));
}

}  // namespace
}  // namespace audio_template_test
