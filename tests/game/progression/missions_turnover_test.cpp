// Finishing a set: the next set, the wrap into the repeatable sets, the super box and its celebration, the
// run count, the ReachTaskSet report, and jumping to a set.
#include <gtest/gtest.h>

#include <vector>

#include "game/progression/statistics.h"
#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

// Must equal the number of entries in `story` below. Repeatable sets are numbered straight after
// the story sets, so this is also the index of the first of them.
constexpr int kStorySets = 3;

// Story sets are 0 to 2 and repeatable sets 3 and 4. One jump finishes set 0 or 2; set 4 takes a
// roll and two jumps in one run. Sets 1 and 3, which follow sets 0 and 4, start with a
// ReachTaskSet mission, so position 0 shows whether the turnover was reported.
class MissionTurnoverTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        const std::vector<Kind> kinds = {
            {TaskType::Jump, TaskTarget::Jump},
            {TaskType::Roll, TaskTarget::Roll},
            {TaskType::Letters, TaskTarget::Letters},
            {TaskType::JumpSingleRun, TaskTarget::Jump, true},
            {TaskType::ReachTaskSet, TaskTarget::ReachTaskSet},
        };
        // The aims of 10 keep set 1 open after a turnover, so that one report cannot run through
        // two sets.
        const std::vector<MissionSet> story = {
            {{TaskType::Jump, 1}, {TaskType::Jump, 1}, {TaskType::Jump, 1}},
            {{TaskType::ReachTaskSet, 10}, {TaskType::Letters, 10}, {TaskType::Letters, 10}},
            {{TaskType::Jump, 1}, {TaskType::Jump, 1}, {TaskType::Jump, 1}},
        };
        const std::vector<MissionSet> repeatable = {
            {{TaskType::ReachTaskSet, 10}, {TaskType::Letters, 10}, {TaskType::JumpSingleRun, 5}},
            {{TaskType::Roll, 1}, {TaskType::Roll, 1}, {TaskType::JumpSingleRun, 2}},
        };
        LoadMissions(kinds, story, repeatable);
        Record();
    }

    static constexpr int kFirstRepeatable = kStorySets;
    static constexpr int kLastRepeatable = kStorySets + 1;
};

TEST_F(MissionTurnoverTest, CountsStoryAndRepeatableSets) {
    EXPECT_EQ(Missions().taskSetStoryCount(), kStorySets);
    EXPECT_EQ(Missions().taskSetCount(), kStorySets + 2);
    EXPECT_EQ(Missions().currentTaskSet(), 0);
}

// All three missions of set 0 have an aim of 1, so a single jump gives three completions but only
// one finished set.
TEST_F(MissionTurnoverTest, AStorySetMovesToTheNextWithoutABox) {
    const std::int32_t finishedBefore = Profile().taskCompletedSum();

    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);

    EXPECT_EQ(Missions().currentTaskSet(), 1);
    EXPECT_EQ(Profile().taskCompletedSum(), finishedBefore + 1);
    EXPECT_EQ(setCompletions(), 1);
    EXPECT_EQ(completions().size(), 3u);
    EXPECT_EQ(Profile().stats().Get(Statistics::Stat::TaskCompleted), 3);
    EXPECT_EQ(services().superChests, 0);
    EXPECT_EQ(services().celebrations, 0);
    EXPECT_TRUE(Profile().dirty());
}

// The box depends on the set that was finished, not on the one entered: going from set 2 to set 3
// gives none.
TEST_F(MissionTurnoverTest, TheLastStorySetMovesToTheFirstRepeatableWithoutABox) {
    Missions().SetCurrentTaskSet(kStorySets - 1);

    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);

    EXPECT_EQ(Missions().currentTaskSet(), kFirstRepeatable);
    EXPECT_EQ(services().superChests, 0);
    EXPECT_EQ(setCompletions(), 1);
}

TEST_F(MissionTurnoverTest, TheLastRepeatableSetWrapsWithABoxAndItsCelebration) {
    Missions().SetCurrentTaskSet(kLastRepeatable);
    // Position 2 wants 2 jumps in one run and is written as finished, so one roll completes
    // positions 0 and 1 and with them the set.
    Profile().SetCurrentTaskProgress(2, 2);

    Missions().PlayerDidThis(TaskTarget::Roll, 1, -1);

    EXPECT_EQ(Missions().currentTaskSet(), kFirstRepeatable);
    EXPECT_EQ(services().superChests, 1);
    // One entry per celebration, holding whether a run was on: a single celebration, outside a
    // run.
    EXPECT_EQ(services().inRunAtCelebration, std::vector<bool>{false});
    EXPECT_EQ(setCompletions(), 1);
    // Position 0 is left out because the ReachTaskSet mission there has already counted this
    // turnover.
    EXPECT_EQ(Saved(1), 0);
    EXPECT_EQ(Saved(2), 0);
}

TEST_F(MissionTurnoverTest, InARunTheBoxWaitsForTheGameOverAndTheRunCountRestarts) {
    Missions().SetCurrentTaskSet(kLastRepeatable);
    Missions().SetInRun(true);
    // The single-run mission finishes with the run count left at 1 of 2.
    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);
    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);
    ASSERT_EQ(Saved(2), 2);

    Missions().PlayerDidThis(TaskTarget::Roll, 1, -1);

    EXPECT_EQ(Missions().currentTaskSet(), kFirstRepeatable);
    EXPECT_EQ(services().superChests, 1);
    // The box is queued at once even during a run; only its celebration is held back.
    EXPECT_EQ(services().celebrations, 0);
    EXPECT_TRUE(Missions().inRun());
    // Position 2 of set 3 is a single-run jump mission too, so a run count carried over from set 4
    // would show here. It starts at 0, and one more jump makes it 1, not 3.
    EXPECT_EQ(Missions().GetTaskInfo(2).progress, 0);
    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);
    EXPECT_EQ(Missions().GetTaskInfo(2).progress, 1);
}

// The handler sees set 1 in place with position 0 still at 0, so the event comes before the
// ReachTaskSet report. Posted before the switch, the report would be lost, as set 0 has no such
// mission; posted twice, it would leave 2.
TEST_F(MissionTurnoverTest, ReachTaskSetIsPostedOnceAfterTheNextSetIsInPlace) {
    std::vector<int> reachSeenAtEvent;
    Missions().onTaskSetComplete.Add([&] {
        reachSeenAtEvent.push_back(Missions().currentTaskSet());
        reachSeenAtEvent.push_back(Saved(0));
    });

    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);

    EXPECT_EQ(reachSeenAtEvent, (std::vector<int>{1, 0}));
    EXPECT_EQ(Saved(0), 1);
}

TEST_F(MissionTurnoverTest, ReachTaskSetReachesTheRepeatableCycleToo) {
    Missions().SetCurrentTaskSet(kLastRepeatable);
    Profile().SetCurrentTaskProgress(2, 2);

    Missions().PlayerDidThis(TaskTarget::Roll, 1, -1);

    ASSERT_EQ(Missions().currentTaskSet(), kFirstRepeatable);
    EXPECT_EQ(Saved(0), 1);
}

TEST_F(MissionTurnoverTest, JumpingToASetClampsAndGivesNothing) {
    const std::int32_t finishedBefore = Profile().taskCompletedSum();
    // No mission of set 0 counts letters, so this report must change nothing.
    Missions().PlayerDidThis(TaskTarget::Letters, 4, -1);
    ASSERT_EQ(Missions().currentTaskSet(), 0);

    Missions().SetCurrentTaskSet(0);
    EXPECT_EQ(Missions().currentTaskSet(), 0);

    Missions().SetCurrentTaskSet(1);
    Missions().PlayerDidThis(TaskTarget::Letters, 4, -1);
    // Set 1 counts letters at positions 1 and 2, so 4 of 10 is under way when the same set is
    // asked for again.
    Missions().SetCurrentTaskSet(1);
    EXPECT_EQ(Saved(1), 4) << "jumping to the current set keeps its progress";

    // Out-of-range numbers go to the nearest end: 99 becomes 4, the last set, and -5 becomes 0.
    Missions().SetCurrentTaskSet(99);
    EXPECT_EQ(Missions().currentTaskSet(), kLastRepeatable);
    EXPECT_EQ(Saved(0), 0);

    Missions().SetCurrentTaskSet(-5);
    EXPECT_EQ(Missions().currentTaskSet(), 0);

    // Sets that were jumped over do not count as finished, and give no box and no event.
    EXPECT_EQ(Profile().taskCompletedSum(), finishedBefore);
    EXPECT_EQ(services().superChests, 0);
    EXPECT_EQ(setCompletions(), 0);
}

// Loads no tables of its own; each test brings the sets that its edge case needs.
class MissionTurnoverEdgeTest : public MissionsFixture {};

TEST_F(MissionTurnoverEdgeTest, TheReportCarriesOnIntoTheNewSet) {
    LoadMissions({{TaskType::Jump, TaskTarget::Jump}, {TaskType::Roll, TaskTarget::Roll}},
                 {{{TaskType::Jump, 1}, {TaskType::Roll, 1}, {TaskType::Roll, 1}},
                  {{TaskType::Jump, 10}, {TaskType::Jump, 10}, {TaskType::Jump, 10}}},
                 {{{TaskType::Roll, 1}, {TaskType::Roll, 1}, {TaskType::Roll, 1}}});
    // Finishes positions 1 and 2, so that position 0, the first that a report visits, is the one
    // to finish the set.
    Missions().PlayerDidThis(TaskTarget::Roll, 1, -1);

    // Position 0 finishes the set; positions 1 and 2 of the next set then count the same jump.
    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);

    ASSERT_EQ(Missions().currentTaskSet(), 1);
    // The report had already passed position 0 when the set changed, so the new mission there
    // misses this jump.
    EXPECT_EQ(Saved(0), 0);
    EXPECT_EQ(Saved(1), 1);
    EXPECT_EQ(Saved(2), 1);
}

// With no repeatable sets there is nothing to wrap into, so set 1 follows itself and an error is
// logged. The aim of 2 keeps position 2 open after the first roll. Being the last position, it
// finishes the set with no mission left for the same roll to count in.
TEST_F(MissionTurnoverEdgeTest, WithoutRepeatableSetsTheLastSetStartsOver) {
    LoadMissions({{TaskType::Jump, TaskTarget::Jump}, {TaskType::Roll, TaskTarget::Roll}},
                 {{{TaskType::Jump, 1}, {TaskType::Jump, 1}, {TaskType::Jump, 1}},
                  {{TaskType::Roll, 1}, {TaskType::Roll, 1}, {TaskType::Roll, 2}}},
                 {});
    Record();
    Missions().SetCurrentTaskSet(1);
    Missions().PlayerDidThis(TaskTarget::Roll, 1, -1);
    ASSERT_EQ(Saved(2), 1);

    Missions().PlayerDidThis(TaskTarget::Roll, 1, -1);

    EXPECT_EQ(Missions().currentTaskSet(), 1);
    EXPECT_EQ(setCompletions(), 1);
    // The second roll finished position 2 and with it the set, which then starts over.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Saved(k), 0) << "mission " << k;
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no repeatable sets"));
}

}  // namespace
}  // namespace MissionsTesting
