// Designer fields of the colliders: read from a template by name, copied by Instantiate, and written
// directly at run time.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/resources.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/template.h"
#include "physics_scene.h"

namespace {

// Fixture that points the global resource folder at the test data and empties the template cache
// around each test, so Template::Load reads files from that folder rather than a template left by
// an earlier test.
class ColliderFieldsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "physics" / "Resources");
        engine::Template::ClearCache();
    }
    void TearDown() override {
        // Drops what this test loaded, or a later test with another folder could get these
        // templates by the same name.
        engine::Template::ClearCache();
        engine::Resources::SetFolder({});
    }
    // As a member, the world is destroyed after TearDown, so its objects outlive the clearing of
    // the cache.
    engine::World world;
};

// Shared by the original and its copy. A failed ASSERT here leaves just this function; the calling
// test goes on.
void ExpectRunnerFields(engine::GameObject* root) {
    auto* controller = root->GetComponent<engine::CharacterController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->center, glm::vec3(0, 6, 0));
    EXPECT_EQ(controller->radius, 3);
    EXPECT_EQ(controller->height, 12);
    EXPECT_EQ(controller->stepOffset, 2);
    EXPECT_EQ(controller->slopeLimit, 50);
    EXPECT_FLOAT_EQ(controller->skinWidth, 0.05f);
    EXPECT_FLOAT_EQ(controller->minMoveDistance, 0.002f);
    EXPECT_FALSE(controller->detectCollisions);
    auto* hit = root->transform()->Find("HitVolume")->gameObject()->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->isTrigger);
    EXPECT_TRUE(hit->isKinematicBody);
    EXPECT_EQ(hit->direction, 2);
    EXPECT_EQ(hit->radius, 3.5f);
    auto* magnet = root->transform()->Find("Magnet")->gameObject()->GetComponent<engine::SphereCollider>();
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->radius, 40);
    auto* floor = root->transform()->Find("Floor")->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(floor, nullptr);
    EXPECT_FALSE(floor->isTrigger);
    EXPECT_EQ(floor->size, glm::vec3(60, 1, 100));
    // The shape follows the fields: the capsule lies along z.
    EXPECT_NEAR(hit->bounds().size().z, 12, 1e-4f);
    // Across the axis the extent is twice the radius: 2 * 3.5 = 7.
    EXPECT_NEAR(hit->bounds().size().x, 7, 1e-4f);
}

TEST_F(ColliderFieldsTest, TemplateSetsEveryFieldAndInstantiateCopiesThem) {
    auto runner = engine::Template::Load("Prefabs/Runner");
    ASSERT_NE(runner, nullptr);
    engine::GameObject* root = engine::InstantiateTemplate(world, *runner);
    ASSERT_NE(root, nullptr);
    ExpectRunnerFields(root);

    engine::GameObject* copy = world.Instantiate(*root);
    ExpectRunnerFields(copy);
    // Each runner has four colliders (controller, HitVolume, Magnet, Floor), so two runners make
    // 8. A controller counts as a collider.
    EXPECT_EQ(world.GetSystem<engine::PhysicsSystem>().colliderCount(), 8u);
    // Each copy's volumes hang under its own controller.
    auto* copyHit =
        copy->transform()->Find("HitVolume")->gameObject()->GetComponent<engine::CapsuleCollider>();
    EXPECT_EQ(copyHit->attachedController(), copy->GetComponent<engine::CharacterController>());
}

TEST_F(ColliderFieldsTest, DirectWritesAtRunTimeAreFollowed) {
    physics_test::AddBox(world, "ground", {0, -0.5f, 0}, {100, 1, 100});
    auto* beam = physics_test::AddBox(world, "beam", {0, 2, 5}, {4, 1, 4});
    auto* controller = physics_test::AddController(world, "runner", {0, 0.01f, 0});
    controller->Move({0, -0.05f, 0});

    // Squeezed as a roll does it, by writing the fields: fits under the beam (bottom at 1.5).
    controller->height = 1.2f;
    // The centre must change along with the height: 0.6 - 1.2 / 2 = 0 keeps the feet in place and
    // the top at 1.2. Left at 1, the capsule would span 0.4 to 1.6 and hit the beam.
    controller->center = {0, 0.6f, 0};
    controller->Move({0, -0.05f, 10});
    EXPECT_NEAR(controller->transform()->position().z, 10, 1e-3f);

    // A ray finds the beam's new size although nothing moved.
    beam->size = {4, 3, 4};
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 10, 5}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, beam);
    // The beam now spans y 0.5 to 3.5, so the ray from 10 travels 6.5; with the old size it would
    // be 7.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
}

}  // namespace
