// The shipped loader and main scenes, loaded as the game loads them.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_manager.h"
#include "game/audio/sound_manager.h"
#include "game/progression/settings.h"
#include "game/startup/global_init.h"
#include "game/startup/init_assets.h"
#include "game/startup/load_scene.h"
#include "startup_fixture.h"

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
    const auto& quads = world().GetSystem<engine::RenderSystem>().overlay().lastFrameQuads();
    ASSERT_GE(quads.size(), 2u);
    const engine::OverlayQuad& splash = quads.front();
    ASSERT_NE(splash.texture, nullptr);
    EXPECT_LE(splash.corners[0].x, 0.0f);
    EXPECT_LE(splash.corners[0].y, 0.0f);
    EXPECT_GE(splash.corners[2].x, static_cast<float>(engine::Screen::width()));
    EXPECT_GE(splash.corners[2].y, static_cast<float>(engine::Screen::height()));

    int frames = 1;
    while (!LoadScene::finished && frames < 100) {
        world().Step(kFrame);
        ++frames;
    }
    ASSERT_TRUE(LoadScene::finished);
    EXPECT_EQ(frames, 41);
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
