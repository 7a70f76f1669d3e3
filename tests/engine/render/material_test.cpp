// Materials, their copies, the renderer's own materials, global shader values and fog settings.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "render_test_support.h"

namespace engine {
namespace {

using MaterialTest = testing::RenderTest;

TEST_F(MaterialTest, UnsetValuesReadAsTheShadersDefaults) {
    Material m(ShaderKind::Unlit, "Plain");
    EXPECT_EQ(m.GetColor("_Color"), Color::white);
    EXPECT_EQ(m.GetColor("_MainColor"), Color::white);
    EXPECT_EQ(m.GetColor("_TintColor"), Color::white);
    // Only the three tint names default to white, which changes nothing when colours are
    // multiplied. Another unset name reads as clear.
    EXPECT_EQ(m.GetColor("_Whatever"), Color::clear);
    // The reads above must not have stored anything: a default that was handed out still counts as
    // unset.
    EXPECT_FALSE(m.HasColor("_Color"));
    EXPECT_EQ(m.GetFloat("_Falloff"), 0);
    // Offset 0 and scale 1 leave texture coordinates as they are.
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0));
    EXPECT_EQ(m.mainTextureScale(), glm::vec2(1));
    EXPECT_EQ(m.mainTexture(), nullptr);
    EXPECT_EQ(m.renderQueue(), RenderQueue::kGeometry);
}

TEST_F(MaterialTest, QueueFollowsTheShaderUntilSet) {
    struct Case {
        ShaderKind shader;
        int queue;
        bool blended;
    };
    // The two opaque shaders share queue 2000 and the two blended ones share 3000, so blended
    // surfaces come later in the queue order.
    for (Case c : {Case{ShaderKind::Lit, 2000, false}, Case{ShaderKind::Unlit, 2000, false},
                   Case{ShaderKind::Transparent, 3000, true}, Case{ShaderKind::Additive, 3000, true}}) {
        Material m(c.shader);
        EXPECT_EQ(m.renderQueue(), c.queue);
        EXPECT_EQ(m.blended(), c.blended);
    }
    Material m(ShaderKind::Transparent);
    m.SetRenderQueue(3002);
    EXPECT_EQ(m.renderQueue(), 3002);
    // A queue set by hand survives a change of shader. Setting -1 gives it up again, and the queue
    // then follows the current shader: 2000 for Lit, not the 3000 of the Transparent shader the
    // material started with.
    m.SetShader(ShaderKind::Lit);
    EXPECT_EQ(m.renderQueue(), 3002);
    m.SetRenderQueue(-1);
    EXPECT_EQ(m.renderQueue(), 2000);
}

TEST_F(MaterialTest, ANamedCopyCarriesEveryValueAndStaysApart) {
    // Held by shared pointer, because the copy is expected to refer to this same texture object
    // and not to duplicate the image.
    auto texture = std::make_shared<Texture2D>(2, 2);
    Material gold(ShaderKind::Additive, "glowGold");
    gold.SetColor("_MainColor", {1, 0.8f, 0.1f, 1});
    gold.SetFloat("_Falloff", 200);
    gold.SetMainTexture(texture);
    gold.SetMainTextureOffset({0.25f, 0.5f});
    // Setting the scale through the slot name and the offset through the main-texture call reaches
    // the same slot. The copy reads both back through the main-texture getters.
    gold.SetTextureScale("_MainTex", {2, 3});
    // This slot has an offset but no texture, and the copy must carry it all the same.
    gold.SetTextureOffset("_Detail", {0.1f, 0.1f});
    gold.SetRenderQueue(3010);

    Material clone(gold, "clone_glowGold");
    EXPECT_EQ(clone.name(), "clone_glowGold");
    EXPECT_EQ(gold.name(), "glowGold");
    EXPECT_EQ(clone.shader(), ShaderKind::Additive);
    EXPECT_EQ(clone.GetColor("_MainColor"), Color(1, 0.8f, 0.1f, 1));
    EXPECT_EQ(clone.GetFloat("_Falloff"), 200);
    EXPECT_EQ(clone.mainTexture(), texture);
    EXPECT_EQ(clone.mainTextureOffset(), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(clone.mainTextureScale(), glm::vec2(2, 3));
    EXPECT_EQ(clone.GetTextureOffset("_Detail"), glm::vec2(0.1f, 0.1f));
    EXPECT_EQ(clone.renderQueue(), 3010);

    // Each kind of value is changed on the copy and then read from the source, which would show
    // any storage the two still had in common.
    clone.SetColor("_MainColor", Color::red);
    clone.SetFloat("_Falloff", 50);
    clone.SetMainTextureOffset({0, 0});
    clone.SetRenderQueue(2000);
    EXPECT_EQ(gold.GetColor("_MainColor"), Color(1, 0.8f, 0.1f, 1));
    EXPECT_EQ(gold.GetFloat("_Falloff"), 200);
    EXPECT_EQ(gold.mainTextureOffset(), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(gold.renderQueue(), 3010);
}

TEST_F(MaterialTest, TheDrawnTintMultipliesTheThreeColourNames) {
    Material m;
    // SetColor without a name writes _Color. The product per channel is red 0.5 x 1 x 1, green 1 x
    // 0.5 x 1, blue 1 x 1 x 0.5 and alpha 1 x 1 x 0.5, so each of the three colours has to take
    // part to reach 0.5 everywhere.
    m.SetColor({0.5f, 1, 1, 1});
    m.SetColor("_MainColor", {1, 0.5f, 1, 1});
    m.SetColor("_TintColor", {1, 1, 0.5f, 0.5f});
    // If this name were multiplied in as well, the result would be zero in every channel.
    m.SetColor("_Other", {0, 0, 0, 0});
    EXPECT_EQ(m.drawColor(), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

// Fixture with two cubes that refer to one material. Tests act on the first and use the second to
// see whether a change leaked through the shared material.
class RendererMaterialTest : public MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        shared = std::make_shared<Material>(ShaderKind::Lit, "Theme");
        // Blue differs from the white default, so a copy that lost its values would be noticed.
        shared->SetColor(Color::blue);
        a = MakeBox("A");
        b = MakeBox("B");
    }
    // Assigns through SetSharedMaterial so that the renderer does not treat the material as its
    // own. With SetMaterials, material() would return the shared object itself and the copying
    // tests would have nothing to copy. The returned pointer does not own the renderer.
    MeshRenderer* MakeBox(const std::string& name) {
        auto* r = CreatePrimitive(world, PrimitiveType::Cube, name)->GetComponent<MeshRenderer>();
        r->SetSharedMaterial(shared);
        return r;
    }
    MaterialPtr shared;
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
};

TEST_F(RendererMaterialTest, MaterialMakesOnePrivateCopyOnFirstAccess) {
    MaterialPtr own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Theme (Instance)");
    EXPECT_EQ(own->color(), Color::blue);
    EXPECT_EQ(a->material(), own);  // kept, not copied again
    // The private copy takes the place of the shared material in the slot, so both getters now
    // agree.
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetColor(Color::red);
    EXPECT_EQ(shared->color(), Color::blue);
    EXPECT_EQ(b->sharedMaterial(), shared);
    // The second renderer makes its own copy from the shared material and does not pick up the
    // first one's.
    EXPECT_NE(b->material(), own);
}

TEST_F(RendererMaterialTest, SetMaterialsCountAsOwnAndSharedOnesDoNot) {
    auto given = std::make_shared<Material>(ShaderKind::Unlit, "clone_Theme");
    a->SetMaterials({given, shared});
    EXPECT_EQ(a->material(), given);
    // Both slots were handed over as the renderer's own: nothing is copied.
    EXPECT_EQ(a->materials(), (std::vector<MaterialPtr>{given, shared}));

    // One material in two slots gives two separate copies, because copying goes by slot and not by
    // distinct material.
    a->SetSharedMaterials({shared, shared});
    std::vector<MaterialPtr> copies = a->materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], shared);
    EXPECT_NE(copies[1], shared);
    EXPECT_NE(copies[0], copies[1]);
    EXPECT_EQ(a->sharedMaterials(), copies);
}

TEST_F(RendererMaterialTest, AnEmptyRendererHasNoMaterial) {
    a->SetSharedMaterials({});
    EXPECT_EQ(a->sharedMaterial(), nullptr);
    EXPECT_EQ(a->material(), nullptr);
    EXPECT_TRUE(a->materials().empty());
    // A single null slot is a different case from no slots at all. Asking for the material must
    // not try to copy null.
    a->SetSharedMaterials({nullptr});
    EXPECT_EQ(a->material(), nullptr);
}

TEST_F(RendererMaterialTest, ACopiedObjectSharesTheMaterialsButMakesItsOwnCopy) {
    // The source takes its private copy before it is duplicated. The duplicate starts out with
    // that same material but does not count it as its own, so its first material() call copies
    // again.
    MaterialPtr own = a->material();
    GameObject* copy = world.Instantiate(*a->gameObject());
    auto* renderer = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_NE(renderer->material(), own);
    EXPECT_EQ(a->material(), own);
    // The filter's mesh is shared until one asks for its own.
    auto* filter = copy->GetComponent<MeshFilter>();
    EXPECT_EQ(filter->sharedMesh(), PrimitiveMesh(PrimitiveType::Cube));
    // Asked after the sharedMesh check, because mesh() gives this filter a mesh of its own. The
    // source's filter must still hold the common cube afterwards.
    EXPECT_NE(filter->mesh(), PrimitiveMesh(PrimitiveType::Cube));
    EXPECT_EQ(a->GetComponent<MeshFilter>()->sharedMesh(), PrimitiveMesh(PrimitiveType::Cube));
}

TEST_F(MaterialTest, GlobalsKeepTheirValuesUntilReset) {
    EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), Color::clear);
    EXPECT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), 0);
    Shader::SetGlobalColor("_SkyGradientTopColor", {0.2f, 0.4f, 0.6f, 0.8f});
    Shader::SetGlobalColor("_SkyGradientTopColor", {0.1f, 0.2f, 0.3f, 0.4f});
    Shader::SetGlobalFloat("_SkyGradientOffset", 0.35f);
    EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), 0.35f);
    EXPECT_TRUE(Shader::HasGlobalColor("_SkyGradientTopColor"));
    EXPECT_FALSE(Shader::HasGlobalFloat("_SkyGradientTopColor"));  // colours and floats are apart
    // Global values live until the singletons are reset. After that the Has query is false and
    // reads fall back to clear and 0, as at the start of the test.
    Singletons::ResetAll();
    EXPECT_FALSE(Shader::HasGlobalColor("_SkyGradientTopColor"));
    EXPECT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), 0);
}

TEST_F(MaterialTest, FogSettingsAndTheirFactor) {
    EXPECT_FALSE(RenderSettings::fog());
    // A factor of 1 leaves the surface colour untouched and 0 means nothing but fog.
    EXPECT_EQ(RenderSettings::FogFactor(1000), 1);  // no fog at all while it is off
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.3f, 0.4f, 0.5f, 1});
    EXPECT_EQ(RenderSettings::fogColor(), Color(0.3f, 0.4f, 0.5f, 1));
    struct Case {
        FogMode mode;
        float distance;
        float factor;
    };
    RenderSettings::SetFogStartDistance(10);
    RenderSettings::SetFogEndDistance(30);
    RenderSettings::SetFogDensity(0.1f);
    // Linear fog at 20 gives (30 - 20) / (30 - 10) = 0.5, while 5 and 40 lie outside the range and
    // are clamped to 1 and 0. Density 0.1 at distance 10 gives an exponent of 1, where both
    // exponential modes agree. Distance 20 tells them apart, since the squared mode gives
    // exp(-(0.1 x 20)^2) = exp(-4).
    const Case cases[] = {
        {FogMode::Linear, 5, 1},
        {FogMode::Linear, 20, 0.5f},
        {FogMode::Linear, 40, 0},
        {FogMode::Exponential, 10, std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 10, std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 20, std::exp(-4.0f)},
    };
    for (const Case& c : cases) {
        RenderSettings::SetFogMode(c.mode);
        EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.factor, 1e-5f)
            << int(c.mode) << " at " << c.distance;
    }
    // Start and end at one place: a wall of fog.
    RenderSettings::SetFogMode(FogMode::Linear);
    // The end distance is still 30, so the range has zero length and the linear formula would
    // divide by zero. The expected result is a step from clear to full fog around 30.
    RenderSettings::SetFogStartDistance(30);
    EXPECT_EQ(RenderSettings::FogFactor(29), 1);
    EXPECT_EQ(RenderSettings::FogFactor(31), 0);
    // Changed away from its default first, so that the check after the reset proves something. The
    // fog mode was likewise left at Linear.
    RenderSettings::SetAmbientLight({0.5f, 0.5f, 0.5f, 1});
    Singletons::ResetAll();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.2f, 0.2f, 0.2f, 1));
}

}  // namespace
}  // namespace engine
