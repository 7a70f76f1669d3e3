/*
 * Lays a row of coins when the TrackObject on its object activates and returns them to the pool
 * when it deactivates. Awake subscribes both handlers, looks up the pool and the line manager, and
 * reserves room for the row. The handlers share the list of laid coins. A line above the top level
 * also joins the manager's list, which hides its coins until they are toggled on.
 */
#include "game/track/coin_line.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/track/coin_line_manager.h"
#include "game/track/coin_placement.h"
#include "game/track/coin_pool.h"

ENGINE_FIELDS(CoinLine, length, coinSpacing, topLevelHight);

void CoinLine::Awake() {
    if (TrackObject* hook = GetComponent<TrackObject>()) {
        hook->OnActivate.Add(this, &CoinLine::OnTrackObjectActivate);
        hook->OnDeactivate.Add(this, &CoinLine::OnTrackObjectDeactivate);
    } else {
        engine::Log::Error("CoinLine needs a TrackObject on its object", this);
    }
    coinPool_.Reset(CoinPool::Instance());
    coinLineManager_.Reset(CoinLineManager::Instance());
    ReserveRow();
}

void CoinLine::ReserveRow() {
    // One more coin than the length holds, for the steps added up in floats.
    const float coins = coinSpacing > 0.0f ? length / coinSpacing : 0.0f;
    if (!std::isfinite(coins) || coins <= 0.0f) return;
    // With length 100 and spacing 15 the quotient is about 6.67, rounded up to 7 and reserved as
    // 8; the laying loop then places 7 coins, at 0, 15 and so on up to 90.
    const auto row = static_cast<std::size_t>(std::ceil(coins)) + 1;
    activeCoins_.reserve(row);
    // The coins already laid are among the children: only the rest of the row needs room.
    if (row > activeCoins_.size()) transform()->ReserveChildren(row - activeCoins_.size());
}

bool CoinLine::AboveTopLevel() const {
    return transform()->position().y > topLevelHight;
}

void CoinLine::OnTrackObjectActivate() {
    CoinPool* pool = coinPool_.get();
    if (!pool) return;
    if (coinSpacing <= 0.0f) {
        engine::Log::Error("CoinLine coinSpacing must be above 0; no coins laid", this);
        return;
    }
    const glm::vec3 start = transform()->position();
    const glm::vec3 forward = transform()->forward();
    for (float d = 0.0f; d < length; d += coinSpacing)
        if (TrackObject* coin = CoinPlacement::Place(*pool, transform(), start + forward * d))
            activeCoins_.emplace_back(coin);
    if (!AboveTopLevel()) return;
    // AddLine hides the coins listed at that moment, so it has to follow the laying loop. A runner
    // already above the level and not in flypack mode gets them shown again at once.
    if (CoinLineManager* manager = coinLineManager_.get()) manager->AddLine(*this);
    const Character* runner = Character::Instance();
    const Game* game = Game::Instance();
    const bool flying = game && game->IsInFlypackMode();
    if (runner && runner->position().y > topLevelHight && !flying) ToggleCoinVisibility(true);
}

void CoinLine::OnTrackObjectDeactivate() {
    RemoveCoins();
    if (!AboveTopLevel()) return;
    if (CoinLineManager* manager = coinLineManager_.get()) manager->RemoveLine(*this);
}

void CoinLine::RemoveCoins() {
    // Deactivation comes first because Put raises none. Clearing the list afterwards means a
    // second call, as when the chunk is released after ClearTopLevelLines, finds no coins to
    // return twice.
    for (const engine::Ref<TrackObject>& coin : activeCoins_)
        if (TrackObject* hook = coin.get()) hook->Deactivate();
    if (CoinPool* pool = coinPool_.get()) pool->Put(activeCoins_);
    activeCoins_.clear();
}

void CoinLine::ToggleCoinVisibility(bool active) {
    for (const engine::Ref<TrackObject>& coin : activeCoins_)
        if (TrackObject* hook = coin.get()) CoinPlacement::SetCoinVisible(*hook->gameObject(), active);
}
