// Saves made while a mission set turns over, read back as a restarted game reads them, with the shipped
// missions, upgrades and boxes, the real reward queue and a real save folder: the next set is in place and
// the balances match what was granted. A file that holds a finished set turns it over at load.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "game/progression/characters.h"
#include "game/progression/chest.h"
#include "game/progression/moto_data.h"
#include "game/progression/purchase_handler.h"
#include "game/progression/reward_manager.h"
#include "game/progression/tasks_data.h"
#include "game/progression/upgrades.h"
#include "game/ui/buy_button_ingame.h"
#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// Part of the warning that a load logs when it has to turn a finished set over itself. The test
// checks only that it is absent, so it has to stay in step with the logged wording.
constexpr std::string_view kInterruptedTurnover = "is finished; play goes on at set";

// Empties `folder` but keeps the folder itself, then copies in what `from` holds, subfolders
// included. Both must exist: the calls take no error_code, so a missing folder throws and fails
// the test.
void ReplaceFolderContents(const fs::path& folder, const fs::path& from) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    fs::copy(from, folder, fs::copy_options::recursive);
}

// The game's own box queueing, which saves the profile; the save folder is copied aside right after.
class CopyingServices final : public TasksManagerServices {
  public:
    explicit CopyingServices(fs::path store) : store_(std::move(store)) {}

    std::string TopScreenName() override { return {}; }
    void QueueChestCelebration() override {}
    int SecondsInSameLane() override { return 0; }
    // The copy has to follow the queueing at once, while the files are still those of that save; a
    // later save would replace the state under test. Copies are numbered by how many there are
    // already, so the first one goes to "0".
    void AddSuperChestToUnlock() override {
        RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest);
        const fs::path copy = store_ / std::to_string(copies.size());
        fs::create_directories(copy);
        fs::copy(engine::Files::PersistentDataPath(), copy, fs::copy_options::recursive);
        copies.push_back(copy);
    }

    // One folder for each super box queued, in that order.
    std::vector<fs::path> copies;

  private:
    fs::path store_;
};

// Counts the purchase handler's answers, so a test can tell a purchase that went through from a
// refused one.
class AnsweredButton : public BuyButtonIngame {
  public:
    void PurchaseSuccessful() override { ++successes; }
    void PurchaseFailure() override { ++failures; }
    int successes = 0;
    int failures = 0;
};

class MissionTurnoverSavesTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        engine::Resources::SetFolder(std::filesystem::path(ZARVO_ASSETS_DIR) / "Resources");
        TasksData::LoadFiles();
        ASSERT_TRUE(Upgrades::LoadFile());
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(Chest::LoadPrizeTables());
        ASSERT_TRUE(MotoDatas::Load());
        // Beside the save folder, not in it: emptying the save folder leaves the copies alone, and
        // a recursive copy does not run into its own target. A save folder "x/save" gives
        // "x/save-copies".
        store_ = engine::Files::PersistentDataPath().parent_path() /
                 (engine::Files::PersistentDataPath().filename().string() + "-copies");
        fs::create_directories(store_);
    }

    void TearDown() override {
        // With an error code a failed removal does not throw, so the base class still gets to
        // clean up.
        std::error_code ignored;
        fs::remove_all(store_, ignored);
        MissionsFixture::TearDown();
    }

    // A new installation whose box saves are copied aside.
    CopyingServices& StartOver(const std::string& name) {
        // Emptied before the restart, so that the restarted game finds no earlier profile to read.
        ReplaceFolderContents(engine::Files::PersistentDataPath(), EmptyFolder());
        Restart();
        auto services = std::make_unique<CopyingServices>(store_ / name);
        // Taken before the pointer is moved into Install, since `services` is null after that.
        CopyingServices& installed = *services;
        TasksManagerServices::Install(std::move(services));
        return installed;
    }

    // A game started on the save folder as it was copied.
    void RestartFrom(const fs::path& copy) {
        ReplaceFolderContents(engine::Files::PersistentDataPath(), copy);
        Restart();
    }

    // The first repeatable set with a mission of `type`, and that mission's position.
    std::pair<int, int> RepeatableSetWith(TaskType type) {
        const int story = Missions().taskSetStoryCount();
        for (int set = story; set < Missions().taskSetCount(); ++set) {
            // GetTaskInfo answers for the current set, so the search makes each set current in
            // turn and leaves the profile on the last one tried. Callers choose their own set
            // afterwards.
            Missions().SetCurrentTaskSet(set);
            for (int k = 0; k < TasksManager::kTasksPerSet; ++k) {
                if (Missions().GetTaskInfo(k).task.type == type) return {set, k};
            }
        }
        // ADD_FAILURE records the failure and goes on, so callers still get a set and position
        // that exist.
        ADD_FAILURE() << "no repeatable set has a mission " << engine::EnumName(type);
        return {story, 0};
    }

    // Writes the progress straight into the profile without reporting anything to the missions, so
    // the set does not turn over here. An `open` of -1 matches no position and finishes them all.
    void FinishAllBut(int open) {
        for (int k = 0; k < TasksManager::kTasksPerSet; ++k) {
            if (k != open) Profile().SetCurrentTaskProgress(k, Missions().GetTaskInfo(k).task.aim);
        }
    }

    // With 3 story sets and 5 sets in all, set 3 leads to 4, and set 4 wraps to 3, the first
    // repeatable one.
    int NextSet(int set) {
        return set + 1 < Missions().taskSetCount() ? set + 1 : Missions().taskSetStoryCount();
    }

  private:
    fs::path EmptyFolder() {
        const fs::path empty = store_ / "empty";
        fs::create_directories(empty);
        return empty;
    }

    fs::path store_;
};

// Each case leaves one mission open, finishes it in play and then restarts on the files as they
// were when the box was queued, not on what memory held later. A game stopped at that moment would
// have just those files, so they must already hold the next set, its cleared progress, the box and
// any purchase.
TEST_F(MissionTurnoverSavesTest, EverySaveOfATurnoverHoldsTheNextSetAndTheWholePurchase) {
    constexpr std::int32_t kCoins = 50000;
    const int story = Missions().taskSetStoryCount();
    const auto [spendSet, spendMission] = RepeatableSetWith(TaskType::SpendCoin);
    struct Case {
        // Also names the folder for the case's copies, so no two cases may share it.
        std::string name;
        int set;
        // The mission left to finish: by a report of what it counts in a run, or by a purchase.
        int open;
        bool byPurchase;
    };
    const std::vector<Case> cases = {
        {"first-repeatable", story, 2, false},
        {"last-repeatable", Missions().taskSetCount() - 1, 2, false},
        {"purchase", spendSet, spendMission, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyingServices& services = StartOver(c.name);
        Missions().SetCurrentTaskSet(c.set);
        Profile().SetAmountOfCoins(kCoins);
        const std::size_t queued = Profile().pendingRewards().size();
        const std::int32_t finishedSets = Profile().taskCompletedSum();
        FinishAllBut(c.open);
        const TaskInfo open = Missions().GetTaskInfo(c.open);
        std::int32_t price = 0;
        if (c.byPurchase) {
            // One short of the aim, so that any price paid finishes the mission: an aim of 500
            // starts at 499.
            Profile().SetCurrentTaskProgress(c.open, open.task.aim - 1);
            price = Upgrades::Find(PropType::flypack)->getPrice(1);
            engine::World world;
            AnsweredButton& button = *world.CreateGameObject("Buy")->AddComponent<AnsweredButton>();
            // The set finishes inside this call, and so does the save made by the box. The coin
            // and tier checks on the copy show whether both were booked before that save.
            PurchaseHandler::Instance().PurchaseUpgrade(PropType::flypack, button);
            ASSERT_EQ(button.successes, 1);
        } else {
            Missions().SetInRun(true);
            Missions().PlayerDidThis(open.taskTemplate.taskTarget, open.task.aim, -1);
            Missions().SetInRun(false);
        }
        ASSERT_EQ(Missions().currentTaskSet(), NextSet(c.set)) << "the set turned over in play";
        // An ASSERT, because copies[0] is read next. Two copies would mean that the box was queued
        // twice.
        ASSERT_EQ(services.copies.size(), 1u) << "the box saved the profile once";

        RestartFrom(services.copies[0]);
        EXPECT_EQ(Missions().currentTaskSet(), NextSet(c.set));
        for (int k = 0; k < TasksManager::kTasksPerSet; ++k) EXPECT_EQ(Saved(k), 0) << "mission " << k;
        EXPECT_EQ(Profile().taskCompletedSum(), finishedSets + 1);
        EXPECT_EQ(Profile().pendingRewards().size(), queued + 1) << "the set's box";
        // `price` stays 0 without a purchase, so this also checks that the other cases cost
        // nothing.
        EXPECT_EQ(Profile().amountOfCoins(), kCoins - price);
        EXPECT_EQ(Profile().GetCurrentTier(PropType::flypack), c.byPurchase ? 1 : 0);
        EXPECT_FALSE(log().Contains(LogLevel::Warning, kInterruptedTurnover))
            << "the file was whole as saved";
    }
}

// The stored progress is finished but the set is not yet turned over, and the load has to complete
// the step. It moves on and counts the set as play would, but adds no box.
TEST_F(MissionTurnoverSavesTest, AFileWithEveryMissionOfItsSetFinishedTurnsOverAtLoad) {
    const int story = Missions().taskSetStoryCount();
    struct Case {
        std::string name;
        int set;
    };
    const std::vector<Case> cases = {
        {"story", 3},
        {"repeatable, its box already queued", story + 1},
        {"the last set", Missions().taskSetCount() - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver(c.name);
        Missions().SetCurrentTaskSet(c.set);
        // Queued by hand before the restart, so the count stays the same only if the load adds
        // none. Story sets give no box in play either.
        if (c.set >= story) RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest);
        FinishAllBut(-1);
        const std::int32_t finishedSets = Profile().taskCompletedSum();
        const std::size_t queued = Profile().pendingRewards().size();
        const std::int32_t multiplier = Profile().rawMultiplier();
        // Restart reads the files, so the finished progress has to be written first.
        Profile().SaveIfDirty();
        Restart();

        EXPECT_EQ(Missions().currentTaskSet(), NextSet(c.set));
        for (int k = 0; k < TasksManager::kTasksPerSet; ++k) EXPECT_FALSE(Missions().GetTaskInfo(k).complete);
        EXPECT_EQ(Profile().taskCompletedSum(), finishedSets + 1);
        EXPECT_EQ(Profile().pendingRewards().size(), queued) << "no second box";
        // Only a lower bound: the turnover may raise the multiplier but must not lower it.
        EXPECT_GE(Profile().rawMultiplier(), multiplier);
        EXPECT_TRUE(log().Contains(
            LogLevel::Warning, "every mission of the stored set " + std::to_string(c.set) + " is finished"));
        // Turned over for good: the next save holds the new set.
        Profile().SaveIfDirty();
        Restart();
        EXPECT_EQ(Missions().currentTaskSet(), NextSet(c.set));
    }
}

}  // namespace
}  // namespace MissionsTesting
