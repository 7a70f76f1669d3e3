// Selecting and playing the manager's loops, the ride engine, and the one-manager rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio_rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/audio/ingame_loop.h"
#include "game/audio/jingles.h"
#include "game/audio/moto_loop.h"
#include "game/audio/pitched_loops.h"
#include "game/audio/sound_info.h"
#include "game/audio/sound_manager.h"

namespace audio_test {
namespace {

class LoopsTest : public AudioRigTest {
  protected:
    void SetUp() override {
        AudioRigTest::SetUp();
        manager = BuildManager();
    }
    SoundManager* manager = nullptr;
};

TEST_F(LoopsTest, WakeFindsTheNineLoopsAndTheirSources) {
    ASSERT_EQ(SoundManager::Instance(), manager);
    ASSERT_TRUE(manager->flyback && manager->magnet && manager->revive && manager->chestOpen &&
                manager->unlock && manager->start && manager->chestShow && manager->ingame && manager->moto);
    // The music and the ride play from the wake on, yet neither counts as the current loop until
    // SetLoopState selects one.
    EXPECT_EQ(manager->currentSound(), nullptr);
    EXPECT_EQ(manager->soundList().size(), 5u);

    struct Case {
        const char* what;
        SourceSoundLoop* loop;
        std::shared_ptr<engine::AudioClip> clip;
        float volume;
        float spatialBlend;
        bool loops;
        bool playing;
    };
    // The music and the ride start by themselves; the others wait to be played. The jingles run
    // once at full volume, while the other four loop at lower volumes.
    const Case cases[] = {
        {"music", manager->ingame.get(), music, 0.3f, 0.0f, true, true},
        {"ride", manager->moto.get(), motoIdle, 0.3f, 0.5f, true, true},
        {"magnet", manager->magnet.get(), magnetClip, 0.4f, 0.5f, true, false},
        {"jetpack", manager->flyback.get(), jetpackClip, 0.4f, 0.5f, true, false},
        {"start", manager->start.get(), jingleClip, 1.0f, 0.5f, false, false},
        {"revive", manager->revive.get(), jingleClip, 1.0f, 0.5f, false, false},
        {"unlock", manager->unlock.get(), jingleClip, 1.0f, 0.5f, false, false},
        {"chest open", manager->chestOpen.get(), jingleClip, 1.0f, 0.5f, false, false},
        {"chest reward", manager->chestShow.get(), jingleClip, 1.0f, 0.5f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioSource* source = c.loop->audioSource();
        ASSERT_TRUE(source);
        EXPECT_EQ(source->gameObject(), c.loop->gameObject());
        // This compares the shared pointers, so the source must hold the very clip the rig handed
        // to the loop, not one with an equal name.
        EXPECT_EQ(source->clip, c.clip);
        EXPECT_FLOAT_EQ(source->volume, c.volume);
        EXPECT_FLOAT_EQ(source->spatialBlend, c.spatialBlend);
        EXPECT_EQ(source->loop, c.loops);
        EXPECT_EQ(source->isPlaying(), c.playing);
    }
}

TEST_F(LoopsTest, LoopTypeSelectsItsLoopAndTheRestKeepTheCurrentOne) {
    struct Case {
        LoopType type;
        SoundLoop* expected;  // null: unchanged
    };
    // `ingame` and `race` both select the music. The ride has its own calls, SetMotoState and
    // StopMotoState, so `moto` selects nothing here. The value 42 stands for a type with no case
    // of its own and must also leave the selection alone.
    const Case cases[] = {
        {LoopType::flypack, manager->flyback.get()},
        {LoopType::magnet, manager->magnet.get()},
        {LoopType::revive, manager->revive.get()},
        {LoopType::unlock, manager->unlock.get()},
        {LoopType::start, manager->start.get()},
        {LoopType::chestopen, manager->chestOpen.get()},
        {LoopType::chestshow, manager->chestShow.get()},
        {LoopType::ingame, manager->ingame.get()},
        {LoopType::race, manager->ingame.get()},
        {LoopType::moto, nullptr},
        {LoopType::raceStart, nullptr},
        {LoopType::none, nullptr},
        {static_cast<LoopType>(42), nullptr},
    };
    SoundLoop* before = manager->magnet.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each row goes back to the magnet first, so an unchanged selection is seen as the magnet
        // and not as whatever the last row chose.
        manager->SetLoopState(LoopType::magnet);
        manager->SetLoopState(c.type);
        EXPECT_EQ(manager->currentSound(), c.expected ? c.expected : before);
    }
}

TEST_F(LoopsTest, UnselectedChangeActsOnTheLoopCurrentBefore) {
    manager->SetLoopState(LoopType::magnet);
    // `raceStart` has no loop, so the magnet stays selected and both changes below act on it.
    manager->SetLoopState(LoopType::raceStart);
    manager->BackgroundSoundChange(false);
    engine::AudioSource* magnet = manager->magnet->audioSource();
    EXPECT_TRUE(magnet->isPlaying());
    // The pitch is checked as a range, since playing the magnet loop may pick any value from 0.8
    // to 1.1.
    EXPECT_GE(magnet->pitch, 0.8f);
    EXPECT_LE(magnet->pitch, 1.1f);
    manager->BackgroundSoundChange(true);
    EXPECT_FALSE(magnet->isPlaying());
}

TEST_F(LoopsTest, ChangeWithoutAnyCurrentLoopWarnsAndDoesNothing) {
    manager->BackgroundSoundChange(false);
    manager->BackgroundSoundChange(true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SoundManager: no current loop to play"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SoundManager: no current loop to stop"));
    // The music still sounds from its wake, but the false flag below shows that its Play was never
    // reached.
    EXPECT_TRUE(manager->ingame->backgroundMusic()->isPlaying());
    EXPECT_FALSE(manager->ingame->hasPlayedIntro());
}

TEST_F(LoopsTest, JingleStopEndsTheClipButNotTheDuck) {
    manager->SetLoopState(LoopType::start);
    manager->BackgroundSoundChange(false);
    engine::AudioSource* jingle = manager->start->audioSource();
    EXPECT_TRUE(jingle->isPlaying());
    // The jingle clip lasts 1.5 s, so at 0.5 s it is still sounding and its silence after the stop
    // comes from the stop itself.
    Seconds(0.5f);
    manager->BackgroundSoundChange(true);
    EXPECT_FALSE(jingle->isPlaying());
    // One second after the start, the duck is in its silent stretch from 0.5 s to 1.5 s. The last
    // wait ends at 4 s, past the full 3.5 s.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(manager->ingame->backgroundMusic()->volume, 0.0f);  // still ducked
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(manager->ingame->backgroundMusic()->volume, 0.3f);
}

TEST_F(LoopsTest, MotoStateChoosesClipAndVolumeAndPlaysFromTheStart) {
    MotoLoop& moto = *manager->moto;
    // The two volumes differ from each other and from the 0.3 set on waking, so each row shows
    // which one was applied.
    moto.motoMenuVolume = 0.2f;
    moto.ingameMotoVolume = 0.6f;
    struct Case {
        bool inMenu;
        bool isIdle;
        std::shared_ptr<engine::AudioClip> clip;
        float volume;
    };
    // The two flags work independently: `inMenu` picks the volume and `isIdle` the clip. In the
    // second row, menu and not idle give the run clip at 0.2.
    const Case cases[] = {
        {true, true, motoIdle, 0.2f},
        {true, false, motoRun, 0.2f},
        {false, true, motoIdle, 0.6f},
        {false, false, motoRun, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inMenu) + std::to_string(c.isIdle));
        // The ride has been playing since the wake, so in the first row this moves it past the
        // start, and a position of 0 afterwards shows a real restart.
        Seconds(0.5f);
        manager->SetMotoState(c.inMenu, c.isIdle);
        engine::AudioSource* source = moto.motoSource();
        EXPECT_EQ(source->clip, c.clip);
        EXPECT_FLOAT_EQ(source->volume, c.volume);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->timeSamples(), 0);
        manager->StopMotoState();
        EXPECT_FALSE(source->isPlaying());
        manager->StopMotoState();  // stopping again is harmless
    }
    // Selectors alone play nothing.
    moto.PlayRunInGame();
    // The source was stopped at the end of the last row. PlayRunInGame sets up the clip and volume
    // without starting it, and musicVolume still reports the in-game 0.6.
    EXPECT_FALSE(moto.motoSource()->isPlaying());
    EXPECT_FLOAT_EQ(moto.musicVolume(), 0.6f);
}

TEST_F(LoopsTest, ManagerSurvivesSceneChangesAndASecondOneRemovesItself) {
    // Scene -1 belongs to no loaded scene, which is what keeps the manager and its voices across
    // scene changes.
    EXPECT_EQ(manager->gameObject()->scene(), -1);
    for (const auto& voice : manager->soundList()) EXPECT_EQ(voice->gameObject()->scene(), -1);

    engine::GameObject* other = world.CreateGameObject("OtherAudio");
    // The component wakes as it is added, finds a manager already in place and marks itself
    // destroyed at once. It leaves its object only when the next frame runs, hence the step before
    // GetComponent.
    auto* second = other->AddComponent<SoundManager>();
    EXPECT_TRUE(second->destroyed());
    EXPECT_EQ(SoundManager::Instance(), manager);
    Frames(1);
    EXPECT_EQ(other->GetComponent<SoundManager>(), nullptr);
    // The second manager gave up before making any children of its own. Only the component goes;
    // the object that held it stays alive.
    EXPECT_EQ(other->transform()->childCount(), 0);
    EXPECT_FALSE(other->destroyed());
}

TEST_F(LoopsTest, MissingLoopIsReportedAndSelectingItLeavesNoCurrentLoop) {
    // The fixture's manager has to go first, and at once, or the partial one would find it and
    // remove itself as a duplicate.
    world.DestroyImmediate(manager->gameObject());
    // Clearing the log makes sure that the warnings checked below come from the partial manager.
    log->Clear();
    // The child is left out by its object name, `FlypackLoop`, while the warning names the
    // component type, `FlybackLoop`.
    SoundManager* partial = BuildManager("FlypackLoop");
    EXPECT_EQ(SoundManager::Instance(), partial);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SoundManager: no FlybackLoop among the children"));
    partial->SetLoopState(LoopType::ingame);
    // Unlike a type with no loop at all, a known type whose loop is missing clears the selection.
    // The music chosen just before is dropped, so the play call warns and never reaches it.
    partial->SetLoopState(LoopType::flypack);
    partial->BackgroundSoundChange(false);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SoundManager: no current loop to play"));
    EXPECT_FALSE(partial->ingame->hasPlayedIntro());
}

}  // namespace
}  // namespace audio_test
