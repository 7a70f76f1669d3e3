#include "engine/render/world_bounds.h"

#include <cmath>

namespace engine {

Bounds TransformBounds(const glm::mat4& m, const Bounds& local) {
    // The centre moves with the matrix; each new half-size is the sum of the absolute projected half-sizes.
    Bounds out;
    out.center = glm::vec3(m * glm::vec4(local.center, 1.0f));
    for (int row = 0; row < 3; ++row) {
        out.extents[row] = std::abs(m[0][row]) * local.extents.x + std::abs(m[1][row]) * local.extents.y +
                           std::abs(m[2][row]) * local.extents.z;
    }
    return out;
}

}  // namespace engine
