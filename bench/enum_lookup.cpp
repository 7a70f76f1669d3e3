// Name lookups in an enumeration the size of the string-table keys (1100 members).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/util/enum_table.h"

namespace bench_enum {

// Declares ten members whose name is K followed by their own number in decimal. a and b are pasted
// as text and also used in the sum, so a = 11, b = 9 gives K1190 = 1190 up to K1199 = 1199. Both
// must be plain digits, and b a single one, or name and value no longer agree.
#define BENCH_BIG_10(X, a, b)                                                       \
    X(K##a##b##0, a * 100 + b * 10 + 0)                                             \
    X(K##a##b##1, a * 100 + b * 10 + 1)                                             \
    X(K##a##b##2, a * 100 + b * 10 + 2)                                             \
    X(K##a##b##3, a * 100 + b * 10 + 3) X(K##a##b##4, a * 100 + b * 10 + 4)         \
        X(K##a##b##5, a * 100 + b * 10 + 5) X(K##a##b##6, a * 100 + b * 10 + 6)     \
            X(K##a##b##7, a * 100 + b * 10 + 7) X(K##a##b##8, a * 100 + b * 10 + 8) \
                X(K##a##b##9, a * 100 + b * 10 + 9)
#define BENCH_BIG_100(X, a)                                                                 \
    BENCH_BIG_10(X, a, 0)                                                                   \
    BENCH_BIG_10(X, a, 1)                                                                   \
    BENCH_BIG_10(X, a, 2) BENCH_BIG_10(X, a, 3) BENCH_BIG_10(X, a, 4) BENCH_BIG_10(X, a, 5) \
        BENCH_BIG_10(X, a, 6) BENCH_BIG_10(X, a, 7) BENCH_BIG_10(X, a, 8) BENCH_BIG_10(X, a, 9)
// The leading part runs from 1 to 11, so the values go from 100 to 1199 without a gap: 11 x 10 x
// 10 = 1100 members.
#define BENCH_BIG(X)                                                                                    \
    BENCH_BIG_100(X, 1)                                                                                 \
    BENCH_BIG_100(X, 2)                                                                                 \
    BENCH_BIG_100(X, 3) BENCH_BIG_100(X, 4) BENCH_BIG_100(X, 5) BENCH_BIG_100(X, 6) BENCH_BIG_100(X, 7) \
        BENCH_BIG_100(X, 8) BENCH_BIG_100(X, 9) BENCH_BIG_100(X, 10) BENCH_BIG_100(X, 11)
ENGINE_ENUM(Big, BENCH_BIG);

}  // namespace bench_enum

namespace {

using bench_enum::Big;

// Copies each name into a string of its own before changing it. Every member starts with K, so
// with lowerFirst K100 becomes k100, a spelling no member has.
std::vector<std::string> Names(bool lowerFirst) {
    std::vector<std::string> names;
    for (Big value : engine::EnumValues<Big>()) {
        names.emplace_back(engine::EnumName(value));
        if (lowerFirst) names.back()[0] = 'k';
    }
    return names;
}

void BM_EnumParseExact(benchmark::State& state) {
    const auto names = Names(false);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::EnumParse<Big>(names[i]));
        // Steps through the names and wraps at the end, so the time is a mean over the enumeration
        // and not that of one name. The remainder is part of what is timed.
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_EnumParseExact);

void BM_EnumParseIgnoreCase(benchmark::State& state) {
    const auto names = Names(true);
    std::size_t i = 0;
    for (auto _ : state) {
        // The k spelling matches no member exactly, so the lookup depends on the second argument
        // to find it.
        benchmark::DoNotOptimize(engine::EnumParse<Big>(names[i], true));
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_EnumParseIgnoreCase);

void BM_EnumName(benchmark::State& state) {
    const auto& values = engine::EnumValues<Big>();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::EnumName(values[i]));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_EnumName);

}  // namespace
