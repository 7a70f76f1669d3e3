// "Merge" drawn by the GL back-end under a real (or virtual) X display, one second into a run that the
// front screen's start button started: the runner in its outfit, the guard close behind and the track ahead
// show their colours where they project, and the HUD's score is drawn at the top.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/image_codec.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_camera.h"
#include "engine/util/random.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/following_guard.h"
#include "game/track/track.h"
#include "game/track/track_random.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/pixel_checks.h"
#include "tests/game/run/windowed_content_fixture.h"
#include "tests/support/lit_colours.h"

namespace ContentTesting {
namespace {

using engine::test::Hex;

bool LitShadeOf(engine::Color32 pixel, const engine::Color& colour, float tolerance = 0.08f) {
    return engine::test::LitShadeOf(pixel, colour, tolerance);
}

class RunScreenshotTest : public SeededWindowedFixture {
  protected:
    RunScreenshotTest() : SeededWindowedFixture("run screenshot test", "zarvo-run") {}
};

// The screen point of a renderer's middle and whether it shows the renderer's own colour there.
struct Sighting {
    glm::vec3 screen{0.0f};
    engine::Color32 pixel{};
    bool lit = false;
};

Sighting Sight(const engine::DecodedImage& image, const engine::Camera& camera,
               const engine::Renderer& renderer) {
    Sighting seen;
    seen.screen = camera.WorldToScreenPoint(renderer.bounds().center);
    if (seen.screen.z <= 0.0f || !renderer.sharedMaterial()) return seen;
    seen.pixel = PixelAt(image, static_cast<int>(seen.screen.x), static_cast<int>(seen.screen.y));
    seen.lit = LitShadeOf(seen.pixel, renderer.sharedMaterial()->color());
    return seen;
}

std::string Describe(const Sighting& seen) {
    return "at (" + std::to_string(seen.screen.x) + ", " + std::to_string(seen.screen.y) + "): (" +
           std::to_string(seen.pixel.r) + ", " + std::to_string(seen.pixel.g) + ", " +
           std::to_string(seen.pixel.b) + ")";
}

// The shown renderer of the runner's outfit named `part` ("chest" finds "ovela_chest_0").
const engine::Renderer* ShownPart(const CharacterModel& model, const std::string& part) {
    for (const engine::Renderer* renderer :
         model.gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        const std::string& name = renderer->gameObject()->name();
        if (renderer->enabled() && name.find("_" + part + "_") != std::string::npos) return renderer;
    }
    return nullptr;
}

TEST_F(RunScreenshotTest, OneSecondIntoTheRunTheRunnerTheGuardAndTheTrackAheadShow) {
    ASSERT_TRUE(LoadMerge());
    // The front screen shows after the camera's intro pan.
    std::optional<glm::vec2> start;
    for (int frame = 0; frame < 900 && !(start = FrontScreenStartButtonPoint()); ++frame) Pumped(1);
    ASSERT_TRUE(start) << "the front screen never showed";
    Touch(*start, *start);
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    // The run intro plays first; the on-foot state takes over at its end.
    for (int frame = 0; frame < 600 && game->GetCharacterState() != game->GetRunning(); ++frame) Pumped(1);
    ASSERT_EQ(game->GetCharacterState(), game->GetRunning()) << "the run never started";
    // One second in, the guard is still close from the stumble every run starts with; with these draws the
    // middle lane is clear that far.
    Pumped(59);
    ASSERT_FALSE(game->isDead) << "the runner ran into something";
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    Character* runner = Character::Instance();
    ASSERT_NE(runner, nullptr);

    // The runner's chest in its outfit's colour.
    const CharacterRendering* rendering = CharacterRendering::Instance();
    ASSERT_NE(rendering, nullptr);
    const CharacterModel* model = rendering->CharacterModel();
    ASSERT_NE(model, nullptr);
    const engine::Renderer* chest = ShownPart(*model, "chest");
    ASSERT_NE(chest, nullptr) << "no chest shows";
    const Sighting onChest = Sight(image, *camera, *chest);
    EXPECT_TRUE(onChest.lit) << "runner's chest " << Describe(onChest);

    // The guard's body, close behind.
    const FollowingGuard* guard = FollowingGuard::Instance();
    ASSERT_NE(guard, nullptr);
    ASSERT_FALSE(guard->enemies.empty());
    const engine::Transform* guardBody = guard->enemies.front()->Find("hips/torso/Body");
    ASSERT_NE(guardBody, nullptr);
    const engine::Renderer* uniform = guardBody->gameObject()->GetComponent<engine::Renderer>();
    ASSERT_NE(uniform, nullptr);
    EXPECT_TRUE(uniform->enabled()) << "the guard is hidden";
    EXPECT_LT(runner->position().z - guard->transform()->position().z, 15.0f) << "the guard is not close";
    EXPECT_NEAR(guard->transform()->position().x, runner->position().x, 1.0f)
        << "the guard is not in its lane";
    const Sighting onGuard = Sight(image, *camera, *uniform);
    EXPECT_TRUE(onGuard.lit) << "guard's body " << Describe(onGuard);

    // The track 100 ahead: the ballast's colour in the lanes where nothing stands.
    int lanes = 0;
    for (float x : {-20.0f, 0.0f, 20.0f}) {
        const glm::vec3 onLane = camera->WorldToScreenPoint({x, 0.1f, runner->position().z + 100.0f});
        if (onLane.z <= 0) continue;
        if (LitShadeOf(PixelAt(image, static_cast<int>(onLane.x), static_cast<int>(onLane.y)),
                       Hex("#8C8276")))
            ++lanes;
    }
    EXPECT_GE(lanes, 1) << "no lane 100 ahead shows the ballast";

    // Not a flat frame: many colours across it (a blank or single-colour frame has a handful).
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < image.pixels.size(); i += 97) {
        const engine::Color32 p = image.pixels[i];
        colours.insert((std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b);
    }
    EXPECT_GT(colours.size(), 50u);

    // The HUD's score over the world: light digits inside its dark box at the top of the screen.
    const UIScreenController* screens = UIScreenController::Instance();
    ASSERT_EQ(screens->GetTopScreenName(), "IngameUI");
    const auto* hud = dynamic_cast<const IngameScreen*>(screens->GetScreenFromCache("IngameUI"));
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->scoreLabel);
    const engine::Camera* uiCamera = screens->uiCamera->camera();
    const engine::ui::Label& score = *hud->scoreLabel;
    const glm::vec3 middle = uiCamera->WorldToScreenPoint(score.transform()->position());
    const glm::vec3 corner = uiCamera->WorldToScreenPoint(
        score.transform()->position() + glm::vec3(score.width * 0.5f, score.height * 0.5f, 0.0f));
    const glm::vec2 half{std::abs(corner.x - middle.x), std::abs(corner.y - middle.y)};
    ASSERT_GT(half.x, 0.0f);
    EXPECT_GT(middle.y, image.height * 0.8f) << "the score is not at the top";  // origin bottom-left
    int textPixels = 0;
    for (int y = static_cast<int>(middle.y - half.y); y < static_cast<int>(middle.y + half.y); ++y)
        for (int x = static_cast<int>(middle.x - half.x); x < static_cast<int>(middle.x + half.x); ++x) {
            const engine::Color32 p = PixelAt(image, x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++textPixels;
        }
    EXPECT_GT(textPixels, 100);
}

}  // namespace
}  // namespace ContentTesting
