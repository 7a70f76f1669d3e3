// A slide-in notice drawn by the GL back-end over the HUD of a run of "Merge": the jump that finishes a
// mission brings the mission's notice down from the top edge, its blue band around words that are not one
// colour, and the HUD's pause button still in sight beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "game/popups/ui_slide_in_task_helper.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/tasks_manager.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/pixel_checks.h"
#include "tests/game/run/windowed_content_fixture.h"

namespace ContentTesting {
namespace {

using engine::Color32;

class SlideInScreenshotTest : public SeededWindowedFixture {
  protected:
    SlideInScreenshotTest() : SeededWindowedFixture("slide-in screenshot test", "zarvo-slide-in") {}

    // Where a point `offset` UI units from an object's origin is drawn, in screen pixels.
    glm::vec2 OnScreen(const engine::Transform& at, glm::vec2 offset = {0.0f, 0.0f}) {
        const engine::Camera* camera = UIScreenController::Instance()->uiCamera->camera();
        const glm::vec3 p = camera->WorldToScreenPoint(at.TransformPoint(glm::vec3(offset, 0.0f)));
        return {p.x, p.y};
    }

    static bool Blue(Color32 p) { return p.b > 100 && p.b > p.r + 50 && p.b > p.g + 30; }
    static bool Light(Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
};

TEST_F(SlideInScreenshotTest, AFinishedMissionsNoticeShowsItsBandAndWordsAtTheTopOfTheHud) {
    ASSERT_TRUE(LoadMerge());
    TasksManager& missions = TasksManager::Instance();
    // The first set's jump mission one jump short of its aim.
    const TaskInfo jump = missions.GetTaskInfo(1);
    ASSERT_EQ(jump.taskTemplate.taskTarget, TaskTarget::Jump);
    missions.PlayerDidThis(TaskTarget::Jump, jump.task.aim - 1 - jump.progress);
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    UISlideInTaskHelper* task = UISliderInController::Instance()->taskHelperSlide.get();
    ASSERT_NE(task, nullptr);
    PressKey(engine::KeyCode::UpArrow);
    for (int i = 0; i < 30 && !task->gameObject()->activeSelf(); ++i) Pumped(1);
    ASSERT_TRUE(task->gameObject()->activeSelf()) << "no notice\n" << Complaints();
    // Settled at its rest below the edge.
    Pumped(45);
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);

    const engine::Transform& band = *task->transform()->Find("Band");
    const auto& sprite = *band.gameObject()->GetComponent<engine::ui::Sprite>();
    const float halfWidth = sprite.width * 0.5f;
    const float height = static_cast<float>(sprite.height);
    // The band at the top edge, below the ad banner's strip as the HUD's top bar is: its blue body inside
    // the golden rim, on both ends and in the middle.
    const float top = image.height - UIScreenController::Instance()->bannerHeight;
    EXPECT_NEAR(OnScreen(band).y, top, 0.02f * image.height) << "the band is not at the top";
    int blue = 0;
    int looked = 0;
    for (float fx : {-0.92f, 0.0f, 0.92f})
        for (float fy : {0.2f, 0.8f}) {
            ++looked;
            const Color32 p = PixelAt(image, OnScreen(band, {fx * (halfWidth - 20.0f), -fy * height}));
            blue += Blue(p);
        }
    EXPECT_GE(blue, looked - 1) << "no band, at its middle "
                                << Text(PixelAt(image, OnScreen(band, {0, -height / 2})));

    // The mission's words: light letters on the band, so the label's box is far from one colour.
    const engine::ui::Label& words = *task->line1;
    ASSERT_FALSE(words.text.empty());
    const glm::vec2 middle = OnScreen(*words.transform());
    const glm::vec2 corner = OnScreen(*words.transform(), {words.width * 0.5f, words.height * 0.5f});
    const glm::vec2 half = glm::abs(corner - middle);
    int light = 0, dark = 0;
    for (int y = static_cast<int>(middle.y - half.y); y < static_cast<int>(middle.y + half.y); ++y)
        for (int x = static_cast<int>(middle.x - half.x); x < static_cast<int>(middle.x + half.x); ++x) {
            const Color32 p = PixelAt(image, {x + 0.5f, y + 0.5f});
            light += Light(p);
            dark += Blue(p);
        }
    EXPECT_GT(light, 60) << "no words drawn";
    EXPECT_GT(dark, 4 * light) << "the words' box is not mostly band";

    // The pause button's light face beside the band, not under it.
    const auto* hud =
        dynamic_cast<const IngameScreen*>(UIScreenController::Instance()->GetScreenFromCache("IngameUI"));
    ASSERT_NE(hud, nullptr);
    const Color32 face = PixelAt(image, OnScreen(*hud->pauseButton->transform()));
    EXPECT_TRUE(Light(face)) << "pause button face " << Text(face);
}

}  // namespace
}  // namespace ContentTesting
