/*
 * Borrows one coin from the pool when its TrackObject activates, places it at its own position,
 * and gives it back on deactivation.
 */
#include "game/track/coin_placeholder.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "game/track/coin_placement.h"
#include "game/track/coin_pool.h"

ENGINE_FIELDS(CoinPlaceholder);

void CoinPlaceholder::Awake() {
    coinPool_.Reset(CoinPool::Instance());
    TrackObject* hook = GetComponent<TrackObject>();
    if (!hook) hook = gameObject()->AddComponent<TrackObject>();
    hook->OnActivate.Add(this, &CoinPlaceholder::OnTrackObjectActivate);
    hook->OnDeactivate.Add(this, &CoinPlaceholder::OnTrackObjectDeactivate);
}

void CoinPlaceholder::OnTrackObjectActivate() {
    // Place returns null when the pool can't give a coin; the reference is then empty and
    // deactivation has nothing to return.
    if (CoinPool* pool = coinPool_.get())
        coin_.Reset(CoinPlacement::Place(*pool, transform(), transform()->position()));
}

void CoinPlaceholder::OnTrackObjectDeactivate() {
    TrackObject* held = coin_.get();
    if (!held) return;
    held->Deactivate();
    if (CoinPool* pool = coinPool_.get()) pool->Put(*held);
    // Forgetting the coin keeps a repeated deactivation from returning it to the pool twice.
    coin_.Reset();
}
