/*
 * Keeps a box as centre and half size, and does its growing and overlap tests on the minimum and
 * maximum corners worked out from them.
 */
#include "engine/util/bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::SetMinMax(const glm::vec3& min, const glm::vec3& max) {
    // The half size comes first because the centre is built from it: 2 and 6 give extents 2, then
    // centre 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const glm::vec3& point) {
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 lo = min();
    const glm::vec3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

// Boxes overlap only if their ranges meet on all three axes; touching faces count.
bool Bounds::Intersects(const Bounds& other) const {
    const glm::vec3 lo = min();
    const glm::vec3 hi = max();
    const glm::vec3 otherLo = other.min();
    const glm::vec3 otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

}  // namespace engine
