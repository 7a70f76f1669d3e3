/*
 * Places coins in rows of three through the shared pool and keeps a handle to each one, so that
 * ReleaseCoins can hand them all back in one call.
 */
#include "game/track/spring_jump_coins_manager.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "game/track/coin_placement.h"
#include "game/track/coin_pool.h"
#include "game/track/track.h"
#include "game/track/track_object.h"

ENGINE_FIELDS(SpringJumpCoinsManager);

void SpringJumpCoinsManager::placeRow(float z, float height) {
    CoinPool* pool = CoinPool::Instance();
    const Track* track = Track::Instance();
    if (!pool || !track) return;
    for (float x : {0.0f, 20.0f, 40.0f})
        if (TrackObject* coin = CoinPlacement::Place(
                *pool, nullptr, track->GetPosition(x, z) + glm::vec3(0.0f, height, 0.0f)))
            coins_.emplace_back(coin);
}

void SpringJumpCoinsManager::ReserveRows(int rows) {
    // A negative count is clamped first, since the cast would turn it into a huge size; 4 rows
    // give room for 12 coins.
    coins_.reserve(3 * static_cast<std::size_t>(std::max(rows, 0)));
}

void SpringJumpCoinsManager::ReleaseCoins() {
    if (CoinPool* pool = CoinPool::Instance()) pool->Put(coins_);
    coins_.clear();
}
