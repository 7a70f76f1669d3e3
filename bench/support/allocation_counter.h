#pragma once
// Counts heap allocations made through operator new, so a benchmark can check a steady frame makes none.
// Linking a benchmark that calls AllocationCount() replaces the global operator new and delete.
//
// To find where a frame allocates, a benchmark can arm the tracer: each of the next allocations (up to the
// armed number) has its call stack taken and counted, identical stacks together, with the tag the benchmark
// set (its frame number, say). Taking a stack allocates nothing once the tracer is warm.
#include <cstddef>
#include <cstdio>

namespace bench {

std::size_t AllocationCount();

// Loads what backtrace() needs, so the first trace taken inside a measured frame is not the loader's.
void WarmAllocationTracer();
// The next `count` allocations have their call stacks counted (new stacks as long as the store has room).
void ArmAllocationTraces(std::size_t count, long tag);
void DisarmAllocationTraces();
// The stacks taken from here on wait until settled: kept (counted with the tag then set) or dropped, for a
// benchmark that knows only after a frame whether it counts.
void HoldAllocationTraces();
void SettleAllocationTraces(bool keep);
// Allocations counted against a kept stack.
std::size_t AllocationTracesKept();
// Writes the kept stacks to `out`, most frequent first, each with its count and the tags of its first and
// last allocation; call with the tracer disarmed (naming the frames allocates).
void PrintAllocationTraces(std::FILE* out);

}  // namespace bench
