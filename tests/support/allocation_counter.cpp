// The replacements live in a file of their own: inlined into a caller, the compiler pairs the caller's new
// with the free below and warns of a mismatch. Every form that can reach the heap is replaced, so that what
// one form allocates another never frees (the sanitizers would report the mismatch); the aligned forms are
// left to the runtime, which pairs them itself.
#include "tests/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so reading it inside operator new needs no allocation of its own.
thread_local std::size_t* tCounting = nullptr;

void* Allocate(std::size_t size) noexcept {
    if (tCounting) ++*tCounting;
    return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace test_support {

AllocationCounter::AllocationCounter() : outer_(tCounting) {
    tCounting = &count_;
}

AllocationCounter::~AllocationCounter() {
    tCounting = outer_;
    if (outer_) *outer_ += count_;
}

}  // namespace test_support

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
