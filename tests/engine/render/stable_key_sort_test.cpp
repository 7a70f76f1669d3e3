// The order of a camera's draws: by key, equal keys in the order they were added, the sorter reused from
// list to list.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "engine/render/stable_key_sort.h"

namespace engine {
namespace {

using Key = StableKeySort::Key;

std::vector<std::uint32_t> StableOrder(const std::vector<Key>& keys) {
    std::vector<std::uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return keys[a] < keys[b]; });
    return order;
}

// Lists of growing length drawn from few or many distinct keys, high and low halves both varying, one
// sorter for all: each comes out as a stable sort puts it, whatever the lists before it held.
TEST(StableKeySortTest, OrdersByKeyAndKeepsEqualKeysInTheirOrder) {
    std::mt19937_64 random(7);
    StableKeySort sort;
    for (std::size_t length : {0u, 1u, 5u, 63u, 64u, 65u, 400u, 3000u, 40u, 1000u}) {
        for (std::uint64_t distinct : {1ull, 3ull, 50ull, 1ull << 40}) {
            std::vector<Key> keys;
            sort.Clear();
            for (std::size_t i = 0; i < length; ++i) {
                const std::uint64_t pick = random() % distinct;
                const Key key = Key{pick * 0x10001ull} << 64 | (pick & 1 ? pick : ~pick);
                keys.push_back(key);
                sort.Add(key);
            }
            ASSERT_EQ(sort.size(), length);
            const auto sorted = sort.Sort();
            EXPECT_EQ(std::vector<std::uint32_t>(sorted.begin(), sorted.end()), StableOrder(keys))
                << length << " keys, " << distinct << " distinct";
        }
    }
}

}  // namespace
}  // namespace engine
