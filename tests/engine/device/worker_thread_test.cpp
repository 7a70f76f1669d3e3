/*
 * Checks a worker thread's two promises: jobs run one after another in the order pushed, and
 * destroying the worker stops the running job and discards those still queued.
 */
#include "engine/device/worker_thread.h"

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WorkerThread, RunsJobsInOrder) {
    std::vector<int> order;
    std::promise<void> finished;
    {
        WorkerThread worker;
        for (int i = 0; i < 5; ++i) worker.Push([&order, i](std::stop_token) { order.push_back(i); });
        worker.Push([&](std::stop_token) { finished.set_value(); });
        // Waits inside the block, since leaving it destroys the worker and would drop jobs not yet
        // started.
        finished.get_future().wait();
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Shutting down must not wait for a job that only ends when told to, nor start the queued ones.
TEST(WorkerThread, DestructionStopsTheRunningJobAndDropsTheRest) {
    std::promise<void> started;
    std::atomic<bool> laterJobRan{false};
    std::optional<WorkerThread> worker(std::in_place);
    worker->Push([&](std::stop_token stop) {
        started.set_value();
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    worker->Push([&](std::stop_token) { laterJobRan = true; });
    // The first job must be running before the reset; a job still queued would be dropped and
    // never see the stop request.
    started.get_future().wait();
    worker.reset();
    EXPECT_FALSE(laterJobRan);
}

}  // namespace
}  // namespace engine
