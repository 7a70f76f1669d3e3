#pragma once
// A few curves on floats.
class pMath {
  public:
    pMath() = delete;

    // 0 at x = 0 and x = 1, 1 at x = 0.5, smooth in between, 0 outside 0..1.
    static float Bell(float x);
    // yFrom + (yTo - yFrom) * clamp01((x - xFrom) / (xTo - xFrom)); with xFrom = xTo, a step at xFrom.
    static float Lerp(float xFrom, float xTo, float x, float yFrom, float yTo);
    // 0 on the first half of each unit interval, 1 on the second.
    static float Square(float x);
};
