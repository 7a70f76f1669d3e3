#pragma once
// Work finished on other threads (HTTP, file reads) is handed to the main thread through this queue;
// the world drains it at the start of every frame.
#include <functional>

namespace engine::MainThread {

// Thread-safe.
void Post(std::function<void()> task);
// Runs every task posted so far, on the calling (main) thread. Returns how many ran.
int Drain();

}  // namespace engine::MainThread
