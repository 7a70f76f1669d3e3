#include "engine/core/routine_frame_pool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A kept block stays poisoned, so a frame read after its free is still caught.
#define ZARVO_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZARVO_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ZARVO_POISON(p, n) ((void)(p), (void)(n))
#define ZARVO_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB; larger ones go to the heap each time
// What a thread keeps at most: enough for the routines a burst of activation starts, not a leak of peaks.
constexpr std::size_t kMaxKeptBytes = std::size_t{4} << 20;

struct FreeBlock {
    FreeBlock* next;
};

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

class FramePool {
  public:
    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool() {
        for (std::size_t c = 0; c < kClasses; ++c)
            while (FreeBlock* block = Pop(c)) ::operator delete(block);
        gone_ = true;
    }

    static bool gone() { return gone_; }

    void* Take(std::size_t size) {
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator new(size);
        if (FreeBlock* block = Pop(c)) return block;
        return ::operator new((c + 1) * kGranule);
    }

    void Give(void* frame, std::size_t size) noexcept {
        const std::size_t c = ClassOf(size);
        const std::size_t bytes = (c + 1) * kGranule;
        if (c >= kClasses || kept_ + bytes > kMaxKeptBytes) {
            ::operator delete(frame);
            return;
        }
        auto* block = static_cast<FreeBlock*>(frame);
        block->next = heads_[c];
        ZARVO_POISON(block, bytes);
        heads_[c] = block;
        kept_ += bytes;
    }

  private:
    FreeBlock* Pop(std::size_t c) {
        FreeBlock* block = heads_[c];
        if (!block) return nullptr;
        ZARVO_UNPOISON(block, (c + 1) * kGranule);
        heads_[c] = block->next;
        kept_ -= (c + 1) * kGranule;
        return block;
    }

    std::array<FreeBlock*, kClasses> heads_{};
    std::size_t kept_ = 0;
    // Trivially destructible, so still readable by frames freed while the thread's objects are torn down.
    static thread_local bool gone_;
};

thread_local bool FramePool::gone_ = false;
thread_local FramePool tPool;

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    if (FramePool::gone()) return ::operator new(size);
    return tPool.Take(size);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    if (FramePool::gone()) {
        ::operator delete(frame);
        return;
    }
    tPool.Give(frame, size);
}

}  // namespace engine::detail
