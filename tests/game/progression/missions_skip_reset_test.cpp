// Skipping a mission, restarting missions that count a streak, the mission a report must not touch, and
// which targets are still wanted.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

class MissionSkipTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        LoadMissions({{TaskType::Jump, TaskTarget::Jump},
                      {TaskType::Roll, TaskTarget::Roll},
                      {TaskType::Letters, TaskTarget::Letters},
                      {TaskType::SkipTask, TaskTarget::SkipTask}},
                     {{{TaskType::Jump, 10}, {TaskType::SkipTask, 2}, {TaskType::Letters, 10}},
                      {{TaskType::SkipTask, 1}, {TaskType::Roll, 1}, {TaskType::Roll, 1}},
                      {{TaskType::Letters, 10}, {TaskType::Letters, 10}, {TaskType::Letters, 10}}},
                     {{{TaskType::Jump, 1}, {TaskType::Jump, 1}, {TaskType::Jump, 1}}});
        Record();
    }
};

TEST_F(MissionSkipTest, FinishesTheMissionAndCountsTheSkip) {
    Missions().SkipTask(0);

    EXPECT_EQ(Saved(0), 10);
    EXPECT_EQ(Saved(1), 1);
    EXPECT_EQ(completions().size(), 1u);
    EXPECT_TRUE(Missions().GetTaskInfo(0).complete);
}

TEST_F(MissionSkipTest, AFinishedMissionIsNotSkippedAgain) {
    Missions().PlayerDidThis(TaskTarget::Jump, 10, -1);
    ASSERT_EQ(completions().size(), 1u);

    Missions().SkipTask(0);

    EXPECT_EQ(completions().size(), 1u);
    EXPECT_EQ(Saved(1), 0) << "nothing was skipped, so the skip missions do not count";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "already complete"));
}

TEST_F(MissionSkipTest, AMissionOutsideTheSetIsRefused) {
    Missions().SkipTask(3);
    Missions().SkipTask(-1);

    EXPECT_TRUE(completions().empty());
    EXPECT_EQ(Saved(1), 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2);
}

TEST_F(MissionSkipTest, SkippingTheLastOpenMissionFinishesTheSet) {
    Missions().SetCurrentTaskSet(1);
    Missions().PlayerDidThis(TaskTarget::SkipTask, 1, -1);
    Profile().SetCurrentTaskProgress(2, 1);

    Missions().SkipTask(1);

    EXPECT_EQ(Missions().currentTaskSet(), 2);
    EXPECT_EQ(setCompletions(), 1);
}

TEST_F(MissionSkipTest, ASkipReportThatFinishesTheSetSkipsNothingInTheNextSet) {
    Missions().SetCurrentTaskSet(1);
    Missions().PlayerDidThis(TaskTarget::Roll, 1, -1);

    // Mission 0 counts skips: the report finishes it and the set, so nothing is left to skip.
    Missions().SkipTask(0);

    EXPECT_EQ(Missions().currentTaskSet(), 2);
    EXPECT_EQ(completions().size(), 3u);
    EXPECT_EQ(Saved(0), 0);
}

class MissionIgnoreTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        // Two kinds counting the same target.
        LoadMissions({{TaskType::Jump, TaskTarget::SpendCoin}, {TaskType::Roll, TaskTarget::SpendCoin}},
                     {{{TaskType::Jump, 1000}, {TaskType::Roll, 1000}, {TaskType::Jump, 1000}}}, {});
    }
};

TEST_F(MissionIgnoreTest, TheIgnoredPositionIsLeftAlone) {
    struct Case {
        int taskToIgnore;
        std::int32_t expected[3];
    };
    // The running totals after each report of 100.
    const Case cases[] = {
        {-1, {100, 100, 100}}, {1, {200, 100, 200}}, {0, {200, 200, 300}}, {5, {300, 300, 400}}};
    for (const Case& c : cases) {
        Missions().PlayerDidThis(TaskTarget::SpendCoin, 100, c.taskToIgnore);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Saved(k), c.expected[k]) << "ignoring " << c.taskToIgnore;
    }
}

class MissionResetTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        LoadMissions(
            {{TaskType::NoCoinsWithoutScore, TaskTarget::NoCoinsWithoutScore, true},
             {TaskType::Score, TaskTarget::NoCoinsWithoutScore},
             {TaskType::Letters, TaskTarget::Letters},
             {TaskType::EarnCoinWithoutTouchingGround, TaskTarget::EarnCoinWithoutTouchingGround}},
            {{{TaskType::NoCoinsWithoutScore, 1000}, {TaskType::Score, 1000}, {TaskType::Letters, 10}},
             {{TaskType::EarnCoinWithoutTouchingGround, 50},
              {TaskType::Letters, 10},
              {TaskType::Letters, 10}}},
            {{{TaskType::Letters, 1}, {TaskType::Letters, 1}, {TaskType::Letters, 1}}});
    }
};

TEST_F(MissionResetTest, RestartsTheRunAndSavedCountOfOpenMissions) {
    Missions().SetInRun(true);
    Missions().PlayerDidThis(TaskTarget::NoCoinsWithoutScore, 300, -1);
    Missions().PlayerDidThis(TaskTarget::Letters, 4, -1);
    ASSERT_EQ(Missions().GetTaskInfo(0).progress, 300);
    ASSERT_EQ(Saved(1), 300);

    Missions().RemoveProgressForThis(TaskTarget::NoCoinsWithoutScore);

    EXPECT_EQ(Missions().GetTaskInfo(0).progress, 0);
    EXPECT_EQ(Saved(1), 0);
    EXPECT_EQ(Saved(2), 4);
    Missions().PlayerDidThis(TaskTarget::NoCoinsWithoutScore, 50, -1);
    EXPECT_EQ(Missions().GetTaskInfo(0).progress, 50);
}

TEST_F(MissionResetTest, AFinishedMissionStaysFinished) {
    Missions().PlayerDidThis(TaskTarget::NoCoinsWithoutScore, 1000, -1);
    ASSERT_TRUE(Missions().GetTaskInfo(1).complete);

    Missions().RemoveProgressForThis(TaskTarget::NoCoinsWithoutScore);
    Missions().ResetProgressForTaskIndex(1);

    EXPECT_EQ(Saved(1), 1000);
    EXPECT_TRUE(Missions().GetTaskInfo(1).complete);
}

TEST_F(MissionResetTest, OneMissionCanBeRestartedByPosition) {
    Missions().PlayerDidThis(TaskTarget::NoCoinsWithoutScore, 300, -1);
    Missions().PlayerDidThis(TaskTarget::Letters, 4, -1);

    Missions().ResetProgressForTaskIndex(2);
    Missions().ResetProgressForTaskIndex(7);

    EXPECT_EQ(Saved(1), 300);
    EXPECT_EQ(Saved(2), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "there is no mission 7"));
}

TEST_F(MissionResetTest, TheFirstMissionCountingATargetTellsWhetherItIsWanted) {
    EXPECT_TRUE(Missions().IsTaskTargetActive(TaskTarget::Letters));
    EXPECT_FALSE(Missions().IsTaskTargetActive(TaskTarget::Jump));
    // Mission 0 is single-run and skipped outside a run, so the lifetime one at position 1 finishes.
    Missions().PlayerDidThis(TaskTarget::NoCoinsWithoutScore, 1000, -1);
    ASSERT_TRUE(Missions().GetTaskInfo(1).complete);
    EXPECT_TRUE(Missions().IsTaskTargetActive(TaskTarget::NoCoinsWithoutScore));
    Missions().PlayerDidThis(TaskTarget::Letters, 10, -1);
    EXPECT_FALSE(Missions().IsTaskTargetActive(TaskTarget::Letters));
}

TEST_F(MissionResetTest, LandingRestartsCoinsTakenInTheAir) {
    Missions().SetCurrentTaskSet(1);
    engine::World world;
    engine::Transform& runner = *world.CreateGameObject("runner")->transform();
    Missions().PlayerDidThis(TaskTarget::EarnCoinWithoutTouchingGround, 20, -1);

    runner.SetLocalPosition({0.0f, 1.5f, 0.0f});
    Missions().OnChangeIsCharacterOnGround(runner);
    EXPECT_EQ(Saved(0), 20);

    runner.SetLocalPosition({0.0f, 0.5f, 0.0f});
    Missions().OnChangeIsCharacterOnGround(runner);
    EXPECT_EQ(Saved(0), 0);
}

}  // namespace
}  // namespace MissionsTesting
