#pragma once
// Counts the heap allocations a piece of code makes. Linking a test that uses it replaces the global
// operator new and delete of the whole test program; they only count on a thread while a counter lives
// on it, and otherwise just allocate.
#include <cstddef>

namespace test_support {

class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations made on this thread since the counter was made.
    std::size_t count() const { return count_; }

  private:
    std::size_t count_ = 0;
    std::size_t* outer_;  // a counter already running on this thread, counted again when this one ends
};

}  // namespace test_support
