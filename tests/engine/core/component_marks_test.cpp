// Scans over many objects trust an object's marks to skip it unread: the marks must cover every live
// component on it, however it got there, and drop a component's marks once it is gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Checks that an object's marks are the bitwise OR of the kMarks constants of its components, with
// nothing added by a type that declares none. The two constants are separate bits, 8 and 32, so a
// missing or left-over mark shows in the sum. One test builds objects in different ways and
// compares their marks; the other destroys components one by one and follows the marks through the
// frames that free them.
constexpr std::uint32_t kFirst = 1u << 3;
constexpr std::uint32_t kSecond = 1u << 5;

class Plain : public engine::Behaviour {};
class Marked : public engine::Behaviour {
  public:
    static constexpr std::uint32_t kMarks = kFirst;
};
// Declares nothing itself: name lookup finds the base's kMarks, so it counts as kFirst.
class DerivedMarked : public Marked {};
class MoreMarked : public Marked {
  public:
    // Hides the base's constant instead of adding to it, so kFirst has to be repeated here.
    static constexpr std::uint32_t kMarks = kFirst | kSecond;
};
// Has no marks of its own; what its object shows comes from the MoreMarked that is added along
// with it.
class NeedsMoreMarked : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<MoreMarked>;
};

TEST(ComponentMarksTest, AnObjectHoldsTheMarksOfEachComponentItGets) {
    struct Case {
        std::string name;
        // The returned object belongs to the world passed in, so it may be read only while that
        // world lives.
        std::function<engine::GameObject*(engine::World&)> make;
        std::uint32_t marks;
    };
    const std::vector<Case> cases = {
        {"only its transform", [](engine::World& w) { return w.CreateGameObject(); }, 0},
        {"a plain component",
         [](engine::World& w) {
             engine::GameObject* go = w.CreateGameObject();
             go->AddComponent<Plain>();
             return go;
         },
         0},
        {"a type inheriting its base's marks",
         [](engine::World& w) {
             engine::GameObject* go = w.CreateGameObject();
             go->AddComponent<Plain>();
             go->AddComponent<DerivedMarked>();
             return go;
         },
         kFirst},
        {"a component added as another's requirement",
         [](engine::World& w) {
             engine::GameObject* go = w.CreateGameObject();
             go->AddComponent<NeedsMoreMarked>();
             return go;
         },
         kFirst | kSecond},
        {"a copy of a marked object, switched off",
         [](engine::World& w) {
             engine::GameObject* original = w.CreateGameObject();
             original->AddComponent<MoreMarked>();
             original->SetActive(false);
             // The copy gets its component through Instantiate rather than AddComponent, and from
             // an inactive original, so the marks must not depend on a component being added
             // directly or waking.
             return w.Instantiate(*original);
         },
         kFirst | kSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        EXPECT_EQ(c.make(world)->componentMarks(), c.marks);
    }
}

// Both components carry kFirst. Freeing MoreMarked must therefore not simply clear its bits 8 and
// 32, since the remaining Marked still needs 8: the expected marks go 40, 8, 0.
TEST(ComponentMarksTest, AComponentsMarksLeaveWhenItIsFreedAndTheOthersStay) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject();
    auto* kept = go->AddComponent<Marked>();
    auto* destroyed = go->AddComponent<MoreMarked>();
    // Destroy is deferred: the component stays on its object until the next Step frees it.
    world.Destroy(destroyed);
    EXPECT_EQ(go->componentMarks(), kFirst | kSecond) << "kept while the destroyed one may still be read";
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(go->componentMarks(), kFirst);
    world.Destroy(kept);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(go->componentMarks(), 0u);
}

}  // namespace
