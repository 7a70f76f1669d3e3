#pragma once
// Everything of the engine's maths in one include; the pieces can also be included on their own.
#include "engine/util/bounds.h"
#include "engine/util/color.h"
#include "engine/util/math_types.h"
#include "engine/util/mathf.h"
#include "engine/util/rect.h"
