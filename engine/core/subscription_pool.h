#pragma once
// Where event subscriptions take their memory: a pool of small blocks shared by every event. Objects
// subscribe when they first wake, often in the middle of a run, and a block each from the heap would be an
// allocation per subscription; the pool takes its blocks in ever larger chunks and reuses those of dropped
// subscriptions. Safe to use from any thread.
#include <memory_resource>

namespace engine::detail {

std::pmr::memory_resource* SubscriptionPool();

}  // namespace engine::detail
