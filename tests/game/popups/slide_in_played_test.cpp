// The slide-in notices and the centre message played on the shipped main scene, headless, with keys and
// taps as a player gives them: a mission finished by a jump in a run slides its notice in at the top edge
// and out again on real time, also while the pause screen holds the game; the jump that finishes a
// mission set brings the set's notice with the new multiplier after the mission's own; and the tutorial's
// first lesson shows as a centre message on the HUD for 2.7 s of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "game/popups/ui_message_helper.h"
#include "game/popups/ui_slide_in.h"
#include "game/popups/ui_slide_in_task_helper.h"
#include "game/popups/ui_slide_in_task_set_helper.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/content_fixture.h"
#include "tests/game/run/screen_points.h"

namespace ContentTesting {
namespace {

class SlideInPlayedTest : public SeededContentFixture {
  protected:
    UISliderInController& notices() { return *UISliderInController::Instance(); }

    // Steps frames until `done`, at most `seconds`; the frames stepped, or nothing when it never came.
    std::optional<int> FramesTo(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame <= static_cast<int>(seconds / kFrame); ++frame) {
            if (done()) return frame;
            Frames(1);
        }
        return std::nullopt;
    }

    // The highest and lowest screen rows of the notice's sprites, in pixels from the bottom.
    struct Rows {
        float top = -std::numeric_limits<float>::max();
        float bottom = std::numeric_limits<float>::max();
    };
    Rows SpriteRows(const engine::GameObject& notice) {
        const engine::Camera* camera = UIScreenController::Instance()->uiCamera->camera();
        Rows rows;
        for (engine::ui::Sprite* sprite : notice.GetComponentsInChildren<engine::ui::Sprite>(false))
            for (const glm::vec3& corner : sprite->WorldCorners()) {
                const float y = camera->WorldToScreenPoint(corner).y;
                rows.top = std::max(rows.top, y);
                rows.bottom = std::min(rows.bottom, y);
            }
        return rows;
    }

    // The jump mission of the first set (coins, ten jumps, ten rolls in the shipped tables) one jump short
    // of its aim.
    void OneJumpShortOfTheJumpMission() {
        const TaskInfo jump = TasksManager::Instance().GetTaskInfo(kJumpMission);
        ASSERT_FALSE(jump.complete);
        TasksManager::Instance().PlayerDidThis(TaskTarget::Jump, jump.task.aim - 1 - jump.progress);
        ASSERT_FALSE(TasksManager::Instance().GetTaskInfo(kJumpMission).complete);
    }

    // Until neither a notice shows nor one waits: the menu may have its own.
    bool NoticesIdle() {
        return FramesTo([&] { return notices().queued().empty() && !AnyNoticeShowing(); }, 30.0f).has_value();
    }
    bool AnyNoticeShowing() {
        for (engine::Transform* child : notices().transform()->children())
            if (child->gameObject()->activeSelf()) return true;
        return false;
    }

    void TapThePauseButton() {
        std::optional<glm::vec2> pause;
        ASSERT_TRUE(FramesTo(
            [&] { return (pause = ShownScreenPoint("IngameUI", "TopLeft/Pause")).has_value(); }, 2.0f));
        Touch(*pause, *pause);
    }

    // In a run the notices hang below the ad banner's strip at the top edge, as the HUD's top bar does.
    static float TopOfTheNoticeArea() {
        return static_cast<float>(engine::Screen::height()) - UIScreenController::Instance()->bannerHeight;
    }

    static constexpr int kJumpMission = 1;
};

TEST_F(SlideInPlayedTest, AMissionFinishedInARunSlidesInAtTheTopAndOutOnRealTimeWhilePaused) {
    ASSERT_TRUE(LoadMerge());
    ASSERT_NO_FATAL_FAILURE(OneJumpShortOfTheJumpMission());
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    ASSERT_TRUE(NoticesIdle());
    std::vector<std::string> finished;
    TasksManager::Instance().onTaskComplete.Add(&notices(),
                                                [&](const std::string& text) { finished.push_back(text); });

    PressKey(engine::KeyCode::UpArrow);
    ASSERT_EQ(finished.size(), 1u) << "the jump did not finish the mission";
    UISlideInTaskHelper* task = notices().taskHelperSlide.get();
    ASSERT_NE(task, nullptr);
    engine::GameObject& notice = *task->gameObject();
    ASSERT_TRUE(FramesTo([&] { return notice.activeSelf(); }, 0.5f)) << "no notice for the finished mission";
    const float shownAt = engine::Time::unscaledTime();
    EXPECT_EQ(task->line1->text, finished.front());

    // Settled just below the top edge: the band's top on screen, the whole notice near the top.
    Frames(30);
    const float screenTop = TopOfTheNoticeArea();
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const Rows shown = SpriteRows(notice);
    EXPECT_LE(shown.top, screenTop + 1.0f) << "the band runs over the top edge";
    EXPECT_GT(shown.top, screenTop - 0.03f * screenHeight) << "the notice is not at the top";
    EXPECT_GT(shown.bottom, screenTop - 0.15f * screenHeight) << "the notice hangs too far down";

    // The pause button takes the tap beside the notice; the game stops, the notice goes on.
    TapThePauseButton();
    ASSERT_EQ(UIScreenController::Instance()->GetTopScreenName(), "PauseUI");
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    const float pausedAt = engine::Time::time();
    const auto sinceShown = [shownAt] { return engine::Time::unscaledTime() - shownAt; };
    // Held three seconds of real time, then out, and asleep a second after.
    ASSERT_TRUE(FramesTo([&] { return notice.transform()->localPosition().y > task->posOn.y + 20.0f; }, 4.0f))
        << "the notice never slid out while paused";
    EXPECT_NEAR(sinceShown(), 3.0f, 0.1f);
    EXPECT_TRUE(notice.activeSelf());
    ASSERT_TRUE(FramesTo([&] { return !notice.activeSelf(); }, 2.0f));
    EXPECT_NEAR(sinceShown(), 4.0f, 0.1f);
    EXPECT_NEAR(notice.transform()->localPosition().y, task->posOff.y, 1.0f) << "not parked above the edge";
    EXPECT_EQ(engine::Time::time(), pausedAt) << "game time ran under the pause screen";
    EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "PauseUI");
}

TEST_F(SlideInPlayedTest, TheJumpThatFinishesAMissionSetBringsTheSetsNoticeAfterTheMissions) {
    ASSERT_TRUE(LoadMerge());
    // The set's two other missions done before the run; their notices show over the front screen.
    TasksManager::Instance().SkipTask(0);
    TasksManager::Instance().SkipTask(2);
    ASSERT_NO_FATAL_FAILURE(OneJumpShortOfTheJumpMission());
    const int setBefore = TasksManager::Instance().currentTaskSet();
    ASSERT_TRUE(NoticesIdle());
    ASSERT_TRUE(StartRunFromTheFrontScreen());

    PressKey(engine::KeyCode::UpArrow);
    ASSERT_EQ(TasksManager::Instance().currentTaskSet(), setBefore + 1) << "the set was not finished";
    UISlideInTaskHelper* task = notices().taskHelperSlide.get();
    UISlideInTaskSetHelper* set = notices().taskSetHelperSlide.get();
    ASSERT_TRUE(task && set);
    ASSERT_TRUE(FramesTo([&] { return task->gameObject()->activeSelf(); }, 0.5f))
        << "no mission notice first";
    EXPECT_FALSE(set->gameObject()->activeSelf());
    const std::optional<int> next = FramesTo([&] { return set->gameObject()->activeSelf(); }, 6.0f);
    ASSERT_TRUE(next) << "no notice for the finished set";
    EXPECT_NEAR(*next * kFrame, 4.0f, 0.25f) << "the set's notice follows the mission's";

    Frames(30);
    EXPECT_EQ(set->line1->text, "Task Set\ncomplete");
    EXPECT_TRUE(set->lineReward->enabled());
    EXPECT_EQ(set->lineReward->text, "x" + std::to_string(PlayerInfo::Instance().rawMultiplier()));
    EXPECT_FALSE(set->superChest->enabled());
    EXPECT_EQ(set->background->width, 688);
    const float top = TopOfTheNoticeArea();
    EXPECT_LE(SpriteRows(*set->gameObject()).top, top + 1.0f);
    EXPECT_GT(SpriteRows(*set->gameObject()).top, top - 0.03f * engine::Screen::height())
        << "the set's notice is not at the top";
}

TEST_F(SlideInPlayedTest, TheTutorialsFirstLessonShowsOnTheHudForTwoPointSevenSecondsOfGameTime) {
    // A fresh profile: the first run is the tutorial's.
    ASSERT_TRUE(engine::SceneManager::Current().LoadScene("Merge")) << Complaints();
    Frames(1);
    ASSERT_FALSE(PlayerInfo::Instance().tutorialCompleted());
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    const UIBaseScreen* hud = UIScreenController::Instance()->GetScreenFromCache("IngameUI");
    ASSERT_NE(hud, nullptr);
    engine::Transform* centre = hud->transform()->Find("CentreMessage");
    ASSERT_NE(centre, nullptr);
    const auto* label = centre->gameObject()->GetComponent<engine::ui::Label>();
    ASSERT_NE(label, nullptr);

    ASSERT_TRUE(FramesTo([&] { return centre->gameObject()->activeInHierarchy(); }, 5.0f))
        << "no centre message\n"
        << Complaints();
    EXPECT_EQ(label->text, "Swipe left to change lanes!");
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->color.a, 1.0f);
    const float shownAt = engine::Time::time();
    // As the lesson asks.
    PressKey(engine::KeyCode::LeftArrow);
    // Gone, or the next lesson in its place when the runner already passed its trigger.
    const std::string first = label->text;
    ASSERT_TRUE(FramesTo([&] { return !centre->gameObject()->activeSelf() || label->text != first; }, 4.0f))
        << "the message stayed";
    EXPECT_NEAR(engine::Time::time() - shownAt, 2.7f, 0.1f);
    EXPECT_EQ(centre->localScale(), glm::vec3(1.0f)) << "squashed for good";
    EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "IngameUI");
}

}  // namespace
}  // namespace ContentTesting
