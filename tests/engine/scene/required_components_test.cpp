// Required components in data: the loader adds what a named type needs before anything wakes, and a needed
// type the data also names, before or after its dependant, is the same component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "scene_test_support.h"

namespace scene_test {
namespace {

class Needed : public engine::Behaviour {
  public:
    void Awake() override { ++awakeCount; }
    int grip = 1;
    int awakeCount = 0;
};
ENGINE_FIELDS(Needed, grip);

class Dependant : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<Needed>;
    void Awake() override {
        const Needed* first = GetComponent<Needed>();
        neededAtAwake = static_cast<int>(gameObject()->GetComponents<Needed>().size());
        neededAwakeAtAwake = first && first->awakeCount == 1;
        gripAtAwake = first ? first->grip : -1;
    }
    engine::Ref<Needed> needed;
    int neededAtAwake = -1;
    bool neededAwakeAtAwake = false;
    int gripAtAwake = -1;
};
ENGINE_FIELDS(Dependant, needed);

class RequiredComponentsDataTest : public SceneDataTest {};

TEST_F(RequiredComponentsDataTest, NeededComponentsExistAndWakeFirstWhateverTheDataOrder) {
    auto source = engine::Template::Load("Prefabs/Required");
    ASSERT_NE(source, nullptr);
    engine::GameObject* root = engine::InstantiateTemplate(world, *source);
    ASSERT_NE(root, nullptr);

    struct Case {
        const char* path;
        std::vector<int> grips;  // of the object's Needed components, in order; the first one meets the need
        bool enabled;            // the first Needed
    };
    const std::vector<Case> cases = {
        {"NotNamed", {1}, true},           {"NamedBefore", {3}, true},      {"NamedAfter", {3}, false},
        {"NamedTwiceAfter", {3, 4}, true}, {"InactiveNotNamed", {1}, true}, {"InactiveNamedAfter", {3}, true},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = At(root, c.path);
        ASSERT_NE(go, nullptr) << c.path;
        go->SetActive(true);
        std::vector<int> grips;
        for (const Needed* needed : go->GetComponents<Needed>()) grips.push_back(needed->grip);
        EXPECT_EQ(grips, c.grips) << c.path;
        const auto* dependant = go->GetComponent<Dependant>();
        EXPECT_EQ(dependant->neededAtAwake, static_cast<int>(c.grips.size())) << c.path;
        EXPECT_TRUE(dependant->neededAwakeAtAwake) << c.path;
        EXPECT_EQ(dependant->gripAtAwake, c.grips.front())
            << c.path << ": its fields were set before it woke";
        EXPECT_EQ(go->GetComponent<Needed>()->enabled(), c.enabled) << c.path;
        // The needed one comes first, so later wakes and copies keep the order.
        EXPECT_EQ(go->components()[1].get(), go->GetComponent<Needed>()) << c.path;
    }
    // A reference to a needed component the data names after its dependant finds the one that is there.
    EXPECT_EQ(ComponentAt<Dependant>(root, "Holder")->needed.get(), ComponentAt<Needed>(root, "NamedAfter"));
}

}  // namespace
}  // namespace scene_test
