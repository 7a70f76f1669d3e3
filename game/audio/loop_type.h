#pragma once
// The music and jingle loops a caller selects on the audio manager before playing or stopping it.
#include "engine/util/enum_table.h"

// clang-format off
#define ZARVO_LOOPTYPE(X) \
    X(flypack, 0) \
    X(magnet, 1) \
    X(revive, 2) \
    X(unlock, 3) \
    X(start, 4) \
    X(chestopen, 5) \
    X(chestshow, 6) \
    X(ingame, 7) \
    X(moto, 8) \
    X(race, 9) \
    X(raceStart, 10) \
    X(none, 11)
// clang-format on

ENGINE_ENUM(LoopType, ZARVO_LOOPTYPE);
