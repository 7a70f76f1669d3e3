// The notice queue: what waits, what is dropped, what is skipped, the net-error path and the notice area.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "slide_in_fixture.h"

namespace SlideInTesting {
namespace {

using Notice = std::pair<SlideInType, std::string>;

std::vector<Notice> Waiting(const UISliderInController& controller) {
    std::vector<Notice> waiting;
    for (const SlideIn& notice : controller.queued()) waiting.emplace_back(notice.type(), notice.payload());
    return waiting;
}

class SlideInQueueTest : public SlideInFixture {};

// While one notice shows, the ones queued behind it wait; an error or tip repeating the last one waiting is
// dropped, but not one repeating the notice on screen, which is no longer in the queue.
TEST_F(SlideInQueueTest, RepeatsOfTheLastWaitingErrorOrTipAreDropped) {
    const struct {
        const char* name;
        Notice onScreen;
        std::vector<Notice> queued;
        std::vector<Notice> waiting;
    } cases[] = {
        {"a repeated error while waiting",
         {SlideInType::Task, "Jump 10 times"},
         {{SlideInType::ErrorMessage, "Net Error."}, {SlideInType::ErrorMessage, "Net Error."}},
         {{SlideInType::ErrorMessage, "Net Error."}}},
        {"the error on screen repeated",
         {SlideInType::ErrorMessage, "Net Error."},
         {{SlideInType::ErrorMessage, "Net Error."}},
         {{SlideInType::ErrorMessage, "Net Error."}}},
        {"two different errors",
         {SlideInType::Task, "Jump 10 times"},
         {{SlideInType::ErrorMessage, "Net Error."}, {SlideInType::ErrorMessage, "Connect Error."}},
         {{SlideInType::ErrorMessage, "Net Error."}, {SlideInType::ErrorMessage, "Connect Error."}}},
        {"a repeated mission",
         {SlideInType::Task, "Jump 10 times"},
         {{SlideInType::Task, "Roll 5 times"}, {SlideInType::Task, "Roll 5 times"}},
         {{SlideInType::Task, "Roll 5 times"}, {SlideInType::Task, "Roll 5 times"}}},
        {"a repeated tip",
         {SlideInType::Task, "Jump 10 times"},
         {{SlideInType::TopRunTip, "Top 10!"}, {SlideInType::TopRunTip, "Top 10!"}},
         {{SlideInType::TopRunTip, "Top 10!"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Frames(1);
        controller->QueueSlideIn(SlideIn(c.onScreen.first, c.onScreen.second));
        ASSERT_EQ(OnScreen().size(), 1u);
        ASSERT_TRUE(controller->queued().empty()) << "the first notice shows at once";
        for (const Notice& notice : c.queued) controller->QueueSlideIn(SlideIn(notice.first, notice.second));
        EXPECT_EQ(Waiting(*controller), c.waiting);
        EXPECT_EQ(OnScreen().size(), 1u) << "one at a time";
    }
}

TEST_F(SlideInQueueTest, EachKindShowsItsNoticeWithThePayload) {
    const struct {
        SlideIn notice;
        const char* shown;
    } cases[] = {
        {SlideIn(SlideInType::Task, "Jump 10 times"), "Task"},
        {SlideIn(SlideInType::Unlock, "Frizzy"), "Unlock"},
        {SlideIn(SlideInType::ErrorMessage, "Net Error."), "Error"},
        {SlideIn(SlideInType::TopRunTip, "Top 10!"), "Tip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        TearDown();
        SetUp();
        Frames(1);
        controller->QueueSlideIn(c.notice);
        EXPECT_EQ(OnScreen(), std::vector<std::string>{c.shown});
        const engine::ui::Label* text = world()
                                            .Find(std::string("UI/") + c.shown)
                                            ->transform()
                                            ->GetChild(0)
                                            ->gameObject()
                                            ->GetComponent<engine::ui::Label>();
        EXPECT_EQ(text->text, c.notice.payload());
    }
}

TEST_F(SlideInQueueTest, NoNetErrorIsQueuedOverTheGameOverScreen) {
    for (const char* top : {"GameoverUI", "FrontUI"}) {
        SCOPED_TRACE(top);
        TearDown();
        SetUp();
        screens->top = top;
        Frames(1);
        controller->OnNetErrorPickedUp();
        const bool shown = std::string(top) != "GameoverUI";
        EXPECT_EQ(Shown(*error), shown);
        if (shown) {
            EXPECT_EQ(error->messageLabel->text, "Net Error.");
        }
        EXPECT_TRUE(controller->queued().empty());
    }
}

// A kind without its notice in the scene is skipped with one line, however often it comes; the notices
// behind it still show.
TEST_F(SlideInQueueTest, AMissingNoticeIsLoggedOnceAndTheQueueGoesOn) {
    controller->errorMessageSlide.Reset();
    Frames(1);
    log().Clear();
    controller->QueueSlideIn(SlideIn(SlideInType::ErrorMessage, "Net Error."));
    controller->QueueSlideIn(SlideIn(SlideInType::Task, "Jump 10 times"));
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Task"});
    Seconds(4.2f);
    controller->QueueSlideIn(SlideIn(SlideInType::ErrorMessage, "Connect Error."));
    controller->QueueSlideIn(SlideIn(SlideInType::Unlock, "Frizzy"));
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Unlock"});
    int lines = 0;
    for (const engine::LogEntry& entry : log().entries())
        if (entry.message.find("errorMessageSlide") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// The controller wakes the notices once so that their start-up has parked them before they are first
// shown; a notice shown in those frames stays on and hands the queue on when it is done.
TEST_F(SlideInQueueTest, TheWakeUpOfTheNoticesNeverHidesOneThatShows) {
    for (int framesBefore : {0, 1, 2}) {
        SCOPED_TRACE(framesBefore);
        TearDown();
        SetUp();
        Frames(framesBefore);
        controller->QueueSlideIn(SlideIn(SlideInType::Task, "Jump 10 times"));
        controller->QueueSlideIn(SlideIn(SlideInType::ErrorMessage, "Net Error."));
        Frames(3);
        EXPECT_EQ(OnScreen(), std::vector<std::string>{"Task"});
        EXPECT_EQ(Heading(*task), task->posOn);
        Seconds(4.2f);
        EXPECT_EQ(OnScreen(), std::vector<std::string>{"Error"});
    }
}

// A notice the controller does not wake (one shown from the scene's bindings) set up before its first
// frame is not parked by its start-up.
TEST_F(SlideInQueueTest, ANoticeSetUpBeforeItsFirstFrameStaysOn) {
    controller->unlockSlide.Reset();
    unlock->SetupSlideInUnlock("Frizzy");
    Frames(3);
    EXPECT_TRUE(Shown(*unlock));
    EXPECT_EQ(Heading(*unlock), unlock->posOn);
}

TEST_F(SlideInQueueTest, NoticesThatNeverShowedWaitHiddenAboveTheTopEdge) {
    Frames(3);
    for (const UISlideIn* notice :
         std::vector<const UISlideIn*>{task, taskSet, letters, unlock, error, tip}) {
        SCOPED_TRACE(notice->gameObject()->name());
        EXPECT_FALSE(notice->gameObject()->activeSelf());
        EXPECT_EQ(notice->transform()->localPosition(), notice->posOff);
    }
}

// The notices sit below the banner while the run's screen is up, and at the top edge elsewhere; on the
// notched phones they sit lower on every screen.
TEST_F(SlideInQueueTest, TheNoticeAreaFollowsTheScreen) {
    const struct {
        UIScreenController::DeviceType device;
        const char* top;
        glm::vec2 offset;
    } cases[] = {
        {UIScreenController::DeviceType::Android, "IngameUI", {0, -50}},
        {UIScreenController::DeviceType::Android, "GameoverUI", {0, 0}},
        {UIScreenController::DeviceType::Android, "FrontUI", {0, 0}},
        {UIScreenController::DeviceType::iPhoneX, "IngameUI", {0, -132}},
        {UIScreenController::DeviceType::iPhoneX, "FrontUI", {0, -132}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        TearDown();
        SetUp();
        screens->curDeviceType = c.device;
        screens->bannerHeight = 50;
        anchor->pixelOffset = {7, 7};
        Frames(1);
        // A first change elsewhere, so that the case's change has something to undo.
        screens->top = std::string(c.top) == "IngameUI" ? "FrontUI" : "IngameUI";
        screens->OnChangedScreen.Invoke(screens->top);
        screens->top = c.top;
        screens->OnChangedScreen.Invoke(c.top);
        EXPECT_EQ(anchor->pixelOffset, c.offset);
    }
}

}  // namespace
}  // namespace SlideInTesting
