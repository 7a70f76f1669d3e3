/*
 * Checks the line segments that make up an arrow and a circle. The drawing functions hand each
 * segment to a sink passed in by the caller, so a recorder can stand in for the screen and the
 * geometry can be measured afterwards.
 */
#include "game/common/gizmo_utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Zarvo::Common {
namespace {

using Line = std::pair<glm::vec3, glm::vec3>;

// The sink keeps a pointer to this recorder, so the recorder must outlive it and must not be moved
// in between.
struct Recorder {
    std::vector<Line> lines;
    GizmoUtility::LineSink sink() {
        return [this](const glm::vec3& a, const glm::vec3& b) { lines.emplace_back(a, b); };
    }
};

float AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
    // hence the clamp.
    return glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST(GizmoUtilityTest, ArrowHasAShaftAndTwoHeadStrokesTurned25DegreesOffTheBackwardDirection) {
    struct Case {
        glm::vec3 from, to;
        float headSize;  // < 0: default, a tenth of the length
        float expectedHead;
    };
    // The second arrow runs along (3, 4, 0) and is 5 long, so its default head is 0.5. The third
    // gives its head size itself, and a tenth of its length plays no part.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 10}, -1, 1.0f},
        {{1, 2, 3}, {4, 6, 3}, -1, 0.5f},
        {{0, 0, 0}, {0, 3, 4}, 2, 2.0f},
    };
    for (const Case& c : cases) {
        Recorder r;
        if (c.headSize < 0)
            GizmoUtility::DrawArrow(r.sink(), c.from, c.to);
        else
            GizmoUtility::DrawArrow(r.sink(), c.from, c.to, c.headSize);
        ASSERT_EQ(r.lines.size(), 3u);
        EXPECT_EQ(r.lines[0], Line(c.from, c.to));
        const glm::vec3 backward = c.from - c.to;
        for (int i = 1; i <= 2; ++i) {
            const auto& [start, end] = r.lines[static_cast<std::size_t>(i)];
            EXPECT_EQ(start, c.to);
            EXPECT_NEAR(glm::length(end - start), c.expectedHead, 1e-4f);
            EXPECT_NEAR(AngleDegrees(end - start, backward), 25.0f, 1e-2f);
        }
        // One stroke to either side: 50 degrees apart.
        EXPECT_NEAR(AngleDegrees(r.lines[1].second - c.to, r.lines[2].second - c.to), 50.0f, 1e-2f);
    }
}

TEST(GizmoUtilityTest, CircleIsSixteenClosedSegmentsInTheHorizontalPlane) {
    Recorder r;
    const glm::vec3 center(1, 2, 3);
    GizmoUtility::DrawCircle(r.sink(), center, 2.0f);
    ASSERT_EQ(r.lines.size(), 16u);
    EXPECT_EQ(r.lines.front().first, center + glm::vec3(2, 0, 0));
    // Compared exactly, not within a tolerance: the last segment must end on the very point where
    // the first began.
    EXPECT_EQ(r.lines.back().second, r.lines.front().first);
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        const auto& [a, b] = r.lines[i];
        if (i > 0) {
            EXPECT_EQ(a, r.lines[i - 1].second);
        }
        EXPECT_FLOAT_EQ(b.y, center.y);
        EXPECT_NEAR(glm::length(b - center), 2.0f, 1e-5f);
        // A full turn of 360 degrees over 16 segments is 22.5 degrees each.
        EXPECT_NEAR(AngleDegrees(a - center, b - center), 22.5f, 1e-2f);
    }
}

// An empty sink is accepted and must not be called.
TEST(GizmoUtilityTest, NoDrawerDrawsNothing) {
    GizmoUtility::DrawArrow({}, glm::vec3(0), glm::vec3(1));
    GizmoUtility::DrawCircle({}, glm::vec3(0), 1);
}

}  // namespace
}  // namespace Zarvo::Common
