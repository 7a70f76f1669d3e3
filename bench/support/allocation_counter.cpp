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
constexpr std::size_t kSiteCapacity = 1024;
constexpr std::size_t kHeldCapacity = 4096;

// One call stack that allocated, with how often it did and the tags of its first and last allocation.
struct Site {
    std::array<void*, kTraceDepth> frames{};
    int depth = 0;
    std::size_t bytes = 0;  // of the first
    std::size_t count = 0;
    long firstTag = 0;
    long lastTag = 0;
};

// A call stack taken while traces are held, waiting to be kept or dropped.
struct Held {
    std::array<void*, kTraceDepth> frames{};
    int depth = 0;
    std::size_t bytes = 0;
};

std::size_t gAllocations = 0;
// The store is static so that tracing allocates nothing itself.
std::array<Site, kSiteCapacity> gSites;
std::size_t gSitesKept = 0;
std::size_t gTracesArmed = 0;
std::size_t gTracesKept = 0;
long gTraceTag = 0;
bool gTracing = false;  // inside backtrace(): what it allocates is not traced again
bool gHolding = false;
std::array<Held, kHeldCapacity> gHeld;
std::size_t gHeldCount = 0;

void Count(const std::array<void*, kTraceDepth>& frames, int depth, std::size_t size) {
    Site* const kept = gSites.data() + gSitesKept;
    Site* site = std::find_if(gSites.data(), kept, [&](const Site& other) {
        return other.depth == depth &&
               std::equal(frames.begin(), frames.begin() + depth, other.frames.begin());
    });
    if (site == kept && gSitesKept < kSiteCapacity) {
        site->frames = frames;
        site->depth = depth;
        site->bytes = size;
        site->count = 0;
        site->firstTag = gTraceTag;
        ++gSitesKept;
    }
    if (site != gSites.data() + kSiteCapacity) {
        ++site->count;
        site->lastTag = gTraceTag;
        ++gTracesKept;
    }
}

[[gnu::noinline]] void KeepTrace(std::size_t size) {
    if (gTracesArmed == 0 || gTracing) return;
    gTracing = true;
    --gTracesArmed;
    std::array<void*, kTraceDepth> frames{};
    const int depth = ::backtrace(frames.data(), kTraceDepth);
    if (!gHolding) {
        Count(frames, depth, size);
    } else if (gHeldCount < kHeldCapacity) {
        gHeld[gHeldCount++] = Held{frames, depth, size};
    }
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

void HoldAllocationTraces() {
    gHolding = true;
    gHeldCount = 0;
}

void SettleAllocationTraces(bool keep) {
    if (keep)
        for (std::size_t i = 0; i < gHeldCount; ++i) Count(gHeld[i].frames, gHeld[i].depth, gHeld[i].bytes);
    gHeldCount = 0;
    gHolding = false;
}

std::size_t AllocationTracesKept() {
    return gTracesKept;
}

void PrintAllocationTraces(std::FILE* out) {
    std::vector<const Site*> sites;
    for (std::size_t i = 0; i < gSitesKept; ++i) sites.push_back(&gSites[i]);
    std::sort(sites.begin(), sites.end(), [](const Site* a, const Site* b) { return a->count > b->count; });
    std::fprintf(out, "%zu allocations traced from %zu call stacks%s\n", gTracesKept, sites.size(),
                 gSitesKept == kSiteCapacity ? " (store full: later new stacks not kept)" : "");
    for (const Site* site : sites) {
        std::fprintf(out, "\n%zu allocation(s), %zu bytes the first, tags %ld to %ld\n", site->count,
                     site->bytes, site->firstTag, site->lastTag);
        char** symbols = ::backtrace_symbols(site->frames.data(), site->depth);
        // The first two frames are the tracer and operator new.
        for (int i = 2; i < site->depth; ++i)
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
