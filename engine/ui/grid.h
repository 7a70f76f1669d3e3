#pragma once
// Lays out the active children of its object. Grid: in cells of cellWidth x cellHeight, `maxPerLine`
// to a row (Horizontal) or a column (Vertical), 0 for one line; the first cell at the origin, rows going
// down. Table: in `columns` columns (0: one row) sized to the widest and tallest child of each column
// and row, with `padding` around each. Children go in sibling order, or by name when `sorted`.
// Reposition lays out at once; `repositionNow` does it at the end of the frame.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/util/enum_table.h"

namespace engine::ui {

#define ENGINE_UI_GRID_ARRANGEMENT(X) X(Horizontal, 0) X(Vertical, 1)
ENGINE_ENUM(GridArrangement, ENGINE_UI_GRID_ARRANGEMENT);

class Grid : public Behaviour {
  public:
    GridArrangement arrangement = GridArrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool sorted = false;
    bool hideInactive = true;
    bool repositionNow = false;

    void Reposition();
    void Start() override;
    void LateUpdate() override;
};

class Table : public Behaviour {
  public:
    int columns = 0;
    glm::vec2 padding{0.0f};
    bool sorted = false;
    bool hideInactive = true;
    bool repositionNow = false;

    void Reposition();
    void Start() override;
    void LateUpdate() override;
};

// The children a layout places, in its order.
std::vector<Transform*> LayoutChildren(const Transform& parent, bool sorted, bool hideInactive);

}  // namespace engine::ui
