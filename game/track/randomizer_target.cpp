/*
 * Draws an index into Targets from the shared TrackRandom source and leaves the switching to
 * ShowOnly.
 */
#include "game/track/randomizer_target.h"

#include "engine/scene/fields.h"
#include "engine/util/random.h"
#include "game/track/track_random.h"

ENGINE_FIELDS(RandomizerTarget, Targets);

void RandomizerTarget::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    // Leaves before the draw, since an empty list gives no valid index.
    if (Targets.empty()) return;
    const int chosen = TrackRandom::Source().Range(0, static_cast<int>(Targets.size()));
    ShowOnly(Targets, static_cast<std::size_t>(chosen), objects);
}
