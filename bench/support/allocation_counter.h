#pragma once
// Counts heap allocations made through operator new, so a benchmark can check a steady frame makes none.
// Linking a benchmark that calls AllocationCount() replaces the global operator new and delete.
#include <cstddef>

namespace bench {

std::size_t AllocationCount();

}  // namespace bench
