/*
 * Checks two components that prepare render data: one enlarges the bounds of a mesh, the other
 * bakes two colour gradients into a texture one pixel high. The mesh tests activate an object that
 * already carries its mesh and read the bounds back at once, without stepping the world. The
 * gradient tests call the helper directly and read single pixels, using ramps whose channel value
 * equals the position sampled.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/gradient.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/texture.h"
#include "game/startup/grow_mesh_bounds.h"
#include "game/startup/two_gradient_to_texture.h"

namespace {

class GrowMeshBoundsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override { engine::Singletons::ResetAll(); }

    // The cube reaches 0.5 from its centre on each axis, which is the base of the expected
    // extents. The name matters because the component's log message contains it.
    static std::shared_ptr<engine::Mesh> BoxMesh(const std::string& name) {
        auto mesh = engine::CreatePrimitiveMesh(engine::PrimitiveType::Cube);
        mesh->SetName(name);
        return mesh;
    }

    // Mesh and factor are set while the object is inactive, because the growth happens during
    // SetActive(true). On an active object the component would wake inside AddComponent, before
    // growFactor had its value.
    GrowMeshBounds* AddGrower(const std::shared_ptr<engine::Mesh>& mesh, float factor = 5) {
        engine::GameObject* go = world.CreateGameObject("Backdrop");
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        GrowMeshBounds* grower = go->AddComponent<GrowMeshBounds>();
        grower->growFactor = factor;
        go->SetActive(true);
        return grower;
    }

    engine::World world;
};

TEST_F(GrowMeshBoundsTest, SharedMeshGrowsOnceAndStaysGrown) {
    auto mesh = BoxMesh("Skyline");
    mesh->SetBounds(engine::Bounds(glm::vec3(7), glm::vec3(1)));  // stale bounds are recomputed first
    AddGrower(mesh);
    EXPECT_EQ(mesh->bounds().center, glm::vec3(0));
    // The recomputed extents are multiplied by half the factor: for 5 that is 0.5 × 2.5 = 1.25.
    EXPECT_EQ(mesh->bounds().extents, glm::vec3(0.5f * 2.5f));

    engine::LogCapture log;
    // A second object uses the same mesh. The message shows that the mesh was recognised, and its
    // extents stay at 1.25.
    AddGrower(mesh);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Skyline allready grown."));
    EXPECT_EQ(mesh->bounds().extents, glm::vec3(0.5f * 2.5f));
}

// Factor 5 gives 0.5 × 2.5 = 1.25 and factor 3 gives 0.5 × 1.5 = 0.75. Both are read after the
// second growth, so a change spilling over to the first mesh would show.
TEST_F(GrowMeshBoundsTest, EachMeshIsGrownOnItsOwnByItsFactor) {
    auto first = BoxMesh("Hills");
    auto second = BoxMesh("Towers");
    AddGrower(first, 5);
    AddGrower(second, 3);
    EXPECT_EQ(first->bounds().extents, glm::vec3(0.5f * 2.5f));
    EXPECT_EQ(second->bounds().extents, glm::vec3(0.5f * 1.5f));
}

TEST_F(GrowMeshBoundsTest, MissingMeshIsReported) {
    // The object is active, so the component wakes inside AddComponent and the capture has to
    // exist before that. Without a mesh there is one warning and nothing enters the grown set.
    engine::LogCapture log;
    world.CreateGameObject("Empty")->AddComponent<GrowMeshBounds>();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(GrowMeshBounds::grownMeshes().empty());
}

// Two ramps that can be told apart: the first runs red from 0 to 1, the second green.
class GradientTextureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        helper = world.CreateGameObject("Sky")->AddComponent<TwoGradientToTexture>();
        helper->firstGradient = Ramp(engine::Color(1, 0, 0));
        helper->secondGradient = Ramp(engine::Color(0, 1, 0));
    }
    void TearDown() override { engine::Singletons::ResetAll(); }

    // Colour runs from black at 0 to the end colour at 1 with alpha fixed at 1, so for a pure red
    // or green end the channel value at t is t itself.
    static engine::Gradient Ramp(const engine::Color& end) {
        return engine::Gradient({{engine::Color(0, 0, 0), 0.0f}, {end, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    }
    // Which gradient a pixel came from and where it sampled it, within a byte's precision.
    void ExpectPixel(int x, bool fromFirst, float t) const {
        const engine::Color c = helper->gradientTexture->GetPixel(x, 0);
        EXPECT_NEAR(fromFirst ? c.r : c.g, t, 1.0f / 255) << "pixel " << x;
        // The other ramp has nothing in this channel, so anything but exactly zero means that the
        // wrong gradient was sampled.
        EXPECT_EQ(fromFirst ? c.g : c.r, 0.0f) << "pixel " << x;
    }

    engine::World world;
    TwoGradientToTexture* helper = nullptr;
};

TEST_F(GradientTextureTest, HalvesSampleTheirOwnGradient) {
    struct Case {
        int width;
        int pixel;
        bool fromFirst;
        float t;
    };
    // The split lies at half = (width - 1) / 2. Up to it a pixel samples the first gradient at x /
    // half, beyond it the second at (x - half) / half. For width 64 half is 31.5: pixel 31 gives
    // 31 / 31.5 from the first, pixel 32 gives 0.5 / 31.5 from the second. For width 3 half is 1,
    // so the middle pixel still belongs to the first gradient, at its end.
    const Case cases[] = {
        {2, 0, true, 0.0f},         {2, 1, false, 1.0f},           {64, 0, true, 0.0f},
        {64, 31, true, 31 / 31.5f}, {64, 32, false, 0.5f / 31.5f}, {64, 63, false, 1.0f},
        {3, 1, true, 1.0f},         {3, 2, false, 1.0f},
    };
    for (const Case& c : cases) {
        helper->pixelWidth = c.width;
        helper->Initialize();
        ASSERT_EQ(helper->gradientTexture->width(), c.width);
        ASSERT_EQ(helper->gradientTexture->height(), 1);
        ExpectPixel(c.pixel, c.fromFirst, c.t);
    }
}

// BuildGradient takes the size from pixelWidth, not from the texture it is given: 8 by 8 becomes 4
// by 1. The higher version marks the content as changed. Pixel 3 samples at (3 - 1.5) / 1.5 = 1.
TEST_F(GradientTextureTest, BuildRewritesTheGivenTexture) {
    helper->gradientTexture = std::make_shared<engine::Texture2D>(8, 8);
    helper->pixelWidth = 4;
    const auto version = helper->gradientTexture->version();
    helper->BuildGradient();
    EXPECT_EQ(helper->gradientTexture->width(), 4);
    EXPECT_EQ(helper->gradientTexture->height(), 1);
    EXPECT_GT(helper->gradientTexture->version(), version);
    ExpectPixel(3, false, 1.0f);
}

// At width 1 the half width is 0, so the position would be 0 / 0; the single pixel must instead
// show the start of the first gradient. Widths 0 and -3 are raised to 1 with a warning, while 1
// itself is valid and stays silent.
TEST_F(GradientTextureTest, NarrowWidthsDoNotDivideByZero) {
    for (int width : {1, 0, -3}) {
        helper->pixelWidth = width;
        // Created anew in each round, so the count covers one width only.
        engine::LogCapture log;
        ASSERT_NE(helper->Initialize(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), width < 1 ? 1 : 0) << width;
        EXPECT_EQ(helper->gradientTexture->width(), 1);
        ExpectPixel(0, true, 0.0f);
    }
}

// Unlike Initialize, BuildGradient does not create a texture; without one it warns once and leaves
// the pointer null.
TEST_F(GradientTextureTest, BuildWithoutTextureWarns) {
    engine::LogCapture log;
    helper->BuildGradient();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(helper->gradientTexture, nullptr);
}

}  // namespace
