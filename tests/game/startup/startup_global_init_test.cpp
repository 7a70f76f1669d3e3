/*
 * Checks the start-up sequence of GlobalInit on three levels: the order of its named steps, the
 * effect of each step when run by hand, and the state after a normal wake, both on a bare object
 * and from scene files. Waking happens inside AddComponent or LoadScene, so no test steps the
 * world. Two pieces of shared state steer the outcome: the copy preference decides whether the
 * starter copy begins, and the active scene index decides whether GlobalInit raises
 * LoadScene::finished itself.
 */
#include "game/startup/global_init.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/chest.h"
#include "game/progression/daily_word.h"
#include "game/progression/moto_data.h"
#include "game/progression/tasks_data.h"
#include "game/progression/upgrades.h"
#include "game/startup/load_scene.h"
#include "game/startup/strings.h"
#include "startup_fixture.h"

namespace {

using StartupTesting::StartupFixture;

class GlobalInitTest : public StartupFixture {
  protected:
    // Done already, so the sequence starts no copy.
    GlobalInit* WakeWithCopyDone() {
        // Must be set before AddComponent, since the wake runs there and reads the preference.
        engine::PlayerPrefs::SetInt(GlobalInit::kCopyPreference, 1);
        return world().CreateGameObject("GlobalInit")->AddComponent<GlobalInit>();
    }
};

// The whole list is compared, so adding, renaming or moving a step means changing it here as well.
// The effects test looks up some of these names too.
TEST_F(GlobalInitTest, StepsRunInTheStartUpOrder) {
    std::vector<std::string> names;
    for (const GlobalInit::Step& step : GlobalInit::StartupSteps()) names.emplace_back(step.name);
    const std::vector<std::string> expected = {
        "frame rate",
        "survive scene changes",
        "string table",
        "missions",
        "upgrades",
        "runners",
        "daily word rewards",
        "mystery boxes",
        "outfits",
        "rides",
        "mute listener",
        "purchase service",
        "layer table",
        "delete copy preference",
        "starter copy",
        "started alone",
    };
    EXPECT_EQ(names, expected);
}

TEST_F(GlobalInitTest, EachStepTakesEffectAtItsPlace) {
    GlobalInit* init = WakeWithCopyDone();
    // Undo what the wake did, then run the sequence again, looking at the state after every step.
    engine::Device::ResetForTests();
    // The wake has already loaded the language, muted the listener and created InAppManager. Each
    // must be undone, or its flag would be true before its step had run.
    Strings::ResetForTests();
    engine::AudioListener::SetVolume(1);
    world().DestroyImmediate(world().Find("InAppManager"));
    // Without delete_ the preference would stay at 1, so neither the deletion nor the copy that
    // depends on it could be observed.
    init->delete_ = true;
    // With scene 0 active the last step leaves LoadScene::finished alone; index 1 makes it raise
    // the flag.
    world().SetActiveSceneIndex(1);
    // The deletion can only be seen if the key is there to begin with.
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(GlobalInit::kCopyPreference));

    struct State {
        bool frameRate, language, muted, purchases, preferenceGone, copying, finished;
        bool operator==(const State&) const = default;
    };
    // Takes a snapshot of all the flags at once. The language is tested for presence before it is
    // read, as it is empty until the string table step.
    auto observe = [&] {
        return State{engine::Device::targetFrameRate() == 60,
                     Strings::Language().has_value() && *Strings::Language() == "english",
                     engine::AudioListener::volume() == 0.0f,
                     world().Find("InAppManager") != nullptr,
                     !engine::PlayerPrefs::HasKey(GlobalInit::kCopyPreference),
                     world().routineCount() > 0,
                     LoadScene::finished};
    };
    std::vector<std::pair<std::string, State>> seen;
    for (const GlobalInit::Step& step : GlobalInit::StartupSteps()) {
        step.run(*init);
        seen.emplace_back(std::string(step.name), observe());
    }
    // Returns the index of the named step, or seen.size() when there is none, which the ASSERT_LT
    // below turns into a failure.
    auto at = [&](std::string_view name) {
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (seen[i].first == name) return i;
        return seen.size();
    };
    // Each effect first shows after its own step and stays.
    const std::pair<const char*, bool State::*> effects[] = {
        {"frame rate", &State::frameRate},
        {"string table", &State::language},
        {"mute listener", &State::muted},
        {"purchase service", &State::purchases},
        {"delete copy preference", &State::preferenceGone},
        {"starter copy", &State::copying},
        {"started alone", &State::finished},
    };
    // Each flag must be false after every step before its own and true from there on. For example,
    // "string table" has index 2: false after steps 0 and 1, true after 2 to 15. A step that acts
    // too early, or a later one that undoes an effect, fails with both names in the message.
    for (const auto& [name, member] : effects) {
        const std::size_t place = at(name);
        ASSERT_LT(place, seen.size()) << name;
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i].second.*member, i >= place) << name << " after " << seen[i].first;
    }
}

// Looks at the result of the normal wake, including the data tables that the step-by-step test
// does not observe.
TEST_F(GlobalInitTest, WakeLeavesTheGameReadyToRun) {
    GlobalInit* init = WakeWithCopyDone();
    EXPECT_EQ(engine::Device::targetFrameRate(), 60);
    // No scene index is -1, so the object is not tied to the active scene 0 and can outlive it.
    EXPECT_EQ(init->gameObject()->scene(), -1);
    ASSERT_TRUE(Strings::Language().has_value());
    EXPECT_EQ(*Strings::Language(), "english");
    EXPECT_FALSE(TasksData::repeatableTasks().empty());
    EXPECT_FALSE(Upgrades::upgrades().empty());
    EXPECT_FALSE(Characters::characterData().empty());
    EXPECT_FALSE(DailyWord::REWARDS().empty());
    EXPECT_FALSE(Chest::prizeTables().empty());
    EXPECT_FALSE(CharacterThemes::characterCustomThemes().empty());
    EXPECT_FALSE(MotoDatas::motos().empty());
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_NE(world().Find("InAppManager"), nullptr);
    EXPECT_EQ(world().routineCount(), 0u);  // the copy was done before
    // delete_ is off by default, so the preference set before the wake is still there.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalInit::kCopyPreference), 1);
    EXPECT_FALSE(LoadScene::finished);  // scene 0 is active: the loader raises the flag
}

// Writes a small game of two scenes. Their order in build.yaml gives the indexes, Loader 0 and
// Merge 1, on which the start-up flag depends. The base SetUp has to run first because the scene
// folder lies inside its temporary folder.
class MainSceneTest : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        WriteFile(scenesFolder() / "build.yaml", "scenes:\n  - Loader\n  - Merge\n");
        WriteFile(scenesFolder() / "Loader.yaml", "objects:\n  - name: Splash\n");
        WriteFile(scenesFolder() / "Merge.yaml",
                  "objects:\n  - name: GlobalInit\n    components:\n      - GlobalInit:\n");
        engine::SceneManager::SetFolder(scenesFolder());
        engine::PlayerPrefs::SetInt(GlobalInit::kCopyPreference, 1);
    }
};

// Loading Merge on its own makes index 1 active, so GlobalInit itself must raise the flag, and
// must have done so when LoadScene returns.
TEST_F(MainSceneTest, StartedAloneItRaisesTheStartUpFlagDuringTheWake) {
    ASSERT_TRUE(engine::SceneManager::Current().LoadScene("Merge"));
    EXPECT_TRUE(LoadScene::finished);
    EXPECT_EQ(world().activeSceneIndex(), 1);
}

TEST_F(MainSceneTest, OnTopOfTheLoaderItLeavesTheFlagToTheLoader) {
    ASSERT_TRUE(engine::SceneManager::Current().LoadScene(0));
    // The second argument adds Merge to the loaded scene and does not replace it, so the loader
    // stays.
    ASSERT_TRUE(engine::SceneManager::Current().LoadScene("Merge", true));
    // Shows that GlobalInit really was created, so the false flag below is its decision and not
    // the result of its absence.
    EXPECT_NE(world().FindObjectOfType<GlobalInit>(), nullptr);
    EXPECT_FALSE(LoadScene::finished);
}

// SetUp stored the preference as 1, which would normally prevent the copy. With delete_ set in the
// scene file the key is removed first, so a copy routine is running after the load, and the key is
// still absent because no frame has let the copy finish.
TEST_F(MainSceneTest, DeleteFlagMakesEveryStartCopyAgain) {
    // Replaces the scene file from SetUp, and must do so before the scene is loaded.
    WriteFile(scenesFolder() / "Merge.yaml",
              "objects:\n  - name: GlobalInit\n    components:\n      - GlobalInit: {delete_: true}\n");
    ASSERT_TRUE(engine::SceneManager::Current().LoadScene("Merge"));
    EXPECT_GT(world().routineCount(), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GlobalInit::kCopyPreference));
}

}  // namespace
