#pragma once
// Debug shapes as straight lines, handed to whatever draws debug lines.
#include <functional>

#include <glm/vec3.hpp>

namespace Zarvo::Common::GizmoUtility {

using LineSink = std::function<void(const glm::vec3& from, const glm::vec3& to)>;

// The shaft, then two head strokes from the tip, each turned 25 degrees off the shaft's backward
// direction; the head is a tenth of the arrow's length unless given.
void DrawArrow(const LineSink& draw, const glm::vec3& fromPos, const glm::vec3& toPos);
void DrawArrow(const LineSink& draw, const glm::vec3& fromPos, const glm::vec3& toPos, float arrowHeadSize);

// 16 segments of a horizontal circle (x-z plane) starting at center + (radius, 0, 0).
void DrawCircle(const LineSink& draw, const glm::vec3& center, float radius);

}  // namespace Zarvo::Common::GizmoUtility
