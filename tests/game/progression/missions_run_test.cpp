// The run count of single-run missions: its start, what ending a run finishes and reports, and the
// pause screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/progression/statistics.h"
#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

const Kind kJumpInOneRun{TaskType::JumpSingleRun, TaskTarget::Jump, true};
const Kind kDieWithin{TaskType::TimeDeath, TaskTarget::TimeDeath, true, true};
const Kind kStayInOneRun{TaskType::StayInOneLane, TaskTarget::StayInOneLane, true};
const Kind kStayOverall{TaskType::Jump, TaskTarget::StayInOneLane};
const Kind kLetters{TaskType::Letters, TaskTarget::Letters};

const MissionSet kFiller = {{TaskType::Letters, 1}, {TaskType::Letters, 1}, {TaskType::Letters, 1}};

class MissionRunTest : public MissionsFixture {};

TEST_F(MissionRunTest, EachRunCountsFromZero) {
    LoadMissions({kJumpInOneRun, kLetters},
                 {{{TaskType::JumpSingleRun, 5}, {TaskType::Letters, 10}, {TaskType::Letters, 10}}},
                 {kFiller});
    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);
    EXPECT_FALSE(Missions().inRun());
    EXPECT_EQ(Missions().GetTaskInfo(0).progress, 0);

    Missions().SetInRun(true);
    for (int i = 0; i < 4; ++i) Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);
    EXPECT_EQ(Missions().GetTaskInfo(0).progress, 4);
    EXPECT_EQ(Saved(0), 0);

    Missions().SetInRun(false);
    EXPECT_FALSE(Missions().inRun());
    EXPECT_EQ(Missions().GetTaskInfo(0).progress, 0);
    EXPECT_FALSE(Missions().GetTaskInfo(0).complete);

    Missions().SetInRun(true);
    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);
    EXPECT_EQ(Missions().GetTaskInfo(0).progress, 1);
    // Turning it on again mid-run starts over too.
    Missions().SetInRun(true);
    EXPECT_EQ(Missions().GetTaskInfo(0).progress, 0);
}

struct RunEndCase {
    const char* name;
    std::optional<int> secondsAtDeath;
    const char* topScreen;
    bool completes;
};

class MissionRunEndTest : public MissionsFixture, public ::testing::WithParamInterface<RunEndCase> {};

TEST_P(MissionRunEndTest, FinishesTheAtOrBelowMissionsUnlessLeftFromThePauseScreen) {
    const RunEndCase& c = GetParam();
    LoadMissions({kDieWithin, kLetters},
                 {{{TaskType::TimeDeath, 30}, {TaskType::Letters, 10}, {TaskType::Letters, 10}}}, {kFiller});
    Record();
    services().topScreen = c.topScreen;
    Missions().SetInRun(true);
    if (c.secondsAtDeath) Missions().PlayerDidThis(TaskTarget::TimeDeath, *c.secondsAtDeath, -1);

    Missions().SetInRun(false);

    EXPECT_EQ(Missions().GetTaskInfo(0).complete, c.completes);
    EXPECT_EQ(completions().size(), c.completes ? 1u : 0u);
    EXPECT_EQ(Profile().stats().Get(Statistics::Stat::TaskCompleted), c.completes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    RunEnd, MissionRunEndTest,
    ::testing::Values(RunEndCase{"NoDeathReported", std::nullopt, "GameoverUI", true},
                      RunEndCase{"DiedInTime", 12, "GameoverUI", true},
                      RunEndCase{"RanTooLong", 45, "GameoverUI", false},
                      RunEndCase{"LeftFromThePauseScreen", std::nullopt, "PauseUI", false}),
    [](const ::testing::TestParamInfo<RunEndCase>& info) { return std::string(info.param.name); });

TEST_F(MissionRunTest, EndingARunReportsTheTimeInTheLaneThenRestartsIt) {
    LoadMissions({kStayInOneRun, kStayOverall, kLetters},
                 {{{TaskType::StayInOneLane, 20}, {TaskType::Jump, 100}, {TaskType::Letters, 10}}},
                 {kFiller});
    services().sameLaneSeconds = 12;
    Missions().SetInRun(true);
    Missions().SetInRun(false);
    EXPECT_FALSE(Missions().GetTaskInfo(0).complete);
    EXPECT_EQ(Saved(1), 0);

    services().sameLaneSeconds = 25;
    Missions().SetInRun(true);
    Missions().SetInRun(false);
    EXPECT_TRUE(Missions().GetTaskInfo(0).complete);
    EXPECT_EQ(Saved(1), 0);
}

TEST_F(MissionRunTest, EndingWithoutARunDoesNothing) {
    LoadMissions({kStayInOneRun, kStayOverall, kDieWithin},
                 {{{TaskType::StayInOneLane, 20}, {TaskType::Jump, 100}, {TaskType::TimeDeath, 30}}},
                 {kFiller});
    Record();
    services().sameLaneSeconds = 25;
    Missions().PlayerDidThis(TaskTarget::StayInOneLane, 5, -1);

    Missions().SetInRun(false);

    EXPECT_EQ(Saved(1), 5);
    EXPECT_TRUE(completions().empty());
}

TEST_F(MissionRunTest, ASetFinishedAtTheEndOfARunDoesNotFinishTheNextSet) {
    LoadMissions({kDieWithin, kLetters},
                 {{{TaskType::TimeDeath, 30}, {TaskType::Letters, 1}, {TaskType::Letters, 1}},
                  {{TaskType::Letters, 10}, {TaskType::TimeDeath, 30}, {TaskType::TimeDeath, 30}}},
                 {kFiller});
    Record();
    Missions().PlayerDidThis(TaskTarget::Letters, 1, -1);
    Missions().SetInRun(true);

    Missions().SetInRun(false);

    ASSERT_EQ(Missions().currentTaskSet(), 1);
    EXPECT_EQ(completions().size(), 3u);
    EXPECT_FALSE(Missions().GetTaskInfo(1).complete);
    EXPECT_FALSE(Missions().GetTaskInfo(2).complete);
}

}  // namespace
}  // namespace MissionsTesting
