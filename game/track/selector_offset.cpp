/*
 * Gathers the allowed lane offsets, draws one and writes it to the object's local x, keeping y and
 * z.
 */
#include "game/track/selector_offset.h"

#include <array>

#include "engine/core/transform.h"
#include "engine/util/random.h"
#include "game/track/track_random.h"

ENGINE_FIELDS(SelectorOffset, randomOffsets);

void SelectorOffset::ChooseRandomOffset() {
    std::array<float, 3> allowed{};
    int count = 0;
    // Packs the allowed lanes to the front so each is equally likely: with left off, the array
    // starts 0, 20 and a draw of 1 gives 20.
    if (randomOffsets.left) allowed[static_cast<std::size_t>(count++)] = -20.0f;
    if (randomOffsets.mid) allowed[static_cast<std::size_t>(count++)] = 0.0f;
    if (randomOffsets.right) allowed[static_cast<std::size_t>(count++)] = 20.0f;
    if (count == 0) return;
    const int chosen = TrackRandom::Source().Range(0, count);
    glm::vec3 local = transform()->localPosition();
    local.x = allowed[static_cast<std::size_t>(chosen)];
    transform()->SetLocalPosition(local);
}
