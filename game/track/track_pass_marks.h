#pragma once
// The marks (see engine::MarksOf) of the components the randomizer pass asks about: objects with none of
// them are passed over without a look at their components.
#include <cstdint>

enum TrackPassMark : std::uint32_t {
    kRandomizerMark = 1u << 0,
    kSelectorOffsetMark = 1u << 1,
    kSpawnUpgradeMark = 1u << 2,
};
