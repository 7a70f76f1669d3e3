// The mission-set and daily-word notice, and the letters notice's width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/player_info.h"
#include "game/progression/tasks_manager.h"
#include "slide_in_fixture.h"

namespace SlideInTesting {
namespace {

using Names = std::vector<std::string>;

// Notices are queued on the controller and read back from the scene's labels, sprites and active
// objects while simulated seconds pass. Tests that loop over cases call TearDown and SetUp by
// hand, so each of those cases starts with an empty queue.
class SlideInTaskSetTest : public SlideInFixture {
  protected:
    void SetUp() override {
        SlideInFixture::SetUp();
        // Being part of the override, this frame also runs after each SetUp a test calls itself.
        Frames(1);
    }

    // The set shown next (0-based) gives the score multiplier one more.
    void AtTaskSet(int set) { Missions().SetCurrentTaskSet(set); }

    // The multiplier line, or "box" for the super-box form.
    std::string RewardShown() const {
        // The two forms exclude each other: with the box on, neither the multiplier line nor its
        // shadow may stay enabled from an earlier show.
        if (taskSet->superChest->enabled()) {
            EXPECT_FALSE(taskSet->lineReward->enabled());
            EXPECT_FALSE(taskSet->lineRewardShadow->enabled());
            return "box";
        }
        EXPECT_TRUE(taskSet->lineReward->enabled());
        EXPECT_EQ(taskSet->lineRewardShadow->text, taskSet->lineReward->text);
        return taskSet->lineReward->text;
    }
};

// Sets finished together behind another notice show the multiplier counting up to the profile's.
TEST_F(SlideInTaskSetTest, SetsFinishedTogetherCountTheMultiplierUpNoticeByNotice) {
    AtTaskSet(4);
    ASSERT_EQ(PlayerInfo::Instance().rawMultiplier(), 5);
    controller->QueueSlideIn(SlideIn(SlideInType::Task, "Jump 10 times"));
    // The mission notice is already on screen, so all three set notices wait and are counted.
    for (int i = 0; i < 3; ++i) controller->QueueSlideIn(SlideIn(SlideInType::TaskSet));
    EXPECT_EQ(controller->NumberOfTaskSetSlideIns(), 3);

    Names shown;
    for (int i = 0; i < 3; ++i) {
        // A notice takes about 4 s from showing to hidden, so the looks fall at 4.2, 8.4 and 12.6
        // s, each within the next notice's turn.
        Seconds(4.2f);
        ASSERT_EQ(OnScreen(), Names{"TaskSet"}) << i;
        shown.push_back(RewardShown());
        EXPECT_EQ(taskSet->line1->text, "Task Set\ncomplete");
        EXPECT_EQ(taskSet->background->width, UISlideInTaskSetHelper::kBackgroundWidth);
        EXPECT_FALSE(taskSet->coinLabel->enabled());
        EXPECT_FALSE(taskSet->coinIcon->enabled());
    }
    // Each notice shows the profile's multiplier less the set notices still waiting behind it: 5 -
    // 2, 5 - 1, then 5 - 0.
    EXPECT_EQ(shown, (Names{"x3", "x4", "x5"}));
}

TEST_F(SlideInTaskSetTest, OnceTheStorylineIsDoneASetShowsTheSuperBox) {
    const struct {
        int completedSets;
        const char* shown;
    } cases[] = {
        {kStorySets + 1, "x9"},
        {kStorySets + 2, "box"},
        {kStorySets + 12, "box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completedSets);
        TearDown();
        SetUp();
        // The current set is the same in every case, so only the completed sum decides between
        // multiplier and box; the switch lies between kStorySets + 1 and + 2.
        AtTaskSet(kStorySets);
        PlayerInfo::Instance().SetTaskCompletedSum(c.completedSets);
        controller->QueueSlideIn(SlideIn(SlideInType::TaskSet));
        ASSERT_EQ(OnScreen(), Names{"TaskSet"});
        EXPECT_EQ(RewardShown(), c.shown);
        // The string is built to compare characters; two const char pointers would compare
        // addresses.
        if (std::string(c.shown) == "box") {
            EXPECT_EQ(taskSet->superChest->transform()->localPosition(), glm::vec3(-52, 0, 0));
        }
    }
}

// The profile writes the daily word's reward into the notice right before it queues the reward notice,
// possibly while the same notice shows a finished set: that one goes on, and the reward shows after it.
TEST_F(SlideInTaskSetTest, TheDailyWordAmountIsWrittenWithoutStoppingTheNoticeOnScreen) {
    const struct {
        bool keys;
        const char* icon;
    } cases[] = {{false, "coins2"}, {true, "diamond"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        TearDown();
        SetUp();
        controller->QueueSlideIn(SlideIn(SlideInType::TaskSet));
        ASSERT_EQ(OnScreen(), Names{"TaskSet"});
        Seconds(1);
        if (c.keys)
            taskSet->NewKeyAmount(12);
        else
            taskSet->NewCoinAmount(250);
        controller->QueueSlideIn(SlideIn(SlideInType::LettersCompleteCoins));
        EXPECT_EQ(OnScreen(), Names{"TaskSet"}) << "still on screen";
        // Writing the amount must neither send the notice back out nor restart it.
        EXPECT_EQ(Heading(*taskSet), taskSet->posOn);

        Seconds(3.2f);  // 4.2 s
        ASSERT_EQ(OnScreen(), Names{"TaskSet"}) << "the reward notice after the set's";
        // Both notices use the same scene object, so its name cannot tell them apart; this text
        // shows that the reward has replaced the set.
        EXPECT_EQ(taskSet->line1->text, "Daily Challenge\ncomplete");
        EXPECT_TRUE(taskSet->coinLabel->enabled());
        EXPECT_TRUE(taskSet->coinIcon->enabled());
        EXPECT_EQ(taskSet->coinLabel->text, c.keys ? "12" : "250");
        EXPECT_EQ(taskSet->coinIcon->spriteName, c.icon);
        EXPECT_FALSE(taskSet->superChest->enabled());
        EXPECT_FALSE(taskSet->lineReward->enabled());
        Seconds(4.2f);
        EXPECT_EQ(OnScreen(), Names{});
        EXPECT_TRUE(controller->queued().empty());
    }
}

TEST_F(SlideInTaskSetTest, TheAmountWaitsInTheHiddenNoticeUntilTheRewardShows) {
    // These frames let the start-up wake the notices and hide them again, so the amount is written
    // to a sleeping object.
    Frames(3);
    ASSERT_FALSE(taskSet->gameObject()->activeSelf());
    taskSet->NewCoinAmount(1500);
    EXPECT_FALSE(taskSet->gameObject()->activeSelf());
    controller->QueueSlideIn(SlideIn(SlideInType::LettersCompleteCoins));
    ASSERT_EQ(OnScreen(), Names{"TaskSet"});
    EXPECT_EQ(taskSet->coinLabel->text, "1500");
    EXPECT_EQ(taskSet->coinIcon->spriteName, "coins2");
}

TEST_F(SlideInTaskSetTest, TheDailyWordBoxShowsTheSuperBoxBesideItsLine) {
    // The coin amount is set on purpose: the box form must leave it unseen.
    taskSet->NewCoinAmount(250);
    controller->QueueSlideIn(SlideIn(SlideInType::LettersCompleteChest));
    ASSERT_EQ(OnScreen(), Names{"TaskSet"});
    EXPECT_EQ(taskSet->line1->text, "Daily Challenge\ncomplete");
    EXPECT_TRUE(taskSet->superChest->enabled());
    EXPECT_EQ(taskSet->superChest->transform()->localPosition(), glm::vec3(-58, 0, 0));
    EXPECT_FALSE(taskSet->coinLabel->enabled());
    EXPECT_FALSE(taskSet->lineReward->enabled());
    EXPECT_EQ(taskSet->background->width, UISlideInTaskSetHelper::kBackgroundWidth);
}

// A set finished through the missions queues its notice behind the missions' own and is counted once by
// the set that follows.
TEST_F(SlideInTaskSetTest, AFinishedSetQueuesItsNoticeAndIsCountedOnce) {
    // The third skip completes the set, so three mission notices and then the set's are queued.
    for (int mission = 0; mission < 3; ++mission) Missions().SkipTask(mission);
    ASSERT_EQ(Missions().currentTaskSet(), 1);
    // Index 0 now means the first mission of the new set, which already counts the set just
    // finished.
    EXPECT_EQ(Missions().GetTaskInfo(0).progress, 1) << "ReachTaskSet counted once";
    EXPECT_EQ(OnScreen(), Names{"Task"});
    EXPECT_EQ(controller->NumberOfTaskSetSlideIns(), 1);
    // Three mission notices of 4 s each end at 12 s; the extra 0.2 s lands in the set's notice.
    Seconds(3 * 4.0f + 0.2f);
    ASSERT_EQ(OnScreen(), Names{"TaskSet"});
    EXPECT_EQ(RewardShown(), "x2");
}

TEST_F(SlideInTaskSetTest, TheLettersBackgroundFitsItsLabelWithAMinimum) {
    const struct {
        int label;
        int background;
    } cases[] = {{120, 155}, {133, 155}, {134, 156}, {140, 162}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        letters->_timerLabel->width = c.label;
        controller->QueueSlideIn(SlideIn(SlideInType::Letters));
        ASSERT_EQ(OnScreen(), Names{"Letters"});
        EXPECT_EQ(letters->_slideInBackground->width, c.background);
        // The cases share one scene, so the notice must be gone before the next width is set, or
        // the next one would wait behind it.
        Seconds(4.2f);
    }
}

TEST_F(SlideInTaskSetTest, APickedUpLetterQueuesTheLettersNotice) {
    // The event is raised directly, without a letter in the run, so this checks only the link from
    // the profile's event to the queue.
    PlayerInfo::Instance().OnPickedUpLetter.Invoke();
    EXPECT_EQ(OnScreen(), Names{"Letters"});
}

}  // namespace
}  // namespace SlideInTesting
