#pragma once
// One frame stepped under the stopwatch and the allocation counter; allocation traces armed for it are
// disarmed after it.
#include <chrono>
#include <cstddef>
#include <utility>

#include "bench/support/allocation_counter.h"

namespace bench {

struct MeasuredFrame {
    std::chrono::steady_clock::time_point start;
    double micros = 0;
    std::size_t allocations = 0;
};

template <class Step>
MeasuredFrame MeasureFrame(Step&& step) {
    MeasuredFrame frame;
    const std::size_t before = AllocationCount();
    frame.start = std::chrono::steady_clock::now();
    std::forward<Step>(step)();
    const auto end = std::chrono::steady_clock::now();
    frame.allocations = AllocationCount() - before;
    DisarmAllocationTraces();
    frame.micros = std::chrono::duration<double, std::micro>(end - frame.start).count();
    return frame;
}

}  // namespace bench
