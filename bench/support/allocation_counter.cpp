// The replacements live in a file of their own: inlined into a caller, the compiler pairs the caller's
// new with the free below and warns of a mismatch. The array forms go through these by default.
#include "bench/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t gAllocations = 0;
}  // namespace

namespace bench {

std::size_t AllocationCount() {
    return gAllocations;
}

}  // namespace bench

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
