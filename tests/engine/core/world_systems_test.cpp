// A world's systems: made once on first request, found again by their type in their own world only, with
// more types than the world keeps at hand.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "engine/core/world.h"

namespace engine {
namespace {

template <int N>
struct NumberedSystem : WorldSystem {
    explicit NumberedSystem(World&) {}
    int number = N;
};

template <int... N>
void ExpectEachFoundAsMade(World& world, std::integer_sequence<int, N...>) {
    const std::array<WorldSystem*, sizeof...(N)> made = {&world.GetSystem<NumberedSystem<N>>()...};
    // Asked again in another order, and by both calls, each type gives its own system.
    const std::array<WorldSystem*, sizeof...(N)> found = {world.FindSystem<NumberedSystem<N>>()...};
    EXPECT_EQ(found, made);
    const std::array<int, sizeof...(N)> numbers = {world.GetSystem<NumberedSystem<N>>().number...};
    EXPECT_EQ(numbers, (std::array<int, sizeof...(N)>{N...}));
}

TEST(WorldSystemsTest, EachTypeFindsItsOwnSystemInItsOwnWorld) {
    World first;
    EXPECT_EQ(first.FindSystem<NumberedSystem<0>>(), nullptr);
    ExpectEachFoundAsMade(first, std::make_integer_sequence<int, 20>{});
    EXPECT_EQ(first.FindSystem<NumberedSystem<20>>(), nullptr);

    World second;
    EXPECT_EQ(second.FindSystem<NumberedSystem<3>>(), nullptr);
    NumberedSystem<3>& own = second.GetSystem<NumberedSystem<3>>();
    EXPECT_NE(&own, first.FindSystem<NumberedSystem<3>>());
    EXPECT_EQ(second.FindSystem<NumberedSystem<3>>(), &own);
    EXPECT_EQ(first.FindSystem<NumberedSystem<3>>(), &first.GetSystem<NumberedSystem<3>>());
}

}  // namespace
}  // namespace engine
