// The shipped loader and main scenes, loaded as the game loads them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/slider.h"
#include "game/audio/sound_manager.h"
#include "game/progression/settings.h"
#include "game/startup/global_init.h"
#include "game/startup/init_assets.h"
#include "game/startup/load_scene.h"
#include "startup_fixture.h"
#include "tests/support/drawn_ui_quads.h"

namespace {

using ShippedScenesTest = StartupTesting::StartupFixture;

TEST_F(ShippedScenesTest, LoaderBringsUpTheMainSceneAndGoes) {
    ASSERT_EQ(engine::SceneManager::Current().sceneCountInBuildSettings(), 2);
    // The game builds 100 objects a frame at 60 frames a second; a test frame is 7.5 of those, so the
    // asynchronous load builds as much in it as the game does in the same time.
    engine::SceneManager::Current().SetObjectsPerFrame(750);
    ASSERT_TRUE(engine::SceneManager::Current().LoadScene(0))
        << (log().entries().empty() ? "" : log().entries().front().message);
    EXPECT_EQ(world().scenes()[0].name, "Loader");
    EXPECT_EQ(world().scenes()[1].name, "Merge");
    ASSERT_NE(world().FindObjectOfType<LoadScene>(), nullptr);

    world().Step(kFrame);
    // The splash covers the screen and the bar is drawn over it.
    auto* backend =
        dynamic_cast<engine::NullRenderBackend*>(&world().GetSystem<engine::RenderSystem>().backend());
    ASSERT_NE(backend, nullptr);
    const std::vector<engine::testing::DrawnQuad> quads = engine::testing::DrawnQuadsOf(*backend);
    ASSERT_GE(quads.size(), 2u);
    const engine::testing::DrawnQuad& splash = quads.front();
    ASSERT_NE(splash.texture, nullptr);
    EXPECT_LE(splash.corners[0].x, 0.0f);
    EXPECT_LE(splash.corners[0].y, 0.0f);
    EXPECT_GE(splash.corners[2].x, static_cast<float>(engine::Screen::width()));
    EXPECT_GE(splash.corners[2].y, static_cast<float>(engine::Screen::height()));

    // The bar's fill (the opaque quads of the atlas over the splash) reaches as far right as its value.
    const engine::ui::Slider* bar = world().FindObjectOfType<LoadScene>()->slider.get();
    ASSERT_NE(bar, nullptr);
    const float pixelsPerUnit = static_cast<float>(engine::Screen::height()) / 960.0f;
    const float barLeft = static_cast<float>(engine::Screen::width()) * 0.5f - 200 * pixelsPerUnit;
    const engine::Texture* splashTexture = splash.texture;
    auto fillRight = [&] {
        float right = barLeft;
        for (const engine::testing::DrawnQuad& q : engine::testing::DrawnQuadsOf(*backend))
            if (q.texture && q.texture != splashTexture && q.color.a == 1)
                for (const glm::vec2& corner : q.corners) right = std::max(right, corner.x);
        return right;
    };
    // Once the main scene's cameras come up underneath, the loader's camera still draws last and clears
    // only depth, so nothing covers the splash.
    auto splashDrawnLast = [&] {
        const auto& cameras = backend->lastFrame().cameras;
        const std::vector<engine::testing::DrawnQuad> drawn = engine::testing::DrawnQuadsOf(*backend);
        return !drawn.empty() && cameras.size() >= 2 && drawn.front().camera == cameras.back().cameraName &&
               cameras.back().clearFlags == engine::CameraClearFlags::Depth;
    };
    int frames = 1;
    while (!LoadScene::finished && frames < 100) {
        world().Step(kFrame);
        ++frames;
        if (frames % 10 == 0 && !LoadScene::finished) {
            EXPECT_NEAR(fillRight(), barLeft + 400 * pixelsPerUnit * bar->value(), 1.0f) << frames;
            if (world().FindWithTag("MainCamera")) {
                EXPECT_TRUE(splashDrawnLast()) << frames;
            }
        }
    }
    ASSERT_TRUE(LoadScene::finished);
    EXPECT_EQ(frames, 43);
    world().Step(kFrame);
    EXPECT_EQ(world().FindObjectOfType<LoadScene>(), nullptr);

    // The main scene as built: start-up first, the audio manager with its nine loops, camera and light.
    EXPECT_NE(world().FindObjectOfType<GlobalInit>(), nullptr);
    SoundManager* sound = world().FindObjectOfType<SoundManager>();
    ASSERT_NE(sound, nullptr);
    for (const char* loop : {"IngameMusic", "MotoEngine", "MagnetLoop", "FlypackLoop", "StartJingle",
                             "ReviveJingle", "UnlockJingle", "ChestOpenJingle", "ChestRewardJingle"})
        EXPECT_NE(sound->transform()->Find(loop), nullptr) << loop;
    engine::GameObject* camera = world().FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(world().FindObjectOfType<engine::Light>(), nullptr);
    // The environment look has started: its sky colour reaches the shaders.
    InitAssets* look = world().FindObjectOfType<InitAssets>();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->glowGold, nullptr);
    EXPECT_EQ(look->glowGold->shader(), engine::ShaderKind::Additive);
    EXPECT_TRUE(engine::Shader::HasGlobalColor("_SkyGradientTopColor"));
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientTopColor"), look->fogGradientTop);
    // The music woke after the listener was muted, so the player's sound setting is back.
    EXPECT_EQ(engine::AudioListener::volume(), Settings::optionSound());
    EXPECT_GT(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
