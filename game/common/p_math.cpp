#include "game/common/p_math.h"

#include <cmath>

#include "engine/util/mathf.h"

float pMath::Bell(float x) {
    const float t = engine::Mathf::Clamp01(1.0f - 2.0f * std::fabs(x - 0.5f));
    return t * t * (3.0f - 2.0f * t);
}

float pMath::Lerp(float xFrom, float xTo, float x, float yFrom, float yTo) {
    // An empty interval would divide 0 by 0 at x = xFrom and give no number.
    if (xFrom == xTo) return x < xFrom ? yFrom : yTo;
    return yFrom + (yTo - yFrom) * engine::Mathf::Clamp01((x - xFrom) / (xTo - xFrom));
}

float pMath::Square(float x) {
    return x - std::floor(x) < 0.5f ? 0.0f : 1.0f;
}
