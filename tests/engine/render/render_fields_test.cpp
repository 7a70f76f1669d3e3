// Drawing components set from template data by name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/render/light.h"
#include "engine/render/material_field.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen_tint.h"
#include "engine/scene/template.h"
#include "render_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test a resource folder of its own on disk. A test writes small YAML
// files through Write or WriteFile, loads them by path with Template::Load, puts the result into
// the world with InstantiateTemplate and then reads the components back or draws a frame. The
// template and material caches are static, so set-up and tear-down both empty them; otherwise a
// template loaded under the same path by an earlier test could be handed out again.
class RenderFieldsTest : public testing::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The process id in the name keeps test processes that run at the same time from writing
        // into, or deleting, each other's files.
        folder = fs::temp_directory_path() / ("zarvo-render-fields-" + std::to_string(::getpid()));
        fs::create_directories(folder / "Prefabs");
        fs::create_directories(folder / "Materials");
        Resources::SetFolder(folder);
        Template::ClearCache();
        ClearMaterialCache();
    }
    void TearDown() override {
        // The resource folder is unset and the caches are emptied before the files go, so nothing
        // later in the process refers to the deleted folder.
        Resources::SetFolder({});
        Template::ClearCache();
        ClearMaterialCache();
        // With an error code remove_all reports a failure there instead of throwing, so a folder
        // that cannot be deleted does not fail the test.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        RenderTest::TearDown();
    }
    void Write(const std::string& name, const std::string& yaml) { WriteFile("Prefabs/" + name, yaml); }
    // Takes a path relative to the folder and without its extension, just as Template::Load and
    // material fields name it. The directory must exist already, since a file stream does not
    // create one; SetUp makes Prefabs and Materials.
    void WriteFile(const std::string& path, const std::string& yaml) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the cache is cleared and anything can read the file.
        std::ofstream(folder / (path + ".yaml")) << yaml;
        Resources::ClearCache();
    }
    fs::path folder;
};

TEST_F(RenderFieldsTest, TemplatesSetTheDesignerFields) {
    // Nearly every value here is chosen to be told apart from its neighbours, so a field wired to
    // the wrong setter shows up. The two mesh components of Box have no value after the colon,
    // which must still create them.
    Write("Rig", R"(
name: Rig
components:
  - Camera: {fieldOfView: 43, nearClipPlane: 0.5, farClipPlane: 400, depth: 2, clearFlags: SolidColor,
             backgroundColor: [0.1, 0.2, 0.3, 1], cullingMask: 5, orthographic: true, orthographicSize: 7}
  - Light: {color: "#FF8000", intensity: 0.5}
  - ScreenTint: {color: [1, 1, 1, 0.5], enabled: false}
children:
  - name: Sparks
    components:
      - ParticleSystem: {emissionRate: 3, startSpeed: 7, startColor: [1, 0, 0, 1], startSize: 2,
                         startLifetime: 4, maxParticles: 9, playbackSpeed: 2, playOnAwake: false}
  - name: Box
    components:
      - MeshFilter:
      - MeshRenderer:
)");
    auto rig = Template::Load("Prefabs/Rig");
    ASSERT_TRUE(rig);
    GameObject* root = InstantiateTemplate(world, *rig);
    auto* camera = root->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->fieldOfView(), 43);
    EXPECT_EQ(camera->nearClipPlane(), 0.5f);
    EXPECT_EQ(camera->farClipPlane(), 400);
    EXPECT_EQ(camera->depth(), 2);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor(), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(camera->cullingMask(), 5);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 7);
    auto* light = root->GetComponent<Light>();
    // The hex text is read as bytes over 255: FF gives 1, 80 is 128 and gives 128/255, 00 gives 0.
    // The text has no alpha digits, and alpha is then expected to be 1.
    EXPECT_EQ(light->color(), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(light->intensity(), 0.5f);
    EXPECT_FALSE(root->GetComponent<ScreenTint>()->enabled());
    EXPECT_EQ(root->GetComponent<ScreenTint>()->color(), Color(1, 1, 1, 0.5f));

    auto* ps = root->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->emissionRate(), 3);
    EXPECT_EQ(ps->startSpeed(), 7);
    EXPECT_EQ(ps->startColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(ps->startSize(), 2);
    EXPECT_EQ(ps->startLifetime(), 4);
    EXPECT_EQ(ps->maxParticles(), 9);
    EXPECT_EQ(ps->playbackSpeed(), 2);
    EXPECT_FALSE(ps->playOnAwake());
    EXPECT_FALSE(ps->isPlaying());  // the data is set before the object wakes
    EXPECT_TRUE(root->transform()->Find("Box")->gameObject()->GetComponent<MeshRenderer>());
}

TEST_F(RenderFieldsTest, ParticleSystemsDrawWithTheMaterialTheTemplateNames) {
    WriteFile("Materials/Spark", "shader: Additive\ncolors: {_Color: [0.5, 0.9, 1, 1]}\n");
    // A field left out and a field written as null are different cases: the first keeps the
    // component's default material, the second takes the material away.
    const struct {
        const char* material;  // the field as written; empty to leave it out
        const char* expected;  // the drawing material's name; null for none
    } cases[] = {
        {"material: Materials/Spark", "Spark"},
        {"", "Default-Particle"},  // left out: the soft white dot
        {"material: null", nullptr},
        {"material: \"\"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        // Each round writes the same path with other text, so the cached template has to go or the
        // round would test the one before. The material cache is kept, as the file Materials/Spark
        // does not change between rounds.
        Template::ClearCache();
        // The comma is added only when a field follows. The first case reads "startSize: 1.6,
        // material: Materials/Spark}" and the second ends at "startSize: 1.6}".
        Write("Jet", std::string("components:\n  - ParticleSystem: {emissionRate: 40, startSize: 1.6") +
                         (*c.material ? ", " : "") + c.material +
                         "}\n  - MeshRenderer: {materials: [Materials/Spark]}\n");
        auto jet = Template::Load("Prefabs/Jet");
        ASSERT_TRUE(jet);
        GameObject* first = InstantiateTemplate(world, *jet);
        GameObject* second = InstantiateTemplate(world, *jet);
        const auto* ps = first->GetComponent<ParticleSystem>();
        EXPECT_EQ(ps->emissionRate(), 40);
        EXPECT_EQ(ps->startSize(), 1.6f);
        const MaterialPtr& material = ps->sharedMaterial();
        // Compared before the null check below, so it covers the cases without a material too:
        // both instances must then hold null.
        EXPECT_EQ(second->GetComponent<ParticleSystem>()->sharedMaterial(), material);
        // The checks after this block dereference the material, so a case that expects none stops
        // here.
        if (!c.expected) {
            EXPECT_EQ(material, nullptr);
            continue;
        }
        ASSERT_TRUE(material);
        EXPECT_EQ(material->name(), c.expected);
        // Compared as a string_view because comparing the two char pointers would test addresses,
        // not text.
        if (std::string_view(c.expected) == "Spark") {
            // The one shared material of the file, whichever component names it.
            EXPECT_EQ(material, first->GetComponent<MeshRenderer>()->sharedMaterials().at(0));
            EXPECT_EQ(material->shader(), ShaderKind::Additive);
        }
    }
}

TEST_F(RenderFieldsTest, MeshesAreBuiltInShapesByNameAndMaterialsAreSharedFiles) {
    WriteFile("Materials/Red", "colors: {_Color: [1, 0, 0, 1]}\n");
    WriteFile("Materials/Stripe", "shader: Unlit\n");
    const struct {
        const char* name;
        PrimitiveType type;
    } shapes[] = {
        {"box", PrimitiveType::Cube},      {"plane", PrimitiveType::Plane},
        {"quad", PrimitiveType::Quad},     {"cylinder", PrimitiveType::Cylinder},
        {"sphere", PrimitiveType::Sphere}, {"capsule", PrimitiveType::Capsule},
    };
    for (const auto& shape : shapes) {
        Write("Shape", std::string("components:\n  - MeshFilter: {mesh: ") + shape.name +
                           "}\n  - MeshRenderer: {materials: [Materials/Red, Materials/Stripe]}\n");
        // All six shapes are written to the same path, so without this the second round could be
        // given the box template again.
        Template::ClearCache();
        auto source = Template::Load("Prefabs/Shape");
        ASSERT_TRUE(source) << shape.name;
        GameObject* first = InstantiateTemplate(world, *source);
        GameObject* second = InstantiateTemplate(world, *source);
        // Every instance draws the one shared mesh of the shape, so they batch together.
        EXPECT_EQ(first->GetComponent<MeshFilter>()->sharedMesh(), PrimitiveMesh(shape.type)) << shape.name;
        EXPECT_EQ(second->GetComponent<MeshRenderer>()->drawMesh(), PrimitiveMesh(shape.type).get());
        const auto& materials = first->GetComponent<MeshRenderer>()->sharedMaterials();
        ASSERT_EQ(materials.size(), 2u);
        EXPECT_EQ(materials[0]->color(), Color(1, 0, 0, 1));
        EXPECT_EQ(materials[1]->shader(), ShaderKind::Unlit);
        // The elements are shared pointers, so this asks for the very same material objects in
        // both instances, not for equal colours.
        EXPECT_EQ(second->GetComponent<MeshRenderer>()->sharedMaterials(), materials);
    }
}

TEST_F(RenderFieldsTest, TemplateBuiltShapeIsDrawn) {
    WriteFile("Materials/Red", "colors: {_Color: [1, 0, 0, 1]}\n");
    Write("Block",
          "components:\n  - MeshFilter: {mesh: box}\n  - MeshRenderer: {materials: [Materials/Red]}\n");
    Write("Bare", "components:\n  - MeshFilter:\n  - MeshRenderer:\n");
    AddCamera("Camera", {0, 0, -5}, {0, 0, 0});
    InstantiateTemplate(world, *Template::Load("Prefabs/Block"));
    InstantiateTemplate(world, *Template::Load("Prefabs/Bare"));  // no mesh, no material: nothing drawn
    Frame();
    ASSERT_EQ(backend().lastFrame().cameras.size(), 1u);
    // Two objects were instantiated but only Block has both a mesh and a material, so the camera's
    // pass holds one instance.
    EXPECT_EQ(backend().lastFrame().cameras[0].instances, 1u);
}

TEST_F(RenderFieldsTest, BadValuesFailTheLoad) {
    LogCapture log;
    // The errors below are wanted, so they are kept off the console and read from the capture. The
    // EXPECT checks do not leave the function when they fail, so the console is switched on again
    // in that case too.
    Log::SetConsoleEnabled(false);
    Write("BadFlags", "components:\n  - Camera: {clearFlags: Sky}\n");
    // A key that Light does not know must fail the whole load and not be skipped, so that a
    // misspelt field is noticed.
    Write("BadField", "components:\n  - Light: {range: 4}\n");
    // Cube is the name of the enum value; the field takes the lower-case shape names, where that
    // shape is called box.
    Write("BadMesh", "components:\n  - MeshFilter: {mesh: Cube}\n");
    Write("MissingMaterial", "components:\n  - MeshRenderer: {materials: [Materials/Nowhere]}\n");
    EXPECT_EQ(Template::Load("Prefabs/BadFlags"), nullptr);
    EXPECT_EQ(Template::Load("Prefabs/BadField"), nullptr);
    EXPECT_EQ(Template::Load("Prefabs/BadMesh"), nullptr);
    EXPECT_EQ(Template::Load("Prefabs/MissingMaterial"), nullptr);
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clearFlags"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "range"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MeshFilter.mesh: expected box, plane"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing material 'Materials/Nowhere'"));
}

}  // namespace
}  // namespace engine
