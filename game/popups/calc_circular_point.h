#pragma once
// Offsets of copies spread evenly on a circle about one axis.
#include <glm/vec3.hpp>

#include "engine/util/enum_table.h"

#define ZARVO_CALCCIRCULARPOINT_AXIS(E) E(X, 0) E(Y, 1) E(Z, 2)

class CalcCircularPoint {
  public:
    ENGINE_ENUM_DECLARE(Axis, ZARVO_CALCCIRCULARPOINT_AXIS);

    CalcCircularPoint(int copyCount, Axis axis, float radius);

    // The offset of copy `index` from the centre; zero for an axis outside the three.
    glm::vec3 CalcCenterOffset(int index) const;

    int _copyCount = 0;
    float _radius = 1;
    Axis _axis = Axis::Z;
};
ENGINE_ENUM_TABLE(CalcCircularPoint::Axis, ZARVO_CALCCIRCULARPOINT_AXIS);
