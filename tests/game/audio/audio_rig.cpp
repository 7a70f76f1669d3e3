/*
 * Gives audio tests a clean start, with their own preferences folder, reset singletons, a fixed
 * random seed and a captured log, and undoes this afterwards. BuildManager puts the manager on a
 * root object and its loops on children, hands each loop its clip, and only then wakes the whole
 * tree. A stored sound volume has to be set before that call, because the music reads it on
 * waking. Frames then moves the world on in steps of kFrame, so fades and pauses can be checked at
 * known times.
 */
#include "audio_rig.h"

#include <stdlib.h>

#include <system_error>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/device/player_prefs.h"
#include "engine/util/random.h"
#include "game/audio/ingame_loop.h"
#include "game/audio/jingles.h"
#include "game/audio/moto_loop.h"
#include "game/audio/pitched_loops.h"
#include "game/audio/sound_manager.h"
#include "game/progression/settings.h"

namespace audio_test {

// The length is passed in samples: 1.5 s at 8000 Hz gives 12000. A fraction of a sample is cut
// off.
std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds, int frequency) {
    return engine::AudioClip::Create(name, static_cast<int>(seconds * static_cast<float>(frequency)), 1,
                                     frequency);
}

void AudioRigTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-audio-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    prefsFolder = pattern;
    engine::PlayerPrefs::SetStoragePath(prefsFolder);
    engine::Singletons::ResetAll();
    // With a fixed seed, random choices repeat from run to run.
    engine::Random::InitState(1234);
    engine::Log::SetConsoleEnabled(false);
    // The console is already off here, so warnings that a test provokes on purpose reach the
    // capture without cluttering the output.
    log = std::make_unique<engine::LogCapture>();
    // Routines started between frames read the frame time of the last one.
    world.Step(kFrame);
}

// The world is a member, so its objects outlive this call and go with the fixture.
void AudioRigTest::TearDown() {
    log.reset();
    engine::Log::SetConsoleEnabled(true);
    engine::Singletons::ResetAll();
    engine::PlayerPrefs::SetStoragePath({});
    std::error_code ignored;
    std::filesystem::remove_all(prefsFolder, ignored);
}

void AudioRigTest::SetSoundOption(float volume) {
    engine::PlayerPrefs::SetFloat(Settings::OPTION_SOUND_KEY, volume);
}

namespace {
// Returns null for the child named by `without`, which is why each caller tests the pointer before
// giving the loop its clip. The object is still under construction, so the new component does not
// wake yet.
template <class T>
T* AddChild(engine::World& world, engine::GameObject& root, const std::string& name,
            const std::string& without) {
    if (name == without) return nullptr;
    return world.CreateUnderConstruction(name, root.transform())->AddComponent<T>();
}
}  // namespace

SoundManager* AudioRigTest::BuildManager(const std::string& without) {
    engine::GameObject* root = world.CreateUnderConstruction("AudioManager", nullptr);
    auto* manager = root->AddComponent<SoundManager>();
    if (auto* loop = AddChild<IngameLoop>(world, *root, "IngameMusic", without)) loop->bgclip = music;
    if (auto* loop = AddChild<MotoLoop>(world, *root, "MotoEngine", without)) {
        loop->motoIdleclip = motoIdle;
        loop->motoRunClip = motoRun;
    }
    if (auto* loop = AddChild<MagnetLoop>(world, *root, "MagnetLoop", without)) loop->magnetLoop = magnetClip;
    if (auto* loop = AddChild<FlybackLoop>(world, *root, "FlypackLoop", without))
        loop->flypackLoop = jetpackClip;
    // The five jingles share one clip, so tests tell them apart by their objects and sources, not
    // by clip.
    if (auto* loop = AddChild<StartSound>(world, *root, "StartJingle", without))
        loop->startSound = jingleClip;
    if (auto* loop = AddChild<ReviveLoop>(world, *root, "ReviveJingle", without))
        loop->reviveSound = jingleClip;
    if (auto* loop = AddChild<UnlockSound>(world, *root, "UnlockJingle", without))
        loop->unlockSound = jingleClip;
    if (auto* loop = AddChild<ChestOpenSound>(world, *root, "ChestOpenJingle", without))
        loop->chestOpenSound = jingleClip;
    if (auto* loop = AddChild<ChestShowSound>(world, *root, "ChestRewardJingle", without))
        loop->chestRewardShowSound = jingleClip;
    // Everything wakes here. Clips set or children added later would be missed by the loops and
    // the manager, which look for them on waking.
    world.FinishConstruction(*root);
    return manager;
}

void AudioRigTest::Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
}

}  // namespace audio_test
