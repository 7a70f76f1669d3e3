#pragma once
// Power-ups and shop items; keys the upgrade table and the profile's power-up amounts and tiers.
#include "engine/util/enum_table.h"

// clang-format off
#define ZARVO_PROPTYPE(X) \
    X(_notset, 0) \
    X(hhelmet, 1) \
    X(headstart2000, 2) \
    X(chest, 3) \
    X(flypack, 4) \
    X(coinmagnet, 5) \
    X(letters, 6) \
    X(doubleMultiplier, 7) \
    X(skiptask1, 8) \
    X(skiptask2, 9) \
    X(skiptask3, 10) \
    X(scorebooster, 11) \
    X(gem, 12) \
    X(springJump, 13) \
    X(headstart, 14) \
    X(none, 15) \
    X(sliverChest, 16)
// clang-format on

ENGINE_ENUM(PropType, ZARVO_PROPTYPE);
