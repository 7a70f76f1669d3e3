// The replacements live in a file of their own: inlined into a caller, the compiler pairs the caller's
// new with the free below and warns of a mismatch. The array forms go through these by default.
#include "bench/support/allocation_counter.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kTraceDepth = 24;
constexpr std::size_t kTraceCapacity = 512;

struct Trace {
    std::array<void*, kTraceDepth> frames{};
    int depth = 0;
    std::size_t bytes = 0;
    long tag = 0;
};

std::size_t gAllocations = 0;
// The store is static so that tracing allocates nothing itself.
std::array<Trace, kTraceCapacity> gTraces;
std::size_t gTracesKept = 0;
std::size_t gTracesArmed = 0;
long gTraceTag = 0;
bool gTracing = false;  // inside backtrace(): what it allocates is not traced again

[[gnu::noinline]] void KeepTrace(std::size_t size) {
    if (gTracesArmed == 0 || gTracing || gTracesKept >= kTraceCapacity) return;
    gTracing = true;
    Trace& trace = gTraces[gTracesKept++];
    trace.depth = ::backtrace(trace.frames.data(), kTraceDepth);
    trace.bytes = size;
    trace.tag = gTraceTag;
    --gTracesArmed;
    gTracing = false;
}

// "module(mangled+0x12) [0x...]" with the mangled name demangled where there is one.
std::string Demangled(const char* symbol) {
    std::string text = symbol;
    const std::size_t open = text.find('(');
    const std::size_t plus = text.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    char* name = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !name) return text;
    std::string out = text.substr(0, open + 1) + name + text.substr(plus);
    std::free(name);
    return out;
}

}  // namespace

namespace bench {

std::size_t AllocationCount() {
    return gAllocations;
}

void WarmAllocationTracer() {
    std::array<void*, kTraceDepth> frames{};
    ::backtrace(frames.data(), kTraceDepth);
}

void ArmAllocationTraces(std::size_t count, long tag) {
    gTracesArmed = count;
    gTraceTag = tag;
}

void DisarmAllocationTraces() {
    gTracesArmed = 0;
}

std::size_t AllocationTracesKept() {
    return gTracesKept;
}

void PrintAllocationTraces(std::FILE* out) {
    struct Site {
        const Trace* trace;
        std::vector<long> tags;
    };
    std::vector<Site> sites;
    for (std::size_t i = 0; i < gTracesKept; ++i) {
        const Trace& trace = gTraces[i];
        auto same = std::find_if(sites.begin(), sites.end(), [&](const Site& site) {
            return site.trace->depth == trace.depth &&
                   std::equal(trace.frames.begin(), trace.frames.begin() + trace.depth,
                              site.trace->frames.begin());
        });
        if (same == sites.end()) sites.push_back({&trace, {}});
        (same == sites.end() ? sites.back() : *same).tags.push_back(trace.tag);
    }
    std::fprintf(out, "%zu allocation stacks kept, %zu distinct\n", gTracesKept, sites.size());
    for (const Site& site : sites) {
        std::fprintf(out, "\n%zu allocation(s) of %zu bytes (first), tags", site.tags.size(),
                     site.trace->bytes);
        for (std::size_t i = 0; i < site.tags.size() && i < 8; ++i) std::fprintf(out, " %ld", site.tags[i]);
        std::fprintf(out, "%s\n", site.tags.size() > 8 ? " ..." : "");
        char** symbols = ::backtrace_symbols(site.trace->frames.data(), site.trace->depth);
        // The first two frames are the tracer and operator new.
        for (int i = 2; i < site.trace->depth; ++i)
            std::fprintf(out, "  %s\n", symbols ? Demangled(symbols[i]).c_str() : "?");
        std::free(symbols);
    }
}

}  // namespace bench

void* operator new(std::size_t size) {
    ++gAllocations;
    KeepTrace(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
