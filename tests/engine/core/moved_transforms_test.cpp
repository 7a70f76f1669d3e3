// Watchers of transforms (physics, drawing) each get their own list of what moved since they last looked.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class MovedTransformsTest : public ::testing::Test {
  protected:
    std::vector<Transform*> Take(MoveWatcher watcher) {
        std::vector<Transform*> moved;
        world.TakeMovedTransforms(watcher, moved);
        std::sort(moved.begin(), moved.end());
        return moved;
    }
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return world.CreateGameObject(name, parent)->transform();
    }

    World world;
};

TEST_F(MovedTransformsTest, EachWatcherTakesItsOwnMovesOnce) {
    Transform* root = Make("Root");
    Transform* both = Make("Both", Make("Middle", root));
    Transform* drawn = Make("Drawn", root);
    both->Watch(MoveWatcher::Physics);
    both->Watch(MoveWatcher::Drawing);
    drawn->Watch(MoveWatcher::Drawing);

    root->SetLocalPosition({1, 2, 3});
    root->SetLocalScale({2, 2, 2});
    EXPECT_EQ(Take(MoveWatcher::Physics), std::vector<Transform*>{both});
    std::vector<Transform*> expected = {both, drawn};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Take(MoveWatcher::Drawing), expected);  // not emptied by the other watcher's look
    EXPECT_TRUE(Take(MoveWatcher::Drawing).empty());

    // A watcher that stopped watching hears no more; the other still does.
    both->Unwatch(MoveWatcher::Physics);
    both->SetLocalPosition({0, 1, 0});
    EXPECT_TRUE(Take(MoveWatcher::Physics).empty());
    EXPECT_EQ(Take(MoveWatcher::Drawing), std::vector<Transform*>{both});
}

TEST_F(MovedTransformsTest, ATransformTakenToAnotherParentCarriesItsWatchers) {
    Transform* first = Make("First");
    Transform* second = Make("Second");
    Transform* moving = Make("Moving", first);
    Transform* child = Make("Child", moving);
    child->Watch(MoveWatcher::Drawing);
    moving->SetParent(second, false);
    EXPECT_EQ(Take(MoveWatcher::Drawing), std::vector<Transform*>{child});

    first->SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Take(MoveWatcher::Drawing).empty());
    second->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(Take(MoveWatcher::Drawing), std::vector<Transform*>{child});
}

TEST_F(MovedTransformsTest, AFreedTransformLeavesEveryList) {
    Transform* root = Make("Root");
    Transform* kept = Make("Kept", root);
    Transform* freed = Make("Freed", root);
    for (Transform* t : {kept, freed}) {
        t->Watch(MoveWatcher::Physics);
        t->Watch(MoveWatcher::Drawing);
    }
    root->SetLocalPosition({0, 0, 1});
    world.DestroyImmediate(freed->gameObject());
    EXPECT_EQ(Take(MoveWatcher::Physics), std::vector<Transform*>{kept});
    EXPECT_EQ(Take(MoveWatcher::Drawing), std::vector<Transform*>{kept});
}

}  // namespace
}  // namespace engine
