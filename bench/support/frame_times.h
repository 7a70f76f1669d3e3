#pragma once
// The per-frame times of a benchmark run as its counters: median, 99.9th percentile and worst, in
// microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

inline void ReportFrameTimes(benchmark::State& state, std::vector<double> micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p999_us"] = micros[static_cast<std::size_t>(static_cast<double>(micros.size()) * 0.999)];
    state.counters["worst_us"] = micros.back();
}

}  // namespace bench
