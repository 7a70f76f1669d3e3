// How one report advances one mission: the three rules (reach, at or below, exactly), single-run or not,
// inside or outside a run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/progression/statistics.h"
#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

using Report = std::pair<TaskTarget, int>;

struct RuleCase {
    const char* name;
    Kind kind;
    int aim;
    int savedBefore;
    bool inRun;
    std::vector<Report> reports;
    int savedAfter;
    // What the screens show: the run's count for an open single-run mission in a run, else the saved value.
    int shownAfter;
    int completions;
};

Kind Plain(TaskTarget target, bool singleRun = false) {
    return {TaskType::Jump, target, singleRun, false, false, ""};
}
Kind AtOrBelow(bool singleRun) {
    return {TaskType::Jump, TaskTarget::TimeDeath, singleRun, true, false, ""};
}
Kind Exactly(TaskTarget target, bool singleRun = false) {
    return {TaskType::Jump, target, singleRun, false, true, ""};
}

constexpr auto J = TaskTarget::Jump;
constexpr auto T = TaskTarget::TimeDeath;
constexpr auto G = TaskTarget::GetExactlyAmountOfCoins;

std::vector<Report> Times(int count, Report report) {
    return std::vector<Report>(static_cast<std::size_t>(count), report);
}

class MissionRulesTest : public MissionsFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MissionRulesTest, AdvancesAsTheRuleSays) {
    const RuleCase& c = GetParam();
    // The other two missions count nothing reported here, so the set never finishes.
    LoadMissions({c.kind, {TaskType::Letters, TaskTarget::Letters}, {TaskType::Chestes, TaskTarget::Chestes}},
                 {{{TaskType::Jump, c.aim}, {TaskType::Letters, 1000}, {TaskType::Chestes, 1000}}},
                 {{{TaskType::Letters, 1}, {TaskType::Letters, 1}, {TaskType::Letters, 1}}});
    Record();
    Profile().SetCurrentTaskProgress(0, c.savedBefore);
    if (c.inRun) Missions().SetInRun(true);

    for (const auto& [target, amount] : c.reports) Missions().PlayerDidThis(target, amount, -1);

    EXPECT_EQ(Saved(0), c.savedAfter);
    EXPECT_EQ(Missions().GetTaskInfo(0).progress, c.shownAfter);
    EXPECT_EQ(static_cast<int>(completions().size()), c.completions);
    EXPECT_EQ(Profile().stats().Get(Statistics::Stat::TaskCompleted), c.completions);
    EXPECT_EQ(Missions().currentTaskSet(), 0);
    EXPECT_EQ(Saved(1), 0);
    EXPECT_EQ(Saved(2), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MissionRulesTest,
    ::testing::Values(
        // Reach the aim, counted over every run.
        RuleCase{"PlainCountsOutsideARun", Plain(J), 10, 3, false, {{J, 2}}, 5, 5, 0},
        RuleCase{"PlainCountsInARunToo", Plain(J), 10, 3, true, {{J, 2}}, 5, 5, 0},
        RuleCase{"PlainReachingTheAimCompletesOnce", Plain(J), 10, 9, false, {{J, 1}, {J, 1}}, 10, 10, 1},
        RuleCase{"PlainOvershootSavesTheAim", Plain(J), 10, 0, true, {{J, 25}}, 10, 10, 1},
        RuleCase{"PlainAlreadyCompleteStaysSo", Plain(J), 10, 10, false, {{J, 5}}, 10, 10, 0},
        RuleCase{"OtherTargetChangesNothing", Plain(J), 10, 3, true, {{TaskTarget::Roll, 5}}, 3, 3, 0},
        // Reach the aim within one run.
        RuleCase{"SingleRunIgnoredOutsideARun", Plain(J, true), 5, 0, false, Times(4, {J, 1}), 0, 0, 0},
        RuleCase{"SingleRunCountsOnlyTheRun", Plain(J, true), 5, 0, true, Times(4, {J, 1}), 0, 4, 0},
        RuleCase{"SingleRunReachingTheAimCompletesOnce", Plain(J, true), 5, 0, true, Times(6, {J, 1}), 5, 5,
                 1},
        RuleCase{"SingleRunFinishedKeepsItsSavedValue", Plain(J, true), 5, 5, true, {{J, 3}}, 5, 5, 0},
        // Stay at or below the aim.
        RuleCase{"AtOrBelowInARunCompletes", AtOrBelow(true), 30, 0, true, {{T, 12}}, 30, 30, 1},
        RuleCase{"AtOrBelowExactlyAtTheAimCompletes", AtOrBelow(true), 30, 0, true, {{T, 30}}, 30, 30, 1},
        RuleCase{"AtOrBelowPastTheAimOnlyCountsTheRun", AtOrBelow(true), 30, 0, true, {{T, 45}}, 0, 45, 0},
        RuleCase{"AtOrBelowSingleRunIgnoredOutsideARun", AtOrBelow(true), 30, 0, false, {{T, 12}}, 0, 0, 0},
        RuleCase{"AtOrBelowLifetimeCompletes", AtOrBelow(false), 30, 0, false, {{T, 12}}, 30, 30, 1},
        // A value past the aim must not be saved: it would read as finished.
        RuleCase{
            "AtOrBelowLifetimePastTheAimSavesNothing", AtOrBelow(false), 30, 0, false, {{T, 45}}, 0, 0, 0},
        RuleCase{
            "AtOrBelowFinishedIsNotCompletedAgain", AtOrBelow(false), 30, 30, false, {{T, 0}}, 30, 30, 0},
        RuleCase{"AtOrBelowSingleRunFinishedIsNotCompletedAgain",
                 AtOrBelow(true),
                 30,
                 30,
                 true,
                 {{T, 0}},
                 30,
                 30,
                 0},
        // Exactly the aim.
        RuleCase{"ExactCoinsCompareTheAmountNotTheSum", Exactly(G), 150, 40, false, {{G, 150}}, 150, 150, 1},
        RuleCase{"ExactCoinsOtherAmountChangesNothing", Exactly(G), 150, 40, false, {{G, 110}}, 40, 40, 0},
        RuleCase{"ExactlyOtherTargetComparesTheSum", Exactly(J), 10, 4, false, {{J, 6}}, 10, 10, 1},
        RuleCase{"ExactlyOtherTargetMissChangesNothing", Exactly(J), 10, 4, false, {{J, 5}}, 4, 4, 0},
        RuleCase{"ExactlyFinishedIsNotCompletedAgain", Exactly(G), 150, 150, false, {{G, 150}}, 150, 150, 0},
        RuleCase{"ExactlySingleRunComparesWithTheRun", Exactly(J, true), 10, 0, true, {{J, 10}}, 10, 10, 1},
        RuleCase{
            "ExactlySingleRunNeverAccumulates", Exactly(J, true), 10, 0, true, {{J, 4}, {J, 6}}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

class MissionCompletionTextTest : public MissionsFixture {};

TEST_F(MissionCompletionTextTest, FormatsTheShortTextWithTheAim) {
    const Kind jump{TaskType::Jump, TaskTarget::Jump, false, false, false, "TASK_JUMP"};
    const Kind roll{TaskType::Roll, TaskTarget::Roll, false, false, false, "TASK_ROLL"};
    LoadMissions({jump, roll}, {{{TaskType::Jump, 10}, {TaskType::Roll, 1}, {TaskType::Roll, 50}}}, {});
    Record();

    Missions().PlayerDidThis(TaskTarget::Jump, 10, -1);
    Missions().PlayerDidThis(TaskTarget::Roll, 1, -1);

    // Both Roll missions count the roll; only the one with aim 1 finishes.
    EXPECT_EQ(completions(), (std::vector<std::string>{"Jumped 10 times", "Rolled once"}));
    EXPECT_EQ(Saved(2), 1);
}

TEST_F(MissionCompletionTextTest, OnlyAFactorOfExactlyOneCompletes) {
    LoadMissions({{TaskType::Jump, TaskTarget::Jump}},
                 {{{TaskType::Jump, 10}, {TaskType::Jump, 10}, {TaskType::Jump, 10}}}, {});
    Record();

    Missions().Complete(0, 0.5f);
    EXPECT_TRUE(completions().empty());
    Missions().Complete(0, 1.0f);
    EXPECT_EQ(completions().size(), 1u);
    Missions().Complete(3, 1.0f);
    EXPECT_EQ(completions().size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "there is no mission 3"));
}

}  // namespace
}  // namespace MissionsTesting
