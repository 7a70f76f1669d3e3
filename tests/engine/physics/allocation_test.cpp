// What the runner asks of physics every frame allocates nothing once it has run a while: its controller's
// moves, the rays and overlap checks under it, and the trigger contacts of the fixed step.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "physics_scene.h"
#include "tests/support/allocation_counter.h"

namespace {

using physics_test::AddBox;
using physics_test::AddController;
using test_support::AllocationCounter;

class HitCounter : public engine::Behaviour {
  public:
    void OnControllerColliderHit(const engine::ControllerColliderHit&) override { ++hits; }
    int hits = 0;
};

class TriggerCounter : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
    int enters = 0, stays = 0, exits = 0;
};

// Ground, a kerb low enough to step onto, a wall and a ceiling, with coins (triggers) around.
class WarmPhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AddBox(world, "ground", {0, -0.5f, 0}, {100, 1, 100});
        AddBox(world, "kerb", {0, 0.1f, 4}, {4, 0.2f, 2});
        AddBox(world, "wall", {10, 2, 5.5f}, {4, 4, 1});
        AddBox(world, "ceiling", {-10, 3, 0}, {4, 1, 4});
        for (int i = 0; i < 6; ++i)
            AddBox(world, "coin", {float(i % 3 - 1) * 10, 1, 2.0f * i}, {1, 1, 1}, true);
        controller = AddController(world, "runner", {0, 0.01f, 0});
        hitCounter = controller->gameObject()->AddComponent<HitCounter>();
    }

    engine::World world;
    engine::CharacterController* controller = nullptr;
    HitCounter* hitCounter = nullptr;
};

TEST_F(WarmPhysicsTest, ControllerMovesAllocateNothing) {
    struct Case {
        const char* name;
        glm::vec3 start;
        glm::vec3 motion;
    };
    const std::vector<Case> cases = {
        {"running along the ground", {0, 0.01f, -20}, {0, -0.1f, 0.3f}},
        {"stepping onto a kerb", {0, 0.01f, 1}, {0, -0.1f, 0.3f}},
        {"running into a wall", {10, 0.01f, 3}, {0, -0.1f, 0.3f}},
        {"sliding along a wall", {8, 0.01f, 3}, {0.2f, -0.1f, 0.3f}},
        {"jumping into a ceiling", {-10, 0.01f, 0}, {0, 0.4f, 0}},
        {"falling onto the ground", {-20, 3, 0}, {0, -0.4f, 0}},
    };
    // Each case settles first, so a grounded controller takes the stepping path.
    auto run = [this](const Case& c) {
        controller->transform()->SetPosition(c.start);
        controller->Move({0, -0.05f, 0});
        for (int i = 0; i < 20; ++i) controller->Move(c.motion);
    };
    for (const Case& c : cases) run(c);
    for (const Case& c : cases) {
        hitCounter->hits = 0;
        AllocationCounter allocations;
        run(c);
        EXPECT_EQ(allocations.count(), 0u) << c.name;
        EXPECT_GT(hitCounter->hits, 0) << c.name << ": the moves touched something and reported it";
    }
}

TEST_F(WarmPhysicsTest, QueriesUnderTheRunnerAllocateNothing) {
    struct Case {
        const char* name;
        bool (*query)();
        bool expected;
    };
    const std::vector<Case> cases = {
        {"a ray down onto the ground",
         [] {
             engine::RaycastHit hit;
             return engine::Physics::Raycast({0, 2, -10}, {0, -1, 0}, hit, engine::Physics::kInfinity,
                                             engine::Physics::kAllLayers, engine::QueryTriggers::Ignore);
         },
         true},
        {"a ray down through a coin",
         [] {
             engine::RaycastHit hit;
             return engine::Physics::Raycast({0, 5, 2}, {0, -1, 0}, hit);
         },
         true},
        {"a ray down past the world's edge",
         [] {
             engine::RaycastHit hit;
             return engine::Physics::Raycast({0, 5, 500}, {0, -1, 0}, hit, 100.0f);
         },
         false},
        {"a capsule over the kerb",
         [] {
             return engine::Physics::CheckCapsule({0, 0.5f, 4}, {0, 1.5f, 4}, 0.5f);
         },
         true},
    };
    for (const Case& c : cases) c.query();
    for (const Case& c : cases) {
        AllocationCounter allocations;
        const bool found = c.query();
        EXPECT_EQ(allocations.count(), 0u) << c.name;
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

TEST_F(WarmPhysicsTest, TriggerContactsOfTheStepAllocateNothing) {
    // The runner's hit volume: a kinematic trigger that rides along with the controller.
    engine::GameObject* volume = world.CreateGameObject("hitVolume", controller->transform());
    auto* capsule = volume->AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->SetKinematicBody(true);
    capsule->SetCenter({0, 1, 0});
    auto* events = volume->AddComponent<TriggerCounter>();
    // Along the middle lane: past the coins at z = 2 and 8 and over the kerb, each met for a few steps.
    auto runPast = [this] {
        controller->transform()->SetPosition({0, 0.01f, -4});
        for (int i = 0; i < 80; ++i) {
            controller->transform()->SetPosition(controller->transform()->position() +
                                                 glm::vec3(0, 0, 0.25f));
            world.Step(0.02f);
        }
    };
    runPast();
    events->enters = events->stays = events->exits = 0;
    AllocationCounter allocations;
    runPast();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(events->enters, 3);
    EXPECT_EQ(events->exits, 3);
    EXPECT_GT(events->stays, 0);
}

TEST(ColliderSlotsTest, SwitchingOffMoreCollidersThanEverBeforeAllocatesNothing) {
    // A chunk of the track going back to its pool switches off its colliders in one frame, more of them
    // than were ever off at once; their slots wait free for the next ones switched on.
    engine::World world;
    std::vector<engine::GameObject*> boxes;
    for (int i = 0; i < 100; ++i)
        boxes.push_back(AddBox(world, "part", {0, 1, 2.0f * float(i)}, {1, 1, 1})->gameObject());
    // A few switched off and on first, so that only the slots are new to it.
    for (int i = 0; i < 4; ++i) boxes[static_cast<std::size_t>(i)]->SetActive(false);
    world.Step(0.02f);
    for (int i = 0; i < 4; ++i) boxes[static_cast<std::size_t>(i)]->SetActive(true);
    world.Step(0.02f);
    {
        AllocationCounter allocations;
        for (engine::GameObject* box : boxes) box->SetActive(false);
        EXPECT_EQ(allocations.count(), 0u);
    }
    EXPECT_EQ(world.GetSystem<engine::PhysicsSystem>().colliderCount(), 0u);
    EXPECT_TRUE(engine::Physics::OverlapSphere({0, 1, 100}, 300).empty());
    for (engine::GameObject* box : boxes) box->SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(world.GetSystem<engine::PhysicsSystem>().colliderCount(), 100u);
}

TEST(GridRoomTest, CrowdedBranchesGivenRoomAreLaidWithoutAllocating) {
    // Branches parked below the track, each moved far along it once: `spread` has a part in each of its
    // cells, `crowded` has forty parts within one cell. In a pool the parts may still be switched off when
    // the room is made; they are switched on where they are parked, before the move.
    for (const bool switchedOff : {false, true}) {
        engine::World world;
        auto branch = [&world, switchedOff](const char* name, float spacing) {
            engine::GameObject* root = world.CreateGameObject(name);
            root->transform()->SetPosition({0, -1000, 0});
            for (int i = 0; i < 40; ++i) {
                engine::BoxCollider* box = AddBox(world, "part", {0, 4, 4 + spacing * float(i)}, {4, 2, 2});
                box->transform()->SetParent(root->transform(), false);
                if (switchedOff) box->gameObject()->SetActive(false);
            }
            return root;
        };
        engine::GameObject* spread = branch("spread", 64.0f);
        engine::GameObject* crowded = branch("crowded", 0.5f);
        world.Step(0.02f);
        world.GetSystem<engine::PhysicsSystem>().ReserveGridRoom(
            std::vector<engine::GameObject*>{spread, crowded});
        for (engine::GameObject* root : {spread, crowded})
            for (engine::Transform* part : root->transform()->children()) part->gameObject()->SetActive(true);
        world.Step(0.02f);
        // The first move leaves the spread branch's cells spare for the next one.
        spread->transform()->SetPosition({0, 0, 6400});
        world.Step(0.02f);
        // Half a cell along the grid's lines: the crowded parts straddle two cells.
        AllocationCounter allocations;
        crowded->transform()->SetPosition({0, 16, 9616});
        world.Step(0.02f);
        EXPECT_EQ(allocations.count(), 0u) << switchedOff;
        EXPECT_EQ(engine::Physics::OverlapSphere({0, 20, 9630}, 12).size(), 40u) << switchedOff;
    }
}

TEST(GridRoomTest, BranchesGivenRoomSwitchOnTogetherWithoutAllocating) {
    // Pooled chunks laid for the first time in one frame deep into a run (a head start): more colliders
    // than were ever on at once join the physics, each in cells of its own, some of them moving bodies.
    engine::World world;
    AddBox(world, "ground", {0, -0.5f, 0}, {100, 1, 100});
    // The world's own lists have switched on as many objects before.
    engine::GameObject* scenery = world.CreateGameObject("scenery");
    for (int i = 0; i < 300; ++i) world.CreateGameObject("prop", scenery->transform());
    scenery->SetActive(false);
    scenery->SetActive(true);
    world.Step(0.02f);
    std::vector<engine::GameObject*> branches;
    for (int b = 0; b < 3; ++b) {
        engine::GameObject* root = world.CreateGameObject("branch");
        root->SetActive(false);
        for (int i = 0; i < 100; ++i) {
            engine::BoxCollider* box =
                AddBox(world, "part", {0, 2, 64.0f * float(100 * b + i + 2)}, {4, 2, 2});
            box->isKinematicBody = i % 4 == 0;
            box->transform()->SetParent(root->transform(), false);
        }
        branches.push_back(root);
    }
    auto& physics = world.GetSystem<engine::PhysicsSystem>();
    physics.ReserveGridRoom(branches);
    {
        AllocationCounter allocations;
        for (engine::GameObject* root : branches) root->SetActive(true);
        world.Step(0.02f);
        EXPECT_EQ(allocations.count(), 0u);
    }
    EXPECT_EQ(physics.colliderCount(), 301u);
    for (int part : {0, 150, 299})
        EXPECT_EQ(engine::Physics::OverlapSphere({0, 2, 64.0f * float(part + 2)}, 1).size(), 1u) << part;
}

TEST(GridRoomTest, ACrowdedCellTakesTheListACrowdedCellLeftBehind) {
    // Forty parts within one cell move from cell to cell below the track (coins parked where they were
    // taken); a lone box moving into a cell in use leaves a small spare list on top of the big one.
    engine::World world;
    engine::GameObject* crowd = world.CreateGameObject("crowd");
    crowd->transform()->SetPosition({0, -1000, 0});
    for (int i = 0; i < 40; ++i) {
        engine::BoxCollider* box = AddBox(world, "coin", {0, 4, 4 + 0.5f * float(i)}, {2, 2, 2});
        box->transform()->SetParent(crowd->transform(), false);
    }
    engine::BoxCollider* lone = AddBox(world, "lone", {0, -996, 3200}, {2, 2, 2});
    world.Step(0.02f);
    crowd->transform()->SetPosition({0, -1000, 640});
    world.Step(0.02f);
    lone->transform()->SetPosition({0, -996, 650});
    world.Step(0.02f);
    AllocationCounter allocations;
    crowd->transform()->SetPosition({0, -1000, 1280});
    world.Step(0.02f);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(engine::Physics::OverlapSphere({0, -996, 1294}, 12).size(), 40u);
    EXPECT_EQ(engine::Physics::OverlapSphere({0, -996, 650}, 2).size(), 1u);
}

TEST(GridRoomTest, ACellCrowdedForTheFirstTimeTakesTheRoomOfCellsLeftEmpty) {
    // Coins parked below the track where they were taken: one cell filled earlier stays full while another
    // fills up for the first time, each coin leaving a cell of the track empty. No cell ever held as many.
    engine::World world;
    std::vector<engine::BoxCollider*> parked;
    std::vector<engine::BoxCollider*> onTrack;
    for (int i = 0; i < 60; ++i) {
        parked.push_back(AddBox(world, "coin", {0, -1000, 4 + 0.4f * float(i)}, {2, 2, 2}));
        onTrack.push_back(AddBox(world, "coin", {0, 4, 64.0f * float(i + 1)}, {2, 2, 2}));
    }
    world.Step(0.02f);
    // The first move readies the step's own lists.
    onTrack[0]->transform()->SetPosition({0, -1000, 644});
    world.Step(0.02f);
    AllocationCounter allocations;
    for (std::size_t i = 1; i < onTrack.size(); ++i) {
        onTrack[i]->transform()->SetPosition({0, -1000, 644 + 0.4f * float(i)});
        world.Step(0.02f);
    }
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(engine::Physics::OverlapSphere({0, -1000, 16}, 14).size(), 60u);
    EXPECT_EQ(engine::Physics::OverlapSphere({0, -1000, 656}, 14).size(), 60u);
    EXPECT_TRUE(engine::Physics::OverlapSphere({0, 4, 1000}, 900).empty());
}

}  // namespace
