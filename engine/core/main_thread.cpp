#include "engine/core/main_thread.h"

#include <mutex>
#include <vector>

namespace engine::MainThread {
namespace {
// Never destroyed: worker threads may post while static objects are torn down at exit.
std::mutex& QueueMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::vector<std::function<void()>>& Queue() {
    static auto* queue = new std::vector<std::function<void()>>;
    return *queue;
}
}  // namespace

void Post(std::function<void()> task) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(task));
}

int Drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(QueueMutex());
        tasks.swap(Queue());
    }
    for (auto& task : tasks) task();
    return static_cast<int>(tasks.size());
}

}  // namespace engine::MainThread
