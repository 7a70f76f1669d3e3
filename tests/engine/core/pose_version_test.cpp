// A transform's pose version is kept once read: every change up its chain must still show in it, whatever
// was read before and however the chain was rebuilt.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class PoseVersionTest : public ::testing::Test {
  protected:
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return world.CreateGameObject(name, parent)->transform();
    }

    World world;
};

// Root > Middle > Leaf, with a sibling of Middle and a child of Leaf; versions read in different orders
// before one transform moves.
struct ChainCase {
    const char* moved;
    std::vector<const char*> readFirst;
    std::vector<const char*> changed;  // whose versions must change
};

TEST_F(PoseVersionTest, AChangeShowsBelowItWhateverWasReadBefore) {
    const ChainCase cases[] = {
        {"Root", {"Leaf"}, {"Root", "Middle", "Leaf", "Tip", "Sibling"}},
        {"Root", {"Tip", "Sibling"}, {"Root", "Middle", "Leaf", "Tip", "Sibling"}},
        {"Root", {"Root"}, {"Root", "Middle", "Leaf", "Tip", "Sibling"}},
        {"Middle", {"Tip", "Root"}, {"Middle", "Leaf", "Tip"}},
        {"Middle", {"Middle", "Sibling"}, {"Middle", "Leaf", "Tip"}},
        {"Leaf", {"Tip"}, {"Leaf", "Tip"}},
        {"Tip", {"Root", "Middle", "Leaf", "Tip", "Sibling"}, {"Tip"}},
        {"Sibling", {"Tip"}, {"Sibling"}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(std::string("moving ") + c.moved);
        // A chain of its own for each case.
        Transform* root = Make("Root");
        Transform* middle = Make("Middle", root);
        Transform* leaf = Make("Leaf", middle);
        Transform* tip = Make("Tip", leaf);
        Transform* sibling = Make("Sibling", root);
        const std::vector<Transform*> all{root, middle, leaf, tip, sibling};
        auto named = [&](const char* name) {
            for (Transform* t : all)
                if (t->gameObject()->name() == name) return t;
            return static_cast<Transform*>(nullptr);
        };
        for (const char* name : c.readFirst) named(name)->poseVersion();
        std::vector<std::uint64_t> before;
        for (Transform* t : all) before.push_back(t->poseVersion());
        // Read again with nothing changed: the same.
        for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->poseVersion(), before[i]);

        named(c.moved)->SetLocalPosition({1, 2, 3});
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::string& name = all[i]->gameObject()->name();
            bool expected = false;
            for (const char* changed : c.changed) expected = expected || name == changed;
            EXPECT_EQ(all[i]->poseVersion() != before[i], expected) << name;
        }
    }
}

TEST_F(PoseVersionTest, AMovedSubtreeFollowsItsNewAncestors) {
    Transform* oldParent = Make("Old");
    Transform* newParent = Make("New", Make("NewRoot"));
    Transform* moved = Make("Moved", oldParent);
    Transform* below = Make("Below", moved);
    below->poseVersion();
    newParent->poseVersion();

    const std::uint64_t beforeReparent = below->poseVersion();
    moved->SetParent(newParent, false);
    const std::uint64_t underNew = below->poseVersion();
    EXPECT_NE(underNew, beforeReparent);

    newParent->parent()->SetLocalRotation(glm::quat(glm::vec3(0, 1, 0)));
    const std::uint64_t afterNewRootTurned = below->poseVersion();
    EXPECT_NE(afterNewRootTurned, underNew);
    EXPECT_EQ(below->poseVersion(), afterNewRootTurned);

    // Taken out of the tree, then put back under the old parent, which moves.
    moved->SetParent(nullptr);
    const std::uint64_t alone = below->poseVersion();
    EXPECT_NE(alone, afterNewRootTurned);
    moved->SetParent(oldParent);
    const std::uint64_t back = below->poseVersion();
    oldParent->SetLocalScale({2, 2, 2});
    EXPECT_NE(below->poseVersion(), back);
}

// A child freed with others in one go stays in its parent's list for a while: the parent may move meanwhile.
TEST_F(PoseVersionTest, SiblingsFreedTogetherLeaveTheOthersExact) {
    Transform* parent = Make("Parent");
    std::vector<Transform*> children;
    for (int i = 0; i < 6; ++i) children.push_back(Make("Child", parent));
    for (Transform* child : children) child->poseVersion();
    world.Destroy(children[1]->gameObject());
    world.Destroy(children[4]->gameObject());
    world.Step(0.02f);
    const std::uint64_t kept = children[3]->poseVersion();
    parent->SetLocalPosition({0, 1, 0});
    EXPECT_NE(children[3]->poseVersion(), kept);
    EXPECT_EQ(parent->childCount(), 4);
}

}  // namespace
}  // namespace engine
