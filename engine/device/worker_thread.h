#pragma once
// One background thread that runs queued jobs in order. Destroying it asks the running job to stop,
// drops the jobs that have not started and joins the thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace engine {

class WorkerThread {
  public:
    // A job should give up early once `stop` is requested (the process is shutting down).
    using Job = std::function<void(std::stop_token stop)>;

    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Push(Job job);

  private:
    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread thread_;  // last: it starts once the queue exists
};

}  // namespace engine
