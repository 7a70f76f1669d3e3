// Watchers of transforms (physics, drawing) each get their own list of what moved since they last looked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Builds small trees in a world of its own, marks some transforms as watched, moves something and
// asks the world what one watcher should hear about. Taking a list empties it for that watcher
// alone, so tests also call Take to clear earlier moves.
class MovedTransformsTest : public ::testing::Test {
  protected:
    std::vector<Transform*> Take(MoveWatcher watcher) {
        std::vector<Transform*> moved;
        world.TakeMovedTransforms(watcher, moved);
        // Sorting by address makes the result independent of the order in which the world lists
        // moves. Expected lists of several transforms have to be sorted the same way.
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
    // Two writes before anyone looks count as one move, so a watched transform below is taken
    // once. Root and Middle moved as well, but nobody watches them and they are not listed.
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
    // Neither parent was ever placed, so the child's pose stays the same in numbers; hanging under
    // another parent still counts as a move.
    moving->SetParent(second, false);
    EXPECT_EQ(Take(MoveWatcher::Drawing), std::vector<Transform*>{child});

    // The Take above emptied the list, so an entry now could come only from the old parent still
    // reaching the child.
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
    // Freed while its move still waits in both lists. An entry left behind would hand a watcher a
    // pointer to freed memory.
    world.DestroyImmediate(freed->gameObject());
    EXPECT_EQ(Take(MoveWatcher::Physics), std::vector<Transform*>{kept});
    EXPECT_EQ(Take(MoveWatcher::Drawing), std::vector<Transform*>{kept});
}

// A tree of five: Root holds Arm (holding Hand) and Leg; Other stands apart. Each case changes which of them
// are watched or where they hang, then moves Root: exactly the watched transforms still under it are taken,
// whatever happened before.
struct WatchedTreeCase {
    // Also becomes the test's name, so it must stay distinct once everything but letters and
    // digits has turned into underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture; they reach the world
    // through the tree's objects.
    void (*change)(std::map<std::string, Transform*>& tree);
    // Names in alphabetical order, because the test compares them with the sorted result of Names.
    std::vector<std::string> drawing;
    std::vector<std::string> physics;
};

void WatchDrawing(Transform* t) {
    t->Watch(MoveWatcher::Drawing);
}

const WatchedTreeCase kWatchedTreeCases[] = {
    {"watched again after being let go",
     [](auto& tree) {
         WatchDrawing(tree["Hand"]);
         tree["Hand"]->Unwatch(MoveWatcher::Drawing);
         WatchDrawing(tree["Hand"]);
     },
     {"Hand"},
     {}},
    {"one of three watched siblings let go",
     [](auto& tree) {
         for (const char* name : {"Arm", "Leg", "Hand"}) WatchDrawing(tree[name]);
         tree["Leg"]->Unwatch(MoveWatcher::Drawing);
         tree["Arm"]->Unwatch(MoveWatcher::Drawing);
     },
     {"Hand"},
     {}},
    {"a watched parent let go above a watched child",
     [](auto& tree) {
         WatchDrawing(tree["Arm"]);
         WatchDrawing(tree["Hand"]);
         // Hand hangs below Arm, so letting go of Arm must not cut Hand off from moves of Root.
         tree["Arm"]->Unwatch(MoveWatcher::Drawing);
     },
     {"Hand"},
     {}},
    {"watched by the other watcher only",
     [](auto& tree) { tree["Hand"]->Watch(MoveWatcher::Physics); },
     {},
     {"Hand"}},
    {"a watched subtree taken away and brought back",
     [](auto& tree) {
         WatchDrawing(tree["Hand"]);
         WatchDrawing(tree["Leg"]);
         tree["Arm"]->SetParent(tree["Other"]);
         // Moves Hand while it hangs under Other, so it comes back to Root with a move not yet
         // taken.
         tree["Other"]->SetLocalPosition({1, 0, 0});
         tree["Arm"]->SetParent(tree["Root"]);
     },
     {"Hand", "Leg"},
     {}},
    {"a watched subtree taken away",
     [](auto& tree) {
         WatchDrawing(tree["Hand"]);
         WatchDrawing(tree["Leg"]);
         tree["Arm"]->SetParent(tree["Other"]);
     },
     {"Leg"},
     {}},
    {"a watched child joins a moved subtree",
     [](auto& tree) {
         WatchDrawing(tree["Other"]);
         tree["Other"]->SetParent(tree["Leg"]);
     },
     {"Other"},
     {}},
    {"a watched sibling destroyed while the frame runs",
     [](auto& tree) {
         WatchDrawing(tree["Arm"]);
         WatchDrawing(tree["Leg"]);
         // Marks Arm, and with it Hand; both stay in the tree until the Step in the test body.
         tree["Root"]->gameObject()->world().Destroy(tree["Arm"]->gameObject());
     },
     {"Leg"},
     {}},
};

// MovedTransformsTest already derives from ::testing::Test, so just the parameter interface is
// added; TestWithParam would bring in a second Test base.
class WatchedTreeTest : public MovedTransformsTest, public ::testing::WithParamInterface<WatchedTreeCase> {
  protected:
    std::vector<std::string> Names(const std::vector<Transform*>& moved) {
        std::vector<std::string> names;
        for (Transform* t : moved) names.push_back(t->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_P(WatchedTreeTest, MovingTheRootTakesTheWatchedTransformsUnderIt) {
    std::map<std::string, Transform*> tree;
    tree["Root"] = Make("Root");
    tree["Arm"] = Make("Arm", tree["Root"]);
    tree["Hand"] = Make("Hand", tree["Arm"]);
    tree["Leg"] = Make("Leg", tree["Root"]);
    tree["Other"] = Make("Other");
    GetParam().change(tree);
    world.Step(0.0f);  // frees what the case destroyed
    // Building the tree and the case's own changes may have listed moves already. Emptying both
    // lists leaves just the move of Root to be seen.
    Take(MoveWatcher::Drawing);
    Take(MoveWatcher::Physics);

    tree["Root"]->SetLocalPosition({0, 2, 0});
    EXPECT_EQ(Names(Take(MoveWatcher::Drawing)), GetParam().drawing);
    EXPECT_EQ(Names(Take(MoveWatcher::Physics)), GetParam().physics);
}

INSTANTIATE_TEST_SUITE_P(Changes, WatchedTreeTest, ::testing::ValuesIn(kWatchedTreeCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest wants letters, digits and underscores here, so "watched
                             // by" becomes "watched_by". The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Bones written one at a time, parents after children and children after parents: each watched bone is
// taken once, and a bone written after the look is taken at the next one.
TEST_F(MovedTransformsTest, ABoneChainWrittenInAnyOrderIsTakenOnce) {
    std::vector<Transform*> chain{Make("Bone0")};
    for (int i = 1; i < 6; ++i) chain.push_back(Make("Bone", chain.back()));
    for (Transform* bone : chain) bone->Watch(MoveWatcher::Drawing);
    std::vector<Transform*> all = chain;
    std::sort(all.begin(), all.end());

    // Children first. The unsigned index is tested before it is lowered, so it runs from 5 to 0
    // and ends without wrapping into an access. The last bone is written itself and then moved by
    // five ancestors, yet may be listed once.
    for (std::size_t i = chain.size(); i-- > 0;) chain[i]->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(Take(MoveWatcher::Drawing), all);
    for (Transform* bone : chain) bone->SetLocalPosition({0, 0, 2});
    EXPECT_EQ(Take(MoveWatcher::Drawing), all);
    // A write reaches down the chain and not up: bones 4 and 5 are listed, 0 to 3 are not.
    chain[4]->SetLocalPosition({0, 0, 3});
    std::vector<Transform*> tail{chain[4], chain[5]};
    std::sort(tail.begin(), tail.end());
    EXPECT_EQ(Take(MoveWatcher::Drawing), tail);
}

}  // namespace
}  // namespace engine
