// Grids and tables placing their children.
#include <gtest/gtest.h>

#include "engine/ui/grid.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using GridTest = testing::UiTest;
using testing::Solid;

// The children go in as A, D, Hidden, B, C, and the inactive one gets no cell, so the placed order
// is A, D, B, C, or A, B, C, D when sorted. With two to a line, the third child is the first to
// wrap.
TEST_F(GridTest, GridPlacesActiveChildrenInCells) {
    struct Case {
        GridArrangement arrangement;
        int perLine;
        bool sorted;
        glm::vec2 third;  // where the third placed child goes
        const char* thirdName;
    };
    // Cells are 100 by 50. At two per line, index 2 opens the second row at (0, -50), or the
    // second column at (100, 0) when vertical. With a perLine of 0 the row does not wrap, so index
    // 2 lands at 2 * 100 = 200.
    const Case cases[] = {
        {GridArrangement::Horizontal, 2, false, {0, -50}, "B"},
        {GridArrangement::Vertical, 2, false, {100, 0}, "B"},
        {GridArrangement::Horizontal, 0, false, {200, 0}, "B"},
        {GridArrangement::Horizontal, 2, true, {0, -50}, "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.arrangement)) + " " + std::to_string(c.perLine));
        GameObject* holder = world.CreateGameObject("Grid", rootObject->transform());
        for (const char* name : {"A", "D", "Hidden", "B", "C"}) {
            GameObject* child = world.CreateGameObject(name, holder->transform());
            if (std::string(name) == "Hidden") child->SetActive(false);
        }
        auto* grid = holder->AddComponent<Grid>();
        grid->arrangement = c.arrangement;
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        grid->maxPerLine = c.perLine;
        grid->sorted = c.sorted;
        grid->Reposition();
        std::vector<Transform*> placed = LayoutChildren(*holder->transform(), c.sorted, true);
        ASSERT_EQ(placed.size(), 4u);
        EXPECT_EQ(placed[2]->gameObject()->name(), c.thirdName);
        EXPECT_EQ(glm::vec2(placed[2]->localPosition()), c.third);
        // Each case hangs a new holder under the same root, so the finished one is switched off.
        holder->SetActive(false);
    }
}

TEST_F(GridTest, RepositionNowWaitsForTheFramesEnd) {
    GameObject* holder = world.CreateGameObject("Grid", rootObject->transform());
    auto* grid = holder->AddComponent<Grid>();
    grid->cellWidth = 10;
    // This frame runs while the grid is still empty, so nothing has placed the two children before
    // the flag is set.
    Frame();
    GameObject* late = world.CreateGameObject("Late", holder->transform());
    world.CreateGameObject("Later", holder->transform());
    grid->repositionNow = true;
    EXPECT_EQ(holder->transform()->GetChild(1)->localPosition().x, 0);
    Frame();
    EXPECT_EQ(holder->transform()->GetChild(1)->localPosition().x, 10);
    EXPECT_EQ(late->transform()->localPosition().x, 0);
    EXPECT_FALSE(grid->repositionNow);
}

TEST_F(GridTest, TableSizesColumnsAndRowsToTheirLargestChild) {
    GameObject* holder = world.CreateGameObject("Table", rootObject->transform());
    const glm::ivec2 sizes[] = {{40, 20}, {100, 10}, {60, 30}, {20, 50}};
    for (int i = 0; i < 4; ++i) {
        Solid* w = AddWidget("Cell" + std::to_string(i), holder);
        w->width = sizes[i].x;
        w->height = sizes[i].y;
    }
    auto* table = holder->AddComponent<Table>();
    table->columns = 2;
    // Padding counts on both sides of a cell: neighbouring columns are 5 + 5 = 10 apart and
    // neighbouring rows 2 + 2 = 4.
    table->padding = {5, 2};
    table->Reposition();
    // Adding the local rectangle to the position gives the corner whatever the widget's pivot is.
    auto topLeft = [&](int i) {
        const Widget* w = holder->transform()->GetChild(i)->gameObject()->GetComponent<Widget>();
        glm::vec3 p = w->transform()->localPosition();
        Rect r = w->LocalRect();
        return glm::vec2(p.x + r.xMin(), p.y + r.yMax());
    };
    EXPECT_EQ(topLeft(0), glm::vec2(5, -2));
    EXPECT_EQ(topLeft(1), glm::vec2(5 + 60 + 10, -2));  // column 0 is as wide as its widest (60)
    EXPECT_EQ(topLeft(2), glm::vec2(5, -2 - 20 - 4));   // row 0 is as tall as its tallest (20)
    EXPECT_EQ(topLeft(3), glm::vec2(75, -26));
}

}  // namespace
}  // namespace engine::ui
