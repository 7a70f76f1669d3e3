// The reusable first-in first-out queue: order across reuse of its buffer, and no growth in steady use.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/util/fifo.h"

namespace {

TEST(FifoTest, KeepsOrderWhileReusingItsBuffer) {
    engine::Fifo<int> queue;
    std::vector<int> out;
    int next = 0;
    // Pushes run ahead of pops by a varying amount, so the consumed front is reused mid-stream.
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < round % 4 + 1; ++i) queue.push_back(next++);
        for (int i = 0; i < round % 3 + 1 && !queue.empty(); ++i) {
            out.push_back(queue.front());
            queue.pop_front();
        }
    }
    while (!queue.empty()) {
        out.push_back(queue.front());
        queue.pop_front();
    }
    ASSERT_EQ(static_cast<int>(out.size()), next);
    for (int i = 0; i < next; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], i);
}

TEST(FifoTest, SteadyUseDoesNotGrowTheBuffer) {
    engine::Fifo<int> queue;
    // Warm: at most three waiting at a time.
    for (int i = 0; i < 3; ++i) queue.push_back(i);
    while (!queue.empty()) queue.pop_front();
    const std::size_t warm = queue.capacity();
    for (int frame = 0; frame < 1000; ++frame) {
        queue.push_back(frame);
        queue.push_back(frame);
        queue.pop_front();
        if (frame % 2) {
            queue.pop_front();
            queue.pop_front();
        }
        while (queue.size() > 3) queue.pop_front();
    }
    EXPECT_LE(queue.capacity(), std::max<std::size_t>(warm, 4));
    queue = {7, 8};
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.front(), 7);
}

}  // namespace
