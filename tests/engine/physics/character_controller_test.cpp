// The character controller against boxes: where a move ends and what it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "physics_scene.h"

namespace {

using engine::CollisionFlags;
using physics_test::AddBox;
using physics_test::AddController;

// Builds small worlds of boxes, moves controllers through them and compares the resting place,
// collision flags and hit reports with values worked out by hand. Most tests first make a small
// downward Move, so that the controller is grounded before the move under test. Reports arrive
// while Move runs, which is why the recorders are cleared after that settling move. Expected
// positions rest on a body of radius 0.5 and height 2 with its transform at the feet, kept kSkin
// away from what it touches.
constexpr float kSkin = 0.01f;
constexpr CollisionFlags kBelow = CollisionFlags::Below;
constexpr CollisionFlags kSides = CollisionFlags::Sides;
constexpr CollisionFlags kAbove = CollisionFlags::Above;

// Compares axis by axis, so one failure names the axis that is off and the label tells which case
// it came from. The tolerance holds for each axis alone, not for the distance between the points.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Ground: a wide box whose top is y = 0.
void AddGround(engine::World& world) {
    // Reaches 50 units from the origin along x and z, far enough that the moves in these tests
    // stay over it.
    AddBox(world, "ground", {0, -0.5f, 0}, {100, 1, 100});
}

// Runs a table of cases, each in a fresh world with the ground already laid, so no box or
// controller carries over from one case to the next.
TEST(CharacterControllerTest, MovesAgainstBoxes) {
    // Shared by the ramp builder and the expected height on the ramp, so the two must keep using
    // the same angle.
    const float slope = glm::radians(20.0f);
    // A 20 degree ramp whose top face rises along +z from (z = 2, y = 0).
    auto addRamp = [slope](engine::World& w) {
        const float length = 40, thickness = 1;
        // The normal of the top face; along is the uphill direction in that face. The box is
        // placed by its centre, so going half the length along and half the thickness against the
        // normal from (y = 0, z = 2) puts the lower edge of the top face exactly there.
        glm::vec3 up(0, std::cos(slope), -std::sin(slope));
        glm::vec3 along(0, std::sin(slope), std::cos(slope));
        glm::vec3 center = glm::vec3(0, 0, 2) + along * (length / 2) - up * (thickness / 2);
        AddBox(w, "ramp", center, {4, thickness, length}, false, {-20, 0, 0});
    };
    struct Case {
        const char* name;
        std::function<void(engine::World&)> build;
        glm::vec3 start;
        glm::vec3 motion;
        // Number of times the same motion is applied. The flags compared are those of the last
        // move, while the expected position is the sum of them all.
        int repeat;
        glm::vec3 expected;
        CollisionFlags flags;
    };
    // Starting at z = 1, 24 moves of 0.25 end at z = 7: climbing is expected to cost no forward
    // distance.
    const float rampZ = 1 + 24 * 0.25f;
    // The centre of the lower sphere lies 0.51 from the face along its normal, which is 0.51 / cos
    // 20 = 0.543 straight up. The face is 5 * tan 20 = 1.820 high at z = 7, and the feet are 0.5
    // below the centre, so y is about 1.863.
    const float onRampY = std::tan(slope) * (rampZ - 2) + (0.5f + kSkin) / std::cos(slope) - 0.5f;
    std::vector<Case> cases = {
        {"straight into a wall stops a radius and a skin short",
         [](engine::World& w) {
             // The near face is at z = 5, so the body stops at 5 - 0.5 - 0.01 = 4.49 of the 10
             // asked for.
             AddBox(w, "wall", {0, 2, 5.5f}, {10, 4, 1});
         },
         {0, 0, 0},
         {0, -0.1f, 10},
         1,
         {0, kSkin, 5 - 0.5f - kSkin},
         kSides | kBelow},
        {"along a wall keeps the motion parallel to it",
         [](engine::World& w) {
             // The face is at x = 1, which holds x at 0.49 while the full 4 along z must still be
             // covered.
             AddBox(w, "wall", {1.5f, 2, 0}, {1, 4, 100});
         },
         {0, 0, 0},
         {1, -0.1f, 4},
         1,
         {1 - 0.5f - kSkin, kSkin, 4},
         kSides | kBelow},
        {"onto a box lower than the step offset",
         [](engine::World& w) {
             // The top is at 0.2 and the box spans z = 1 to 3, so the move ends standing on its
             // middle. Only Below is expected: a step that is climbed must not count as a side
             // hit.
             AddBox(w, "kerb", {0, 0.1f, 2}, {4, 0.2f, 2});
         },
         {0, 0, 0},
         {0, -0.1f, 2},
         1,
         {0, 0.2f + kSkin, 2},
         kBelow},
        {"a box higher than the step offset blocks",
         [](engine::World& w) {
             AddBox(w, "crate", {0, 0.3f, 2}, {4, 0.6f, 2});
         },
         {0, 0, 0},
         {0, -0.1f, 2},
         1,
         {0, kSkin, 1 - 0.5f - kSkin},
         kSides | kBelow},
        {"up a ramp, standing on its face",
         addRamp,
         {0, 0, 1},
         {0, -0.2f, 0.25f},
         24,
         {0, onRampY, rampZ},
         kBelow},
        {"falling onto a roof",
         [](engine::World& w) {
             // The top is at y = 3. The fall of 10 is far longer than the drop of about 3, so the
             // roof has to be found along the way and not just at the end point.
             AddBox(w, "roof", {0, 2.5f, 5}, {4, 1, 4});
         },
         {0, 6, 5},
         {0, -10, 0},
         1,
         {0, 3 + kSkin, 5},
         kBelow},
        {"under a ceiling higher than its head",
         [](engine::World& w) {
             // The underside is at 2.2 and the head at 2.01. That gap is smaller than the 0.3 a
             // step may lift the body, so a lift must not turn the ceiling into an obstacle.
             AddBox(w, "ceiling", {0, 2.7f, 5}, {4, 1, 4});
         },
         {0, 0, 0},
         {0, -0.1f, 5},
         1,
         {0, kSkin, 5},
         kBelow},
        {"a ceiling lower than its head blocks",
         [](engine::World& w) {
             // The underside is at 1.5, below the head, so the near face at z = 3 acts as a wall
             // and stops the body at 2.49.
             AddBox(w, "beam", {0, 2, 5}, {4, 1, 4});
         },
         {0, 0, 0},
         {0, -0.1f, 5},
         1,
         {0, kSkin, 3 - 0.5f - kSkin},
         kSides | kBelow},
        {"jumping into a low ceiling",
         [](engine::World& w) {
             // The underside is at 2.5, so the feet rise only to 2.5 - 2 - 0.01 = 0.49. Below must
             // be gone from the flags, as the body has left the ground.
             AddBox(w, "ceiling", {0, 3, 0}, {4, 1, 4});
         },
         {0, 0, 0},
         {0, 1, 0},
         1,
         {0, 2.5f - 2 - kSkin, 0},
         kAbove},
        {"free motion goes all the way",
         [](engine::World&) {},
         {0, 0, 0},
         {3, 0, 4},
         1,
         {3, kSkin, 4},
         kBelow},
    };
    for (const Case& c : cases) {
        engine::World world;
        AddGround(world);
        c.build(world);
        // Standing a skin above the ground, as a controller comes to rest; settling makes it grounded.
        auto* controller = AddController(world, "runner", c.start + glm::vec3(0, kSkin, 0), kSkin);
        controller->Move({0, -0.05f, 0});
        CollisionFlags flags = CollisionFlags::None;
        for (int i = 0; i < c.repeat; ++i) flags = controller->Move(c.motion);
        // The tolerance is half the skin, so a body resting directly on a surface, without its
        // skin, would fail.
        ExpectNear(controller->transform()->position(), c.expected, 0.005f, c.name);
        EXPECT_EQ(flags, c.flags) << c.name;
        EXPECT_EQ(controller->collisionFlags(), c.flags) << c.name;
        EXPECT_EQ(controller->isGrounded(), engine::HasFlag(c.flags, kBelow)) << c.name;
    }
}

// Twenty moves would carry a free body 5 units forward, well past the foot of the ramp at z = 2.
// Staying short of it and low shows that the face was not climbed; the exact resting place is left
// open.
TEST(CharacterControllerTest, RampSteeperThanTheSlopeLimitActsAsAWall) {
    engine::World world;
    AddGround(world);
    const float slope = glm::radians(60.0f);
    glm::vec3 up(0, std::cos(slope), -std::sin(slope));
    glm::vec3 along(0, std::sin(slope), std::cos(slope));
    AddBox(world, "steep", glm::vec3(0, 0, 2) + along * 10.0f - up * 0.5f, {4, 1, 20}, false, {-60, 0, 0});
    auto* controller = AddController(world, "runner", {0, 0, 0}, kSkin);
    controller->Move({0, -0.05f, 0});
    CollisionFlags flags = CollisionFlags::None;
    for (int i = 0; i < 20; ++i) flags = controller->Move({0, -0.2f, 0.25f});
    glm::vec3 p = controller->transform()->position();
    EXPECT_LT(p.z, 2.0f);
    EXPECT_LT(p.y, 0.5f);
    EXPECT_TRUE(engine::HasFlag(flags, kSides));
}

// Keeps a copy of each report, in order of arrival and across moves, until the test clears the
// list.
class HitRecorder : public engine::Behaviour {
  public:
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override { hits.push_back(hit); }
    std::vector<engine::ControllerColliderHit> hits;
};

TEST(CharacterControllerTest, ReportsEachColliderItTouchesOncePerMove) {
    engine::World world;
    AddGround(world);
    auto* wall = AddBox(world, "wall", {0, 2, 3.5f}, {10, 4, 1});
    auto* controller = AddController(world, "runner", {0, 0, 0}, kSkin);
    auto* recorder = controller->gameObject()->AddComponent<HitRecorder>();
    controller->Move({0, -0.05f, 0});
    recorder->hits.clear();

    controller->Move({0, -0.1f, 5});

    ASSERT_EQ(recorder->hits.size(), 2u);
    // The order of the reports is not assumed, so the wall's is searched for. The pointer leads
    // into the vector and holds only while no further report is added.
    const engine::ControllerColliderHit* wallHit = nullptr;
    for (const auto& h : recorder->hits)
        if (h.collider == wall) wallHit = &h;
    ASSERT_NE(wallHit, nullptr);
    EXPECT_EQ(wallHit->controller, controller);
    EXPECT_EQ(wallHit->gameObject(), wall->gameObject());
    ExpectNear(wallHit->normal, {0, 0, -1}, 1e-4f, "wall normal");
    EXPECT_NEAR(wallHit->point.z, 3.0f, 1e-4f);
    // The direction is that of the sideways part alone: with the 0.1 downward included, y would be
    // about -0.02, far outside the tolerance.
    ExpectNear(wallHit->moveDirection, {0, 0, 1}, 1e-4f, "direction");
    EXPECT_NEAR(wallHit->moveLength, 2.5f, 0.35f);  // the step lift adds up to 0.3 to the way travelled
}

// Moves another controller from each report it gets.
class PushOnHit : public HitRecorder {
  public:
    // The report is stored before the nested Move runs, so the record cannot depend on what that
    // move does to the reports. Without a target it only records.
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override {
        HitRecorder::OnControllerColliderHit(hit);
        if (pushed) pushed->Move({0, -0.1f, 5});
    }
    engine::CharacterController* pushed = nullptr;
};

TEST(CharacterControllerTest, AMoveMadeFromAReportLeavesTheOuterMovesReportsWhole) {
    engine::World world;
    AddGround(world);
    auto* wall = AddBox(world, "wall", {0, 2, 3.5f}, {10, 4, 1});
    auto* farWall = AddBox(world, "far wall", {20, 2, 1.5f}, {10, 4, 1});
    auto* controller = AddController(world, "runner", {0, 0, 0}, kSkin);
    auto* other = AddController(world, "other", {20, 0, 0}, kSkin);
    auto* pusher = controller->gameObject()->AddComponent<PushOnHit>();
    auto* pushedReports = other->gameObject()->AddComponent<HitRecorder>();
    controller->Move({0, -0.05f, 0});
    other->Move({0, -0.05f, 0});
    pusher->hits.clear();
    // Set after both controllers have settled, so that settling triggers no push.
    pusher->pushed = other;

    controller->Move({0, -0.1f, 5});

    ASSERT_EQ(pusher->hits.size(), 2u);
    EXPECT_NE(pusher->hits[0].collider, pusher->hits[1].collider);
    for (const auto& h : pusher->hits) {
        EXPECT_EQ(h.controller, controller);
        EXPECT_TRUE(h.collider == wall || h.collider->name() == "ground") << h.collider->name();
        // The runner stays at x = 0 and has radius 0.5, while the pushed one is at x = 20. A
        // contact point mixed in from the nested move would stand out here.
        EXPECT_NEAR(h.point.x, 0.0f, 0.5f) << h.collider->name() << " touched where the other one was";
    }
    EXPECT_EQ(std::count_if(pushedReports->hits.begin(), pushedReports->hits.end(),
                            [farWall](const auto& h) { return h.collider == farWall; }),
              2);  // once for each outer report
}

TEST(CharacterControllerTest, DisabledControllerDoesNotMoveAndIsPlacedByItsTransform) {
    engine::World world;
    AddGround(world);
    AddBox(world, "wall", {0, 2, 2.5f}, {10, 4, 1});
    auto* controller = AddController(world, "runner", {0, 0, 0}, kSkin);
    // The warning is expected once over two refused moves, hence the second call below. The
    // console is switched off only to keep the output quiet and must be switched on again at the
    // end, as the setting is not tied to this test's world.
    controller->SetEnabled(false);
    engine::LogCapture log;
    engine::Log::SetConsoleEnabled(false);

    EXPECT_EQ(controller->Move({0, 0, 5}), CollisionFlags::None);
    controller->Move({0, 0, 5});
    EXPECT_EQ(controller->transform()->position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);  // once, not every frame

    // Placed inside the wall while disabled; enabled again, the next move pushes it out.
    controller->transform()->SetPosition({0, 0, 2.5f});
    EXPECT_EQ(controller->transform()->position(), glm::vec3(0, 0, 2.5f));
    controller->SetEnabled(true);
    controller->Move({0, -0.05f, 0});
    glm::vec3 p = controller->transform()->position();
    // The wall fills z = 2 to 3 up to y = 4. Leaving by the front, the back or the top is
    // accepted, since the test does not fix which way out is taken.
    EXPECT_TRUE(p.z <= 2 - 0.5f || p.z >= 3 + 0.5f || p.y >= 4) << p.z;
    engine::Log::SetConsoleEnabled(true);
}

TEST(CharacterControllerTest, TinyOrBrokenMotionsKeepTheLastState) {
    engine::World world;
    AddGround(world);
    auto* controller = AddController(world, "runner", {0, 0, 0}, kSkin);
    controller->Move({0, -0.05f, 0});
    ASSERT_TRUE(controller->isGrounded());
    glm::vec3 before = controller->transform()->position();

    EXPECT_EQ(controller->Move({0, 0, 0.0005f}), kBelow);  // below minMoveDistance
    engine::LogCapture log;
    engine::Log::SetConsoleEnabled(false);
    // NaN compares false with every number, so a minimum distance check cannot be counted on to
    // stop it. The flags and position from before must survive and an error must be logged.
    EXPECT_EQ(controller->Move({NAN, 0, 1}), kBelow);
    engine::Log::SetConsoleEnabled(true);

    EXPECT_EQ(controller->transform()->position(), before);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a number"));
}

TEST(CharacterControllerTest, VelocityIsTheMotionOverTheFrameTime) {
    engine::World world;
    AddGround(world);
    AddBox(world, "wall", {0, 2, 1.5f}, {10, 4, 1});
    auto* controller = AddController(world, "runner", {0, 0, 0}, kSkin);
    world.Step(0.05f);  // frame time 0.05
    controller->Move({0, -0.05f, 0});
    controller->Move({0, 0, 2});  // only 0.5 - skin of it happens
    // Speed comes from the way really travelled: 0.49 / 0.05 = 9.8, where the motion asked for
    // would give 40.
    EXPECT_NEAR(controller->velocity().z, (1 - 0.5f - kSkin) / 0.05f, 0.05f);
    EXPECT_NEAR(controller->velocity().x, 0.0f, 1e-4f);
}

TEST(CharacterControllerTest, LayerMatrixAndOtherControllers) {
    engine::World world;
    AddGround(world);
    auto* ghostWall = AddBox(world, "ghost", {0, 2, 3.5f}, {10, 4, 1});
    ghostWall->gameObject()->SetLayer(9);
    auto* other = AddController(world, "other", {0, 0, 8}, kSkin);
    auto* controller = AddController(world, "runner", {0, 0, 0}, kSkin);
    engine::Physics::IgnoreLayerCollision(0, 9);
    // Asked with the layers swapped, because ignoring a pair must hold in both directions.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 0));
    controller->Move({0, -0.05f, 0});

    controller->Move({0, -0.05f, 10});  // through the ghost wall, stopped by the other controller
    // Two radii and one skin separate the centres: 8 - 1 - 0.01 = 6.99. With its collisions off,
    // the other controller lets the next move run its full 10, to 16.99.
    EXPECT_NEAR(controller->transform()->position().z, 8 - 1 - kSkin, 0.005f);

    other->detectCollisions = false;
    controller->Move({0, -0.05f, 10});
    EXPECT_NEAR(controller->transform()->position().z, 17 - kSkin, 0.005f);
}

// The box surrounds the body and the sphere reaches ahead of it to z = 2, so either would hold it
// back if it counted as an obstacle. The sphere sits on a child, so its controller has to be found
// through the parent.
TEST(CharacterControllerTest, CollidersOfItsOwnObjectAndChildrenDoNotBlockIt) {
    engine::World world;
    AddGround(world);
    auto* controller = AddController(world, "runner", {0, 0, 0}, kSkin);
    auto* own = controller->gameObject()->AddComponent<engine::BoxCollider>();
    own->SetSize({3, 3, 3});
    engine::GameObject* child = world.CreateGameObject("shield", controller->transform());
    child->transform()->SetLocalPosition({0, 1, 1});
    child->AddComponent<engine::SphereCollider>()->SetRadius(1);

    controller->Move({0, -0.05f, 0});
    controller->Move({0, -0.05f, 3});
    EXPECT_NEAR(controller->transform()->position().z, 3.0f, 1e-4f);
    EXPECT_EQ(own->attachedController(), controller);
    EXPECT_EQ(child->GetComponent<engine::SphereCollider>()->attachedController(), controller);
}

}  // namespace
