#include "game/run/game_stats.h"

#include "engine/core/singletons.h"

namespace {

std::unique_ptr<GameStats>& Current() {
    static std::unique_ptr<GameStats> current;
    static const int resetHook = engine::Singletons::Register([] { current.reset(); });
    (void)resetHook;
    return current;
}

}  // namespace

GameStats& GameStats::Instance() {
    std::unique_ptr<GameStats>& current = Current();
    if (!current) current = std::make_unique<GameStats>();
    return *current;
}

void GameStats::Replace(std::unique_ptr<GameStats> stats) {
    Current() = std::move(stats);
}

void GameStats::AddScoreForPickup(PropType /*type*/) {
    // The pickup scores come with the run.
}
