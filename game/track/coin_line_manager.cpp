/*
 * Tracks the laid coin lines that lie above the top level and switches their coins' visibility
 * together. Lines add themselves on activation, which hides their coins, and remove themselves on
 * deactivation.
 */
#include "game/track/coin_line_manager.h"

#include <algorithm>

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "game/track/coin_line.h"

ENGINE_FIELDS(CoinLineManager);

CoinLineManager* CoinLineManager::Instance() {
    static engine::Ref<CoinLineManager> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    // A failed search isn't remembered: while no manager is found, each call searches the world
    // again.
    if (CoinLineManager* manager = cached.get()) return manager;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<CoinLineManager>(true) : nullptr);
    return cached.get();
}

void CoinLineManager::AddLine(CoinLine& line) {
    line.ToggleCoinVisibility(false);
    topLevelPlaced_.emplace_back(&line);
}

void CoinLineManager::RemoveLine(CoinLine& line) {
    line.ToggleCoinVisibility(true);
    const auto found =
        std::find(topLevelPlaced_.begin(), topLevelPlaced_.end(), engine::Ref<CoinLine>(&line));
    // The line may already be gone from the list, since ClearTopLevelLines and Reset empty it
    // while lines are still laid.
    if (found != topLevelPlaced_.end()) topLevelPlaced_.erase(found);
}

void CoinLineManager::ToggleLines(bool active) {
    for (const engine::Ref<CoinLine>& line : topLevelPlaced_)
        if (CoinLine* shown = line.get()) shown->ToggleCoinVisibility(active);
}

void CoinLineManager::ClearTopLevelLines() {
    // Walks a copy, so a change to the list set off by a coin's deactivation can't invalidate the
    // loop.
    for (const engine::Ref<CoinLine>& line : std::vector<engine::Ref<CoinLine>>(topLevelPlaced_)) {
        if (CoinLine* cleared = line.get()) {
            // Showing comes first because RemoveCoins empties the list that the toggle walks.
            cleared->ToggleCoinVisibility(true);
            cleared->RemoveCoins();
        }
    }
    Reset();
}
