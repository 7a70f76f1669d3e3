// The daily word's in-a-row missions lose their count once the word streak has lapsed.
#include "game/progression/player_info.h"


#include <gtest/gtest.h>

#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

class DailyMissionsTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        // The position in the set is the index passed to Saved: 0 is the in-a-row mission with
        // goal 3, and 1 the plain daily count with goal 5. The goals lie above the progress made
        // below, so no mission completes during a test.
        LoadMissions({{TaskType::DailyQuestInRow, TaskTarget::DailyQuestInRow},
                      {TaskType::DailyQuests, TaskTarget::DailyQuests},
                      {TaskType::Jump, TaskTarget::Jump}},
                     {{{TaskType::DailyQuestInRow, 3}, {TaskType::DailyQuests, 5}, {TaskType::Jump, 10}}},
                     {{{TaskType::Jump, 1}, {TaskType::Jump, 1}, {TaskType::Jump, 1}}});
    }
};

// Progress is reported directly and no word is found, so there is no live streak behind the 2. The
// check clears the in-a-row mission and leaves the plain count at 2.
TEST_F(DailyMissionsTest, ALapsedStreakRestartsOnlyTheInARowMission) {
    Missions().PlayerDidThis(TaskTarget::DailyQuestInRow, 2, -1);
    Missions().PlayerDidThis(TaskTarget::DailyQuests, 2, -1);
    ASSERT_EQ(Saved(0), 2);

    Profile().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    EXPECT_EQ(Saved(0), 0);
    EXPECT_EQ(Saved(1), 2);
}

TEST_F(DailyMissionsTest, AWordFoundTodayCountsBothMissionsAndKeepsTheStreak) {
    Profile().InitDailyWord("GO", 3600);
    Profile().PickedupLetter('G');
    // The second letter completes the word, and that single event moves both missions.
    Profile().PickedupLetter('O');
    EXPECT_EQ(Saved(0), 1);
    EXPECT_EQ(Saved(1), 1);

    // The same check as in the test above must now keep the 1, because the word was found today.
    Profile().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    EXPECT_EQ(Saved(0), 1);
}

}  // namespace
}  // namespace MissionsTesting

