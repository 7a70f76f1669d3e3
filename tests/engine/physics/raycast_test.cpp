// Ray casts and overlap queries: masks, triggers, unlimited length and colliders that move between steps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "physics_scene.h"

namespace {

using engine::Physics;
using engine::QueryTriggers;
using physics_test::AddBox;

// Each row fills its own world, casts one ray and states the nearest hit it expects, or none.
// Name, distance, normal and point are all compared.
TEST(RaycastTest, ClosestHitTable) {
    struct Case {
        const char* name;
        std::function<void(engine::World&)> build;
        glm::vec3 origin, direction;
        float maxDistance;
        int mask;
        QueryTriggers triggers;
        const char* expectedName;  // null: no hit
        float expectedDistance;
        glm::vec3 expectedNormal;
    };
    // Shared by the two trigger rows, so they differ in the query flag alone. The zone's top is at
    // 5 + 1 = 6, 4 below the ray's start, and the floor's top at 0 is 10 below it.
    auto floorAndTrigger = [](engine::World& w) {
        AddBox(w, "floor", {0, -0.5f, 0}, {10, 1, 10});
        AddBox(w, "zone", {0, 5, 0}, {4, 2, 4}, true);
    };
    const float inf = Physics::kInfinity;
    const int all = Physics::kAllLayers;
    const glm::vec3 down(0, -1, 0);
    // Both the sine and the cosine of 45 degrees, about 0.7071.
    const float s45 = std::sqrt(0.5f);
    std::vector<Case> cases = {
        {"straight down onto a floor",
         [](engine::World& w) {
             AddBox(w, "floor", {0, -0.5f, 0}, {10, 1, 10});
         },
         {0, 10, 0},
         down,
         inf,
         all,
         QueryTriggers::Collide,
         "floor",
         10,
         {0, 1, 0}},
        {"no length limit reaches far below",
         [](engine::World& w) {
             // The top face is at -20000 + 1 = -19999, which is 20009 below the start at y 10.
             AddBox(w, "deep", {3, -20000, 7}, {2, 2, 2});
         },
         {3, 10, 7},
         down,
         inf,
         all,
         QueryTriggers::Collide,
         "deep",
         20009,
         {0, 1, 0}},
        {"too short",
         [](engine::World& w) {
             // The floor's top is 10 away, half a unit beyond the 9.5 limit.
             AddBox(w, "floor", {0, -0.5f, 0}, {10, 1, 10});
         },
         {0, 10, 0},
         down,
         9.5f,
         all,
         QueryTriggers::Collide,
         nullptr,
         0,
         {}},
        {"triggers are hit by default",
         floorAndTrigger,
         {0, 10, 0},
         down,
         inf,
         all,
         QueryTriggers::Collide,
         "zone",
         4,
         {0, 1, 0}},
        {"triggers can be ignored",
         floorAndTrigger,
         {0, 10, 0},
         down,
         inf,
         all,
         QueryTriggers::Ignore,
         "floor",
         10,
         {0, 1, 0}},
        {"a masked-out layer is seen through",
         [](engine::World& w) {
             AddBox(w, "floor", {0, -0.5f, 0}, {10, 1, 10});
             // Its top at 3.5 would stop the ray after 6.5. The row's mask has every bit set but
             // bit 5, which leaves this layer out.
             AddBox(w, "glass", {0, 3, 0}, {10, 1, 10})->gameObject()->SetLayer(5);
         },
         {0, 10, 0},
         down,
         inf,
         ~(1 << 5),
         QueryTriggers::Collide,
         "floor",
         10,
         {0, 1, 0}},
        {"a ray starting inside a collider ignores it",
         [](engine::World& w) {
             AddBox(w, "floor", {0, -0.5f, 0}, {10, 1, 10});
             // Spans y 3 to 7 around the start at 5. The ray passes out through its lower face
             // without a hit and goes on to the floor.
             AddBox(w, "self", {0, 5, 0}, {2, 4, 2});
         },
         {0, 5, 0},
         down,
         inf,
         all,
         QueryTriggers::Collide,
         "floor",
         5,
         {0, 1, 0}},
        {"along the track",
         [](engine::World& w) {
             // Half of the length of 60 comes off the centre: the near face is at 400 - 30 = 370.
             AddBox(w, "train", {0, 2, 400}, {4, 4, 60});
         },
         {0, 2, 0},
         {0, 0, 1},
         inf,
         all,
         QueryTriggers::Collide,
         "train",
         370,
         {0, 0, -1}},
        {"across the lanes",
         [](engine::World& w) {
             AddBox(w, "wall", {30, 1, 0}, {2, 4, 4});
         },
         {0, 1, 0},
         {1, 0, 0},
         inf,
         all,
         QueryTriggers::Collide,
         "wall",
         29,
         {-1, 0, 0}},
        {"onto a ramp",
         [](engine::World& w) {
             // The top face lies 0.5 from the centre along its tilted normal. Straight above the
             // centre that is 0.5 / cos 45 = 0.707, so the ray from 10 travels about 9.293.
             AddBox(w, "ramp", {0, 0, 0}, {4, 1, 10}, false, {-45, 0, 0});
         },
         {0, 10, 0},
         down,
         inf,
         all,
         QueryTriggers::Collide,
         "ramp",
         10 - 0.5f / s45,
         {0, s45, -s45}},
        {"a sphere",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("ball");
             go->transform()->SetPosition({0, 0, 10});
             go->AddComponent<engine::SphereCollider>()->SetRadius(2);
         },
         {0, 0, 0},
         {0, 0, 1},
         inf,
         all,
         QueryTriggers::Collide,
         "ball",
         8,
         {0, 0, -1}},
        {"the side of a lying capsule",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("log");
             go->transform()->SetPosition({0, 0, 10});
             auto* c = go->AddComponent<engine::CapsuleCollider>();
             // Direction 0 lays the capsule along x. With height 10 and radius 1 its straight part
             // runs from x -4 to 4, so the ray at x 3 meets the side at y 1 and not a round cap.
             c->SetDirection(0);
             c->SetHeight(10);
             c->SetRadius(1);
         },
         {3, 10, 10},
         down,
         inf,
         all,
         QueryTriggers::Collide,
         "log",
         9,
         {0, 1, 0}},
        {"diagonally across many cells",
         [](engine::World& w) {
             // The direction {0, -1, 1} is not of unit length, yet distances are in world units.
             // The ray drops 99 to the top at y 1 and is then at z 99, inside the box's 95 to 105,
             // having covered 99 * sqrt(2), about 140.
             AddBox(w, "far", {0, 0, 100}, {2, 2, 10});
         },
         {0, 100, 0},
         {0, -1, 1},
         inf,
         all,
         QueryTriggers::Collide,
         "far",
         99 * std::sqrt(2.0f),
         {0, 1, 0}},
        {"diagonally backwards",
         [](engine::World& w) {
             // The mirror of the row above, with z falling along the ray: after a drop of 99 it is
             // at z 200 - 99 = 101, again on the top face.
             AddBox(w, "far", {0, 0, 100}, {2, 2, 10});
         },
         {0, 100, 200},
         {0, -1, -1},
         inf,
         all,
         QueryTriggers::Collide,
         "far",
         99 * std::sqrt(2.0f),
         {0, 1, 0}},
        {"a zero direction hits nothing",
         [](engine::World& w) {
             // The floor lies right below, so the zero direction alone accounts for the miss.
             AddBox(w, "floor", {0, -0.5f, 0}, {10, 1, 10});
         },
         {0, 10, 0},
         {0, 0, 0},
         inf,
         all,
         QueryTriggers::Collide,
         nullptr,
         0,
         {}},
    };
    for (const Case& c : cases) {
        // Physics calls take no world argument, so each row's world is destroyed at the end of its
        // pass, before the next row builds one.
        engine::World world;
        c.build(world);
        engine::RaycastHit hit;
        bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        // Stops the whole table on a wrong result, since the checks below would read a hit that
        // was not filled in.
        ASSERT_EQ(found, c.expectedName != nullptr) << c.name;
        // Rows without a hit must leave here: the normalize below would divide by zero for the
        // zero direction.
        if (!found) continue;
        EXPECT_EQ(hit.gameObject()->name(), c.expectedName) << c.name;
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f) << c.name;
        EXPECT_NEAR(glm::length(hit.normal - c.expectedNormal), 0.0f, 1e-3f) << c.name;
        // Rebuilt from the expected distance along the unit direction, so the reported point and
        // distance are checked against each other too.
        glm::vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.expectedDistance;
        EXPECT_NEAR(glm::length(hit.point - expectedPoint), 0.0f, 1e-2f) << c.name;
    }
}

TEST(RaycastTest, RaycastAllIsSortedByDistance) {
    engine::World world;
    // Created out of order, so a result in creation order would fail the comparison below.
    for (float z : {30.0f, 10.0f, 50.0f, 20.0f})
        AddBox(world, "box" + std::to_string(int(z)), {0, 0, z}, {2, 2, 2});
    // Spans x 9 to 11, clear of the ray along x 0.
    AddBox(world, "beside", {10, 0, 20}, {2, 2, 2});
    // The limit of 40 takes in box30, whose near face is at 29, and leaves out box50, whose near
    // face is at 49.
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 40);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"box10", "box20", "box30"}));
    EXPECT_NEAR(hits[0].distance, 9, 1e-4f);
}

// Every change here is followed by a query with no physics step between, so queries have to pick
// up pending changes by themselves.
TEST(RaycastTest, FollowsCollidersThatMovedOrWentAway) {
    engine::World world;
    auto* box = AddBox(world, "train", {0, 0, 1000}, {2, 2, 2});
    engine::RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));

    box->transform()->SetPosition({0, 0, 0});  // no physics step in between
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, box);

    // The top rises from 1 to 2, which shortens the hit from 9 to 8.
    box->SetSize({2, 4, 2});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-4f);

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    // Each switch is turned back on before the next is tried, so every miss has one cause.
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    box->gameObject()->SetActive(true);
    // This Destroy defers the removal, but the collider must stop being hit at once, before any
    // step.
    engine::Destroy(box->gameObject());
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
}

TEST(RaycastTest, ThousandsOfParkedCollidersDoNotHideTheTrack) {
    engine::World world;
    // Spread over seven depths from y -1000 to -1006 and 300 places along z, so that many boxes
    // overlap in the same region.
    for (int i = 0; i < 2000; ++i) AddBox(world, "parked", {0, -1000 - (i % 7), float(i % 300)}, {4, 4, 4});
    auto* floor = AddBox(world, "floor", {0, -0.5f, 0}, {10, 1, 20000});  // too long for the grid's cells
    AddBox(world, "coin", {0, 1, 150}, {1, 1, 1}, true);
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 100}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, floor);
    // The sphere reaches down to y -0.5, past the floor's top at 0, and its centre lies inside the
    // coin.
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 150}, 1.5f).size(), 2u);  // the coin and the floor
    // Straight down past the floor reaches the parked ones.
    auto all = Physics::RaycastAll({0, 10, 100}, {0, -1, 0});
    // Must stop the test on failure, because all[1] is read below.
    ASSERT_GT(all.size(), 1u);
    EXPECT_EQ(all[0].collider, floor);
    EXPECT_EQ(all[1].gameObject()->name(), "parked");
}

TEST(RaycastTest, CollidersRelaidAheadAreFoundWhereTheyAreNowAndNotWhereTheyWere) {
    // Chunks leapfrog down the track: the cells they leave empty are reused for the ones they enter.
    engine::World world;
    std::vector<engine::BoxCollider*> chunks;
    // Chunks are 90 long and 100 apart, which leaves gaps of 10. A sphere of radius 1 at one
    // chunk's centre cannot touch its neighbour.
    for (int i = 0; i < 3; ++i) chunks.push_back(AddBox(world, "chunk", {0, 0, 100.0f * i}, {4, 4, 90}));
    for (int lay = 3; lay < 60; ++lay) {
        // Picks the rearmost chunk each time: at lay 3 it is chunk 0, which goes from z 0 to 300,
        // past the ones at 100 and 200.
        engine::BoxCollider* chunk = chunks[static_cast<std::size_t>(lay % 3)];
        const float was = chunk->transform()->position().z;
        const float now = 100.0f * static_cast<float>(lay);
        chunk->transform()->SetPosition({0, 0, now});
        world.Step(0.02f);
        EXPECT_EQ(Physics::OverlapSphere({0, 0, now}, 1), (std::vector<engine::Collider*>{chunk})) << lay;
        // The nearest chunk left behind is centred 100 further on and starts 55 from the old
        // place, so a hit here would be a stale entry.
        EXPECT_TRUE(Physics::OverlapSphere({0, 0, was}, 1).empty()) << lay;
        engine::RaycastHit hit;
        // 30 from the centre is still within the half length of 45, so the chunk is looked for
        // away from its middle as well.
        ASSERT_TRUE(Physics::Raycast({0, 10, now + 30}, {0, -1, 0}, hit)) << lay;
        EXPECT_EQ(hit.collider, chunk);
    }
}

TEST(RaycastTest, CollidersLeavingACrowdedCellLeaveTheOthersInIt) {
    // Parked chunks crowd a cell with colliders over several of its blocks; taken out in a scrambled
    // order, each leaves only itself behind, whatever block it sat in and whatever its number is.
    engine::World world;
    std::vector<engine::BoxCollider*> crowd;
    for (int i = 0; i < 45; ++i) crowd.push_back(AddBox(world, "parked", {0, 10, 10}, {1, 1, 1}));
    // Kept in creation order, because the overlap result is compared as a vector and has to match
    // in order too.
    std::vector<engine::Collider*> staying(crowd.begin(), crowd.end());
    int laid = 0;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < crowd.size(); ++k) {
            // 7 and 45 share no factor, so k visits each box once per round, in a scattered order.
            // Round 0 takes k = 0, 4, 8 and so on, which are boxes 0, 28, 11.
            engine::BoxCollider* box = crowd[(k * 7 + static_cast<std::size_t>(round) * 5) % crowd.size()];
            // Takes every fourth step of k, shifted by the round. A z other than 10 marks a box
            // that was already moved out.
            if ((k + static_cast<std::size_t>(round)) % 4 != 0 || box->transform()->position().z != 10)
                continue;
            // The running count gives each box a place of its own, 100 from the next, so the
            // sphere there can find just that box.
            box->transform()->SetPosition({0, 10, 1000.0f + 100.0f * static_cast<float>(laid++)});
            std::erase(staying, box);
        }
        world.Step(0.02f);
        EXPECT_EQ(Physics::OverlapSphere({0, 10, 10}, 1), staying) << round;
        for (engine::BoxCollider* box : crowd) {
            if (box->transform()->position().z == 10) continue;
            EXPECT_EQ(Physics::OverlapSphere(box->transform()->position(), 1),
                      (std::vector<engine::Collider*>{box}))
                << round;
        }
    }
    // Guards the test itself: the rounds take out 12, 11 and 11 boxes, which leaves 11 of 45,
    // below the bound of 25.
    EXPECT_LT(staying.size(), crowd.size() - 20);
    // Emptying the cell by disabling must work like emptying it by moving.
    for (engine::Collider* box : staying) box->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 10}, 1).empty());
}

TEST(RaycastTest, BranchesGivenRoomAreLaidApartWithoutNewGridCells) {
    // Chunks parked on top of one another below the track, each moved far along it and left there; in a
    // pool their parts may still be switched off when the room is made, and join the grid as they are laid.
    for (const bool switchedOff : {false, true}) {
        engine::World world;
        std::vector<engine::GameObject*> roots;
        for (int c = 0; c < 6; ++c) {
            engine::GameObject* root = world.CreateGameObject("chunk");
            root->transform()->SetPosition({0, -1000, 0});
            for (int i = 0; i < 20; ++i) {
                // The height grows with c, so the branches differ in size. The parts step 24 along
                // z and cycle through three levels 20 apart.
                engine::BoxCollider* box =
                    AddBox(world, "part", {0, float(i % 3) * 20, float(i) * 24}, {4, 6 + float(c), 10});
                // Passing false keeps the position given above as the local one, so the part moves
                // down with its parent to y -1000.
                box->transform()->SetParent(root->transform(), false);
                if (switchedOff) box->gameObject()->SetActive(false);
            }
            roots.push_back(root);
        }
        world.Step(0.02f);
        auto& physics = world.GetSystem<engine::PhysicsSystem>();
        // The room is reserved while the branches are still stacked, and must be enough for all of
        // them once they lie apart.
        physics.ReserveGridRoom(roots);
        // Read after reserving, as the figure that must not change. Growth during any later step
        // means the room was counted too small.
        const std::size_t room = physics.gridCellCapacity();
        for (std::size_t c = 0; c < roots.size(); ++c) {
            // Branches are about 466 long and land 3200 apart, so they share no place any more and
            // need the most cells.
            const float z = 3200.0f * float(c + 1);
            roots[c]->transform()->SetPosition({0, 0, z});
            // Switched on after the move, so parts that were off join the grid at their final
            // place. For the other run this changes nothing.
            for (engine::Transform* part : roots[c]->transform()->children())
                part->gameObject()->SetActive(true);
            world.Step(0.02f);
            EXPECT_EQ(physics.gridCellCapacity(), room) << switchedOff << " " << c;
            // The next part sits 20 up and 24 along, out of reach of a sphere of radius 1.
            EXPECT_EQ(Physics::OverlapSphere({0, 0, z}, 1).size(), 1u)
                << switchedOff << " " << c;  // the first part
        }
    }
}

TEST(RaycastTest, RoomHoldsBranchesMovedOffTheGridLines) {
    // Each part lies within one cell where the room is counted; laid half a cell further along and up, each
    // spans two cells on both gridded axes.
    const float cell = 32.0f;
    // Shifts half a cell up, half a cell along, and both. 6400 is 200 whole cells, so it adds
    // distance without changing how parts sit against the grid lines.
    for (const glm::vec3 shift : {glm::vec3(0, cell / 2, 6400), glm::vec3(0, 0, 6400 + cell / 2),
                                  glm::vec3(0, cell / 2, 6400 + cell / 2)}) {
        engine::World world;
        engine::GameObject* root = world.CreateGameObject("chunk");
        for (int i = 0; i < 12; ++i) {
            engine::BoxCollider* box =
                AddBox(world, "part", {0, cell / 2, cell * (2 * float(i) + 0.5f)}, {4, cell - 4, cell - 4});
            box->transform()->SetParent(root->transform(), false);
        }
        world.Step(0.02f);
        auto& physics = world.GetSystem<engine::PhysicsSystem>();
        physics.ReserveGridRoom(std::vector<engine::GameObject*>{root});
        const std::size_t room = physics.gridCellCapacity();
        root->transform()->SetPosition(shift);
        world.Step(0.02f);
        EXPECT_EQ(physics.gridCellCapacity(), room) << shift.y << " " << shift.z;
        // The offset of half a cell on y and z is the first part's centre.
        EXPECT_EQ(Physics::OverlapSphere(shift + glm::vec3(0, cell / 2, cell / 2), 1).size(), 1u);
    }
}

TEST(RaycastTest, SomethingParkedAbsurdlyFarAwayIsStillFoundAtOnce) {
    engine::World world;
    AddBox(world, "floor", {0, -0.5f, 0}, {10, 1, 10});
    // The ray crosses ten million units of empty space to reach this box, which a walk cell by
    // cell would make very slow.
    AddBox(world, "lost", {0, -1e7f, 0}, {2, 2, 2});
    auto hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].gameObject()->name(), "lost");
    // The exact distance is 10 + 1e7 - 1 = 10000009, 9 more than the figure used here. Floats of
    // this size are a whole unit apart, hence the wide tolerance.
    EXPECT_NEAR(hits[1].distance, 1e7f, 10);
}

TEST(RaycastTest, OverlapSphereAndCheckCapsule) {
    engine::World world;
    auto* a = AddBox(world, "a", {0, 0, 0}, {2, 2, 2});
    AddBox(world, "b", {5, 0, 0}, {2, 2, 2});
    auto* zone = AddBox(world, "zone", {0, 0, 0}, {1, 1, 1}, true);
    // The sphere's lowest point is y 0.5. It enters a, whose top is at 1, but merely touches the
    // zone's top at 0.5, and an exact touch is not an overlap.
    EXPECT_EQ(Physics::OverlapSphere({0, 2.5f, 0}, 2), (std::vector<engine::Collider*>{a}));
    // Solid and trigger are both found, in the order of creation.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1), (std::vector<engine::Collider*>{a, zone}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, Physics::kAllLayers, QueryTriggers::Ignore),
              (std::vector<engine::Collider*>{a}));
    // The capsule stands midway between a's face at x 1 and b's at x 4, a gap of 1.5 on either
    // side: radius 1.6 reaches both, 1.4 neither.
    EXPECT_TRUE(Physics::CheckCapsule({2.5f, 5, 0}, {2.5f, -5, 0}, 1.6f));
    EXPECT_FALSE(Physics::CheckCapsule({2.5f, 5, 0}, {2.5f, -5, 0}, 1.4f));
}

}  // namespace
