// Callbacks that destroy, re-parent or re-activate objects while the world is in the middle of waking,
// switching off or freeing them. Run under ASan: a stale pointer shows as a heap-use-after-free.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using engine::GameObject;
using engine::World;

// Every callback a probe meets, as "label.Callback", across the whole case (teardown included).
std::vector<std::string> gLog;
std::string gNextLabel;  // a probe wakes inside AddComponent, so it takes its label when constructed

// Records callbacks in two ways. The flags hold the present state, to be compared with
// isActiveAndEnabled while the probe lives; the entries in the global log outlast the probe and
// its world, so they can be counted after teardown.
class Probe : public engine::Behaviour {
  public:
    Probe() : label(gNextLabel) {}
    void Awake() override { Note("Awake", awoke); }
    void OnEnable() override { Note("OnEnable", enabledNow, true); }
    void Start() override { Note("Start", started); }
    void OnDisable() override { Note("OnDisable", enabledNow, false); }
    // Logs directly and sets no flag, because nothing reads the probe's fields once it is
    // destroyed.
    void OnDestroy() override { gLog.push_back(label + ".OnDestroy"); }

    std::string label;
    bool awoke = false;
    bool started = false;
    bool enabledNow = false;

  private:
    // OnEnable and OnDisable share one flag and pass true or false for it, so enabledNow tells
    // which of the two came last.
    void Note(const char* what, bool& flag, bool value = true) {
        flag = value;
        gLog.push_back(label + "." + what);
    }
};

// The label must be set before AddComponent, as on an active object Awake and OnEnable already log
// during that call. No pointer is returned, since callbacks may have destroyed the new component
// by then.
void AddProbe(GameObject* go, const std::string& label) {
    gNextLabel = label;
    go->AddComponent<Probe>();
}

// Every live component ends with callbacks that match its state.
void ExpectLiveProbesMatchTheirState(const World& world, const std::string& name) {
    for (const auto& go : world.objects()) {
        // Objects and components marked destroyed but not yet freed are passed over, because their
        // callbacks are already winding down.
        if (go->destroyed()) continue;
        for (const auto& c : go->components()) {
            auto* p = dynamic_cast<Probe*>(c.get());
            if (!p || p->destroyed()) continue;
            if (p->isActiveAndEnabled()) {
                EXPECT_TRUE(p->awoke) << name << ": " << p->label << " missed Awake";
                EXPECT_TRUE(p->enabledNow) << name << ": " << p->label << " is active but not enabled";
                // Start is demanded too, so the callers step the world before checking probes that
                // are active.
                EXPECT_TRUE(p->started) << name << ": " << p->label << " missed Start";
            } else {
                // Also holds for a probe that never woke, such as the original left asleep under
                // an inactive holder.
                EXPECT_FALSE(p->enabledNow) << name << ": " << p->label << " is off but had no OnDisable";
            }
        }
    }
}

// Each probe that woke meets OnDestroy exactly once by the end of its world.
void ExpectOneOnDestroyPerAwake(const std::string& name) {
    // Counts by label, so labels must be unique within a run: two probes sharing one would look
    // like a probe that woke twice.
    std::map<std::string, int> awake, destroyed;
    for (const std::string& entry : gLog) {
        // Splits at the last dot because labels may contain dots themselves: "original.mid1.Awake"
        // gives "original.mid1" and "Awake".
        auto dot = entry.rfind('.');
        std::string label = entry.substr(0, dot), what = entry.substr(dot + 1);
        if (what == "Awake") ++awake[label];
        if (what == "OnDestroy") ++destroyed[label];
    }
    for (const auto& [label, count] : awake) {
        EXPECT_EQ(count, 1) << name << ": " << label << " woke more than once";
        // Indexing adds a zero entry for a label that was never destroyed. That entry cannot upset
        // the loop below, since its label is known to have woken.
        EXPECT_EQ(destroyed[label], 1) << name << ": " << label << " OnDestroy count";
    }
    for (const auto& [label, count] : destroyed)
        EXPECT_TRUE(awake.count(label)) << name << ": " << label << " destroyed without waking";
}

// ---- DestroyImmediate from inside a callback
// ---------------------------------------------------------------

enum class When { Awake, OnEnable, OnDestroy };
enum class Target { Self, EarlierSibling, LaterSibling, OwnObject, Parent, Child };
enum class Trigger { SetActive, Instantiate, AddComponent, DestroyImmediate, DeferredDestroy };

// One planned destruction: from which callback, and of what. It is a single global because
// AddComponent and Instantiate offer no way to hand it to the Destroyer they create.
struct Plan {
    When when;
    Target target;
    bool fired = false;
};
Plan gPlan{When::Awake, Target::Self};

// Sits on "mid" between two probes; destroys its target once, from the callback the plan names.
class Destroyer : public engine::Behaviour {
  public:
    void Awake() override { Fire(When::Awake); }
    void OnEnable() override { Fire(When::OnEnable); }
    void OnDestroy() override { Fire(When::OnDestroy); }

  private:
    void Fire(When when) {
        if (gPlan.when != when || gPlan.fired) return;
        // Set before the destruction, which can run OnDestroy on this very component and so enter
        // Fire again.
        gPlan.fired = true;
        GameObject* go = gameObject();
        const auto& comps = go->components();
        // On a finished "mid" the slots are 0 transform, 1 first probe, 2 Destroyer, 3 second
        // probe. While the tree is built on live objects slot 3 does not exist yet when the
        // Destroyer wakes, so the later sibling comes out as null.
        auto at = [&](std::size_t i) -> engine::Object* {
            return i < comps.size() ? comps[i].get() : nullptr;
        };
        engine::Object* target = nullptr;
        switch (gPlan.target) {
            case Target::Self:
                target = this;
                break;
            case Target::EarlierSibling:
                target = at(1);
                break;  // 0 is the transform
            case Target::LaterSibling:
                target = at(3);
                break;
            case Target::OwnObject:
                target = go;
                break;
            case Target::Parent:
                target = go->parentObject();
                break;
            case Target::Child:
                // With no child yet, as when the Destroyer wakes during the build, the target
                // stays null.
                if (engine::Transform* child = go->transform()->GetChild(0)) target = child->gameObject();
                break;
        }
        // Must remain the last statement: the call may free this component, its object and the
        // list that comps refers to.
        world().DestroyImmediate(target);
    }
};

// top[probe] / mid[probe, Destroyer, probe] / bottom[probe, probe]. Built on live objects, the Destroyer
// may remove part of the tree while it is being built: building stops where its object went.
engine::Ref<GameObject> BuildTree(World& world, engine::Transform* under, const std::string& prefix) {
    // Held by Ref rather than by plain pointer, because the Destroyer added further down may take
    // "top" away before it is returned.
    engine::Ref<GameObject> top = world.CreateGameObject("top", under);
    AddProbe(top.get(), prefix + "top");
    engine::Ref<GameObject> mid = world.CreateGameObject("mid", top->transform());
    AddProbe(mid.get(), prefix + "mid1");
    mid->AddComponent<Destroyer>();
    // The Ref tests false once its object is gone, which happens here when the Destroyer wakes at
    // once and its target is its own object or the parent. In the second case the returned Ref is
    // empty too.
    if (!mid) return top;
    AddProbe(mid.get(), prefix + "mid2");
    GameObject* bottom = world.CreateGameObject("bottom", mid->transform());
    AddProbe(bottom, prefix + "bottom1");
    AddProbe(bottom, prefix + "bottom2");
    return top;
}

// Runs 8 pairs of callback and trigger against 6 targets, 48 runs in all, each in a world of its
// own. Every run is checked twice: live probes against their state after one more Step, then the
// log once the world is gone.
TEST(LifecycleReentryTest, DestroyImmediateFromCallbacksLeavesNoStalePointerAndNoMissedCallback) {
    const std::vector<Target> allTargets = {Target::Self,      Target::EarlierSibling, Target::LaterSibling,
                                            Target::OwnObject, Target::Parent,         Target::Child};
    struct Case {
        When when;
        Trigger trigger;
    };
    const std::vector<Case> cases = {
        {When::Awake, Trigger::SetActive},
        {When::OnEnable, Trigger::SetActive},
        {When::Awake, Trigger::Instantiate},
        {When::OnEnable, Trigger::Instantiate},
        {When::Awake, Trigger::AddComponent},
        {When::OnEnable, Trigger::AddComponent},
        {When::OnDestroy, Trigger::DestroyImmediate},
        {When::OnDestroy, Trigger::DeferredDestroy},
    };
    // These tables are indexed by enum value, so their order must follow the enums When, Target
    // and Trigger.
    const char* whenNames[] = {"Awake", "OnEnable", "OnDestroy"};
    const char* targetNames[] = {"self", "earlier sibling", "later sibling", "own object", "parent", "child"};
    const char* triggerNames[] = {"SetActive", "Instantiate", "AddComponent", "DestroyImmediate", "Destroy"};
    for (const Case& c : cases) {
        for (Target target : allTargets) {
            const std::string name = std::string(whenNames[static_cast<int>(c.when)]) + " destroys " +
                                     targetNames[static_cast<int>(target)] + " during " +
                                     triggerNames[static_cast<int>(c.trigger)];
            gLog.clear();
            // Naming only two members puts fired back to its default, false, so each run gets its
            // one destruction.
            gPlan = {c.when, target};
            {
                // The inner block ends the world before the log is counted, so callbacks from
                // teardown are included.
                World world;
                switch (c.trigger) {
                    case Trigger::SetActive: {
                        GameObject* holder = world.CreateGameObject("holder");
                        // Switched off before the tree is built, so nothing wakes yet; switching
                        // it on afterwards wakes the whole finished tree in a single pass, with
                        // the Destroyer acting in the middle of it.
                        holder->SetActive(false);
                        BuildTree(world, holder->transform(), "");
                        holder->SetActive(true);
                        break;
                    }
                    case Trigger::Instantiate: {
                        GameObject* holder = world.CreateGameObject("holder");
                        holder->SetActive(false);
                        engine::Ref<GameObject> original = BuildTree(world, holder->transform(), "original.");
                        // The original sleeps under its inactive holder, so the Destroyer that
                        // fires is the one in the copy.
                        world.Instantiate(*original);
                        break;
                    }
                    case Trigger::AddComponent: {
                        // The same tree built on live objects: each component wakes as it is added.
                        BuildTree(world, nullptr, "");
                        break;
                    }
                    case Trigger::DestroyImmediate:
                    case Trigger::DeferredDestroy: {
                        engine::Ref<GameObject> top = BuildTree(world, nullptr, "");
                        // Lets every probe wake and start first, so the destruction meets a tree
                        // in normal running.
                        world.Step(0.01f);
                        if (c.trigger == Trigger::DestroyImmediate)
                            world.DestroyImmediate(top.get());
                        else
                            world.Destroy(top.get());
                        break;
                    }
                }
                // Carries out a deferred Destroy and gives surviving probes their Start before
                // they are checked.
                world.Step(0.01f);
                // Without this, a run in which the planned callback never came would pass without
                // testing anything.
                EXPECT_TRUE(gPlan.fired) << name;
                ExpectLiveProbesMatchTheirState(world, name);
            }
            ExpectOneOnDestroyPerAwake(name);
        }
    }
}

// ---- re-parenting while a tree is destroyed
// ----------------------------------------------------------------

enum class Move { SelfToPoolOnDisable, SelfToPoolOnDestroy, LiveObjectIntoChunkOnDestroy };
Move gMove = Move::SelfToPoolOnDisable;

// A piece under a chunk that goes back to its pool, or a chunk that adopts a live object, from a callback.
class Mover : public engine::Behaviour {
  public:
    void OnDisable() override {
        if (gMove == Move::SelfToPoolOnDisable) transform()->SetParent(pool->transform(), false);
    }
    void OnDestroy() override {
        if (gMove == Move::SelfToPoolOnDestroy) transform()->SetParent(pool->transform(), false);
        // The new parent is the object this Mover sits on, which is itself being destroyed;
        // adopting a live object there would drag it along.
        if (gMove == Move::LiveObjectIntoChunkOnDestroy) loose->transform()->SetParent(transform(), false);
    }
    // Filled in after AddComponent returns, so the pointers may be used only in callbacks that
    // come later, as OnDisable and OnDestroy do here.
    GameObject* pool = nullptr;
    GameObject* loose = nullptr;
};

// Both directions must fail: a dying piece may not enter the live pool, and a live object may not
// enter a dying piece. The pool has to end up as it began, with an error logged for the attempt.
TEST(LifecycleReentryTest, NoFreedObjectStaysInALiveParent) {
    struct Case {
        const char* name;
        Move move;
        bool immediate;
    };
    const std::vector<Case> cases = {
        {"piece returns to the pool in OnDisable, deferred destroy", Move::SelfToPoolOnDisable, false},
        {"piece returns to the pool in OnDisable, immediate destroy", Move::SelfToPoolOnDisable, true},
        {"piece returns to the pool in OnDestroy, deferred destroy", Move::SelfToPoolOnDestroy, false},
        {"piece returns to the pool in OnDestroy, immediate destroy", Move::SelfToPoolOnDestroy, true},
        {"chunk adopts a live object in OnDestroy, deferred destroy", Move::LiveObjectIntoChunkOnDestroy,
         false},
        {"chunk adopts a live object in OnDestroy, immediate destroy", Move::LiveObjectIntoChunkOnDestroy,
         true},
    };
    for (const Case& c : cases) {
        gMove = c.move;
        // Made anew for each case, so an error logged by an earlier one cannot satisfy this one's
        // check.
        engine::LogCapture logs;
        World world;
        GameObject* pool = world.CreateGameObject("pool");
        world.CreateGameObject("parked", pool->transform());
        GameObject* loose = world.CreateGameObject("loose", pool->transform());
        GameObject* chunk = world.CreateGameObject("chunk");
        for (int i = 0; i < 3; ++i) {
            auto* mover = world.CreateGameObject("piece", chunk->transform())->AddComponent<Mover>();
            mover->pool = pool;
            mover->loose = loose;
        }
        world.Step(0.01f);
        if (c.immediate)
            world.DestroyImmediate(chunk);
        else
            world.Destroy(chunk);
        // Frees what a deferred Destroy left pending, so both variants are compared in the same
        // final state.
        world.Step(0.01f);
        // Walking the pool reads only live objects.
        std::vector<std::string> names;
        for (engine::Transform* child : pool->transform()->children()) {
            EXPECT_FALSE(child->destroyed()) << c.name;
            names.push_back(child->gameObject()->name());
        }
        // The order matters as well: "loose" taken out and put back behind a piece, or a piece
        // left in the list, would change it.
        EXPECT_EQ(names, (std::vector<std::string>{"parked", "loose"})) << c.name;
        EXPECT_EQ(loose->transform()->parent(), pool->transform()) << c.name;
        // Of the seven objects, the chunk and its three pieces are gone; the pool, "parked" and
        // "loose" remain.
        EXPECT_EQ(world.objects().size(), 3u) << c.name;
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "being destroyed")) << c.name;
    }
}

// ---- re-activation while switching off ------------------------------------------------------------------

class Reviver : public engine::Behaviour {
  public:
    void OnDisable() override {
        if (revive) {
            // Cleared first, so the reviver acts once: the later SetActive(false) in the test must
            // be able to switch the tree off for good.
            revive = false;
            // Runs while the outer SetActive(false) on the same root is still on the stack.
            target->SetActive(true);
        }
    }
    bool revive = false;
    GameObject* target = nullptr;
};

// Probes sit before, after and below the reviver, so the revival can meet some already switched
// off and others still to come. Whatever the outer call has done by then, each must end up
// enabled.
TEST(LifecycleReentryTest, ReactivationInsideOnDisableStopsTheDeactivation) {
    struct Case {
        const char* name;
        bool reviverOnChild;  // the reviver sits on a child, and revives the root that was switched off
    };
    for (const Case& c : {Case{"revives its own object", false}, Case{"a child revives its parent", true}}) {
        gLog.clear();
        World world;
        GameObject* root = world.CreateGameObject("root");
        AddProbe(root, "before");
        // The target is the root in both cases; only the place the revival comes from changes.
        GameObject* host = c.reviverOnChild ? world.CreateGameObject("child", root->transform()) : root;
        auto* reviver = host->AddComponent<Reviver>();
        reviver->target = root;
        AddProbe(host, "after");
        AddProbe(world.CreateGameObject("grandchild", host->transform()), "grandchild");
        world.Step(0.01f);
        // Armed only after the first Step, when every probe is awake, enabled and started.
        reviver->revive = true;
        root->SetActive(false);
        // The inner SetActive(true) is the later request, so it wins. If the outer call carried on
        // regardless, probes would lose OnEnable on an object that counts as active.
        EXPECT_TRUE(root->activeInHierarchy()) << c.name;
        world.Step(0.01f);
        ExpectLiveProbesMatchTheirState(world, c.name);
        // Switching off again afterwards reaches every component.
        root->SetActive(false);
        // The reviver is spent, so this time each probe must have had its OnDisable.
        ExpectLiveProbesMatchTheirState(world, c.name);
    }
}

// ---- teardown ---------------------------------------------------------------------------------------------

// Creates a tracker object the first time anything asks for it, as lazily created services do.
class LazyTracker : public engine::Behaviour {
  public:
    static LazyTracker* Get(World& world) {
        // The Ref turns false when the tracker is destroyed, so a later request makes a new one.
        // During teardown this can happen with the world already partly gone.
        if (instance) return instance.get();
        instance = world.CreateGameObject("tracker")->AddComponent<LazyTracker>();
        ++created;
        return instance.get();
    }
    void OnDestroy() override { ++trackersDestroyed; }
    // Static, so the reference and the counters carry over from one world to the next; the test
    // resets them before it begins.
    static inline engine::Ref<LazyTracker> instance;
    static inline int created = 0;
    static inline int trackersDestroyed = 0;
};

class AsksTrackerOnDestroy : public engine::Behaviour {
  public:
    // Asking in both callbacks lets the request come at two stages of teardown, so a tracker
    // destroyed after the first may have to be made again.
    void OnDisable() override { LazyTracker::Get(world()); }
    void OnDestroy() override { LazyTracker::Get(world()); }
};

// A routine whose clean-up, run when its frame ends, leaves a note object behind.
struct LeavesANoteOnExit {
    World* world;
    // Creates an object from a destructor, so the world must still accept new objects when it
    // frees the routine's frame.
    ~LeavesANoteOnExit() { AddProbe(world->CreateGameObject("note"), "note"); }
};
// The guard lives in the coroutine frame. The loop never ends, so its destructor runs only when
// the frame itself is destroyed.
engine::Routine WaitsWithCleanUp(World* world) {
    LeavesANoteOnExit guard{world};
    for (;;) co_await engine::NextFrame();
}

// Objects made during teardown must be destroyed as well, whether they come from a callback or
// from a routine's clean-up. A single pass over the objects present at the start would miss them.
TEST(LifecycleReentryTest, TeardownAlsoDestroysWhatCallbacksCreateMeanwhile) {
    LazyTracker::instance.Reset();
    LazyTracker::created = LazyTracker::trackersDestroyed = 0;
    gLog.clear();
    {
        World world;
        // 32 objects: the first creation during teardown makes the object list grow.
        for (int i = 0; i < 30; ++i) world.CreateGameObject("asker")->AddComponent<AsksTrackerOnDestroy>();
        AddProbe(world.CreateGameObject("probe"), "probe");
        world.CreateGameObject("waiter")->AddComponent<engine::Behaviour>()->StartCoroutine(
            WaitsWithCleanUp(&world));
        // Gives the routine its run up to the first wait, so the guard exists when the world goes
        // down.
        world.Step(0.01f);
    }
    EXPECT_GE(LazyTracker::created, 1);
    // How many trackers are made depends on the order of destruction, so the test fixes no number;
    // it asks only that each one created was also destroyed.
    EXPECT_EQ(LazyTracker::trackersDestroyed, LazyTracker::created);
    // Proves that the clean-up ran and that the note it left behind was destroyed in turn.
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "note.OnDestroy"), gLog.end());
    ExpectOneOnDestroyPerAwake("teardown");
}

}  // namespace
