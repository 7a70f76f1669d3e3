/*
 * Reads the shared run statistics and the run controller into a plain struct, then turns that into
 * one line. Formatting needs no running game, only the struct.
 */
#include "app/run_summary.h"

#include <cmath>
#include <cstdio>

#include "engine/util/enum_table.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"

RunSummary SummarizeRun() {
    const GameStats& stats = GameStats::Instance();
    RunSummary summary;
    summary.score = stats.score();
    summary.coins = stats.coins();
    // Rounds to the nearest meter: 1234.6 becomes 1235, where a bare cast would give 1234.
    summary.meters = static_cast<int>(std::lround(stats.meters));
    const Game* game = Game::Instance();
    // The hit's type is read only once the runner is dead.
    summary.endedBy = game && game->isDead ? std::string(engine::EnumName(game->type)) : "nothing";
    return summary;
}

std::string FormatRunSummary(const RunSummary& summary) {
    return "score " + std::to_string(summary.score) + ", coins " + std::to_string(summary.coins) +
           ", meters " + std::to_string(summary.meters) + ", ended by " + summary.endedBy;
}

void PrintRunSummary() {
    std::printf("%s\n", FormatRunSummary(SummarizeRun()).c_str());
}
