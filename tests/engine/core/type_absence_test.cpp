// A lookup by type that remembers finding nothing: it must find the component as soon as one can be found
// (never stale), and must not walk the objects again while nothing of its type has come into reach.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// The lookups ask for Sought, and a DerivedSought has to satisfy them as well, so a remembered
// absence of the base type must also end when a subclass arrives.
class Sought : public engine::Behaviour {};
class DerivedSought : public Sought {};
class Unrelated : public engine::Behaviour {};
class OtherUnrelated : public engine::Behaviour {};

// One way for a component to come into reach. The two stage calls share nothing but the world, so
// the second finds the objects left by the first through their names.
struct Appearance {
    std::string name;
    // Builds what the world holds before the first lookup, then, called again with `act` set, makes a
    // Sought findable; returns the component the lookup must then find.
    std::function<Sought*(engine::World&, bool act)> stage;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Appearance& appearance, std::ostream* out) {
    *out << appearance.name;
}

class TypeAbsenceAppearanceTest : public ::testing::TestWithParam<Appearance> {};

// The lookup without an absence is asserted before the one with it. A failure there means the
// stage did not make its component findable, while a failure in the last line alone means a stale
// absence.
TEST_P(TypeAbsenceAppearanceTest, FindsTheComponentOnceItCanBeFound) {
    engine::World world;
    // The fillers give the first walk objects to pass over, and they make Unrelated a type that it
    // has already met.
    for (int i = 0; i < 20; ++i) world.CreateGameObject("filler")->AddComponent<Unrelated>();
    engine::TypeAbsence<Sought> absence;
    GetParam().stage(world, false);
    ASSERT_EQ(world.FindObjectOfType<Sought>(absence), nullptr);
    ASSERT_EQ(world.FindObjectOfType<Sought>(absence), nullptr);
    EXPECT_EQ(absence.walks(), 1u);  // the second lookup trusted the first

    Sought* expected = GetParam().stage(world, true);
    ASSERT_EQ(world.FindObjectOfType<Sought>(), expected);
    EXPECT_EQ(world.FindObjectOfType<Sought>(absence), expected);
}

// Takes the first object of that name in the world's order, or null if there is none. The stages
// use the result unchecked, so each name must come from their own first call. They also rely on
// objects() holding switched-off objects, since those are what they fetch in order to switch on.
engine::GameObject* Named(engine::World& world, const char* name) {
    for (const auto& go : world.objects())
        if (go->name() == name) return go.get();
    return nullptr;
}

// Each lambda is one stage, and the name beside it becomes part of the test's name through the
// generator at the end, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, TypeAbsenceAppearanceTest,
    ::testing::Values(
        Appearance{"AddedToAnActiveObject",
                   [](engine::World& world, bool act) -> Sought* {
                       if (!act) return nullptr;
                       return world.CreateGameObject("holder")->AddComponent<Sought>();
                   }},
        Appearance{"SubclassAdded",
                   [](engine::World& world, bool act) -> Sought* {
                       if (!act) return nullptr;
                       return world.CreateGameObject("holder")->AddComponent<DerivedSought>();
                   }},
        Appearance{"AddedToAnObjectThatExisted",
                   [](engine::World& world, bool act) -> Sought* {
                       if (!act) {
                           // The object is there before the first lookup, so only the added
                           // component is news; noticing new objects alone would miss it.
                           world.CreateGameObject("holder")->AddComponent<Unrelated>();
                           return nullptr;
                       }
                       return Named(world, "holder")->AddComponent<Sought>();
                   }},
        Appearance{"ItsObjectSwitchedOn",
                   [](engine::World& world, bool act) -> Sought* {
                       if (!act) {
                           auto* holder = world.CreateGameObject("holder");
                           // Switched off before the component goes on, so that at no moment is a
                           // Sought on an active object.
                           holder->SetActive(false);
                           holder->AddComponent<Sought>();
                           return nullptr;
                       }
                       Named(world, "holder")->SetActive(true);
                       return Named(world, "holder")->GetComponent<Sought>();
                   }},
        Appearance{
            "ItsParentSwitchedOn",
            [](engine::World& world, bool act) -> Sought* {
                if (!act) {
                    auto* parent = world.CreateGameObject("parent");
                    parent->SetActive(false);
                    // The holder's own switch stays on and only its parent is off. Switching on
                    // the parent therefore has to count for components further down, here one of a
                    // subclass.
                    world.CreateGameObject("holder", parent->transform())->AddComponent<DerivedSought>();
                    return nullptr;
                }
                Named(world, "parent")->SetActive(true);
                return Named(world, "holder")->GetComponent<Sought>();
            }},
        Appearance{"DeepInALargeTreeSwitchedOn",
                   [](engine::World& world, bool act) -> Sought* {
                       if (!act) {
                           auto* parent = world.CreateGameObject("parent");
                           parent->SetActive(false);
                           engine::Transform* under = parent->transform();
                           // Each round hangs a branch under the previous one and a leaf under the
                           // new branch. Twelve rounds make 24 objects, and the holder ends up 13
                           // levels below the parent, so the news of the one switch has to travel
                           // through the whole tree.
                           for (int i = 0; i < 12; ++i) {
                               under = world.CreateGameObject("branch", under)->transform();
                               world.CreateGameObject("leaf", under)->AddComponent<Unrelated>();
                           }
                           world.CreateGameObject("holder", under)->AddComponent<Sought>();
                           return nullptr;
                       }
                       Named(world, "parent")->SetActive(true);
                       return Named(world, "holder")->GetComponent<Sought>();
                   }},
        Appearance{"MovedUnderAnActiveParent",
                   [](engine::World& world, bool act) -> Sought* {
                       if (!act) {
                           auto* parent = world.CreateGameObject("parent");
                           parent->SetActive(false);
                           world.CreateGameObject("holder", parent->transform())->AddComponent<Sought>();
                           return nullptr;
                       }
                       engine::GameObject* holder = Named(world, "holder");
                       // Without a parent the holder becomes a root, and no switched-off ancestor
                       // is left above it. Neither object's own switch changes, so the move by
                       // itself must end the absence.
                       holder->transform()->SetParent(nullptr);
                       return holder->GetComponent<Sought>();
                   }},
        Appearance{"CopiedFromAnInactiveOriginal",
                   [](engine::World& world, bool act) -> Sought* {
                       if (!act) {
                           auto* original = world.CreateGameObject("original");
                           original->SetActive(false);
                           world.CreateGameObject("child", original->transform())->AddComponent<Sought>();
                           return nullptr;
                       }
                       // The copy is switched on explicitly, while the original stays off. Only
                       // the copy's child can then be found, which leaves one possible answer.
                       engine::GameObject* copy = world.Instantiate(*Named(world, "original"));
                       copy->SetActive(true);
                       return copy->transform()->GetChild(0)->gameObject()->GetComponent<Sought>();
                   }}),
    [](const ::testing::TestParamInfo<Appearance>& info) { return info.param.name; });

// Three things happen after the first walk: an object is switched on, a component of a new type is
// added and an object is copied. None brings a Sought, so the count has to stay at one.
TEST(TypeAbsenceTest, OtherTypesComingAndGoingCostNoWalk) {
    engine::World world;
    engine::TypeAbsence<Sought> absence;
    auto* held = world.CreateGameObject("held");
    held->AddComponent<Unrelated>();
    held->SetActive(false);
    ASSERT_EQ(world.FindObjectOfType<Sought>(absence), nullptr);

    held->SetActive(true);
    world.CreateGameObject("fresh")->AddComponent<OtherUnrelated>();  // a type no walk has met yet
    world.Instantiate(*held);
    EXPECT_EQ(world.FindObjectOfType<Sought>(absence), nullptr);
    EXPECT_EQ(absence.walks(), 1u);
}

// A component that was destroyed, or that was added under a switched-off object, leaves nothing to
// find. Only the answers are checked here, not the number of walks, so looking again would be
// allowed.
TEST(TypeAbsenceTest, DestroyedOrInactiveComponentsStayUnfound) {
    engine::World world;
    engine::TypeAbsence<Sought> absence;
    auto* holder = world.CreateGameObject("holder");
    Sought* sought = holder->AddComponent<Sought>();
    world.DestroyImmediate(sought);
    auto* hidden = world.CreateGameObject("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<DerivedSought>();
    EXPECT_EQ(world.FindObjectOfType<Sought>(absence), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Sought>(absence), nullptr);
}

// The absence lives outside the worlds and can be handed to several of them, so what it remembers
// may count only for the world it was learned in.
TEST(TypeAbsenceTest, ANewWorldOrTheReturnToAnOlderOneLooksAgain) {
    engine::World older;
    Sought* inOlder = older.CreateGameObject("holder")->AddComponent<Sought>();
    engine::TypeAbsence<Sought> absence;
    {
        // The absence is learned in the newer world, which has no Sought. Trusting it in the older
        // one would give null although a component is there.
        auto newer = std::make_unique<engine::World>();
        ASSERT_EQ(newer->FindObjectOfType<Sought>(absence), nullptr);
        newer.reset();
    }
    ASSERT_EQ(engine::World::Current(), &older);
    EXPECT_EQ(older.FindObjectOfType<Sought>(absence), inOlder);

    // A world made where an ended one stood is not taken for it.
    engine::TypeAbsence<Sought> second;
    auto first = std::make_unique<engine::World>();
    ASSERT_EQ(first->FindObjectOfType<Sought>(second), nullptr);
    // Ended before the next world is made, so the allocator may hand out the same address again.
    // Telling worlds apart by pointer alone could then carry the old answer over; two walks, one
    // for each world, show that it was not.
    first.reset();
    auto again = std::make_unique<engine::World>();
    EXPECT_EQ(again->FindObjectOfType<Sought>(second), nullptr);
    EXPECT_EQ(second.walks(), 2u);
}

}  // namespace
