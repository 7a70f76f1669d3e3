#pragma once
// Coroutine frames of routines: a freed frame goes onto this thread's list for its size class and the next
// routine of that class takes it, so routines started in steady play allocate nothing. Blocks are plain
// heap blocks, so a frame may be freed after its world is gone.
#include <cstddef>

namespace engine::detail {

void* AllocateRoutineFrame(std::size_t size);
// `size` is the one the frame was allocated with.
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace engine::detail
