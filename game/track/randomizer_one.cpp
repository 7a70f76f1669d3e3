/*
 * Draws one child index from the shared TrackRandom source, queues that child for the pass and
 * switches its siblings off.
 */
#include "game/track/randomizer_one.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/util/random.h"
#include "game/track/track_random.h"

ENGINE_FIELDS(RandomizerOne);

void RandomizerOne::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    const int count = transform()->childCount();
    // An empty range has nothing to draw; with three children the draw gives 0, 1 or 2.
    if (count == 0) return;
    const int chosen = TrackRandom::Source().Range(0, count);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = transform()->GetChild(i)->gameObject();
        if (i == chosen)
            objects.push_back(child);
        else
            child->SetActive(false);
    }
}
