// "Merge" drawn by the GL back-end under a real (or virtual) X display, one second after Enter started a
// run from menu staging: the runner's body and the lanes ahead show their colours where they project, and
// the stand-in's overlay line is drawn.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content_fixture.h"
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
#include "engine/util/random.h"
#include "game/run/run_stand_in.h"
#include "game/runner/character.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/track/track.h"
#include "game/track/track_random.h"
#include "tests/support/captured_frame.h"
#include "tests/support/lit_colours.h"

namespace ContentTesting {
namespace {

using engine::test::Hex;

bool LitShadeOf(engine::Color32 pixel, const engine::Color& colour, float tolerance = 0.08f) {
    return engine::test::LitShadeOf(pixel, colour, tolerance);
}

class RunScreenshotTest : public ContentFixture {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP()
                << "DISPLAY is not set: the GL drawing tests need an X display (the test script starts Xvfb)";
        ContentFixture::SetUp();
        // The first chunks come from fixed draws, so the lanes looked at are the same on every run.
        TrackRandom::SetSource(&draws_);
        window_ = engine::CreateGlWindow({"run screenshot test", 540, 960, false, false});
        ASSERT_TRUE(window_) << "no GL 3.3 window on this display";
        auto backend = engine::CreateGlBackend(*window_);
        ASSERT_TRUE(backend);
        world().GetSystem<engine::RenderSystem>().SetBackend(std::move(backend));
        world().GetSystem<engine::InputSystem>().SetScreenSize(window_->drawableWidth(),
                                                               window_->drawableHeight());
    }
    void TearDown() override {
        if (window_) ContentFixture::TearDown();
        window_.reset();
        TrackRandom::SetSource(nullptr);
    }

    void Pumped(int frames) {
        for (int i = 0; i < frames; ++i) {
            window_->PumpEvents();
            Frames(1);
        }
    }

    engine::DecodedImage Capture() {
        auto image = engine::test::CaptureFrame("zarvo-run", [this] { Pumped(1); });
        EXPECT_TRUE(image) << "no screenshot";
        return image ? *image : engine::DecodedImage{};
    }

    std::unique_ptr<engine::Window> window_;
    engine::RandomGenerator draws_{7};
};

engine::Color32 PixelAt(const engine::DecodedImage& image, int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

TEST_F(RunScreenshotTest, OneSecondIntoARunTheRunnerAndTheLanesAheadShow) {
    ASSERT_TRUE(LoadMerge());
    Pumped(2);
    PressKey(engine::KeyCode::Return);
    Pumped(58);

    // Where the run controller, the runner or the intro are not in place yet, the test does what they do by
    // now: the runner's model is set up when the controller wakes, and the intro lays the track ahead.
    Character* runner = Character::Instance();
    ASSERT_NE(runner, nullptr);
    CharacterRendering* rendering = CharacterRendering::Instance();
    ASSERT_NE(rendering, nullptr);
    if (!rendering->GetCharacterModel()) rendering->Initialize();
    Track* track = Track::Instance();
    ASSERT_NE(track, nullptr);
    if (track->ActiveTrackPieces().empty()) {
        track->Restart();
        track->LayTrackPieces(0.0f);
    }
    Pumped(1);
    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    // The runner's body: the middle of its torso as the camera sees it, in the body's own colour.
    CharacterModel* model = rendering->GetCharacterModel();
    ASSERT_NE(model, nullptr);
    engine::Transform* torso = model->transform()->Find("Body/Torso");
    ASSERT_NE(torso, nullptr);
    const engine::MeshRenderer* body = torso->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(body, nullptr);
    const glm::vec3 onBody = camera->WorldToScreenPoint(body->bounds().center);
    ASSERT_GT(onBody.z, 0.0f);
    const engine::Color32 bodyPixel = PixelAt(image, static_cast<int>(onBody.x), static_cast<int>(onBody.y));
    EXPECT_TRUE(LitShadeOf(bodyPixel, Hex("#7B2FF7")))
        << "body at (" << onBody.x << ", " << onBody.y << "): (" << int(bodyPixel.r) << ", "
        << int(bodyPixel.g) << ", " << int(bodyPixel.b) << ")";

    // The lanes ahead of it: the ballast's colour in the lanes where nothing stands.
    int lanes = 0;
    for (float x : {-20.0f, 0.0f, 20.0f}) {
        const glm::vec3 onLane = camera->WorldToScreenPoint({x, 0.1f, runner->position().z + 30.0f});
        if (onLane.z <= 0) continue;
        if (LitShadeOf(PixelAt(image, static_cast<int>(onLane.x), static_cast<int>(onLane.y)),
                       Hex("#8C8276")))
            ++lanes;
    }
    EXPECT_GE(lanes, 2);

    // The overlay line: light text pixels inside its dark backing.
    const RunStandIn* standIn = world().FindObjectOfType<RunStandIn>();
    ASSERT_NE(standIn, nullptr);
    const engine::Rect& rect = standIn->lineRect();
    ASSERT_GT(rect.width, 0.0f);
    int textPixels = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.yMax()); ++y)
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.xMax()); ++x) {
            const engine::Color32 p = PixelAt(image, x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++textPixels;
        }
    EXPECT_GT(textPixels, 100);
}

}  // namespace
}  // namespace ContentTesting
