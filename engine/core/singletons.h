#pragma once
// Every singleton registers how to reset itself, so a test can start from a clean slate with one call.
#include <functional>

namespace engine::Singletons {

// Returns an id; the hook runs on ResetAll until removed.
int Register(std::function<void()> reset);
void Unregister(int id);
// Runs every reset hook (newest first).
void ResetAll();

}  // namespace engine::Singletons
