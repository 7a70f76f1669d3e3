// The packaged game's screens drawn by the GL back-end under a real (or virtual) X display: the front
// screen over the world, the quit question over the front screen, and a menu screen on the notebook paper
// with its footer. The menu is a fixture screen placed beside the packaged resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/device/resources.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/image_codec.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "game/run/start_button.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/startup/global_colors.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_footer_handler.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/pixel_checks.h"
#include "tests/game/run/windowed_content_fixture.h"
#include "tests/support/lit_colours.h"
#include "tests/support/temp_folder.h"

namespace ContentTesting {
namespace {

namespace fs = std::filesystem;
using engine::Color32;

// `into` mirrors `base` with links, and the files of `extra` are linked in beside them, folder by folder.
void LinkOverlay(const fs::path& base, const fs::path& extra, const fs::path& into) {
    fs::create_directories(into);
    for (const fs::directory_entry& entry : fs::directory_iterator(base)) {
        const fs::path name = entry.path().filename();
        if (entry.is_directory() && fs::is_directory(extra / name))
            LinkOverlay(entry.path(), extra / name, into / name);
        else
            fs::create_symlink(entry.path(), into / name);
    }
    if (!fs::is_directory(extra)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(extra))
        if (!fs::exists(into / entry.path().filename()))
            fs::create_symlink(entry.path(), into / entry.path().filename());
}

class ScreensScreenshotTest : public WindowedContentFixture {
  protected:
    ScreensScreenshotTest() : WindowedContentFixture("screens screenshot test", "zarvo-screens") {}

    void BeforeWindow() override {
        LinkOverlay(fs::path(ZARVO_ASSETS_DIR) / "Resources",
                    fs::path(ZARVO_TEST_DATA_DIR) / "screens_content" / "Resources", resources_.path());
        engine::Resources::SetFolder(resources_.path());
    }

    // Merge up to its front screen (after the camera's intro pan); false when it never shows.
    bool UpToTheFrontScreen() {
        if (!LoadMerge()) return false;
        for (int frame = 0; frame < 900; ++frame) {
            if (FrontScreenStartButtonPoint()) return true;
            Pumped(1);
        }
        return false;
    }

    UIScreenController& controller() { return *UIScreenController::Instance(); }

    // Where a point `offset` UI units from an object's origin is drawn, in screen pixels.
    glm::vec2 OnScreen(const engine::Transform& at, glm::vec2 offset = {0.0f, 0.0f}) {
        const engine::Camera* camera = controller().uiCamera->camera();
        const glm::vec3 p = camera->WorldToScreenPoint(at.position() + glm::vec3(offset, 0.0f));
        return {p.x, p.y};
    }

    // The start button's fill beside its label, left and right.
    std::vector<glm::vec2> StartButtonFill() {
        const UIBaseScreen* front = controller().GetScreenFromCache("FrontUI");
        const engine::Transform* button = front->transform()->Find("StartButton");
        EXPECT_NE(button, nullptr);
        if (!button) return {};
        return {OnScreen(*button, {-130.0f, -12.0f}), OnScreen(*button, {130.0f, -12.0f})};
    }

    engine::test::TempFolder resources_;
};

TEST_F(ScreensScreenshotTest, TheFrontScreenShowsItsStartButtonOverTheWorld) {
    ASSERT_TRUE(UpToTheFrontScreen()) << "the front screen never showed\n" << Complaints();
    Pumped(30);  // the button's colour tweens are over
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);

    for (glm::vec2 at : StartButtonFill())
        EXPECT_LE(Distance(PixelAt(image, at), GlobalColors::PRIMARY_ACTION_COLOR), 6)
            << "start button at (" << at.x << ", " << at.y << "): " << Text(PixelAt(image, at));

    // The world behind: the runner, facing the camera in the menu, in its outfit's colours.
    const CharacterRendering* rendering = CharacterRendering::Instance();
    ASSERT_NE(rendering, nullptr);
    ASSERT_NE(rendering->CharacterModel(), nullptr);
    const engine::Camera* world3D = engine::Camera::main();
    ASSERT_NE(world3D, nullptr);
    int seen = 0;
    int looked = 0;
    for (const engine::Renderer* part :
         rendering->CharacterModel()->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        if (!part->enabled() || !part->sharedMaterial()) continue;
        const glm::vec3 at = world3D->WorldToScreenPoint(part->bounds().center);
        if (at.z <= 0.0f) continue;
        ++looked;
        seen +=
            engine::test::LitShadeOf(PixelAt(image, {at.x, at.y}), part->sharedMaterial()->color(), 0.08f);
    }
    ASSERT_GT(looked, 0);
    EXPECT_GT(seen, 0) << "none of the runner's " << looked << " parts shows behind the front screen";
}

TEST_F(ScreensScreenshotTest, EscapeShowsTheQuitQuestionAboveTheFrontScreen) {
    ASSERT_TRUE(UpToTheFrontScreen()) << "the front screen never showed\n" << Complaints();
    const std::vector<glm::vec2> start = StartButtonFill();
    PressKey(engine::KeyCode::Escape);
    ASSERT_EQ(controller().GetCurrentPopupName(), "QuitPopup");
    Pumped(30);
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);

    // The start button shows through the dim layer, darkened.
    const Color32 p = GlobalColors::PRIMARY_ACTION_COLOR;
    const Color32 dimmed{static_cast<std::uint8_t>(p.r * 0.45f), static_cast<std::uint8_t>(p.g * 0.45f),
                         static_cast<std::uint8_t>(p.b * 0.45f), 255};
    for (glm::vec2 at : start)
        EXPECT_LE(Distance(PixelAt(image, at), dimmed), 8)
            << "start button under the popup at (" << at.x << ", " << at.y
            << "): " << Text(PixelAt(image, at));

    // Above it, the popup's own "Keep playing" button in the full primary colour.
    const UIBaseScreen* popup = controller().GetScreenFromCache("QuitPopup");
    ASSERT_NE(popup, nullptr);
    const engine::Transform* keepPlaying = popup->transform()->Find("Return");
    ASSERT_NE(keepPlaying, nullptr);
    for (float x : {-105.0f, 105.0f}) {
        const glm::vec2 at = OnScreen(*keepPlaying, {x, -8.0f});
        EXPECT_LE(Distance(PixelAt(image, at), p), 6)
            << "popup button at (" << at.x << ", " << at.y << "): " << Text(PixelAt(image, at));
    }
}

TEST_F(ScreensScreenshotTest, AMenuScreenShowsTheNotebookPaperAndItsFooterTab) {
    ASSERT_TRUE(UpToTheFrontScreen()) << "the front screen never showed\n" << Complaints();
    controller().PushScreen("FixtureMenu");
    ASSERT_EQ(controller().GetTopScreenName(), "FixtureMenu") << Complaints();
    Pumped(2);
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);

    // Above the footer, paper, its rules and its margin line only: not one pixel of the world.
    const UIBaseScreen* menu = controller().GetScreenFromCache("FixtureMenu");
    ASSERT_NE(menu, nullptr);
    const UIFooterHandler* footer = menu->footerHandler();
    ASSERT_NE(footer, nullptr) << "the menu has no footer";
    const int footerTop = static_cast<int>(OnScreen(*footer->transform(), {0.0f, 130.0f}).y);
    const Color32 paper{250, 246, 232, 255};
    const Color32 rule{150, 186, 226, 255};
    const Color32 margin{227, 97, 97, 255};
    int strays = 0;
    Color32 firstStray{};
    for (int y = footerTop + 1; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const glm::vec2 at{x + 0.5f, y + 0.5f};
            const Color32 pixel = PixelAt(image, at);
            if (BlendOf(pixel, paper, rule, 6) || BlendOf(pixel, paper, margin, 6)) continue;
            if (strays++ == 0) firstStray = pixel;
        }
    EXPECT_EQ(strays, 0) << "pixels that are not paper, first " << Text(firstStray);

    // The rides tab is chosen: its background is the selected one and its highlight shows; the runners'
    // tab keeps the normal background.
    ASSERT_NE(footer->helm.get(), nullptr);
    ASSERT_NE(footer->character.get(), nullptr);
    EXPECT_TRUE(footer->helmHight->gameObject()->activeInHierarchy());
    EXPECT_FALSE(footer->characterHight->gameObject()->activeInHierarchy());
    const Color32 chosen = PixelAt(image, OnScreen(*footer->helm->transform(), {0.0f, 10.0f}));
    const Color32 normal = PixelAt(image, OnScreen(*footer->character->transform(), {0.0f, 10.0f}));
    EXPECT_TRUE(chosen.r > 200 && chosen.b < 90) << "chosen tab " << Text(chosen);
    EXPECT_TRUE(normal.b > normal.r + 40 && normal.r < 90) << "normal tab " << Text(normal);
}

}  // namespace
}  // namespace ContentTesting
