#include "game/track/track_pass_buffers.h"

#include <utility>

std::unique_ptr<PassBuffers> PassBufferPool::Acquire() {
    if (idle_.empty()) return std::make_unique<PassBuffers>();
    std::unique_ptr<PassBuffers> buffers = std::move(idle_.back());
    idle_.pop_back();
    return buffers;
}

void PassBufferPool::Release(std::unique_ptr<PassBuffers> buffers) {
    buffers->objectsToVisit.clear();
    buffers->visitFrames.clear();
    buffers->objectsToShow.clear();
    buffers->secondRank.clear();
    buffers->spawnPoints.clear();
    idle_.push_back(std::move(buffers));
}

PassLease::PassLease(std::shared_ptr<PassBufferPool> pool)
    : pool_(std::move(pool)), buffers_(pool_->Acquire()) {}

PassLease::~PassLease() {
    pool_->Release(std::move(buffers_));
}
