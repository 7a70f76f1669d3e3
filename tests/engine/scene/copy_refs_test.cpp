// World::Instantiate re-points Ref fields that point inside the copied tree at the copy's own objects.
#include <gtest/gtest.h>

#include "scene_test_support.h"
#include "scene_test_types.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::Template;

class CopyRefsTest : public SceneDataTest {};

TEST_F(CopyRefsTest, RefsInsideTheCopyPointAtTheCopy) {
    auto kinds = Template::Load("Prefabs/AllKinds");
    ASSERT_NE(kinds, nullptr);
    GameObject* original = engine::InstantiateTemplate(world, *kinds);
    GameObject* copy = world.Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    auto* coin = copy->GetComponent<Coin>();
    ASSERT_NE(coin, nullptr);

    EXPECT_EQ(coin->value, -7);
    EXPECT_EQ(coin->body.get(), ComponentAt<Body>(copy, "A/B"));  // a component
    ASSERT_EQ(coin->spawns.size(), 2u);                           // inside a list of structs
    EXPECT_EQ(coin->spawns[0].marker.get(), At(copy, "A"));
    EXPECT_EQ(coin->spawns[1].marker.get(), At(copy, "A/B"));
    // The original keeps its own.
    EXPECT_EQ(original->GetComponent<Coin>()->body.get(), ComponentAt<Body>(original, "A/B"));
}

TEST_F(CopyRefsTest, RefsOutsideTheCopyKeepTheirTarget) {
    auto level = Template::Load("Prefabs/Level");
    ASSERT_NE(level, nullptr);
    GameObject* root = engine::InstantiateTemplate(world, *level);
    GameObject* right = At(root, "RightCoin");
    GameObject* copy = world.Instantiate(*right);
    ASSERT_NE(copy, nullptr);
    auto* coin = copy->GetComponent<Coin>();
    EXPECT_EQ(coin->glow.get(), At(root, "Marker"));            // outside the copied tree
    EXPECT_EQ(coin->spawns[0].marker.get(), At(copy, "Body"));  // inside it
}

}  // namespace
}  // namespace scene_test
