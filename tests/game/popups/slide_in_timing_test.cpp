// Notices on real time, centre messages on game time, and the hold the game-over screen puts on the queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "slide_in_fixture.h"

namespace SlideInTesting {
namespace {

using Names = std::vector<std::string>;

class SlideInTimingTest : public SlideInFixture {
  protected:
    void SetUp() override {
        SlideInFixture::SetUp();
        Frames(1);
    }
};

// With the game paused a notice comes in at once, rests three seconds, leaves, and one second later the
// next comes.
TEST_F(SlideInTimingTest, ANoticeRestsThreeSecondsOfRealTimeAndTheNextComesASecondLater) {
    SetTimeScale(0);
    controller->QueueSlideIn(SlideIn(SlideInType::Task, "Jump 10 times"));
    controller->QueueSlideIn(SlideIn(SlideInType::Unlock, "Frizzy"));
    EXPECT_EQ(OnScreen(), Names{"Task"});
    EXPECT_EQ(Heading(*task), task->posOn);
    Seconds(1);
    EXPECT_NEAR(task->transform()->localPosition().y, task->posOn.y, 0.5f) << "in place within a second";

    Seconds(1.8f);  // 2.8 s
    EXPECT_EQ(Heading(*task), task->posOn);
    Seconds(0.4f);  // 3.2 s
    EXPECT_EQ(Heading(*task), task->posOff) << "leaving at 3 s";
    EXPECT_EQ(OnScreen(), Names{"Task"}) << "still the one on screen while it leaves";

    Seconds(0.6f);  // 3.8 s
    EXPECT_EQ(OnScreen(), Names{"Task"});
    Seconds(0.4f);  // 4.2 s
    EXPECT_EQ(OnScreen(), Names{"Unlock"}) << "the next at 4 s";
    EXPECT_FALSE(task->gameObject()->activeSelf());
    Seconds(4);
    EXPECT_EQ(OnScreen(), Names{});
    EXPECT_FALSE(controller->slideInActive());
}

TEST_F(SlideInTimingTest, TheDidShowCallbackRunsHalfASecondIn) {
    SetTimeScale(0);
    int called = 0;
    task->gameObject()->SetActive(true);
    task->SlideIn([&called] { ++called; });
    Seconds(0.4f);
    EXPECT_EQ(called, 0);
    Seconds(0.2f);
    EXPECT_EQ(called, 1);
    Seconds(4);
    EXPECT_EQ(called, 1);
}

// A centre message stands still while the game is paused; running, it takes 2 s shown, 0.2 s squashed and
// 0.5 s more, then the next one shows.
TEST_F(SlideInTimingTest, ACentreMessageWaitsWhilePausedAndTakesTwoPointSevenSecondsOfGameTime) {
    SetTimeScale(0);
    controller->QueueMessage("Swipe left to change lanes!");
    controller->QueueMessage("Swipe up to jump!");
    EXPECT_TRUE(message->gameObject()->activeSelf());
    EXPECT_TRUE(centreLabel->enabled());
    EXPECT_EQ(centreLabel->text, "Swipe left to change lanes!");
    EXPECT_EQ(centreLabel->fontSize, UIMessageHelper::kFontSize);
    EXPECT_FLOAT_EQ(centreLabel->alpha(), 1.0f);
    EXPECT_EQ(controller->queuedMessages(), Names{"Swipe up to jump!"});
    Seconds(10);
    EXPECT_EQ(centreLabel->text, "Swipe left to change lanes!") << "paused: it waits";
    EXPECT_TRUE(controller->messageIsShowing());

    SetTimeScale(1);
    const glm::vec3 scale = message->transform()->localScale();
    Seconds(2.1f);
    EXPECT_LT(message->transform()->localScale().y, scale.y) << "squashed after 2 s";
    Seconds(0.5f);  // 2.6 s
    EXPECT_EQ(centreLabel->text, "Swipe left to change lanes!");
    Seconds(0.2f);  // 2.8 s
    EXPECT_EQ(centreLabel->text, "Swipe up to jump!") << "the next at 2.7 s";
    EXPECT_EQ(message->transform()->localScale(), scale) << "its scale restored";
    Seconds(2.8f);
    EXPECT_FALSE(message->gameObject()->activeSelf());
    EXPECT_FALSE(controller->messageIsShowing());
    EXPECT_TRUE(controller->queuedMessages().empty());
}

// Without the centre label the messages wait, with one line said about it; the notices go on.
TEST_F(SlideInTimingTest, WithoutTheCentreLabelTheMessagesWaitAndTheNoticesGoOn) {
    controller->messageHelper.Reset();
    log().Clear();
    controller->QueueMessage("Swipe left to change lanes!");
    controller->QueueMessage("Swipe up to jump!");
    controller->QueueSlideIn(SlideIn(SlideInType::Task, "Jump 10 times"));
    EXPECT_EQ(controller->queuedMessages(), (Names{"Swipe left to change lanes!", "Swipe up to jump!"}));
    EXPECT_EQ(OnScreen(), Names{"Task"});
    int lines = 0;
    for (const engine::LogEntry& entry : log().entries())
        if (entry.message.find("messageHelper") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(SlideInTimingTest, CentreMessagesAndNoticesShowSideBySide) {
    controller->QueueSlideIn(SlideIn(SlideInType::Task, "Jump 10 times"));
    controller->QueueMessage("Swipe up to jump!");
    EXPECT_EQ(OnScreen(), Names{"Task"});
    EXPECT_EQ(centreLabel->text, "Swipe up to jump!");
}

// Hidden for good by the screens (a popup came), a message stays hidden when a temporary hide ends, and
// the next message shows again.
TEST_F(SlideInTimingTest, AMessageHiddenByTheScreensStaysHiddenUntilTheNext) {
    controller->QueueMessage("Swipe left to change lanes!");
    message->SetTemporaryHidden(true);
    EXPECT_FALSE(centreLabel->enabled());
    message->SetTemporaryHidden(false);
    EXPECT_TRUE(centreLabel->enabled());

    message->DisableShowLabel();
    message->SetTemporaryHidden(false);
    EXPECT_FALSE(centreLabel->enabled());
    controller->QueueMessage("Swipe up to jump!");
    Seconds(2.8f);
    EXPECT_EQ(centreLabel->text, "Swipe up to jump!") << "the first went on unseen";
    EXPECT_TRUE(centreLabel->enabled());
}

TEST_F(SlideInTimingTest, WhileHeldTheNoticesWaitAndClearingTheHoldShowsTheNext) {
    UISliderInController::SetStop(true);
    controller->QueueSlideIn(SlideIn(SlideInType::Task, "Jump 10 times"));
    controller->QueueSlideIn(SlideIn(SlideInType::Unlock, "Frizzy"));
    Seconds(5);
    EXPECT_EQ(OnScreen(), Names{});
    EXPECT_EQ(controller->queued().size(), 2u);
    UISliderInController::SetStop(false);
    EXPECT_EQ(OnScreen(), Names{"Task"});
    Seconds(4.2f);
    EXPECT_EQ(OnScreen(), Names{"Unlock"});
}

// A notice on screen when the hold starts finishes its time and the queue then stays idle; a hold cleared
// while one is still on screen lets that one hand the queue on, so two never show together.
TEST_F(SlideInTimingTest, ClearingTheHoldNeverShowsANoticeOverTheOneOnScreen) {
    controller->QueueSlideIn(SlideIn(SlideInType::Task, "Jump 10 times"));
    UISliderInController::SetStop(true);
    controller->QueueSlideIn(SlideIn(SlideInType::Unlock, "Frizzy"));
    controller->QueueSlideIn(SlideIn(SlideInType::Letters));
    Seconds(1);
    UISliderInController::SetStop(false);
    EXPECT_EQ(OnScreen(), Names{"Task"});
    Seconds(3.2f);  // 4.2 s
    EXPECT_EQ(OnScreen(), Names{"Unlock"});
    Seconds(3.6f);  // 7.8 s
    EXPECT_EQ(OnScreen(), Names{"Unlock"}) << "the third waits its turn";
    Seconds(0.4f);  // 8.2 s
    EXPECT_EQ(OnScreen(), Names{"Letters"});

    UISliderInController::SetStop(true);
    Seconds(4.2f);
    EXPECT_EQ(OnScreen(), Names{});
    controller->QueueSlideIn(SlideIn(SlideInType::Task, "Roll 5 times"));
    Seconds(5);
    EXPECT_EQ(OnScreen(), Names{}) << "held: the queue stays idle";
    UISliderInController::SetStop(false);
    EXPECT_EQ(OnScreen(), Names{"Task"});
}

}  // namespace
}  // namespace SlideInTesting
