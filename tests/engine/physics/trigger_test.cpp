// Trigger contacts: which events arrive, on which objects, in which order, and when contacts end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "physics_scene.h"

namespace {

using physics_test::AddBox;
using Log = std::vector<std::string>;

// Where recorders write. AddComponent creates them without arguments, so they reach the running
// test's log through this pointer; while it is null, events are dropped.
Log* gLog = nullptr;

class TriggerRecorder : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider& other) override { Record("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Record("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Record("Exit", other); }
    // Writes receiver, event and other side, as in "runner.Enter(coin)": the object that got the
    // callback comes first.
    void Record(const char* what, engine::Collider& other) {
        if (gLog) gLog->push_back(gameObject()->name() + "." + what + "(" + other.name() + ")");
    }
};

// Holds the log and the current body and trigger. Members are public because the case tables'
// lambdas reach them through a TriggerTest reference, which protected access would not allow.
class TriggerTest : public ::testing::Test {
  public:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }

    // A kinematic capsule body (the runner's hit volume) and a trigger box at z = 10.
    void Build(engine::World& w) {
        // The runner starts at the origin and the coin covers z 9 to 11, so the two are apart
        // until MoveBody is called.
        engine::GameObject* runner = w.CreateGameObject("runner");
        body = runner->AddComponent<engine::CapsuleCollider>();
        body->SetKinematicBody(true);
        runner->AddComponent<TriggerRecorder>();
        trigger = AddBox(w, "coin", {0, 1, 10}, {2, 2, 2}, true);
        trigger->gameObject()->AddComponent<TriggerRecorder>();
    }
    // Keeps y at 1, the height of the coin's centre, so z alone decides the contact.
    void MoveBody(float z) { body->transform()->SetPosition({0, 1, z}); }
    // One frame of exactly one fixed step; returns what it delivered.
    Log Step(engine::World& w) {
        // Drops anything logged between steps, so the result holds this step's events alone.
        log.clear();
        w.Step(0.02f);
        // Hands out the entries and leaves the log empty.
        return std::exchange(log, {});
    }

    Log log;
    // Both point into the world last passed to Build. A second Build replaces them, and they
    // dangle once that world is gone.
    engine::CapsuleCollider* body = nullptr;
    engine::BoxCollider* trigger = nullptr;
};

TEST_F(TriggerTest, EnterStayExitOnBothObjectsOncePerStep) {
    engine::World world;
    Build(world);
    EXPECT_EQ(Step(world), Log{});
    MoveBody(10);
    EXPECT_EQ(Step(world), (Log{"runner.Enter(coin)", "coin.Enter(runner)"}));
    EXPECT_EQ(Step(world), (Log{"runner.Stay(coin)", "coin.Stay(runner)"}));
    // Still inside the coin's z range of 9 to 11, so moving within a contact gives Stay and not a
    // new Enter.
    MoveBody(10.5f);
    EXPECT_EQ(Step(world), (Log{"runner.Stay(coin)", "coin.Stay(runner)"}));
    MoveBody(30);
    EXPECT_EQ(Step(world), (Log{"runner.Exit(coin)", "coin.Exit(runner)"}));
    EXPECT_EQ(Step(world), Log{});

    // A frame too short for a fixed step delivers nothing; the next step catches up.
    MoveBody(10);
    log.clear();
    // Called directly to pass a shorter frame than the helper's 0.02.
    world.Step(0.005f);
    EXPECT_EQ(log, Log{});
    // 0.005 + 0.015 makes up one fixed step of 0.02: time from short frames is carried over.
    world.Step(0.015f);
    EXPECT_EQ(log, (Log{"runner.Enter(coin)", "coin.Enter(runner)"}));
}

// The expected logs follow one rule: a side whose object is inactive or destroyed hears nothing,
// while a side that merely lost its collider, or moved, still gets its Exit.
TEST_F(TriggerTest, ContactEndsWhenEitherSideGoesAway) {
    struct Case {
        const char* name;
        std::function<void(TriggerTest&)> act;
        Log expected;  // what the step after the act delivers
    };
    std::vector<Case> cases = {
        {"trigger object deactivated",
         [](TriggerTest& t) { t.trigger->gameObject()->SetActive(false); },
         {"runner.Exit(coin)"}},
        {"body object deactivated",
         [](TriggerTest& t) { t.body->gameObject()->SetActive(false); },
         {"coin.Exit(runner)"}},
        {"trigger collider disabled",
         [](TriggerTest& t) { t.trigger->SetEnabled(false); },
         {"runner.Exit(coin)", "coin.Exit(runner)"}},
        {"body collider disabled",
         [](TriggerTest& t) { t.body->SetEnabled(false); },
         {"runner.Exit(coin)", "coin.Exit(runner)"}},
        {"trigger parked far below",
         [](TriggerTest& t) {
             t.trigger->transform()->SetPosition({0, -1000, 10});
         },
         {"runner.Exit(coin)", "coin.Exit(runner)"}},
        {"body teleported away",
         [](TriggerTest& t) { t.MoveBody(500); },
         {"runner.Exit(coin)", "coin.Exit(runner)"}},
        {"trigger object destroyed",
         [](TriggerTest& t) { engine::Destroy(t.trigger->gameObject()); },
         {"runner.Exit(coin)"}},
        {"only the trigger collider destroyed",
         [](TriggerTest& t) { engine::Destroy(t.trigger); },
         {"runner.Exit(coin)", "coin.Exit(runner)"}},
        {"trigger turned solid",
         [](TriggerTest& t) { t.trigger->isTrigger = false; },
         {"runner.Exit(coin)", "coin.Exit(runner)"}},
        {"trigger moved under a parent far behind",
         [](TriggerTest& t) {
             engine::GameObject* pool = t.trigger->world().CreateGameObject("pool");
             pool->transform()->SetPosition({0, 0, -5000});
             // Passing false keeps the local position, so the coin ends up at z -5000 + 10 =
             // -4990.
             t.trigger->transform()->SetParent(pool->transform(), false);
         },
         {"runner.Exit(coin)", "coin.Exit(runner)"}},
    };
    for (const Case& c : cases) {
        engine::World world;
        Build(world);
        MoveBody(10);
        Step(world);
        // The second step brings the contact from Enter to Stay, so the act ends an established
        // one.
        Step(world);
        c.act(*this);
        EXPECT_EQ(Step(world), c.expected) << c.name;
        // The Exit must come once, with no repeat and no contact left behind in the system.
        EXPECT_EQ(Step(world), Log{}) << c.name;
        EXPECT_EQ(world.GetSystem<engine::PhysicsSystem>().contactCount(), 0u) << c.name;
    }
}

TEST_F(TriggerTest, ParkedTriggerComesBackAndMeetsTheBodyAgain) {
    engine::World world;
    Build(world);
    MoveBody(10);
    Step(world);
    trigger->transform()->SetPosition({0, -1000, 10});
    // This step ends the contact, which is why the return below counts as a new Enter instead of a
    // Stay.
    Step(world);
    trigger->transform()->SetPosition({0, 1, 10});
    EXPECT_EQ(Step(world), (Log{"runner.Enter(coin)", "coin.Enter(runner)"}));
    trigger->gameObject()->SetActive(false);
    Step(world);
    trigger->gameObject()->SetActive(true);
    EXPECT_EQ(Step(world), (Log{"runner.Enter(coin)", "coin.Enter(runner)"}));
}

TEST_F(TriggerTest, DestroyImmediateEndsTheContactAtOnce) {
    engine::World world;
    Build(world);
    MoveBody(10);
    Step(world);
    log.clear();
    // The Exit arrives during this call, before any step. The coin's own recorder is being
    // destroyed and hears nothing.
    world.DestroyImmediate(trigger->gameObject());
    EXPECT_EQ(log, Log{"runner.Exit(coin)"});
    EXPECT_EQ(Step(world), Log{});
}

TEST_F(TriggerTest, NoEventsWithoutAMovingBody) {
    engine::World world;
    // These three overlap one another around the origin, but none of them is a kinematic body or a
    // controller, so no pair is reported.
    AddBox(world, "zone", {0, 0, 0}, {10, 10, 10}, true)->gameObject()->AddComponent<TriggerRecorder>();
    AddBox(world, "barrier", {0, 0, 0}, {2, 2, 2})->gameObject()->AddComponent<TriggerRecorder>();
    AddBox(world, "coin", {1, 0, 0}, {2, 2, 2}, true)->gameObject()->AddComponent<TriggerRecorder>();
    // A solid body meets triggers only, never solid colliders.
    engine::GameObject* crate = world.CreateGameObject("crate");
    crate->AddComponent<engine::SphereCollider>()->SetKinematicBody(true);
    // Moved before the first step, so the crate is tested inside the solid wall and not in the
    // zone at the origin.
    crate->transform()->SetPosition({30, 0, 0});
    AddBox(world, "wall", {30, 0, 0}, {4, 4, 4})->gameObject()->AddComponent<TriggerRecorder>();
    Step(world);
    EXPECT_EQ(Step(world), Log{});
}

TEST_F(TriggerTest, TriggerBodyMeetsSolidCollidersAndControllersMeetTriggers) {
    engine::World world;
    Build(world);
    // As a trigger itself, the body now reports solid colliders too, such as the barrier.
    body->isTrigger = true;
    AddBox(world, "barrier", {0, 1, 20}, {4, 4, 1})->gameObject()->AddComponent<TriggerRecorder>();
    // A controller acts as a moving body without being marked kinematic. It stands 5 to the side
    // of the coin, clear of it and inside the zone.
    auto* controller = physics_test::AddController(world, "guard", {5, 0, 10});
    controller->gameObject()->AddComponent<TriggerRecorder>();
    AddBox(world, "zone", {5, 1, 10}, {3, 3, 3}, true)->gameObject()->AddComponent<TriggerRecorder>();
    MoveBody(20);
    // The runner was created before the guard, so its pair comes first.
    EXPECT_EQ(Step(world), (Log{"runner.Enter(barrier)", "barrier.Enter(runner)", "guard.Enter(zone)",
                                "zone.Enter(guard)"}));
}

TEST_F(TriggerTest, CollidersUnderOneControllerIgnoreEachOther) {
    engine::World world;
    auto* controller = physics_test::AddController(world, "runner", {0, 0, 0});
    controller->gameObject()->AddComponent<TriggerRecorder>();
    engine::GameObject* hitVolume = world.CreateGameObject("hitVolume", controller->transform());
    auto* capsule = hitVolume->AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->SetCenter({0, 1, 0});
    hitVolume->AddComponent<TriggerRecorder>();
    engine::GameObject* magnet = world.CreateGameObject("magnet", controller->transform());
    auto* magnetVolume = magnet->AddComponent<engine::SphereCollider>();
    magnetVolume->isTrigger = true;
    magnetVolume->SetKinematicBody(true);
    magnetVolume->SetRadius(5);
    magnet->AddComponent<TriggerRecorder>();
    // All three volumes overlap around the runner and two are triggers, yet sharing one controller
    // keeps them silent.
    EXPECT_EQ(Step(world), Log{});

    // Its near face is at z 2.5, within the magnet's radius of 5 but beyond the controller and the
    // hit volume.
    AddBox(world, "coin", {0, 1, 3}, {1, 1, 1}, true)->gameObject()->AddComponent<TriggerRecorder>();
    EXPECT_EQ(Step(world), (Log{"magnet.Enter(coin)", "coin.Enter(magnet)"}));
}

TEST_F(TriggerTest, FixedOrderByBodyThenColliderCreation) {
    engine::World world;
    std::vector<engine::CapsuleCollider*> bodies;
    for (const char* name : {"b1", "b2"}) {
        engine::GameObject* go = world.CreateGameObject(name);
        go->transform()->SetPosition({0, 0, 50});
        auto* c = go->AddComponent<engine::CapsuleCollider>();
        c->SetKinematicBody(true);
        go->AddComponent<TriggerRecorder>();
        bodies.push_back(c);
    }
    // The triggers carry no recorder, so the log holds the bodies' side alone: 2 bodies times 3
    // triggers is 6 entries.
    for (const char* name : {"t1", "t2", "t3"}) AddBox(world, name, {0, 0, 50}, {4, 4, 4}, true);
    Step(world);
    // The first step delivered the Enters; this one gives the Stays, compared entry by entry for
    // order.
    Log got = Step(world);
    Log expected;
    for (const char* b : {"b1", "b2"})
        for (const char* t : {"t1", "t2", "t3"}) expected.push_back(std::string(b) + ".Stay(" + t + ")");
    EXPECT_EQ(got, expected);
}

TEST_F(TriggerTest, LayerMatrixSilencesAPairOfLayers) {
    engine::World world;
    Build(world);
    trigger->gameObject()->SetLayer(8);
    body->gameObject()->SetLayer(3);
    engine::Physics::IgnoreLayerCollision(3, 8, true);
    MoveBody(10);
    EXPECT_EQ(Step(world), Log{});
    // Layers are passed in the opposite order to show that the pair has none. The call also lifts
    // the setting again, and the overlap, unchanged all along, is then reported as a new Enter.
    engine::Physics::IgnoreLayerCollision(8, 3, false);
    EXPECT_EQ(Step(world), (Log{"runner.Enter(coin)", "coin.Enter(runner)"}));
}

// Collects a coin the way a pickup does: destroys it from inside the callback.
class Collector : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider& other) override {
        if (immediate)
            world().DestroyImmediate(other.gameObject());
        else
            engine::Destroy(other.gameObject());
    }
    // Chooses between freeing the other object inside the callback and marking it for removal
    // later.
    bool immediate = false;
};

TEST_F(TriggerTest, DestroyingFromACallbackIsSafe) {
    for (bool immediate : {false, true}) {
        engine::World world;
        Build(world);
        // Added after the recorder from Build, so the runner's Enter is logged before the coin is
        // destroyed. The coin's own Enter does not follow, as the coin is already gone by then.
        body->gameObject()->AddComponent<Collector>()->immediate = immediate;
        // In the same place as the first coin, so the step must go on to a second contact after
        // the first one's object was destroyed.
        AddBox(world, "coin2", {0, 1, 10}, {2, 2, 2}, true)->gameObject()->AddComponent<TriggerRecorder>();
        MoveBody(10);
        Log got = Step(world);
        // Each coin is entered, then gone: its exit reaches the runner only, at once when freed at once.
        Log expected =
            immediate
                ? Log{"runner.Enter(coin)", "runner.Exit(coin)", "runner.Enter(coin2)", "runner.Exit(coin2)"}
                : Log{"runner.Enter(coin)", "runner.Enter(coin2)", "runner.Exit(coin)", "runner.Exit(coin2)"};
        EXPECT_EQ(got, expected) << (immediate ? "immediate" : "deferred");
        EXPECT_EQ(Step(world), Log{});
        // The runner's capsule is the one collider left; both coins are gone from the system.
        EXPECT_EQ(world.GetSystem<engine::PhysicsSystem>().colliderCount(), 1u);
    }
}

}  // namespace
