/*
 * Follows a theme's look from the designer values on InitAssets to the places that use it: global
 * shader values, fog, camera background, cull distance and material copies. Waking makes the
 * copies and the first frame applies the look, so the tests keep Wake and Frame apart to show
 * which step does what. InitMaterials then asks the InitAssets instance for copies and swaps them
 * into the renderers below its object. Shader globals, render settings and the resume event are
 * static, so values are compared against what the test itself has just set.
 */
#include "game/startup/init_assets.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "game/startup/camera_culling.h"
#include "game/startup/init_materials.h"
#include "game/ui/ui_screen_controller.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MaterialPtr;

// Slot in a camera's layerCullDistances where the glow's falloff distance is expected.
constexpr int kTransparentFX = 1;

// A scene with a main camera carrying CameraCulling and an InitAssets whose designer values are set
// before it wakes.
class InitAssetsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override { engine::Singletons::ResetAll(); }

    // The camera is found by its tag. Whether this runs before or after Wake matters, since
    // InitAssets looks for CameraCulling at both moments.
    engine::Camera* AddMainCamera() {
        engine::GameObject* go = world.CreateGameObject("Main Camera");
        go->SetTag("MainCamera");
        engine::Camera* camera = go->AddComponent<engine::Camera>();
        go->AddComponent<CameraCulling>();
        return camera;
    }

    // Inactive until `Wake`, so the values below are in place for Awake.
    InitAssets* AddAssets() {
        engine::GameObject* go = world.CreateGameObject("ThemeAssets");
        // This has to come before AddComponent: on an active object the component would wake at
        // once, with its default values.
        go->SetActive(false);
        InitAssets* assets = go->AddComponent<InitAssets>();
        assets->fogColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
        assets->fogGradientTop = Color(0.8f, 0.6f, 0.4f, 1.0f);
        // The alphas of this colour and the silhouette are below one and differ, so a test can see
        // whether alpha is scaled along with the other channels.
        assets->fogGradientBottom = Color(0.2f, 0.4f, 0.6f, 0.5f);
        assets->fogSilhouetteColor = Color(0.5f, 0.5f, 0.7f, 0.9f);
        assets->fogGradientOffset = 0.3f;
        assets->glowGold = glow;
        assets->glowGoldColor = Color(1.0f, 0.8f, 0.1f, 1.0f);
        assets->glowGoldFalloff = 150;
        // The glow is left out of this list because it has its own field. Together they give two
        // stored copies, one per packaged material.
        assets->themeMaterials = {buildings};
        return assets;
    }

    // Activating the object runs Awake only. Work done in Start needs a following Frame.
    void Wake(InitAssets* assets) { assets->gameObject()->SetActive(true); }
    void Frame() { world.Step(1.0f / 60.0f); }

    engine::MeshRenderer* AddRenderer(const std::string& name, std::vector<MaterialPtr> materials,
                                      engine::Transform* parent = nullptr) {
        engine::GameObject* go = world.CreateGameObject(name, parent);
        engine::MeshRenderer* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    engine::World world;
    // materialClones is keyed by the packaged material's pointer, so lookups must use these same
    // objects; another material with the same name would not be found.
    MaterialPtr glow = std::make_shared<Material>(engine::ShaderKind::Additive, "GlowGold");
    MaterialPtr buildings = std::make_shared<Material>(engine::ShaderKind::Lit, "Buildings");
};

TEST_F(InitAssetsTest, StartHandsTheLookToShadersFogAndCamera) {
    engine::Camera* camera = AddMainCamera();
    InitAssets* assets = AddAssets();
    int raised = 0;
    // Subscribed before waking, so a raise in either Awake or the first frame is counted. Exactly
    // one is expected over both.
    assets->OnInitMaterials.Add([&raised] { ++raised; });
    Wake(assets);
    Frame();

    EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientTopColor"), assets->fogGradientTop);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientBottomColor"), assets->fogGradientBottom);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_FogSilhouetteColor"), assets->fogSilhouetteColor);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_SkyGradientOffset"), 0.3f);
    EXPECT_EQ(engine::RenderSettings::fogColor(), assets->fogColor);
    EXPECT_EQ(camera->backgroundColor(), assets->fogGradientBottom);

    const MaterialPtr& glowCopy = assets->materialClones.at(glow);
    EXPECT_EQ(glowCopy->name(), "clone_GlowGold");
    EXPECT_EQ(glowCopy->GetColor("_MainColor"), assets->glowGoldColor);
    // The whole number 150 feeds two places: this shader value on the copy and the camera's cull
    // distance checked below.
    EXPECT_FLOAT_EQ(glowCopy->GetFloat("_Falloff"), 150.0f);
    // The packaged material stays as it was.
    EXPECT_FALSE(glow->HasColor("_MainColor"));
    EXPECT_FALSE(glow->HasFloat("_Falloff"));

    EXPECT_FLOAT_EQ(camera->layerCullDistances()[kTransparentFX], 150.0f);
    EXPECT_EQ(raised, 1);
}

// No frame is stepped, so Start cannot write the full-strength values over the scaled ones.
TEST_F(InitAssetsTest, SkyColoursScaleWithTheRateAlphaIncluded) {
    InitAssets* assets = AddAssets();
    Wake(assets);
    // The order of rates matters. After 0 the offset must become 0.3 * 0.25 = 0.075, which works
    // only if each call scales the designer values; scaling the previous result would stay at 0.
    for (float rate : {0.5f, 0.0f, 0.25f}) {
        assets->ApplySkyColors(rate);
        EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientTopColor"), assets->fogGradientTop * rate);
        const Color bottom = engine::Shader::GetGlobalColor("_SkyGradientBottomColor");
        EXPECT_FLOAT_EQ(bottom.r, 0.2f * rate);
        EXPECT_FLOAT_EQ(bottom.a, 0.5f * rate);
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalColor("_FogSilhouetteColor").a, 0.9f * rate);
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_SkyGradientOffset"), 0.3f * rate);
    }
}

TEST_F(InitAssetsTest, ResumingBringsTheSkyBackAfterATunnelAndStopsOnceDestroyed) {
    InitAssets* assets = AddAssets();
    Wake(assets);
    Frame();
    // Stands for a darkened sky: the offset drops to 0.3 * 0.2 = 0.06, and resuming must bring it
    // back to 0.3.
    assets->ApplySkyColors(0.2f);
    UIScreenController::OnApplicationResumed.Invoke();
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientTopColor"), assets->fogGradientTop);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_SkyGradientOffset"), 0.3f);

    // Dimmed again so that a restore by the destroyed object would show, as 0.3 instead of 0.06.
    assets->ApplySkyColors(0.2f);
    // The event is static and may hold other subscribers, so the test compares with the count
    // before destruction and not with a fixed number.
    const std::size_t subscribers = UIScreenController::OnApplicationResumed.count();
    world.DestroyImmediate(assets->gameObject());
    EXPECT_EQ(UIScreenController::OnApplicationResumed.count(), subscribers - 1);
    UIScreenController::OnApplicationResumed.Invoke();
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_SkyGradientOffset"), 0.3f * 0.2f);
}

TEST_F(InitAssetsTest, ThemeCopiesArePrivateAndTheGlowCopyIsShared) {
    AddMainCamera();
    InitAssets* assets = AddAssets();
    Wake(assets);
    MaterialPtr plain = std::make_shared<Material>(engine::ShaderKind::Unlit, "Plain");
    engine::GameObject* root = world.CreateGameObject("Chunk");
    // Added before the renderers exist. They are still swapped, so the swap has to wait for the
    // first frame and not happen when the component wakes.
    root->AddComponent<InitMaterials>();
    // HouseA and HouseB list the two materials in opposite order, so the swap must put each copy
    // in the slot of the material it replaces.
    engine::MeshRenderer* a = AddRenderer("HouseA", {buildings, glow}, root->transform());
    engine::MeshRenderer* b = AddRenderer("HouseB", {glow, buildings}, root->transform());
    engine::MeshRenderer* untouched = AddRenderer("Fence", {plain}, root->transform());
    // Renderers below inactive objects are swapped too.
    engine::GameObject* hidden = world.CreateGameObject("Hidden", root->transform());
    hidden->SetActive(false);
    engine::MeshRenderer* c = AddRenderer("HouseC", {buildings}, hidden->transform());
    Frame();

    const MaterialPtr themeA = a->sharedMaterials()[0];
    const MaterialPtr themeB = b->sharedMaterials()[1];
    const MaterialPtr themeC = c->sharedMaterials()[0];
    EXPECT_NE(themeA, buildings);
    EXPECT_NE(themeA, themeB);
    EXPECT_NE(themeA, themeC);
    // The stored copy is not handed out either, so changing one house's material leaves the stored
    // one and the other houses alone.
    EXPECT_NE(themeA, assets->materialClones.at(buildings));
    for (const MaterialPtr& copy : {themeA, themeB, themeC}) EXPECT_EQ(copy->name(), "clone_Buildings");

    // Unlike the theme copies, the glow is one object for all renderers and is the stored copy
    // itself, so a change to its colour reaches them all.
    EXPECT_EQ(a->sharedMaterials()[1], b->sharedMaterials()[0]);
    EXPECT_EQ(a->sharedMaterials()[1], assets->materialClones.at(glow));
    EXPECT_EQ(a->sharedMaterials()[1]->GetColor("_MainColor"), assets->glowGoldColor);

    // Reassigned as its own: asking for its material makes no further instance copy.
    ASSERT_EQ(untouched->sharedMaterials().size(), 1u);
    EXPECT_EQ(untouched->sharedMaterials()[0], plain);
    EXPECT_EQ(untouched->material(), plain);
}

// Works after Awake alone. A theme material gives a new copy per call, the glow gives the same
// copy each time, and an unknown or null material gives null.
TEST_F(InitAssetsTest, GetThemeMaterialAnswersByKind) {
    InitAssets* assets = AddAssets();
    Wake(assets);
    const MaterialPtr first = assets->GetThemeMaterial(buildings);
    const MaterialPtr second = assets->GetThemeMaterial(buildings);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "clone_Buildings");
    EXPECT_EQ(assets->GetThemeMaterial(glow), assets->GetThemeMaterial(glow));
    EXPECT_EQ(assets->GetThemeMaterial(std::make_shared<Material>()), nullptr);
    EXPECT_EQ(assets->GetThemeMaterial(nullptr), nullptr);
}

TEST_F(InitAssetsTest, DuplicateOrEmptyThemeEntriesAreSkippedWithAWarning) {
    InitAssets* assets = AddAssets();
    assets->themeMaterials = {buildings, nullptr, buildings};
    // Opened before waking, because the list is checked in Awake. The null entry and the second
    // "Buildings" account for one warning each.
    engine::LogCapture log;
    Wake(assets);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Buildings"));
    EXPECT_EQ(assets->materialClones.size(), 2u);  // the theme material and the glow
    EXPECT_EQ(assets->themeMaterialSet.size(), 1u);
    EXPECT_EQ(assets->materialClones.at(buildings)->name(), "clone_Buildings");
}

// The glow plays both roles here. It must end up with a single entry in the map, and that entry
// must still carry the glow colour.
TEST_F(InitAssetsTest, GlowListedAsThemeMaterialKeepsOneStoredCopy) {
    InitAssets* assets = AddAssets();
    assets->themeMaterials = {glow};
    Wake(assets);
    Frame();
    EXPECT_EQ(assets->materialClones.size(), 1u);
    EXPECT_EQ(assets->materialClones.at(glow)->GetColor("_MainColor"), assets->glowGoldColor);
}

// With neither a camera nor a glow material, the missing glow is logged as an error, yet fog and
// sky are still applied.
TEST_F(InitAssetsTest, WithoutCameraOrGlowTheRestOfStartUpGoesOn) {
    InitAssets* assets = AddAssets();
    assets->glowGold = nullptr;
    engine::LogCapture log;
    Wake(assets);
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "glowGold"));
    EXPECT_EQ(engine::RenderSettings::fogColor(), assets->fogColor);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientTopColor"), assets->fogGradientTop);
}

TEST_F(InitAssetsTest, InstanceIsFoundOnceAndMissingOneIsLogged) {
    {
        // The inner scope closes this capture before the later one opens, so the final count of
        // one covers the last lookup alone.
        engine::LogCapture log;
        EXPECT_EQ(InitAssets::Instance(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not find ThemeAssets instance."));
        // An object asking for swaps without InitAssets is left alone.
        AddRenderer("Loose", {buildings})->gameObject()->AddComponent<InitMaterials>();
        Frame();
    }
    InitAssets* assets = AddAssets();
    Wake(assets);
    // The earlier lookup found nothing, yet the object is found now: a failed search must not be
    // remembered.
    EXPECT_EQ(InitAssets::Instance(), assets);
    // After destruction the instance must be null again and the error logged anew, so no pointer
    // to the destroyed object may be kept.
    world.DestroyImmediate(assets->gameObject());
    engine::LogCapture log;
    EXPECT_EQ(InitAssets::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(InitAssetsTest, CullingComponentAddedAfterWakingIsFoundAtStart) {
    InitAssets* assets = AddAssets();
    Wake(assets);
    // There was no camera at wake-up, so the field is empty. Start has to search again for the
    // distance to reach the camera added next.
    EXPECT_FALSE(assets->cameraCulling);
    engine::Camera* camera = AddMainCamera();
    Frame();
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[kTransparentFX], 150.0f);
}

}  // namespace
