/*
 * Positions an object's children in fixed cells or in a table sized to its contents. Both layouts
 * run at Start, then on a direct Reposition call or when LateUpdate finds repositionNow set. Both
 * take their children from LayoutChildren and change only local x and y, keeping z.
 */
#include "engine/ui/grid.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/widget.h"

namespace engine::ui {

ENGINE_FIELDS(Grid, arrangement, cellWidth, cellHeight, maxPerLine, sorted, hideInactive, repositionNow);
ENGINE_FIELDS(Table, columns, padding, sorted, hideInactive, repositionNow);

std::vector<Transform*> LayoutChildren(const Transform& parent, bool sorted, bool hideInactive) {
    std::vector<Transform*> out;
    for (Transform* child : parent.children())
        if (!hideInactive || child->gameObject()->activeSelf()) out.push_back(child);
    // Names compare as plain strings, so "Item10" comes before "Item2"; equal names keep sibling
    // order.
    if (sorted)
        std::stable_sort(out.begin(), out.end(), [](const Transform* a, const Transform* b) {
            return a->gameObject()->name() < b->gameObject()->name();
        });
    return out;
}

void Grid::Reposition() {
    repositionNow = false;
    int i = 0;
    for (Transform* child : LayoutChildren(*transform(), sorted, hideInactive)) {
        // With maxPerLine 3, child 7 gets along 1 and across 2: Horizontal puts it at x =
        // cellWidth, y = -2 * cellHeight.
        int along = maxPerLine > 0 ? i % maxPerLine : i;
        int across = maxPerLine > 0 ? i / maxPerLine : 0;
        glm::vec3 p = child->localPosition();
        if (arrangement == GridArrangement::Horizontal) {
            p.x = cellWidth * static_cast<float>(along);
            p.y = -cellHeight * static_cast<float>(across);
        } else {
            p.x = cellWidth * static_cast<float>(across);
            p.y = -cellHeight * static_cast<float>(along);
        }
        child->SetLocalPosition(p);
        ++i;
    }
}

void Grid::Start() {
    Reposition();
}

void Grid::LateUpdate() {
    if (repositionNow) Reposition();
}

void Table::Reposition() {
    repositionNow = false;
    std::vector<Transform*> children = LayoutChildren(*transform(), sorted, hideInactive);
    // At least 1, as the divisions below would otherwise divide by zero when there are no
    // children.
    std::size_t perRow =
        columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(children.size(), 1);
    // Rounds up: 7 children at 3 per row need 3 rows.
    std::size_t rows = (children.size() + perRow - 1) / perRow;
    std::vector<Bounds> bounds;
    bounds.reserve(children.size());
    // All boxes are measured before any child is placed, because each column width depends on
    // every row.
    for (Transform* child : children) bounds.push_back(CalculateRelativeWidgetBounds(*child, *child));
    std::vector<float> widths(perRow, 0.0f), heights(rows, 0.0f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        widths[i % perRow] = std::max(widths[i % perRow], bounds[i].size().x);
        heights[i / perRow] = std::max(heights[i / perRow], bounds[i].size().y);
    }
    float y = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        float x = 0;
        for (std::size_t c = 0; c < perRow && r * perRow + c < children.size(); ++c) {
            std::size_t i = r * perRow + c;
            // The child's box goes with its top-left corner at the cell's, inside the padding.
            glm::vec3 p = children[i]->localPosition();
            // With x 0, padding 5 and a box starting at -20, the child goes to 25, which puts its
            // left edge at 5.
            p.x = x + padding.x - bounds[i].min().x;
            p.y = y - padding.y - bounds[i].max().y;
            children[i]->SetLocalPosition(p);
            x += widths[c] + 2 * padding.x;
        }
        y -= heights[r] + 2 * padding.y;
    }
}

void Table::Start() {
    Reposition();
}

void Table::LateUpdate() {
    if (repositionNow) Reposition();
}

}  // namespace engine::ui
