#pragma once
// Heap allocations made on this thread since it was created.
#include "tests/support/allocation_counter.h"

namespace engine::test {

using AllocationsMade = test_support::AllocationCounter;

}  // namespace engine::test
