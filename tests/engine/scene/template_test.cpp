// Templates: nested placements with overrides, references relative to a template's root, and waking.
#include <gtest/gtest.h>

#include "scene_test_support.h"
#include "scene_test_types.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::Template;

// Instantiates templates into the fixture's world and checks the built trees: placed values,
// overrides, which object each reference points to, and when components wake. What Coin records in
// Awake and what Probe counts let the tests tell building from waking without stepping the world.
// Alignment compares two rotations by the size of their dot product, because a quaternion and its
// negative turn an object the same way; 1 means equal.
float Alignment(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b));
}

class TemplateTest : public SceneDataTest {};

TEST_F(TemplateTest, NestedTemplatesTakeTheirOverrides) {
    auto level = Template::Load("Prefabs/Level");
    ASSERT_NE(level, nullptr);
    GameObject* root = engine::InstantiateTemplate(world, *level);
    ASSERT_NE(root, nullptr);

    GameObject* left = At(root, "LeftCoin");
    GameObject* right = At(root, "RightCoin");
    // Both pointers are dereferenced below, so the test stops here if a placement is absent.
    ASSERT_TRUE(left && right);

    // The placement renames and moves the placed root; the rest of its transform comes from the template.
    EXPECT_EQ(left->transform()->localPosition(), glm::vec3(-2, 0, 0));
    EXPECT_NEAR(Alignment(left->transform()->localRotation(), engine::EulerToQuaternion({0, 90, 0})), 1,
                1e-5f);
    EXPECT_EQ(left->transform()->localScale(), glm::vec3(2));
    EXPECT_EQ(left->tag(), "Pickup");
    EXPECT_EQ(left->layer(), 5);  // "UI"

    auto* leftCoin = left->GetComponent<Coin>();
    ASSERT_NE(leftCoin, nullptr);
    EXPECT_EQ(leftCoin->value, 5);
    EXPECT_EQ(leftCoin->lane, Lane::Right);
    // The placed template's own paths start at its own root.
    EXPECT_EQ(leftCoin->glow.get(), At(left, "Glow"));
    EXPECT_EQ(leftCoin->body.get(), ComponentAt<Body>(left, "Body"));
    EXPECT_FLOAT_EQ(ComponentAt<Body>(left, "Body")->radius, 0.5f);

    // Overrides: set after the template's own values; their paths start at the root of the file that writes
    // them.
    auto* rightCoin = right->GetComponent<Coin>();
    ASSERT_NE(rightCoin, nullptr);
    // Prefabs/Coin itself gives 5, so 50 can only come from the placement's override.
    EXPECT_EQ(rightCoin->value, 50);
    EXPECT_EQ(rightCoin->lane, Lane::Right);
    EXPECT_EQ(rightCoin->glow.get(), At(root, "Marker"));
    ASSERT_EQ(rightCoin->spawns.size(), 1u);
    EXPECT_EQ(rightCoin->spawns[0].marker.get(), At(right, "Body"));
    // Both placements have a Body at the same relative path; this reference must reach the one
    // under RightCoin, not the one under LeftCoin.
    EXPECT_EQ(rightCoin->body.get(), ComponentAt<Body>(right, "Body"));
    EXPECT_FLOAT_EQ(ComponentAt<Body>(right, "Body")->radius, 3.0f);
    EXPECT_FALSE(right->activeSelf());
}

TEST_F(TemplateTest, WakesOnlyActiveObjectsAndOnlyOnceBuilt) {
    auto level = Template::Load("Prefabs/Level");
    ASSERT_NE(level, nullptr);
    // No step comes between this call and the checks on Awake and OnEnable, so those callbacks
    // must have run before it returned.
    GameObject* root = engine::InstantiateTemplate(world, *level);
    ASSERT_NE(root, nullptr);

    auto* leftCoin = ComponentAt<Coin>(root, "LeftCoin");
    ASSERT_NE(leftCoin, nullptr);
    // Fields and references were in place when Awake ran.
    EXPECT_EQ(leftCoin->valueAtAwake, 5);
    EXPECT_TRUE(leftCoin->glowSetAtAwake);
    // Exactly one OnEnable: building and overriding did not switch the component on more than
    // once.
    EXPECT_EQ(leftCoin->enableCount, 1);

    // -1 is the member's initial value, so Awake has not run here.
    EXPECT_EQ(ComponentAt<Coin>(root, "RightCoin")->valueAtAwake, -1);    // inactive placement
    EXPECT_EQ(ComponentAt<Probe>(root, "LeftCoin/Glow")->awakeCount, 0);  // inactive child
    auto* rootProbe = root->GetComponent<Probe>();
    EXPECT_EQ(rootProbe->awakeCount, 1);
    // Start, unlike Awake, waits for the next step of the world.
    EXPECT_EQ(rootProbe->startCount, 0);
    world.Step(0.02f);
    EXPECT_EQ(rootProbe->startCount, 1);

    // Activating later wakes what was skipped.
    At(root, "RightCoin")->SetActive(true);
    // The value is there without a step, so SetActive runs Awake itself, and Awake sees the
    // overridden 50.
    EXPECT_EQ(ComponentAt<Coin>(root, "RightCoin")->valueAtAwake, 50);
}

TEST_F(TemplateTest, EachInstanceRefersToItsOwnObjects) {
    auto coin = Template::Load("Prefabs/Coin");
    ASSERT_NE(coin, nullptr);
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->SetScene(3);
    GameObject* first = engine::InstantiateTemplate(world, *coin, parent->transform());
    GameObject* second = engine::InstantiateTemplate(world, *coin);
    ASSERT_TRUE(first && second);

    EXPECT_EQ(first->transform()->parent(), parent->transform());
    // The template's root sits at (0, 1, 0), which becomes local to the parent: (10, 0, 0) plus
    // (0, 1, 0) gives (10, 1, 0).
    EXPECT_EQ(first->transform()->position(), glm::vec3(10, 1, 0));
    // An instance placed under a parent takes over the parent's scene number.
    EXPECT_EQ(first->scene(), 3);
    EXPECT_EQ(second->transform()->parent(), nullptr);
    // Both instances come from one loaded template, so each reference has to be resolved again
    // within its own copy and not shared.
    EXPECT_EQ(first->GetComponent<Coin>()->glow.get(), At(first, "Glow"));
    EXPECT_EQ(second->GetComponent<Coin>()->glow.get(), At(second, "Glow"));
}

TEST_F(TemplateTest, UnderAnInactiveParentNothingWakes) {
    auto coin = Template::Load("Prefabs/Coin");
    ASSERT_NE(coin, nullptr);
    GameObject* parent = world.CreateGameObject("Parent");
    // Must come before the instantiation, or the coin would wake inside that call.
    parent->SetActive(false);
    GameObject* go = engine::InstantiateTemplate(world, *coin, parent->transform());
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(go->GetComponent<Coin>()->valueAtAwake, -1);
    parent->SetActive(true);
    // Turning the parent on wakes the objects below it at once, with the template's value of 5
    // already set.
    EXPECT_EQ(go->GetComponent<Coin>()->valueAtAwake, 5);
}

TEST_F(TemplateTest, LoadsOnceWhateverTheCaseOfThePath) {
    auto exact = Template::Load("Prefabs/Coin");
    auto otherCase = Template::Load("prefabs/COIN");
    ASSERT_NE(exact, nullptr);
    // The same pointer, so the second spelling found the cached template and did not load another
    // copy.
    EXPECT_EQ(exact, otherCase);
    EXPECT_EQ(exact->path(), "Prefabs/Coin");
    EXPECT_EQ(exact->name(), "Coin");
}

}  // namespace
}  // namespace scene_test
