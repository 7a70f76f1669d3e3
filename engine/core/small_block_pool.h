#pragma once
// Where event subscriptions and child lists take their memory: a pool of small blocks shared by all. Objects
// subscribe and take children when they first wake, often in the middle of a run, and a block each from the
// heap would be an allocation per subscription or list; the pool takes its blocks in ever larger chunks and
// reuses those given back. Safe to use from any thread.
#include <memory_resource>

namespace engine::detail {

std::pmr::memory_resource* SmallBlockPool();

}  // namespace engine::detail
