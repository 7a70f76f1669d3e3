// The game's own services of the mission runner: the screen controller, the reward queue and the runner of
// the scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/progression/tasks_manager_services.h"
#include "game/runner/character.h"
#include "game/ui/ui_screen_controller.h"
#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

class RecordingScreenStack : public UIScreenController {
  public:
    void QueueChest() override { ++chestRequests; }
    std::string GetTopScreenName() const override { return top; }

    std::string top;
    int chestRequests = 0;
};

class MissionGameServicesTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        TasksManagerServices::Install(nullptr);
    }

    TasksManagerServices& Services() { return TasksManagerServices::Current(); }

    engine::World world_;
};

TEST_F(MissionGameServicesTest, ReachTheScreenControllerOfTheScene) {
    EXPECT_EQ(Services().TopScreenName(), "");

    auto* screens = world_.CreateGameObject("UI")->AddComponent<RecordingScreenStack>();
    screens->top = "PauseUI";
    EXPECT_EQ(Services().TopScreenName(), "PauseUI");
    Services().QueueChestCelebration();
    EXPECT_EQ(screens->chestRequests, 1);
}

TEST_F(MissionGameServicesTest, MeasureTheTimeInTheLaneFromTheRunner) {
    auto* runner = world_.CreateGameObject("Character")->AddComponent<Character>();
    runner->sameLaneTimeStamp = -3.7f;

    EXPECT_EQ(Services().SecondsInSameLane(), 3);
}

TEST_F(MissionGameServicesTest, QueueASuperBoxInTheProfile) {
    Services().AddSuperChestToUnlock();

    ASSERT_EQ(Profile().pendingRewards().size(), 1u);
    EXPECT_EQ(Profile().pendingRewards()[0].CelebrationRewardOrigin, CelebrationRewardOrigin::SuperChest);
}

}  // namespace
}  // namespace MissionsTesting
