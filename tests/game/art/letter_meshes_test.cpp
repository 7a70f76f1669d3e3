// The checked-in letter meshes are what tools/letters/make_letters.py writes today, and each one loads
// through a mesh field as a closed solid with outward unit normals, wound as the built-in shapes are.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_field.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/template.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path PackagedLetterFolder() {
    return fs::path(ZARVO_ASSETS_DIR) / "Resources/Meshes/Letters";
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, std::string> YamlFilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".yaml")
            files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

TEST(LetterMeshesTest, AFreshRunWritesTheCheckedInFiles) {
    engine::test::TempFolder out;
    const fs::path script = fs::path(ZARVO_ASSETS_DIR).parent_path() / "tools/letters/make_letters.py";
    const std::string command = "python3 -B '" + script.string() + "' '" + out.path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const auto fresh = YamlFilesIn(out.path());
    const auto packaged = YamlFilesIn(PackagedLetterFolder());
    ASSERT_EQ(fresh.size(), 26u);
    for (const auto& [name, text] : fresh) {
        auto found = packaged.find(name);
        ASSERT_NE(found, packaged.end()) << name << " is not checked in; rerun the generator";
        EXPECT_TRUE(found->second == text) << name << " differs from a fresh run; rerun the generator";
    }
    EXPECT_EQ(packaged.size(), fresh.size());
}

// The side a triangle's winding faces, against the normal its vertices carry: the engine's convention.
float WindingAgainstNormal(const engine::Mesh& mesh, std::size_t first) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    const glm::vec3 a = v[t[first]], b = v[t[first + 1]], c = v[t[first + 2]];
    return glm::dot(glm::cross(b - a, c - a), mesh.normals()[t[first]]);
}

class LetterMeshLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder.path() / "Prefabs");
        fs::create_directories(folder.path() / "Meshes");
        fs::copy(PackagedLetterFolder(), folder.path() / "Meshes/Letters");
        engine::Resources::SetFolder(folder.path());
        engine::Template::ClearCache();
        engine::ClearMeshCache();
    }
    void TearDown() override {
        engine::Resources::SetFolder({});
        engine::Template::ClearCache();
        engine::ClearMeshCache();
    }
    engine::test::TempFolder folder;
    engine::World world;
};

TEST_F(LetterMeshLoadTest, EachLetterIsAClosedSolidWithOutwardUnitNormals) {
    // The winding sign the built-in shapes use for a face seen from outside.
    const float frontSign =
        std::copysign(1.0f, WindingAgainstNormal(*engine::PrimitiveMesh(engine::PrimitiveType::Quad), 0));
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name(1, letter);
        std::ofstream(folder.path() / "Prefabs/Letter.yaml")
            << "name: Letter\ncomponents:\n  - MeshFilter: {mesh: Meshes/Letters/" << name << "}\n";
        engine::Resources::ClearCache();
        engine::Template::ClearCache();
        auto source = engine::Template::Load("Prefabs/Letter");
        ASSERT_TRUE(source) << name;
        const std::shared_ptr<engine::Mesh> mesh =
            engine::InstantiateTemplate(world, *source)->GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_TRUE(mesh) << name;
        EXPECT_EQ(mesh->name(), name);
        ASSERT_FALSE(mesh->triangles().empty()) << name;

        // One unit high, centred, within the letter's box.
        EXPECT_NEAR(mesh->bounds().size().y, 1.0f, 1e-5f) << name;
        EXPECT_LE(glm::length(mesh->bounds().center), 1e-5f) << name;
        EXPECT_LE(mesh->bounds().size().x, 1.0f) << name;
        EXPECT_LE(mesh->bounds().size().z, 0.5f) << name;

        for (const glm::vec3& n : mesh->normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f) << name;
        const glm::vec3 centre = mesh->bounds().center;
        std::map<std::tuple<long, long, long, long, long, long>, int> edges;
        const auto key = [](const glm::vec3& p) {
            return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        };
        const auto& t = mesh->triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            EXPECT_GT(WindingAgainstNormal(*mesh, i) * frontSign, 0.0f) << name << " triangle " << i / 3;
            for (std::size_t k = 0; k < 3; ++k) {
                const glm::vec3& n = mesh->normals()[t[i + k]];
                EXPECT_EQ(n, mesh->normals()[t[i]]) << name << ": one normal per flat face";
                const auto [ax, ay, az] = key(mesh->vertices()[t[i + k]]);
                const auto [bx, by, bz] = key(mesh->vertices()[t[i + (k + 1) % 3]]);
                ++edges[{ax, ay, az, bx, by, bz}];
            }
            // The face's outer side is on the far side from the solid's middle along its normal,
            // for faces on the letter's front and back.
            const glm::vec3 n = mesh->normals()[t[i]];
            if (std::abs(n.z) > 0.5f) {
                EXPECT_GT(glm::dot(mesh->vertices()[t[i]] - centre, n), 0.0f)
                    << name << " triangle " << i / 3;
            }
        }
        // Closed: every edge is walked as often one way as the other, so no face is missing or turned
        // inside out (blocks touching at a corner share their corner edge four times).
        for (const auto& [edge, count] : edges) {
            const auto [ax, ay, az, bx, by, bz] = edge;
            const auto back = edges.find({bx, by, bz, ax, ay, az});
            EXPECT_TRUE(back != edges.end() && back->second == count) << name << ": an open edge";
        }
    }
}

}  // namespace
