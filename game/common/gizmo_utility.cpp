#include "game/common/gizmo_utility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/util/mathf.h"

namespace Zarvo::Common::GizmoUtility {
namespace {
constexpr float kHeadAngle = 25.0f;
constexpr int kCircleSegments = 16;
}  // namespace

void DrawArrow(const LineSink& draw, const glm::vec3& fromPos, const glm::vec3& toPos) {
    DrawArrow(draw, fromPos, toPos, glm::length(toPos - fromPos) * 0.1f);
}

void DrawArrow(const LineSink& draw, const glm::vec3& fromPos, const glm::vec3& toPos, float arrowHeadSize) {
    if (!draw) return;
    draw(fromPos, toPos);
    const glm::quat look = engine::Mathf::LookRotation(toPos - fromPos);
    const glm::vec3 forward(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = look * engine::Mathf::Euler(0.0f, 180.0f + kHeadAngle, 0.0f) * forward;
    const glm::vec3 left = look * engine::Mathf::Euler(0.0f, 180.0f - kHeadAngle, 0.0f) * forward;
    draw(toPos, toPos + right * arrowHeadSize);
    draw(toPos, toPos + left * arrowHeadSize);
}

void DrawCircle(const LineSink& draw, const glm::vec3& center, float radius) {
    if (!draw) return;
    const float step = 2.0f * engine::Mathf::PI / kCircleSegments;
    const glm::vec3 first = center + glm::vec3(radius, 0.0f, 0.0f);
    glm::vec3 previous = first;
    for (int i = 1; i <= kCircleSegments; ++i) {
        const float angle = step * static_cast<float>(i);
        // The last segment closes on the first point exactly.
        const glm::vec3 next = i == kCircleSegments ? first
                                                    : center + glm::vec3(radius * std::cos(angle), 0.0f,
                                                                         radius * std::sin(angle));
        draw(previous, next);
        previous = next;
    }
}

}  // namespace Zarvo::Common::GizmoUtility
