/*
 * Recycles sets of working lists: a lease acquires one in its constructor and releases it in its
 * destructor. Released lists are emptied but keep their capacity, so a later pass reuses the
 * memory.
 */
#include "game/track/track_pass_buffers.h"

#include <algorithm>
#include <utility>

std::unique_ptr<PassBuffers> PassBufferPool::Acquire() {
    if (idle_.empty()) {
        auto made = std::make_unique<PassBuffers>();
        ReserveIn(*made);
        return made;
    }
    std::unique_ptr<PassBuffers> buffers = std::move(idle_.back());
    idle_.pop_back();
    return buffers;
}

void PassBufferPool::Release(std::unique_ptr<PassBuffers> buffers) {
    buffers->objectsToVisit.clear();
    buffers->parentWorldOf.clear();
    buffers->parentWorlds.clear();
    buffers->walked.clear();
    buffers->secondRank.clear();
    buffers->objectsToShow.clear();
    buffers->spawnPoints.clear();
    idle_.push_back(std::move(buffers));
}

// The lease shares ownership of the pool, which therefore outlives any pass still holding buffers.
// pool_ is declared before buffers_ and so is set first, which the Acquire call relies on.
PassLease::PassLease(std::shared_ptr<PassBufferPool> pool)
    : pool_(std::move(pool)), buffers_(pool_->Acquire()) {}

PassLease::~PassLease() {
    pool_->Release(std::move(buffers_));
}

void PassBufferPool::Reserve(std::size_t sets, std::size_t objects) {
    // The room only grows. A set out on lease is not touched here and keeps the capacity it had.
    reserved_ = std::max(reserved_, objects);
    for (const std::unique_ptr<PassBuffers>& buffers : idle_) ReserveIn(*buffers);
    while (idle_.size() < sets) {
        idle_.push_back(std::make_unique<PassBuffers>());
        ReserveIn(*idle_.back());
    }
}

void PassBufferPool::ReserveIn(PassBuffers& buffers) const {
    buffers.objectsToVisit.reserve(reserved_);
    buffers.parentWorldOf.reserve(reserved_);
    buffers.parentWorlds.reserve(reserved_);
    buffers.walked.reserve(reserved_);
    buffers.secondRank.reserve(reserved_);
    buffers.objectsToShow.reserve(reserved_);
    buffers.spawnPoints.reserve(reserved_);
}
