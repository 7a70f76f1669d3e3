#pragma once
// A 2D rectangle by corner and size.
#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 center() const { return glm::vec2(x + width * 0.5f, y + height * 0.5f); }
    glm::vec2 position() const { return glm::vec2(x, y); }
    glm::vec2 size() const { return glm::vec2(width, height); }

    // The low edges are inside, the high edges are not, so rectangles that tile claim each point once.
    bool Contains(const glm::vec2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
