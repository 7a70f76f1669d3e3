// An owner that knows how many children it will hold makes their room at once: parenting them afterwards,
// and again after they left, takes nothing from the heap. Transforms taking their first children one
// after another (coins laid under objects that woke in the middle of a run) share a few blocks. The world's
// lists of moved transforms likewise take their room for every object at once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "tests/engine/allocations/allocations_made.h"

namespace {

using engine::test::AllocationsMade;

TEST(ChildRoomTest, ReservedChildrenJoinWithoutAllocating) {
    engine::World world;
    engine::Transform* pool = world.CreateGameObject("Pool")->transform();
    engine::Transform* line = world.CreateGameObject("Line")->transform();
    world.CreateGameObject("Marker", line);
    std::vector<engine::Transform*> coins;
    for (int i = 0; i < 9; ++i) coins.push_back(world.CreateGameObject("Coin", pool)->transform());
    line->ReserveChildren(coins.size());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        AllocationsMade made;
        for (engine::Transform* coin : coins) coin->SetParent(line);
        EXPECT_EQ(made.count(), 0u);
        EXPECT_EQ(line->childCount(), 10);
        for (engine::Transform* coin : coins) coin->SetParent(pool);
    }
}

TEST(ChildRoomTest, FirstChildrenOfManyTransformsShareAFewBlocks) {
    engine::World world;
    constexpr std::size_t kPlaces = 600;
    std::vector<engine::Transform*> places, coins;
    for (std::size_t i = 0; i < kPlaces; ++i) {
        places.push_back(world.CreateGameObject("Place")->transform());
        coins.push_back(world.CreateGameObject("Coin")->transform());
    }
    AllocationsMade made;
    for (std::size_t i = 0; i < kPlaces; ++i) coins[i]->SetParent(places[i]);
    EXPECT_LE(made.count(), kPlaces / 20);
    for (std::size_t i = 0; i < kPlaces; ++i) {
        ASSERT_EQ(places[i]->childCount(), 1);
        EXPECT_EQ(places[i]->GetChild(0), coins[i]);
    }
}

TEST(MoveRoomTest, EveryObjectMovedOnItsOwnInOneStepAllocatesNothingOnceGivenRoom) {
    engine::World world;
    std::vector<engine::Transform*> coins;
    for (int i = 0; i < 300; ++i) {
        engine::Transform* coin = world.CreateGameObject("Coin")->transform();
        coin->Watch(engine::MoveWatcher::Physics);
        coin->Watch(engine::MoveWatcher::Drawing);
        coins.push_back(coin);
    }
    world.ReserveMoveRoom();
    AllocationsMade made;
    for (engine::Transform* coin : coins) coin->SetLocalPosition({0.0f, -1000.0f, 0.0f});
    EXPECT_EQ(made.count(), 0u);
}

}  // namespace
