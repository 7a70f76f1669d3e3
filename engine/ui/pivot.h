#pragma once
// The nine reference points of a rectangle: where a widget's transform sits on it, and the sides an
// anchor attaches to.
#include <glm/vec2.hpp>

#include "engine/util/enum_table.h"

namespace engine::ui {

#define ENGINE_UI_PIVOTS(X) \
    X(TopLeft, 0)           \
    X(Top, 1)               \
    X(TopRight, 2) X(Left, 3) X(Center, 4) X(Right, 5) X(BottomLeft, 6) X(Bottom, 7) X(BottomRight, 8)
ENGINE_ENUM(Pivot, ENGINE_UI_PIVOTS);

// The point as a fraction of the rectangle: (0, 0) bottom-left, (1, 1) top-right.
constexpr glm::vec2 PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0.0f, 1.0f};
        case Pivot::Top:
            return {0.5f, 1.0f};
        case Pivot::TopRight:
            return {1.0f, 1.0f};
        case Pivot::Left:
            return {0.0f, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1.0f, 0.5f};
        case Pivot::BottomLeft:
            return {0.0f, 0.0f};
        case Pivot::Bottom:
            return {0.5f, 0.0f};
        case Pivot::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

}  // namespace engine::ui
