/*
 * Asks EnvironmentSet for an index, by a separate call in race games, and shows the child at that
 * index.
 */
#include "game/track/randomizer_hold.h"

#include "engine/scene/fields.h"
#include "game/run/game.h"
#include "game/track/environment_set.h"
#include "game/track/track_piece.h"

ENGINE_FIELDS(RandomizerHold, children, tp);

void RandomizerHold::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    const Game* game = Game::Instance();
    int index = game && game->IsInRaceGame() ? EnvironmentSet::PerformRandomizer()
                                             : EnvironmentSet::PerformRandomizer(gameObject(), tp.get());
    // An index with no child falls back to the first: with three children, both -1 and 3 become 0.
    if (index < 0 || index >= static_cast<int>(children.size())) index = 0;
    ShowOnly(children, static_cast<std::size_t>(index), objects);
}
