// Templates name materials by resource path; each file becomes one shared material.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/render/material_field.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "render_test_support.h"

namespace material_field_test {

// Test component that the prefabs below attach under the name Glow. Its two fields cover both ways
// a template can refer to materials: a single path, and a list in which the same path may repeat
// and an entry may be null.
struct Glow : engine::Behaviour {
    engine::MaterialPtr material;
    std::vector<engine::MaterialPtr> extras;
};
// The keys written in the prefab YAML, material and extras, have to match the names given here.
// The error texts expected further down begin with the same field name.
ENGINE_FIELDS(Glow, material, extras);

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::LogLevel;

// Fixture that gives each test an empty resource folder on disk and puts the global engine state
// back afterwards. The process id in the folder name keeps test programs running at the same time
// apart. Tests within one process reuse the same path, which is why TearDown deletes it.
class MaterialFieldTest : public engine::testing::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        folder = fs::temp_directory_path() / ("zarvo-material-field-" + std::to_string(::getpid()));
        fs::create_directories(folder / "Prefabs");
        fs::create_directories(folder / "Materials");
        engine::Resources::SetFolder(folder);
        // Both caches are global and outlive a test, so a kept entry could otherwise answer for a
        // file in a folder that has since been deleted.
        engine::Template::ClearCache();
        engine::ClearMaterialCache();
    }
    void TearDown() override {
        engine::Resources::SetFolder({});
        engine::Template::ClearCache();
        engine::ClearMaterialCache();
        // The error_code overload reports a failed delete instead of throwing, so the base
        // TearDown still runs.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        RenderTest::TearDown();
    }
    // Takes a resource path without its extension, so "Materials/Gold" becomes Materials/Gold.yaml
    // under the folder. The parent directory must already exist. The temporary stream is closed at
    // the end of its statement, so the text is on disk before the resource cache is dropped and
    // the next lookup sees the new file.
    void Write(const std::string& path, const std::string& yaml) {
        std::ofstream(folder / (path + ".yaml")) << yaml;
        engine::Resources::ClearCache();
    }
    fs::path folder;
};

TEST_F(MaterialFieldTest, TemplateFieldLoadsTheNamedMaterialOncePerFile) {
    Write("Materials/Gold", R"(
name: GoldGlow
shader: Additive
renderQueue: 3100
colors: {_Color: "#FF8000", _MainColor: [0.5, 0.25, 1, 0.5]}
floats: {_Falloff: 120.5}
)");
    // An empty map is a valid material that sets nothing, which makes it the probe for the
    // defaults.
    Write("Materials/Plain", "{}\n");
    // Gold is named twice, once in each field, to show sharing across fields. The trailing null
    // checks that an empty entry keeps its place in the list.
    Write("Prefabs/Coin", R"(
name: Coin
components:
  - Glow: {material: Materials/Gold, extras: [Materials/Plain, Materials/Gold, null]}
)");
    auto coin = engine::Template::Load("Prefabs/Coin");
    ASSERT_TRUE(coin);
    engine::GameObject* first = engine::InstantiateTemplate(world, *coin);
    engine::GameObject* second = engine::InstantiateTemplate(world, *coin);
    const Glow* glow = first->GetComponent<Glow>();
    ASSERT_TRUE(glow && glow->material);
    const engine::Material& gold = *glow->material;
    EXPECT_EQ(gold.name(), "GoldGlow");
    EXPECT_EQ(gold.shader(), engine::ShaderKind::Additive);
    EXPECT_EQ(gold.renderQueue(), 3100);
    // The hex text has no alpha digits, so alpha is 1. Green is 0x80, which is 128 of 255 and not
    // exactly one half.
    EXPECT_EQ(gold.GetColor("_Color"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(gold.GetColor("_MainColor"), Color(0.5f, 0.25f, 1, 0.5f));
    EXPECT_FLOAT_EQ(gold.GetFloat("_Falloff"), 120.5f);

    // One shared material per file, across fields and instances.
    ASSERT_EQ(glow->extras.size(), 3u);
    EXPECT_EQ(glow->extras[1], glow->material);
    EXPECT_EQ(second->GetComponent<Glow>()->material, glow->material);
    EXPECT_EQ(glow->extras[2], nullptr);
    // Unset members keep the defaults, and the name falls back to the file's.
    const engine::Material& plain = *glow->extras[0];
    EXPECT_EQ(plain.name(), "Plain");
    EXPECT_EQ(plain.shader(), engine::ShaderKind::Lit);
    EXPECT_EQ(plain.renderQueue(), engine::RenderQueue::kGeometry);
}

TEST_F(MaterialFieldTest, TextureSlotsLoadTheirImagesAndAMissingImageIsLoggedAndSkipped) {
    // A 2x1 image: red on the left, half-transparent blue on the right.
    engine::Texture2D image(2, 1);
    image.SetPixel(0, 0, Color(1, 0, 0, 1));
    image.SetPixel(1, 0, Color(0, 0, 1, 0.4f));
    // SetUp creates only Prefabs and Materials, and an ofstream does not create missing
    // directories.
    fs::create_directories(folder / "Textures");
    {
        const std::vector<std::uint8_t> png = image.EncodeToPNG();
        std::ofstream(folder / "Textures" / "Strip.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // This file exists but does not decode, which must be told apart from a file that is not
        // there.
        std::ofstream(folder / "Textures" / "Torn.png", std::ios::binary) << "not a picture";
    }
    struct Case {
        const char* textures;     // the file's "textures" member
        bool mainLoads;           // _MainTex holds the strip
        const char* loggedImage;  // named in the error with the file and the slot; null when none
    };
    // The _Detail slot names the good image in every case, so only _MainTex varies: found,
    // missing, undecodable and null. A null slot is a valid way to say "no texture" and must not
    // log an error.
    const Case cases[] = {
        {"{_MainTex: Textures/Strip, _Detail: textures/strip}", true, nullptr},
        {"{_MainTex: Textures/Nowhere, _Detail: textures/strip}", false,
         "a missing image 'Textures/Nowhere'"},
        {"{_MainTex: Textures/Torn, _Detail: textures/strip}", false, "an unreadable image 'Textures/Torn'"},
        {"{_MainTex: null, _Detail: textures/strip}", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textures);
        // All cases reuse the paths Materials/Cloud and Prefabs/Puff. Without these two calls a
        // later case could be handed the material built for an earlier one.
        engine::Template::ClearCache();
        engine::ClearMaterialCache();
        Write("Materials/Cloud",
              std::string("shader: Transparent\ntextures: ") + c.textures +
                  "\ntextureOffsets: {_MainTex: [0.5, 0]}\ntextureScales: {_MainTex: [2, 1]}\n");
        Write("Prefabs/Puff", "name: Puff\ncomponents:\n  - Glow: {material: Materials/Cloud}\n");
        engine::LogCapture log;
        // The console is muted just for the load, whose errors are expected. It comes back on
        // before the first ASSERT, because a failing ASSERT returns from the test at once and
        // would leave it muted.
        engine::Log::SetConsoleEnabled(false);
        auto puff = engine::Template::Load("Prefabs/Puff");
        engine::Log::SetConsoleEnabled(true);
        ASSERT_TRUE(puff);  // a material does without an image it cannot find
        const engine::MaterialPtr material =
            engine::InstantiateTemplate(world, *puff)->GetComponent<Glow>()->material;
        ASSERT_TRUE(material);
        EXPECT_EQ(material->shader(), engine::ShaderKind::Transparent);
        EXPECT_EQ(material->mainTextureOffset(), glm::vec2(0.5f, 0));
        EXPECT_EQ(material->mainTextureScale(), glm::vec2(2, 1));

        // The other slot is kept for game code; its path is written in another case.
        const auto detail = std::dynamic_pointer_cast<engine::Texture2D>(material->GetTexture("_Detail"));
        // The cast gives null both for an empty slot and for a texture of another type, so this
        // one check covers both.
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->width(), 2);
        EXPECT_EQ(detail->GetPixel32(0, 0), image.GetPixel32(0, 0));
        EXPECT_EQ(detail->GetPixel32(1, 0), image.GetPixel32(1, 0));
        EXPECT_EQ(material->mainTexture() != nullptr, c.mainLoads);
        if (c.mainLoads) {
            EXPECT_EQ(material->mainTexture()->name(), "Strip");
        }

        if (c.loggedImage) {
            bool named = false;
            // All the parts have to appear in the same error entry. Finding the slot in one line
            // and the image in another would not count.
            for (const engine::LogEntry& entry : log.entries())
                named = named || (entry.level == LogLevel::Error &&
                                  entry.message.find(c.loggedImage) != std::string::npos &&
                                  entry.message.find("Materials/Cloud.yaml") != std::string::npos &&
                                  entry.message.find("_MainTex") != std::string::npos);
            EXPECT_TRUE(named) << "one line names the file, the slot and the image";
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }
    }
}

TEST_F(MaterialFieldTest, BadMaterialsFailTheTemplateWithFileAndField) {
    struct Case {
        const char* material;  // the file's text; null for no file
        const char* error;
    };
    // Each expected text is a fragment that starts with the path of the field at fault. For
    // example, "colors: {_Color: bright}" under the field material must be reported as
    // material.colors._Color. Unlike a missing image, each of these makes the whole template fail
    // to load.
    const Case cases[] = {
        {nullptr, "material: missing material 'Materials/Bad'"},
        {"shader: Glowing\n", "material.shader: expected Lit, Unlit, Transparent or Additive, not 'Glowing'"},
        {"colors: {_Color: bright}\n", "material.colors._Color"},
        {"floats: {_Falloff: far}\n", "material.floats._Falloff"},
        {"renderQueue: -5\n", "material.renderQueue"},
        {"textures: {_MainTex: [Textures/A, Textures/B]}\n", "material.textures._MainTex: expected text"},
        {"textures: [Textures/A]\n", "material.textures: expected a map"},
        {"textureOffsets: {_MainTex: far}\n", "material.textureOffsets._MainTex"},
        {"textureScales: {_MainTex: [1]}\n", "material.textureScales._MainTex"},
        {"shine: 1\n", "material.shine: unknown field"},
    };
    for (const Case& c : cases) {
        engine::Template::ClearCache();
        engine::ClearMaterialCache();
        std::error_code ignored;
        // Removing the file first keeps the cases independent of their order, since a null case
        // needs it to be absent.
        fs::remove(folder / "Materials" / "Bad.yaml", ignored);
        if (c.material) Write("Materials/Bad", c.material);
        // Besides writing the prefab, this call clears the resource cache after Bad.yaml was
        // removed or rewritten, so the load below sees the current state of the disk.
        Write("Prefabs/Broken", "name: Broken\ncomponents:\n  - Glow: {material: Materials/Bad}\n");
        engine::LogCapture log;
        engine::Log::SetConsoleEnabled(false);
        EXPECT_FALSE(engine::Template::Load("Prefabs/Broken")) << c.error;
        engine::Log::SetConsoleEnabled(true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken")) << "names the file: " << c.error;
    }
}

}  // namespace
}  // namespace material_field_test
