// Reading the mission files, leaving out what does not read, and checking the saved set position and
// progress against the sets the files hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/resources.h"
#include "engine/util/json.h"
#include "game/progression/tasks_data.h"
#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

using engine::LogLevel;

// Jump and Roll are the only kinds with a template here, so tests can use another kind, such as
// Letters or Score, as one that lacks it.
const std::vector<Kind> kKinds = {{TaskType::Jump, TaskTarget::Jump}, {TaskType::Roll, TaskTarget::Roll}};
const MissionSet kJumps = {{TaskType::Jump, 10}, {TaskType::Jump, 20}, {TaskType::Jump, 30}};
// The goals differ within the set, so an expected value also shows which mission it came from.
const MissionSet kRolls = {{TaskType::Roll, 5}, {TaskType::Roll, 6}, {TaskType::Roll, 7}};

// One mission object as the set files hold it.
std::string Mission(std::string_view type, std::string_view goal) {
    // The goal goes in as raw JSON, without quotes, so a test can pass 0 or 2.5 as easily as a
    // proper goal.
    return "{\"type\":\"" + std::string(type) + "\",\"goal\":" + std::string(goal) + "}";
}

std::string Quoted(std::string_view text) {
    // Dumping a string value adds the quotes and escapes those inside, which a mission needs
    // before it can stand within another string.
    return engine::Json(std::string(text)).dump();
}

// A set element: a JSON string holding an array of JSON strings.
std::string SetOf(const std::vector<std::string>& missions) {
    // The missions are quoted one by one and the finished array once more. They are not checked,
    // so a text like "broken" can be put in too.
    std::string array = "[";
    for (std::size_t i = 0; i < missions.size(); ++i) array += (i ? "," : "") + Quoted(missions[i]);
    return Quoted(array + "]");
}

// Compares the whole message and ignores the level, so a longer message that merely contains the
// text is not counted.
int CountMessages(const engine::LogCapture& log, std::string_view text) {
    return static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(),
                                          [&](const engine::LogEntry& e) { return e.message == text; }));
}

class MissionLoadTest : public MissionsFixture {};

TEST_F(MissionLoadTest, ReadsTemplatesAndSetsInFileOrder) {
    LoadMissions(
        {{TaskType::Jump, TaskTarget::Jump, false, false, false, "TASK_JUMP"},
         {TaskType::TimeDeath, TaskTarget::TimeDeath, true, true, false, ""},
         {TaskType::GetExactlyAmountOfCoins, TaskTarget::GetExactlyAmountOfCoins, false, false, true, ""}},
        {kJumps, {{TaskType::TimeDeath, 30}, {TaskType::Jump, 1}, {TaskType::GetExactlyAmountOfCoins, 77}}},
        {kJumps});

    ASSERT_EQ(TasksData::singleuseTasks().size(), 2u);
    // Set 1 was written second and its TimeDeath mission first: neither sets nor missions may be
    // sorted or regrouped on the way.
    EXPECT_EQ(TasksData::singleuseTasks()[1][0].type, TaskType::TimeDeath);
    EXPECT_EQ(TasksData::singleuseTasks()[1][2].aim, 77);
    ASSERT_EQ(TasksData::repeatableTasks().size(), 1u);
    const TaskTemplate* jump = TasksData::FindTemplate(TaskType::Jump);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->description, LanguageKey::TASK_JUMP_DESCRIPTION);
    EXPECT_EQ(jump->ultraShortDescriptionSingle, LanguageKey::TASK_JUMP_ULTRASHORT_DESCRIPTION_SINGLE);
    const TaskTemplate* death = TasksData::FindTemplate(TaskType::TimeDeath);
    ASSERT_NE(death, nullptr);
    // This kind was written with an empty text base, so its description keys are absent from the
    // file.
    EXPECT_EQ(death->description, LanguageKey::NULL_);
    EXPECT_TRUE(death->singleRun);
    EXPECT_TRUE(death->completeIfLess);
    EXPECT_FALSE(death->completeIfEqual);
    EXPECT_TRUE(TasksData::FindTemplate(TaskType::GetExactlyAmountOfCoins)->completeIfEqual);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(MissionLoadTest, MissingFilesGiveNoSetsButKeepTheTemplates) {
    // The good load comes first, so that there are templates to keep and sets to lose in the
    // second one.
    LoadMissions(kKinds, {kJumps}, {kRolls});
    RemoveResource(TasksData::kTemplatesResource);
    RemoveResource(TasksData::kStorylineResource);
    RemoveResource(TasksData::kRepeatableResource);

    TasksData::LoadFiles();

    EXPECT_TRUE(TasksData::singleuseTasks().empty());
    EXPECT_TRUE(TasksData::repeatableTasks().empty());
    EXPECT_EQ(TasksData::taskTemplates().size(), 2u);
    // One message for each of the three files: a missing file doesn't stop the others from being
    // tried.
    EXPECT_EQ(CountMessages(log(), "The file is not exist."), 3);
}

TEST_F(MissionLoadTest, FilesOfTheWrongShapeAreRefused) {
    LoadMissions(kKinds, {kJumps}, {kRolls});
    // An array where an object belongs, an object where an array belongs, and a text that is no
    // JSON. The first two parse, so the shape has to be checked as well.
    WriteResource(TasksData::kTemplatesResource, "[1, 2]");
    WriteResource(TasksData::kStorylineResource, "{\"a\": 1}");
    WriteResource(TasksData::kRepeatableResource, "not json");

    TasksData::LoadFiles();

    EXPECT_TRUE(TasksData::singleuseTasks().empty());
    EXPECT_TRUE(TasksData::repeatableTasks().empty());
    // The two templates are those of the first load; the sets have no such fallback and end up
    // empty.
    EXPECT_EQ(TasksData::taskTemplates().size(), 2u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "is not a JSON object; the templates stay as they were"));
    EXPECT_EQ(log().Count(LogLevel::Error), 3);
}

TEST_F(MissionLoadTest, ASetThatDoesNotReadIsLeftOut) {
    WriteResource(TasksData::kTemplatesResource, TemplatesText(kKinds));
    WriteResource(TasksData::kRepeatableResource, SetsText({kRolls}));
    const std::string jump10 = Mission("Jump", "10");
    // Ten elements, of which the first and the last read. The eight between them fail for one
    // reason each: too few missions, an unknown kind, a goal of 0, a broken goal, no type, a
    // mission that is an array, a set that is an array instead of text, and a number.
    const std::vector<std::string> sets = {
        SetOf({jump10, jump10, jump10}),
        SetOf({jump10, jump10}),
        SetOf({jump10, Mission("Fly", "3"), jump10}),
        SetOf({jump10, Mission("Jump", "0"), jump10}),
        SetOf({jump10, Mission("Jump", "2.5"), jump10}),
        SetOf({jump10, "{\"goal\":3}", jump10}),
        SetOf({jump10, "[1]", jump10}),
        "[\"not a string\"]",
        "42",
        // Only the first three are read, so a broken fourth does not matter.
        SetOf({Mission("Roll", "1"), jump10, jump10, "broken"}),
    };
    std::string file = "[";
    for (std::size_t i = 0; i < sets.size(); ++i) file += (i ? "," : "") + sets[i];
    WriteResource(TasksData::kStorylineResource, file + "]");

    TasksData::LoadFiles();

    const auto& story = TasksData::singleuseTasks();
    ASSERT_EQ(story.size(), 2u);
    EXPECT_EQ(story[0].size(), 3u);
    EXPECT_EQ(story[1].size(), 3u);
    // Roll shows that the tenth element moved up to index 1 once the eight before it were dropped.
    EXPECT_EQ(story[1][0].type, TaskType::Roll);
    // One error for each set left out, however many missions it has.
    EXPECT_EQ(log().Count(LogLevel::Error), 8);
    // The numbers in the messages are positions in the file counted from zero, not positions in
    // the loaded list: "set 1" is the second element, and "mission 1" the second mission.
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "set 1 left out: a set needs three missions, this one has 2"));
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "set 2 left out: mission 1: \"type\" names no member: \"Fly\""));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "set 3 left out: mission 1: the mission's \"goal\" is 0"));
}

TEST_F(MissionLoadTest, ATemplateThatDoesNotReadIsLeftOut) {
    const std::string good = Quote("{\"taskTarget\":\"Jump\",\"singleRun\":true}");
    // Only Jump is right. Fly is no mission kind, Roll names an unknown text key, Letters has a
    // number for a flag, Score has an unknown target, and Chestes is a bare object instead of a
    // text. That makes the five errors counted below.
    WriteResource(TasksData::kTemplatesResource, "{\"Jump\":" + good + ",\"Fly\":" + good + ",\"Roll\":" +
                                                     Quote("{\"description\":\"NO_SUCH_KEY\"}") +
                                                     ",\"Letters\":" + Quote("{\"singleRun\":1}") +
                                                     ",\"Score\":" + Quote("{\"taskTarget\":\"Nope\"}") +
                                                     ",\"Chestes\":{\"taskTarget\":\"Chestes\"}}");
    // Readable sets, so that the error count covers the templates alone.
    WriteResource(TasksData::kStorylineResource, SetsText({kJumps}));
    WriteResource(TasksData::kRepeatableResource, SetsText({kJumps}));

    TasksData::LoadFiles();

    ASSERT_EQ(TasksData::taskTemplates().size(), 1u);
    EXPECT_TRUE(TasksData::FindTemplate(TaskType::Jump)->singleRun);
    EXPECT_EQ(log().Count(LogLevel::Error), 5);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "template \"Fly\" left out: no mission kind of that name"));
}

TEST_F(MissionLoadTest, SetsWithAKindWithoutTemplateAreLeftOutOfThePlay) {
    // Story set 1 contains Letters and repeatable set 0 contains Score. A single mission without a
    // template takes its whole set out, which leaves two story sets and one repeatable set.
    LoadMissions(kKinds, {kJumps, {{TaskType::Jump, 1}, {TaskType::Letters, 1}, {TaskType::Jump, 1}}, kRolls},
                 {{{TaskType::Score, 1}, {TaskType::Jump, 1}, {TaskType::Jump, 1}}, kRolls});

    EXPECT_EQ(Missions().taskSetStoryCount(), 2);
    EXPECT_EQ(Missions().taskSetCount(), 3);
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "story set 1 left out: the mission kind Letters has no template"));
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "repeatable set 0 left out: the mission kind Score has no template"));
    // Position 1 is now the roll set that was third in the file: positions count the sets that
    // remain.
    Missions().SetCurrentTaskSet(1);
    EXPECT_EQ(Missions().GetTaskInfo(0).task.type, TaskType::Roll);
}

class MissionSavedStateTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        // Two story sets and one repeatable set.
        WriteMissions(kKinds, {kJumps, kRolls}, {kJumps});
        TasksData::LoadFiles();
    }

    // Stores a set position and progress as an earlier game would have saved them, then starts again.
    void SaveAndRestart(std::int32_t set, const std::vector<std::int32_t>& progress) {
        // Goes through the profile and not the manager, so that values the manager would never
        // accept can be stored.
        Profile().InitCurrentTaskSet(set, static_cast<std::int32_t>(progress.size()), true);
        for (std::size_t k = 0; k < progress.size(); ++k) {
            Profile().SetCurrentTaskProgress(static_cast<int>(k), progress[k]);
        }
        // Restart drops the profile object, so what isn't saved by now is lost.
        Profile().SaveIfDirty();
        ASSERT_FALSE(Profile().dirty());
        Restart();
        // Checked before the manager is first used: creating it mends the stored position, and a 7
        // would already read as 2.
        ASSERT_EQ(Profile().currentTaskSet(), set);
    }
};

TEST_F(MissionSavedStateTest, AFreshProfileStartsAtTheFirstSet) {
    // The profile is asked first, while it still holds the -1 of a game without a set; the manager
    // then moves on to set 0.
    ASSERT_EQ(Profile().currentTaskSet(), -1);

    EXPECT_EQ(Missions().currentTaskSet(), 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Missions().GetTaskInfo(k).progress, 0);
    EXPECT_EQ(Missions().GetTaskInfo(2).task.aim, 30);
}

TEST_F(MissionSavedStateTest, AValidPositionAndProgressAreKept) {
    // The goals of set 1 are 5, 6 and 7, so a progress of 5 completes the first mission while 2
    // leaves the second open.
    SaveAndRestart(1, {5, 2, 0});

    EXPECT_EQ(Missions().currentTaskSet(), 1);
    EXPECT_EQ(Saved(0), 5);
    EXPECT_EQ(Saved(1), 2);
    EXPECT_TRUE(Missions().GetTaskInfo(0).complete);
    // A state that needs no mending isn't written again.
    EXPECT_FALSE(Profile().dirty());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(MissionSavedStateTest, APositionPastTheSetsContinuesInTheRepeatableCycle) {
    // With three sets the last position is 2, and 7 is beyond it. The one repeatable set makes up
    // the whole cycle, so play goes on there.
    SaveAndRestart(7, {4, 4, 4});

    EXPECT_EQ(Missions().currentTaskSet(), 2);
    // The stored 4s were earned on other missions and must not carry over to this set.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Saved(k), 0) << "mission " << k;
    EXPECT_TRUE(Profile().dirty());
    EXPECT_TRUE(
        log().Contains(LogLevel::Warning, "the stored set 7 is past the 3 sets; continuing at set 2"));
}

TEST_F(MissionSavedStateTest, ProgressOutsideZeroToTheGoalIsMended) {
    // Against the goals 5, 6 and 7, the -5 is raised to 0, the 999 is cut to 6 and the 3 stays.
    // Two changed values give two warnings.
    SaveAndRestart(1, {-5, 999, 3});

    EXPECT_EQ(Missions().currentTaskSet(), 1);
    EXPECT_EQ(Saved(0), 0);
    EXPECT_EQ(Saved(1), 6);
    EXPECT_EQ(Saved(2), 3);
    EXPECT_TRUE(Profile().dirty());
    EXPECT_EQ(log().Count(LogLevel::Warning), 2);
}

TEST_F(MissionSavedStateTest, WithoutAnySetNothingIsCounted) {
    RemoveResource(TasksData::kStorylineResource);
    RemoveResource(TasksData::kRepeatableResource);
    // Loading again after the removal empties both lists that SetUp had filled, before the manager
    // is used for the first time in this test.
    TasksData::LoadFiles();

    EXPECT_EQ(Missions().currentTaskSet(), -1);
    EXPECT_EQ(Missions().taskSetCount(), 0);
    // Each of these calls would normally work on a current set. With none they have to return
    // without effect, and the saved position must still be -1 afterwards.
    Missions().PlayerDidThis(TaskTarget::Jump, 5, -1);
    Missions().SetCurrentTaskSet(1);
    Missions().SkipTask(0);
    Missions().SetInRun(true);
    Missions().SetInRun(false);
    EXPECT_FALSE(Missions().GetTaskInfo(0).complete);
    EXPECT_FALSE(Missions().IsTaskTargetActive(TaskTarget::Jump));
    EXPECT_EQ(Profile().currentTaskSet(), -1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "there are no mission sets"));
}

}  // namespace
}  // namespace MissionsTesting
