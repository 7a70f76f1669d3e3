/*
 * Runs jobs one at a time on its own thread: Push queues under the mutex and wakes Run, which
 * takes the front job.
 */
#include "engine/device/worker_thread.h"

#include <utility>

namespace engine {

WorkerThread::WorkerThread() : thread_([this](std::stop_token stop) { Run(stop); }) {}

WorkerThread::~WorkerThread() {
    thread_.request_stop();
    thread_.join();
}

void WorkerThread::Push(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerThread::Run(std::stop_token stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
            // Tested before taking a job, since a stop also ends the wait while jobs are still
            // queued.
            if (stop.stop_requested()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so a job may itself call Push.
        job(stop);
    }
}

}  // namespace engine
