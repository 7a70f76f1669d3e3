// Required components: a type's needs are on its object, and awake, before it wakes; they cannot be taken
// away from under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// Record writes through this pointer and drops the call while it is null. A case points it at its
// own local list just before it builds the world and sets it back to null right after its action,
// so callbacks that run later, as when the world is torn down, neither change the result nor reach
// a dead list.
std::vector<std::string>* gCalls = nullptr;

void Record(const std::string& what) {
    if (gCalls) gCalls->push_back(what);
}

class Needed : public engine::Behaviour {
  public:
    void Awake() override { Record("Needed.Awake"); }
    void OnEnable() override { Record("Needed.OnEnable"); }
};

// Meets the need as well as its base does.
class NeededVariant : public Needed {};

// The alias RequiredComponents is all that states the need; nothing in the class adds a Needed
// itself.
class Dependant : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<Needed>;
    void Awake() override {
        // Counting inside Awake shows that the required component is on the object by then, and
        // that there is just one. GetComponents<Needed> counts subclasses too, so a NeededVariant
        // also gives "1 Needed".
        Record("Dependant.Awake with " + std::to_string(gameObject()->GetComponents<Needed>().size()) +
               " Needed");
    }
    void OnEnable() override { Record("Dependant.OnEnable"); }
};

// Needs a type that has needs of its own.
class Outer : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<Dependant>;
    // OnEnable is not overridden, so an Outer adds a single entry to the calls.
    void Awake() override { Record("Outer.Awake"); }
};

using Calls = std::vector<std::string>;

// Needed goes through both Awake and OnEnable before Dependant's Awake. Two Awakes followed by two
// OnEnables would not match.
const Calls kBothWake = {"Needed.Awake", "Needed.OnEnable", "Dependant.Awake with 1 Needed",
                         "Dependant.OnEnable"};

// With the marker as first entry, the expected list also states that nothing woke before the
// marked point.
Calls Then(const char* marker, const Calls& rest) {
    Calls calls = {marker};
    calls.insert(calls.end(), rest.begin(), rest.end());
    return calls;
}

TEST(RequiredComponentsTest, TheRequiredOneExistsAndWakesBeforeItsDependant) {
    struct Case {
        const char* name;
        // Builds in `w` and returns the object that ends up holding the Dependant.
        std::function<engine::GameObject*(engine::World& w)> act;
        // Compared as a whole and in order, so an extra, missing or swapped call fails the case.
        Calls expected;
        std::vector<std::string> componentTypes;  // the object's components after the Transform
    };
    std::vector<Case> cases = {
        {"added from code to an active object",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("a");
             // No Step follows, so on an active object both components have to wake within this
             // call.
             go->AddComponent<Dependant>();
             return go;
         },
         kBothWake,
         {"Needed", "Dependant"}},
        {"added by its type, as data adds it",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("a");
             // The type is handed over as a runtime value instead of a template argument, and the
             // need must be found from it just the same.
             go->AddComponentByType(*engine::detail::TypeOf<Dependant>());
             return go;
         },
         kBothWake,
         {"Needed", "Dependant"}},
        {"the required one already present is not added again",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("a");
             go->AddComponent<Needed>();
             // Needed has woken before this marker. A second one would show up after it as more
             // Needed calls, and as a count of 2 in Dependant's Awake.
             Record("--add");
             go->AddComponent<Dependant>();
             return go;
         },
         {"Needed.Awake", "Needed.OnEnable", "--add", "Dependant.Awake with 1 Needed", "Dependant.OnEnable"},
         {"Needed", "Dependant"}},
        {"a subclass of the required type meets the need",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("a");
             // The variant inherits its callbacks and so records itself under the name Needed,
             // which is why kBothWake fits. Only the list of component types tells the two apart.
             go->AddComponent<NeededVariant>();
             go->AddComponent<Dependant>();
             return go;
         },
         kBothWake,
         {"NeededVariant", "Dependant"}},
        {"inactive object: both wake at activation, the required one first",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("a");
             // Deactivated before the component is added, so neither callback may run until the
             // object is activated again.
             go->SetActive(false);
             go->AddComponent<Dependant>();
             Record("--activate");
             go->SetActive(true);
             return go;
         },
         Then("--activate", kBothWake),
         {"Needed", "Dependant"}},
        {"built under construction, woken when finished",
         [](engine::World& w) {
             // Nothing on the object may wake before FinishConstruction, so both wake calls must
             // come after the marker.
             auto* go = w.CreateUnderConstruction("a", nullptr);
             go->AddComponent<Dependant>();
             Record("--finish");
             w.FinishConstruction(*go);
             return go;
         },
         Then("--finish", kBothWake),
         {"Needed", "Dependant"}},
        {"a copy wakes its required one first and holds one of it",
         [](engine::World& w) {
             auto* original = w.CreateGameObject("a");
             original->SetActive(false);
             original->AddComponent<Dependant>();
             original->SetActive(true);
             // Drops the wake calls of the original, leaving just those of the copy to compare.
             gCalls->clear();
             Record("--copy");
             // Returning the copy makes the component check apply to it: it must hold one Needed,
             // not a copied one plus another added for the copied Dependant.
             return w.Instantiate(*original);
         },
         Then("--copy", kBothWake),
         {"Needed", "Dependant"}},
        {"needs of needs come first",
         [](engine::World& w) {
             auto* go = w.CreateGameObject("a");
             // Only Outer is added by hand. It needs Dependant, which needs Needed, and the chain
             // is built and woken from its far end: Needed, Dependant, Outer.
             go->AddComponent<Outer>();
             return go;
         },
         {"Needed.Awake", "Needed.OnEnable", "Dependant.Awake with 1 Needed", "Dependant.OnEnable",
          "Outer.Awake"},
         {"Needed", "Dependant", "Outer"}},
    };
    for (const Case& c : cases) {
        Calls got;
        // The list is declared before the world and so outlives it.
        gCalls = &got;
        engine::World w;
        engine::GameObject* go = c.act(w);
        gCalls = nullptr;
        EXPECT_EQ(got, c.expected) << c.name;
        // The Transform is left out by its address. The remaining names are compared in order, so
        // a required component must also sit ahead of its dependant.
        std::vector<std::string> types;
        for (const auto& component : go->components())
            if (component.get() != go->transform()) types.push_back(component->typeName());
        EXPECT_EQ(types, c.componentTypes) << c.name;
    }
}

TEST(RequiredComponentsTest, TheOneADependantReliesOnCannotBeDestroyed) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject& go)> arrange;  // after the Dependant was added
        // Chooses between DestroyImmediate and Destroy; both have to keep to the same rule.
        bool immediate;
        // A refusal means two things together: the component stays on the object and the error is
        // logged. Where it is false, neither may happen.
        bool refused;
    };
    // In the third case the Dependant's own Destroy comes first with no Step in between, so a
    // dependant already given up no longer holds on to what it needs. In the fourth, the
    // NeededVariant takes over the need and frees the original Needed to go.
    std::vector<Case> cases = {
        {"while its dependant lives", [](engine::GameObject&) {}, false, true},
        {"while its dependant lives, at once", [](engine::GameObject&) {}, true, true},
        {"once its dependant is destroyed in the same frame",
         [](engine::GameObject& go) { engine::Destroy(go.GetComponent<Dependant>()); }, false, false},
        {"when another one meets the need", [](engine::GameObject& go) { go.AddComponent<NeededVariant>(); },
         true, false},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // The refused cases log an error on purpose; the capture still sees it while the console
        // stays quiet.
        engine::Log::SetConsoleEnabled(false);
        engine::World w;
        auto* go = w.CreateGameObject("a");
        go->AddComponent<Dependant>();
        // Taken before the arrangement runs, so it is the Needed that came with the Dependant even
        // when a NeededVariant is added afterwards.
        Needed* needed = go->GetComponent<Needed>();
        c.arrange(*go);
        if (c.immediate)
            w.DestroyImmediate(needed);
        else
            engine::Destroy(needed);
        // Lets a frame pass, so that a removal which Destroy left for later is done before the
        // components are looked at.
        w.Step(0.01f);
        engine::Log::SetConsoleEnabled(true);
        // Compares addresses without following the pointer, because the component may be freed by
        // now.
        const bool kept = std::any_of(go->components().begin(), go->components().end(),
                                      [needed](const auto& component) { return component.get() == needed; });
        EXPECT_EQ(kept, c.refused) << c.name;
        EXPECT_EQ(
            log.Contains(engine::LogLevel::Error, "Can't remove Needed because Dependant depends on it"),
            c.refused)
            << c.name;
        // The pointer may be followed only here, where the refusal has kept the component alive.
        if (c.refused) {
            EXPECT_FALSE(needed->destroyed()) << c.name;
        }
    }
}

TEST(RequiredComponentsTest, DestroyingTheObjectTakesBothWithoutComplaint) {
    engine::LogCapture log;
    engine::World w;
    auto* go = w.CreateGameObject("a");
    go->AddComponent<Dependant>();
    // Needed and Dependant go together here, so the rule against taking Needed away alone must not
    // log an error.
    engine::Destroy(go);
    w.Step(0.01f);
    EXPECT_TRUE(w.objects().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
