#pragma once
// Boxes carried from an object's own space into the world.
#include <glm/mat4x4.hpp>

#include "engine/util/bounds.h"

namespace engine {

// The axis-aligned box around `local` after transforming it by `matrix`.
Bounds TransformBounds(const glm::mat4& matrix, const Bounds& local);

}  // namespace engine
