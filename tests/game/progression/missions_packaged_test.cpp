// The shipped mission files, read through the real loader: everything the mission runner relies on holds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/device/resources.h"
#include "engine/util/json.h"
#include "game/progression/tasks_data.h"
#include "game/startup/strings.h"
#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

using engine::LogLevel;

class PackagedMissionsTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        engine::Resources::SetFolder(std::filesystem::path(ZARVO_ASSETS_DIR) / "Resources");
        TasksData::LoadFiles();
    }

    // The number of elements or members of a shipped file's outer JSON value.
    static std::size_t OuterSize(std::string_view resource) {
        const std::optional<std::string> text = engine::Resources::LoadText(resource);
        if (!text) return 0;
        const std::optional<engine::Json> document = engine::ParseJson(*text);
        return document ? document->size() : 0;
    }
};

TEST_F(PackagedMissionsTest, EverySetAndTemplateReads) {
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
    EXPECT_GE(TasksData::repeatableTasks().size(), 1u);
    EXPECT_GE(TasksData::singleuseTasks().size(), 20u);
    // A set or template that did not read would have been left out.
    EXPECT_EQ(TasksData::singleuseTasks().size(), OuterSize(TasksData::kStorylineResource));
    EXPECT_EQ(TasksData::repeatableTasks().size(), OuterSize(TasksData::kRepeatableResource));
    EXPECT_EQ(TasksData::taskTemplates().size(), OuterSize(TasksData::kTemplatesResource));
}

TEST_F(PackagedMissionsTest, EveryMissionHasATemplateAndAGoal) {
    for (const auto* sets : {&TasksData::singleuseTasks(), &TasksData::repeatableTasks()}) {
        for (std::size_t i = 0; i < sets->size(); ++i) {
            const TasksData::TaskSet& set = (*sets)[i];
            ASSERT_EQ(set.size(), 3u) << "set " << i;
            std::set<TaskType> kinds;
            for (const Task& task : set) {
                const std::string name(engine::EnumName(task.type));
                EXPECT_NE(TasksData::FindTemplate(task.type), nullptr) << name;
                EXPECT_GT(task.aim, 0) << name;
                kinds.insert(task.type);
            }
            EXPECT_EQ(kinds.size(), 3u) << "set " << i << " repeats a kind";
        }
    }
    EXPECT_EQ(Missions().taskSetStoryCount(), static_cast<int>(TasksData::singleuseTasks().size()));
    EXPECT_EQ(Missions().taskSetCount(),
              static_cast<int>(TasksData::singleuseTasks().size() + TasksData::repeatableTasks().size()));
}

TEST_F(PackagedMissionsTest, EveryTemplateCountsSomethingTheGameReportsAndIsWorded) {
    // Targets that nothing in the game reports: a mission on them could never advance.
    const std::set<TaskTarget> unreported = {TaskTarget::none,
                                             TaskTarget::BeatFriends,
                                             TaskTarget::Symbols,
                                             TaskTarget::CollectCoinPouch,
                                             TaskTarget::HaveTrophiesFirstAchievements,
                                             TaskTarget::PokeFriend,
                                             TaskTarget::TaskSetSingleRun,
                                             TaskTarget::WinRace};
    for (const auto& [type, rule] : TasksData::taskTemplates()) {
        const std::string name(engine::EnumName(type));
        SCOPED_TRACE(name);
        EXPECT_EQ(unreported.count(rule.taskTarget), 0u);
        if (name.ends_with("SingleRun")) {
            EXPECT_TRUE(rule.singleRun);
        }
        EXPECT_FALSE(rule.completeIfLess && rule.completeIfEqual);
        for (LanguageKey key : {rule.description, rule.descriptionSingle, rule.ultraShortDescription,
                                rule.ultraShortDescriptionSingle}) {
            EXPECT_NE(key, LanguageKey::NULL_);
            EXPECT_FALSE(Strings::Get(key).empty()) << engine::EnumName(key);
        }
        EXPECT_NE(Strings::Get(rule.description).find("{0}"), std::string::npos);
        EXPECT_NE(Strings::Get(rule.ultraShortDescription).find("{0}"), std::string::npos);
    }
}

TEST_F(PackagedMissionsTest, PlayingThroughTheStoryReachesTheRepeatableCycle) {
    const int story = Missions().taskSetStoryCount();
    const int repeatable = Missions().taskSetCount() - story;
    for (int set = 0; set < story + repeatable; ++set) {
        ASSERT_EQ(Missions().currentTaskSet(), set);
        if (set == story) {
            EXPECT_EQ(services().superChests, 0) << "story sets give no box";
        }
        for (int k = 0; k < 3; ++k) Missions().SkipTask(k);
    }
    EXPECT_EQ(Missions().currentTaskSet(), story);
    EXPECT_EQ(services().superChests, repeatable);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

// The most a player can reach, with no daily-quests address configured (as shipped), of a target that
// only the daily word feeds: its letters reach the track only with a fetched word, and the missions lose
// their in-a-row count whenever the word streak has lapsed, which it always has without a word.
const std::map<TaskTarget, std::int32_t> kReachableWithoutService = {
    {TaskTarget::Letters, 0},
    {TaskTarget::DailyQuestInRow, 1},
};

TEST_F(PackagedMissionsTest, NoShippedMissionNeedsAnOutsideService) {
    for (const auto* sets : {&TasksData::singleuseTasks(), &TasksData::repeatableTasks()}) {
        const char* kind = sets == &TasksData::singleuseTasks() ? "story" : "repeatable";
        for (std::size_t i = 0; i < sets->size(); ++i) {
            for (const Task& task : (*sets)[i]) {
                const TaskTemplate* rule = TasksData::FindTemplate(task.type);
                ASSERT_NE(rule, nullptr);
                const auto limit = kReachableWithoutService.find(rule->taskTarget);
                if (limit == kReachableWithoutService.end()) continue;
                EXPECT_LE(task.aim, limit->second)
                    << kind << " set " << i << ": " << engine::EnumName(task.type) << " " << task.aim;
            }
        }
    }
    // The kind stays, for a configuration with a daily-quests server.
    EXPECT_NE(TasksData::FindTemplate(TaskType::Letters), nullptr);
}

// Every set played as a player would, each mission finished by reports of what it counts (within a run),
// through the story once and the repeatable sets twice: each set turns over to the one after it, and the
// score multiplier never drops.
TEST_F(PackagedMissionsTest, TwoFullCyclesFinishEveryMissionByPlayAndNeverLowerTheMultiplier) {
    const int story = Missions().taskSetStoryCount();
    const int count = Missions().taskSetCount();
    ASSERT_GT(count, story);
    std::int32_t multiplier = Profile().rawMultiplier();
    int expected = 0;
    for (int played = 0; played < story + 2 * (count - story); ++played) {
        const std::int32_t set = Missions().currentTaskSet();
        ASSERT_EQ(set, expected);
        for (int k = 0; k < TasksManager::kTasksPerSet && Missions().currentTaskSet() == set; ++k) {
            const TaskInfo info = Missions().GetTaskInfo(k);
            if (info.complete) continue;
            Missions().SetInRun(true);
            Missions().PlayerDidThis(info.taskTemplate.taskTarget, info.task.aim, -1);
            const bool finished = Missions().currentTaskSet() != set || Missions().GetTaskInfo(k).complete;
            Missions().SetInRun(false);
            EXPECT_TRUE(finished) << "set " << set << ": " << engine::EnumName(info.task.type) << " "
                                  << info.task.aim;
        }
        ASSERT_NE(Missions().currentTaskSet(), set) << "set " << set << " did not turn over";
        expected = set + 1 < count ? set + 1 : story;
        EXPECT_GE(Profile().rawMultiplier(), multiplier) << "after set " << set;
        multiplier = Profile().rawMultiplier();
    }
    EXPECT_EQ(Missions().currentTaskSet(), story);
    EXPECT_EQ(multiplier, 30) << "the repeatable sets play at the highest multiplier";
    EXPECT_EQ(services().superChests, 2 * (count - story));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace MissionsTesting
