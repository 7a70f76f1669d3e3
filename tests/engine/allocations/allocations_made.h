#pragma once
// Heap allocations made since it was created, counted as the benchmarks count them.
#include <cstddef>

#include "bench/support/allocation_counter.h"

namespace engine::test {

class AllocationsMade {
  public:
    std::size_t count() const { return bench::AllocationCount() - start_; }

  private:
    std::size_t start_ = bench::AllocationCount();
};

}  // namespace engine::test
