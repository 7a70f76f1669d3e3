// Lifecycle order of components: what a designer relies on when objects come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Sink for the callback log. AddComponent takes no arguments here, so behaviours reach it as a
// global. Null means calls are dropped. The fixture points it at its own vector, and OrdersTable
// swaps in a new vector for each case.
std::vector<std::string>* gCalls = nullptr;

// Turns each callback into a line of object name and callback, such as "a.Awake", so one vector
// shows the order across several objects. Two objects of the same name give the same lines.
class Recorder : public engine::Behaviour {
  public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void Record(const char* what) {
        if (gCalls) gCalls->push_back(gameObject()->name() + "." + what);
    }
};

// An order of -100 should run ahead of plain Recorders, and Late's 100 behind them; the table
// checks this for both Update and LateUpdate.
class Early : public Recorder {
  public:
    static constexpr int kExecutionOrder = -100;
};
class Late : public Recorder {
  public:
    static constexpr int kExecutionOrder = 100;
};

class DestroysSelfInUpdate : public engine::Behaviour {
  public:
    void Update() override {
        ++updates;
        // The object has to stay readable after this call, because the next line still goes
        // through it.
        engine::Destroy(gameObject());
        EXPECT_TRUE(gameObject()->destroyed());  // reads as destroyed at once
    }
    int updates = 0;
};

// Overrides Start and no update callback, so a world that tracked only updating behaviours would
// miss its Start.
class StartsOnly : public engine::Behaviour {
  public:
    void Start() override {
        if (gCalls) gCalls->push_back(gameObject()->name() + ".Start");
    }
};
class InheritsStart : public StartsOnly {};

// Its Start makes many more objects, enough that the start lists need more room while they are walked.
class MakesManyInStart : public engine::Behaviour {
  public:
    void Start() override {
        for (int i = 0; i < 300; ++i)
            gameObject()->world().CreateGameObject("made" + std::to_string(i))->AddComponent<StartsOnly>();
    }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { gCalls = &calls; }
    // GoogleTest runs TearDown before the fixture's members are destroyed, so callbacks from the
    // dying world find a null sink and record nothing.
    void TearDown() override { gCalls = nullptr; }
    // Hands over the calls so far and leaves the same vector empty, so gCalls stays valid and
    // recording goes on. A check then sees just what happened since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
    engine::World world;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, OrdersTable) {
    struct Case {
        const char* name;
        std::function<void(engine::World&)> act;
        Calls expected;
    };
    // Each case runs in a fresh world.
    std::vector<Case> cases = {
        {"add to active object wakes and enables at once, starts before first update",
         [](engine::World& w) {
             w.CreateGameObject("a")->AddComponent<Recorder>();
             // Markers like this split the log: what stands before it came from AddComponent
             // itself, what follows came from Step.
             gCalls->push_back("--step");
             // 0.01 is below the fixed step of 0.02, so no FixedUpdate is in the expected list.
             w.Step(0.01f);
         },
         {"a.Awake", "a.OnEnable", "--step", "a.Start", "a.Update", "a.LateUpdate"}},
        {"inactive object: nothing until activated",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("a");
             // Must come before AddComponent, since adding to an active object wakes the component
             // on the spot.
             go->SetActive(false);
             go->AddComponent<Recorder>();
             w.Step(0.01f);
             gCalls->push_back("--activate");
             go->SetActive(true);
             w.Step(0.01f);
         },
         {"--activate", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
        {"disable and enable a behaviour; Start runs once",
         [](engine::World& w) {
             auto* r = w.CreateGameObject("a")->AddComponent<Recorder>();
             w.Step(0.01f);
             r->SetEnabled(false);
             // Records nothing, as the behaviour is disabled. Accumulated time reaches 0.02 here,
             // so the one fixed step of this case falls in the disabled frame and leaves no
             // FixedUpdate in the log.
             w.Step(0.01f);
             r->SetEnabled(true);
             w.Step(0.01f);
         },
         {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable",
          "a.Update", "a.LateUpdate"}},
        {"disabled before the first frame: awake but no enable, no start",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("a");
             go->SetActive(false);
             auto* r = go->AddComponent<Recorder>();
             // Switched off while still asleep, so activation finds it disabled. Awake depends on
             // the object being active; OnEnable and Start also need the behaviour to be enabled.
             r->SetEnabled(false);
             go->SetActive(true);
             w.Step(0.01f);
         },
         {"a.Awake"}},
        {"deactivating a parent disables the children, parent first",
         [](engine::World& w) {
             auto* parent = w.CreateGameObject("p");
             parent->AddComponent<Recorder>();
             w.CreateGameObject("c", parent->transform())->AddComponent<Recorder>();
             // Drops the Awake and OnEnable lines of the setup. No Step has run yet and none
             // follows the reactivation, so Start and Update are absent from the expected list.
             gCalls->clear();
             parent->SetActive(false);
             w.Step(0.01f);
             parent->SetActive(true);
         },
         {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}},
        {"destroy is deferred to the frame's end: disable then destroy",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("a");
             go->AddComponent<Recorder>();
             w.Step(0.01f);
             gCalls->clear();
             engine::Destroy(go);
             // Destroy itself must record nothing: OnDisable and OnDestroy come after this marker.
             // The Step that frees the object logs no Update for it either.
             gCalls->push_back("--marked");
             w.Step(0.01f);
         },
         {"--marked", "a.OnDisable", "a.OnDestroy"}},
        {"execution order across types, then creation order",
         [](engine::World& w) {
             // Created in an order that differs from the execution order, so creation order alone
             // can't pass. The two plain Recorders tie and fall back on it.
             w.CreateGameObject("late")->AddComponent<Late>();
             w.CreateGameObject("plain1")->AddComponent<Recorder>();
             w.CreateGameObject("early")->AddComponent<Early>();
             w.CreateGameObject("plain2")->AddComponent<Recorder>();
             w.Step(0.004f);
             gCalls->clear();
             w.Step(0.004f);  // no fixed step yet
         },
         {"early.Update", "plain1.Update", "plain2.Update", "late.Update", "early.LateUpdate",
          "plain1.LateUpdate", "plain2.LateUpdate", "late.LateUpdate"}},
        {"components joining in a later frame take their place in execution order",
         [](engine::World& w) {
             w.CreateGameObject("late")->AddComponent<Late>();
             w.CreateGameObject("plain1")->AddComponent<Recorder>();
             w.Step(0.004f);
             w.CreateGameObject("early")->AddComponent<Early>();
             w.CreateGameObject("plain2")->AddComponent<Recorder>();
             w.Step(0.004f);
             // late2 joins after the earlier Steps, so its Start is still due and is logged ahead
             // of the whole Update pass. Its order ties with late, so it runs after it.
             w.CreateGameObject("late2")->AddComponent<Late>();
             gCalls->clear();
             w.Step(0.004f);
         },
         {"late2.Start", "early.Update", "plain1.Update", "plain2.Update", "late.Update", "late2.Update",
          "early.LateUpdate", "plain1.LateUpdate", "plain2.LateUpdate", "late.LateUpdate",
          "late2.LateUpdate"}},
        {"a Start of its own or from a base runs without any update",
         [](engine::World& w) {
             w.CreateGameObject("own")->AddComponent<StartsOnly>();
             w.CreateGameObject("inherited")->AddComponent<InheritsStart>();
             w.Step(0.004f);
             // A second frame would show a Start that ran twice.
             w.Step(0.004f);
         },
         {"own.Start", "inherited.Start"}},
        {"objects made in a Start start in the next frame, after the rest of the frame's starts",
         [](engine::World& w) {
             w.CreateGameObject("maker")->AddComponent<MakesManyInStart>();
             w.CreateGameObject("after")->AddComponent<StartsOnly>();
             w.Step(0.004f);
             gCalls->push_back("--next");
             w.Step(0.004f);
             // The log has 302 entries by now: after.Start, the marker and 300 made objects. The
             // maker logs nothing itself, and four entries are enough to show the order.
             gCalls->resize(4);
         },
         {"after.Start", "--next", "made0.Start", "made1.Start"}},
        {"fixed update runs before update, once per fixed step",
         [](engine::World& w) {
             w.CreateGameObject("a")->AddComponent<Recorder>();
             // Uses up the Start and leaves 0.01 accumulated for the longer Step below. After its
             // two fixed steps 0.015 is left over, too little for a third.
             w.Step(0.01f);
             gCalls->clear();
             w.Step(0.045f);  // 0.055 accumulated: two fixed steps of 0.02
         },
         {"a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    };
    for (auto& c : cases) {
        std::vector<std::string> got;
        gCalls = &got;
        {
            engine::World w;
            c.act(w);
            // The world dies at the closing brace below, so the sink has to be cut while w still
            // lives.
            gCalls = nullptr;  // teardown callbacks are not part of the case
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
    gCalls = &calls;
}

TEST_F(LifecycleTest, InstantiateWakesActiveObjectsOfTheCopy) {
    auto* original = world.CreateGameObject("orig");
    original->SetActive(false);
    original->AddComponent<Recorder>();
    auto* child = world.CreateGameObject("kid", original->transform());
    child->AddComponent<Recorder>();
    world.CreateGameObject("off", original->transform())->SetActive(false);
    Take();
    original->SetActive(true);
    // Throws away the original's own wake-up. The copy carries the same names, so those lines
    // would otherwise look just like its own.
    Take();
    auto* copy = world.Instantiate(*original);
    EXPECT_EQ(Take(), (Calls{"orig.Awake", "orig.OnEnable", "kid.Awake", "kid.OnEnable"}));
    // ASSERT stops the test here if a child is missing, since GetChild(1) below relies on there
    // being two.
    ASSERT_EQ(copy->transform()->childCount(), 2);
    EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_NE(copy->GetComponent<Recorder>(), original->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, DestroyDuringUpdateStopsFurtherCallbacksAndFreesAtFrameEnd) {
    auto* go = world.CreateGameObject("a");
    auto* d = go->AddComponent<DestroysSelfInUpdate>();
    // d dangles once the Step has freed the object, so the check goes through this handle and not
    // through d.
    engine::Ref<DestroysSelfInUpdate> ref(d);
    world.Step(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.Find("a"), nullptr);
    EXPECT_TRUE(world.objects().empty());
}

TEST_F(LifecycleTest, DeferredDestroysOfSiblingsKeepTheRestInOrder) {
    struct Case {
        const char* name;
        bool destroyParentToo;
        bool parentFirst;
    };
    for (const Case& c :
         {Case{"children only", false, false}, Case{"children, then their parent", true, false},
          Case{"parent, then its children", true, true}}) {
        // Also throws away what the previous case's world logged as it was destroyed, because the
        // sink stays connected in this test.
        calls.clear();
        engine::World w;
        auto* keep = w.CreateGameObject("keep");
        auto* parent = w.CreateGameObject("parent", keep->transform());
        std::vector<engine::GameObject*> kids;
        for (int i = 0; i < 6; ++i) {
            kids.push_back(w.CreateGameObject("k" + std::to_string(i), parent->transform()));
            kids.back()->AddComponent<Recorder>();
        }
        w.Step(0.01f);
        calls.clear();
        if (c.destroyParentToo && c.parentFirst) w.Destroy(parent);
        // Takes a lone child and a neighbouring pair, leaving k0, k2 and k5. When the parent goes
        // too, these three are marked both by name and through the parent, yet each must log one
        // OnDestroy.
        for (int i : {1, 3, 4}) w.Destroy(kids[static_cast<std::size_t>(i)]);
        if (c.destroyParentToo && !c.parentFirst) w.Destroy(parent);
        w.Step(0.01f);
        std::vector<std::string> destroyed;
        for (const std::string& call : calls)
            if (call.ends_with(".OnDestroy")) destroyed.push_back(call);
        if (c.destroyParentToo) {
            EXPECT_EQ(keep->transform()->childCount(), 0) << c.name;
            EXPECT_EQ(destroyed.size(), 6u) << c.name;
            // Of the eight objects only keep is left. In the other branch three go, leaving keep,
            // the parent and three kids.
            EXPECT_EQ(w.objects().size(), 1u) << c.name;
        } else {
            std::vector<std::string> left;
            for (engine::Transform* t : parent->transform()->children())
                left.push_back(t->gameObject()->name());
            EXPECT_EQ(left, (Calls{"k0", "k2", "k5"})) << c.name;
            EXPECT_EQ(destroyed, (Calls{"k1.OnDestroy", "k3.OnDestroy", "k4.OnDestroy"})) << c.name;
            EXPECT_EQ(w.objects().size(), 5u) << c.name;
        }
    }
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Adder : engine::Behaviour {
        void Update() override {
            if (!added) gameObject()->AddComponent<Recorder>();
            added = true;
        }
        bool added = false;
    };
    world.CreateGameObject("a")->AddComponent<Adder>();
    world.Step(0.01f);
    // Both lines come from the AddComponent call inside Update. The new component has not started
    // yet, so it gets no LateUpdate in this frame.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    world.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, LookupsByTypeTagNameAndInactive) {
    auto* root = world.CreateGameObject("root");
    auto* hidden = world.CreateGameObject("hidden", root->transform());
    hidden->SetActive(false);
    hidden->AddComponent<Early>();
    hidden->SetTag("Player");
    auto* shown = world.CreateGameObject("shown", root->transform());
    shown->AddComponent<Recorder>();

    EXPECT_EQ(world.FindObjectOfType<Early>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Early>(true), nullptr);        // found before it woke
    EXPECT_EQ(world.FindObjectsOfType<Recorder>(true).size(), 2u);  // subclasses count
    EXPECT_EQ(world.FindWithTag("Player"), nullptr);
    EXPECT_EQ(world.Find("root/shown"), shown);
    // The world's lookup skips inactive objects, while the transform's own Find on the next line
    // sees them.
    EXPECT_EQ(world.Find("root/hidden"), nullptr);
    EXPECT_EQ(root->transform()->Find("hidden"), hidden->transform());
    EXPECT_EQ(root->GetComponentInChildren<Early>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Early>(true), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search begins at the object itself, so it yields hidden's own transform and not root's,
    // even though hidden is inactive.
    EXPECT_EQ(hidden->GetComponentInParent<engine::Transform>(), hidden->transform());
}

}  // namespace
