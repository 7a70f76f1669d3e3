// Templates name meshes by resource path; each file becomes one shared mesh.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/render/material_field.h"
#include "engine/render/mesh_field.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "render_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One triangle facing -z, clockwise as seen from the camera.
constexpr const char* kTriangle = R"(
vertices: [[0, 0, 0], [0, 1, 0], [1, 0, 0]]
normals: [[0, 0, -1], [0, 0, -1], [0, 0, -1]]
uv: [[0, 0], [0, 1], [1, 0]]
triangles: [0, 1, 2]
)";

// Fixture with a resource folder of its own for each test, named after the process id so that
// parallel runs do not collide. It also provides helpers that write the YAML files which the
// templates load.
class MeshFieldTest : public testing::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        folder = fs::temp_directory_path() / ("zarvo-mesh-field-" + std::to_string(::getpid()));
        fs::create_directories(folder / "Prefabs");
        fs::create_directories(folder / "Meshes");
        fs::create_directories(folder / "Materials");
        Resources::SetFolder(folder);
        // Templates, meshes and materials are cached separately, so all three are emptied.
        // Clearing the template cache alone would still hand out an old mesh, as the parse-once
        // test shows.
        Template::ClearCache();
        ClearMeshCache();
        ClearMaterialCache();
    }
    void TearDown() override {
        Resources::SetFolder({});
        Template::ClearCache();
        ClearMeshCache();
        ClearMaterialCache();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        RenderTest::TearDown();
    }
    // Drops the resource cache only. The mesh cache is left alone on purpose, so a test decides
    // for itself when a rewritten mesh file may be read again.
    void Write(const std::string& path, const std::string& yaml) {
        std::ofstream(folder / (path + ".yaml")) << yaml;
        Resources::ClearCache();
    }
    // Builds a prefab with a MeshFilter for the given mesh and a MeshRenderer. The mesh path goes
    // into the YAML unquoted, so it has to be plain text such as Meshes/Triangle. The renderer
    // names Materials/Plain, so a test has to write that file before it loads the prefab.
    void WritePrefab(const std::string& name, const std::string& mesh) {
        Write("Prefabs/" + name, "name: " + name + "\ncomponents:\n  - MeshFilter: {mesh: " + mesh +
                                     "}\n  - MeshRenderer: {materials: [Materials/Plain]}\n");
    }
    fs::path folder;
};

TEST_F(MeshFieldTest, AMeshFileIsReadIntoOneSharedMeshThatIsDrawn) {
    Write("Materials/Plain", "{}\n");
    Write("Meshes/Triangle", kTriangle);
    WritePrefab("Flag", "Meshes/Triangle");
    WritePrefab("Pennant", "meshes/triangle");  // another case, the same file
    auto flag = Template::Load("Prefabs/Flag");
    ASSERT_TRUE(flag);
    GameObject* first = InstantiateTemplate(world, *flag);
    GameObject* second = InstantiateTemplate(world, *Template::Load("Prefabs/Pennant"));

    const std::shared_ptr<Mesh>& mesh = first->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name(), "Triangle");
    EXPECT_EQ(mesh->vertices(), (std::vector<glm::vec3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}));
    EXPECT_EQ(mesh->normals(), std::vector<glm::vec3>(3, {0, 0, -1}));
    EXPECT_EQ(mesh->uv(), (std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(mesh->triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    // The file gives no bounds. They come from the vertices, whose largest x and y are 1 and whose
    // z is 0 throughout.
    EXPECT_EQ(mesh->bounds().max(), glm::vec3(1, 1, 0));
    // This compares pointers: the path in another case must lead to the same mesh object, not to
    // an equal one.
    EXPECT_EQ(second->GetComponent<MeshFilter>()->sharedMesh(), mesh);

    // The camera stands on the -z side, which the triangle's normals face, and looks at (0.25,
    // 0.25), a point inside the triangle.
    AddCamera("Camera", {0.25f, 0.25f, -5}, {0.25f, 0.25f, 0});
    Frame();
    ASSERT_EQ(backend().lastFrame().cameras.size(), 1u);
    // Both objects have to be counted, although they share one mesh and one material.
    EXPECT_EQ(backend().lastFrame().cameras[0].instances, 2u);
}

TEST_F(MeshFieldTest, AFileIsParsedOnceUntilTheCacheIsCleared) {
    Write("Meshes/Triangle", kTriangle);
    Write("Materials/Plain", "{}\n");
    WritePrefab("Flag", "Meshes/Triangle");
    // The test keeps this pointer to the end. As the old mesh stays alive, a newly read one cannot
    // land at the same address and make the later comparison misleading.
    const std::shared_ptr<Mesh> loaded = [&] {
        auto flag = Template::Load("Prefabs/Flag");
        return InstantiateTemplate(world, *flag)->GetComponent<MeshFilter>()->sharedMesh();
    }();
    ASSERT_TRUE(loaded);

    // A changed file is not read again while the cache holds it.
    Write("Meshes/Triangle", "vertices: []\nnormals: []\nuv: []\ntriangles: []\n");
    // With the template cache empty the prefab is read anew and has to ask for its mesh again.
    // Getting the old mesh then shows that the mesh cache answered.
    Template::ClearCache();
    auto again = Template::Load("Prefabs/Flag");
    EXPECT_EQ(InstantiateTemplate(world, *again)->GetComponent<MeshFilter>()->sharedMesh(), loaded);

    // Now both caches are empty, so the file that was rewritten above is finally read: a new
    // object with no vertices.
    ClearMeshCache();
    Template::ClearCache();
    auto fresh = Template::Load("Prefabs/Flag");
    const std::shared_ptr<Mesh> reread =
        InstantiateTemplate(world, *fresh)->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_TRUE(reread);
    EXPECT_NE(reread, loaded);
    EXPECT_TRUE(reread->vertices().empty());
}

// Builds a mesh file with the given number of vertices, all at the origin. For 2 the list reads
// [[0, 0, 0], [0, 0, 0]]. Normals and uv stay empty, so the case that uses this also needs the
// vertex limit to be reported despite the differing list lengths.
std::string ManyVertices(std::size_t count) {
    std::string text = "vertices: [";
    for (std::size_t i = 0; i < count; ++i) text += i ? ", [0, 0, 0]" : "[0, 0, 0]";
    return text + "]\nnormals: []\nuv: []\ntriangles: []\n";
}

TEST_F(MeshFieldTest, AMalformedFileFailsTheTemplateNamingFileAndField) {
    struct Case {
        std::string mesh;  // the file's text; empty for no file
        const char* error;
    };
    // One normal and one uv, which fits exactly one vertex. Cases with a single vertex get past
    // the length checks with it, while the case with two vertices fails on them.
    const std::string sides = "normals: [[0, 0, -1]]\nuv: [[0, 0]]\n";
    // The messages name the field and, for a bad item, its index. With one vertex the only valid
    // index is 0, so [0, 0, 1] fails at item 2, and [0, 0] fails because two indices do not make a
    // triangle. The oversized file has one vertex more than the limit of 65535.
    const Case cases[] = {
        {"",
         "MeshFilter.mesh: expected box, plane, quad, cylinder, sphere, capsule or a mesh file, not "
         "'Meshes/Bad'"},
        {"[1, 2]\n", "MeshFilter.mesh: expected a map of vertices"},
        {sides + "triangles: []\n", "MeshFilter.mesh.vertices: missing"},
        {"vertices: [[0, 0, 0]]\nuv: [[0, 0]]\ntriangles: []\n", "MeshFilter.mesh.normals: missing"},
        {"vertices: [[0, 0, 0]]\nnormals: [[0, 0, -1]]\ntriangles: []\n", "MeshFilter.mesh.uv: missing"},
        {"vertices: [[0, 0, 0]]\n" + sides, "MeshFilter.mesh.triangles: missing"},
        {"vertices: [[0, 0]]\n" + sides + "triangles: []\n", "MeshFilter.mesh.vertices[0]"},
        {"vertices: [[0, 0, 0], [1, 0, 0]]\n" + sides + "triangles: []\n",
         "MeshFilter.mesh.normals: 1 items for 2 vertices"},
        {"vertices: [[0, 0, 0]]\nnormals: [[0, 0, -1]]\nuv: [[0, 0], [1, 1]]\ntriangles: []\n",
         "MeshFilter.mesh.uv: 2 items for 1 vertices"},
        {"vertices: [[0, 0, 0]]\n" + sides + "triangles: [0, 0]\n",
         "MeshFilter.mesh.triangles: 2 indices are not whole triangles"},
        {"vertices: [[0, 0, 0]]\n" + sides + "triangles: [0, 0, 1]\n",
         "MeshFilter.mesh.triangles[2]: index 1 is past the 1 vertices"},
        {"vertices: [[0, 0, 0]]\n" + sides + "triangles: [0, 0, -1]\n", "MeshFilter.mesh.triangles[2]"},
        {ManyVertices(kMaxMeshFileVertices + 1), "MeshFilter.mesh.vertices: 65536 vertices, more than 65535"},
        {"vertices: [[0, 0, 0]]\n" + sides + "triangles: []\ncolors: []\n",
         "MeshFilter.mesh.colors: unknown field"},
    };
    // The material is valid and present throughout, so the mesh is the only reason for a load to
    // fail.
    Write("Materials/Plain", "{}\n");
    for (const Case& c : cases) {
        Template::ClearCache();
        ClearMeshCache();
        std::error_code ignored;
        // Takes away the previous case's file, since an empty text means that no file exists.
        fs::remove(folder / "Meshes" / "Bad.yaml", ignored);
        if (!c.mesh.empty()) Write("Meshes/Bad", c.mesh);
        WritePrefab("Broken", "Meshes/Bad");
        LogCapture log;
        Log::SetConsoleEnabled(false);
        EXPECT_FALSE(Template::Load("Prefabs/Broken")) << c.error;
        Log::SetConsoleEnabled(true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken")) << "names the template: " << c.error;
        // Without a file there is no bad mesh to report. The path is then treated as an unknown
        // mesh name, and the error text of that case already quotes it.
        const bool namesFile = c.mesh.empty() || log.Contains(LogLevel::Error, "bad mesh 'Meshes/Bad'");
        EXPECT_TRUE(namesFile) << "names the file: " << c.error;
    }
    // Nothing of a refused file is kept: once mended it loads.
    Write("Meshes/Bad", kTriangle);
    // Only the template cache is cleared. Clearing the mesh cache too would hide a failed mesh
    // that had been kept. The prefab is still the one written in the last pass of the loop.
    Template::ClearCache();
    EXPECT_TRUE(Template::Load("Prefabs/Broken"));
}

}  // namespace
}  // namespace engine
