#pragma once
// Counts heap allocations made through operator new, so a benchmark can check a steady frame makes none.
// Linking a benchmark that calls AllocationCount() replaces the global operator new and delete.
//
// To find where a frame allocates, a benchmark can arm the tracer: each of the next allocations (up to the
// armed number) keeps the call stack it was made from and the tag the benchmark set (its frame number, say).
// Taking a stack allocates nothing once the tracer is warm.
#include <cstddef>
#include <cstdio>

namespace bench {

std::size_t AllocationCount();

// Loads what backtrace() needs, so the first trace taken inside a measured frame is not the loader's.
void WarmAllocationTracer();
// The next `count` allocations keep their call stacks (as many as the store still holds).
void ArmAllocationTraces(std::size_t count, long tag);
void DisarmAllocationTraces();
std::size_t AllocationTracesKept();
// Writes the kept stacks to `out`, identical ones once with how often they were met and the tags of the
// first few; call with the tracer disarmed (naming the frames allocates).
void PrintAllocationTraces(std::FILE* out);

}  // namespace bench
