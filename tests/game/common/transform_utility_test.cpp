/*
 * Checks the transform helpers on a small named hierarchy that is built anew for each test.
 * Searching and counting walk down from a start node, component lookup walks up from it, and the
 * remaining helpers change the tree or its objects. Each test therefore also looks at nodes that
 * should be left out, such as the start node, a sibling branch or the old parent.
 */
#include "game/common/transform_utility.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"

namespace Zarvo::Common {
namespace {

using StringUtility::MatchType;

// An empty component whose address alone shows which ancestor the lookup stopped at.
class Marker : public engine::Behaviour {};

// Root { Body { Head, Arm_L }, Legs { Leg_Left } }
class TransformUtilityTest : public ::testing::Test {
  protected:
    engine::Transform* Make(const char* name, engine::Transform* parent) {
        return world.CreateGameObject(name, parent)->transform();
    }

    engine::World world;
    // Members initialize in declaration order, so the world must come first and each parent before
    // its children. The order of siblings also matters, since the search tests depend on it.
    engine::Transform* root = Make("Root", nullptr);
    engine::Transform* body = Make("Body", root);
    engine::Transform* head = Make("Head", body);
    engine::Transform* arm = Make("Arm_L", body);
    engine::Transform* legs = Make("Legs", root);
    engine::Transform* leg = Make("Leg_Left", legs);
};

TEST_F(TransformUtilityTest, FindChildSearchesDepthFirstFromTheStartNode) {
    struct Case {
        const char* pattern;
        MatchType type;
        bool ignoreCase;
        engine::Transform* expected;
    };
    // Nodes are visited as Root, Body, Head, Arm_L, Legs, Leg_Left. The "L" row tells depth-first
    // from breadth-first, which would reach Legs before Arm_L.
    const Case cases[] = {
        {"head", MatchType::Is, true, head},
        {"ROOT", MatchType::Is, true, root},  // the start node itself
        {"head", MatchType::Is, false, nullptr},
        {"L", MatchType::Contains, false, arm},  // Arm_L comes before Legs in pre-order
        {"le", MatchType::BeginsWith, true, legs},
        {"_left", MatchType::EndsWith, true, leg},
        {"Tail", MatchType::Is, true, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransformUtility::FindChild(root, c.pattern, c.type, c.ignoreCase), c.expected)
            << c.pattern;
    EXPECT_EQ(TransformUtility::FindChild(root, "HEAD"), head);  // default: exact name, any case
    EXPECT_EQ(TransformUtility::FindChild(legs, "head"), nullptr);
    EXPECT_EQ(TransformUtility::FindChild(nullptr, "head"), nullptr);
}

// The start node is not counted: Root has two children and three grandchildren, which gives 5.
TEST_F(TransformUtilityTest, CountAllChildrenCountsEveryDescendant) {
    EXPECT_EQ(TransformUtility::CountAllChildren(root), 5);
    EXPECT_EQ(TransformUtility::CountAllChildren(body), 2);
    EXPECT_EQ(TransformUtility::CountAllChildren(head), 0);
    EXPECT_EQ(TransformUtility::CountAllChildren(nullptr), 0);
}

TEST_F(TransformUtilityTest, GetComponentInParentsSkipsTheNodeItself) {
    Marker* onRoot = root->gameObject()->AddComponent<Marker>();
    EXPECT_EQ(TransformUtility::GetComponentInParents<Marker>(root), nullptr);
    EXPECT_EQ(TransformUtility::GetComponentInParents<Marker>(head), onRoot);
    Marker* onBody = body->gameObject()->AddComponent<Marker>();
    EXPECT_EQ(TransformUtility::GetComponentInParents<Marker>(head), onBody);  // nearest ancestor
    EXPECT_EQ(TransformUtility::GetComponentInParents<Marker>(body), onRoot);
}

// Both nodes start with non-default poses so that each reset shows. With a zero local position the
// child lands exactly on its new parent, whatever that parent's rotation. The count under Body
// falls from 2 to 1, so the child was moved, not copied.
TEST_F(TransformUtilityTest, AddAndResetChildGivesAnIdentityLocalPose) {
    legs->SetPosition(glm::vec3(4, 5, 6));
    legs->SetLocalEulerAngles(glm::vec3(0, 90, 0));
    head->SetLocalPosition(glm::vec3(1, 2, 3));
    head->SetLocalEulerAngles(glm::vec3(10, 20, 30));
    head->SetLocalScale(glm::vec3(2));

    TransformUtility::AddAndResetChild(legs, head);

    EXPECT_EQ(head->parent(), legs);
    EXPECT_EQ(head->localPosition(), glm::vec3(0));
    EXPECT_EQ(head->localScale(), glm::vec3(1));
    EXPECT_EQ(head->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(head->position(), legs->position());
    EXPECT_EQ(TransformUtility::CountAllChildren(body), 1);
}

// The start node gets the layer too, while its parent and the neighbouring branch keep 0.
TEST_F(TransformUtilityTest, SetLayerRecursivelyReachesEveryDescendant) {
    TransformUtility::SetLayerRecursively(body, 9);
    EXPECT_EQ(body->gameObject()->layer(), 9);
    EXPECT_EQ(head->gameObject()->layer(), 9);
    EXPECT_EQ(arm->gameObject()->layer(), 9);
    EXPECT_EQ(root->gameObject()->layer(), 0);
    EXPECT_EQ(leg->gameObject()->layer(), 0);
}

}  // namespace
}  // namespace Zarvo::Common
