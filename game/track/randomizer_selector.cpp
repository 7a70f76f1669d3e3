#include "game/track/randomizer_selector.h"

#include <cstddef>

#include "engine/scene/fields.h"
#include "game/track/environment_set.h"
#include "game/track/track_piece.h"

ENGINE_FIELDS(RandomizerSelector, selected, tp);

void RandomizerSelector::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    const int index = tp && tp->RandomizeHoldExcuseNumber() == 0 ? EnvironmentSet::CalcNextIndex()
                                                                 : EnvironmentSet::CalcCurIndex();
    // Outside the list (-1 in a race without a chunk) every entry is switched off.
    const std::size_t chosen = index < 0 ? selected.size() : static_cast<std::size_t>(index);
    ShowOnly(selected, chosen, objects);
}
