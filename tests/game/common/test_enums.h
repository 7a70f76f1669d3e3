#pragma once
// Enumerations shaped like the game's runner roster and power-ups, for the encoding tests.
#include "engine/util/enum_table.h"

namespace Zarvo::Common::Testing {

#define ZARVO_TEST_RUNNER(X) \
    X(ovela, 0) X(tirsa, 1) X(kemmet, 2) X(yuv, 3) X(mirel, 4) X(pashko, 5) X(none, 6)
ENGINE_ENUM(Runner, ZARVO_TEST_RUNNER);

#define ZARVO_TEST_PROP(X) \
    X(_notset, 0)          \
    X(hhelmet, 1) X(headstart2000, 2) X(chest, 3) X(flypack, 4) X(coinmagnet, 5) X(springJump, 13)
ENGINE_ENUM(Prop, ZARVO_TEST_PROP);

}  // namespace Zarvo::Common::Testing
