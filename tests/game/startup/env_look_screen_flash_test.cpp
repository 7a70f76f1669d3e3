/*
 * Runs the white screen flash frame by frame and checks its strength, timing, restart and
 * behaviour while paused, along with the cull distance set by the same camera component.
 * InitAssets passes the flash on to CameraCulling, which drives a ScreenTint on the camera's
 * object. The tint appears only once a flash has been asked for, so a test must start one before
 * it steps through it.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen_tint.h"
#include "game/startup/camera_culling.h"
#include "game/startup/init_assets.h"

namespace {

class ScreenFlashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        culling = cameraObject->AddComponent<CameraCulling>();
        // Created after the camera and its culling component, so both already exist when
        // InitAssets wakes.
        assets = world.CreateGameObject("ThemeAssets")->AddComponent<InitAssets>();
    }
    void TearDown() override { engine::Singletons::ResetAll(); }

    // Looked up on each call, since the component is missing until the first flash. Null is the
    // expected answer when no flash could start.
    engine::ScreenTint* tint() const { return camera->gameObject()->GetComponent<engine::ScreenTint>(); }

    // Steps until the tint is off (or a limit) and records its strength after each frame.
    std::vector<float> RunFlash(float frameSeconds) {
        std::vector<float> alphas;
        // A flash must have been started, or tint() is null here. The limit of 1000 frames ends
        // the loop if the tint never switches off.
        for (int i = 0; i < 1000 && tint()->enabled(); ++i) {
            world.Step(frameSeconds);
            alphas.push_back(tint()->color().a);
        }
        return alphas;
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    CameraCulling* culling = nullptr;
    InitAssets* assets = nullptr;
};

TEST_F(ScreenFlashTest, ShineRisesToWhiteInAThirdAndFadesInTwoThirds) {
    assets->ShineScreenWhite();
    ASSERT_NE(tint(), nullptr);
    EXPECT_TRUE(tint()->enabled());
    EXPECT_EQ(tint()->color().r, 1.0f);

    // 1.6 s at 0.1 s frames: up by 0.1875 a frame, down by 0.09375 a frame.
    const std::vector<float> alphas = RunFlash(0.1f);
    EXPECT_FALSE(tint()->enabled());
    // max_element returns the first of equal values, so the way up ends at the first fully white
    // frame.
    const auto peak = std::max_element(alphas.begin(), alphas.end());
    EXPECT_FLOAT_EQ(*peak, 1.0f);
    const long framesUp = peak - alphas.begin() + 1;
    const long framesDown = static_cast<long>(alphas.size()) - framesUp;
    // A third of 1.6 s is 5.33 frames, so white is reached on the fifth or sixth recorded frame.
    // The way down takes about 10.67 frames, hence the wider tolerance.
    EXPECT_NEAR(static_cast<double>(framesUp), 1.6 / 3 / 0.1, 1.0);
    EXPECT_NEAR(static_cast<double>(framesDown), 2 * 1.6 / 3 / 0.1, 2.0);
    EXPECT_EQ(alphas.back(), 0.0f);
}

TEST_F(ScreenFlashTest, CallingAgainRestartsFromClear) {
    culling->SetToWhiteAndThenBack(1.0f);
    for (int i = 0; i < 4; ++i) world.Step(0.1f);
    ASSERT_GT(tint()->color().a, 0.5f);
    culling->SetToWhiteAndThenBack(1.0f);
    // Read without another step: the call itself already applies one 0.1 s frame of the new rise,
    // and 0.1 / (1/3) = 0.3. Carrying on from the old strength would give more than 0.5.
    EXPECT_FLOAT_EQ(tint()->color().a, 0.3f);
    EXPECT_TRUE(tint()->enabled());
}

TEST_F(ScreenFlashTest, ZeroDurationFlashesWithinAFrameEachWayEvenWhilePaused) {
    // Scaled time stands still, so the flash can finish only by using unscaled time.
    world.time().timeScale = 0;
    culling->SetToWhiteAndThenBack(0.0f);
    const std::vector<float> alphas = RunFlash(0.1f);
    EXPECT_FALSE(tint()->enabled());
    EXPECT_LE(alphas.size(), 3u);
    // A zero duration must not turn into 0 / 0 when the strength is worked out.
    for (float a : alphas) EXPECT_FALSE(std::isnan(a));
}

TEST_F(ScreenFlashTest, CullDistanceGoesToTheTransparentFXLayerOnly) {
    culling->SetTransparentFXCullingDistance(80);
    const engine::Camera::LayerDistances& applied = camera->layerCullDistances();
    for (int layer = 0; layer < engine::Camera::kLayerCount; ++layer)
        EXPECT_FLOAT_EQ(applied[static_cast<std::size_t>(layer)], layer == 1 ? 80.0f : 0.0f) << layer;
    EXPECT_EQ(culling->layerCullDistances(), applied);
}

TEST_F(ScreenFlashTest, ShineWithoutCullingComponentWarns) {
    // Only the component goes; the camera and its object stay, so tint() can still be asked.
    world.DestroyImmediate(culling);
    engine::LogCapture log;
    assets->ShineScreenWhite();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(tint(), nullptr);
}

}  // namespace
