#include "engine/core/small_block_pool.h"

#include <new>

namespace engine::detail {

std::pmr::memory_resource* SmallBlockPool() {
    // Never destroyed: an event in a static object may drop its subscriptions after this would have gone.
    using Pool = std::pmr::synchronized_pool_resource;
    alignas(Pool) static unsigned char room[sizeof(Pool)];
    static Pool* const pool = ::new (room) Pool(std::pmr::pool_options{0, 512});
    return pool;
}

}  // namespace engine::detail
