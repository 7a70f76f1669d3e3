#pragma once
// The kinds of overlay buttons, each with its own colour scheme. The overlay button component names this
// type as its ButtonType.
#include "engine/util/enum_table.h"

#define ZARVO_OVERLAYBUTTONTYPE(X) X(Custom, 0) X(Primary, 1) X(Tertiary, 2) X(Footer_shop, 3)
ENGINE_ENUM(OverlayButtonType, ZARVO_OVERLAYBUTTONTYPE);
