// The carousel: the selection indicator and its stepping, and centring the scrolled children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/spring_position.h"
#include "game/ui/center_on_child.h"
#include "game/ui/radio_points.h"
#include "tests/game/ui/ui_helpers_fixture.h"

namespace UiHelpersTesting {
namespace {

using engine::ui::testing::Solid;

// Checks two parts of a carousel: a marker that jumps between items by index, and a scrolled list
// that brings one card to the middle of its window. The first test works on positions alone, with
// no frames run. The others build a panel with cards, then drag, tap or ask for a card and run
// frames until the spring has settled. The selected card changes as soon as it is picked, while
// the centred card is reported only on arrival, so tests look at both before and after settling.
TEST_F(UiHelpersTest, StepsMoveTheSelectionAndTellTheEnds) {
    engine::GameObject* grid = AddObject("Grid");
    // The offset shows that the dot takes the item's place including the grid's own: item 2 lies
    // at (300, 0, 0) in the grid, and the dot ends at (300, -30, 0).
    grid->transform()->SetLocalPosition({0, -30, 0});
    std::vector<engine::Transform*> items;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* item = AddObject("00" + std::to_string(i), grid);
        item->transform()->SetLocalPosition({150.0f * static_cast<float>(i), 0, 0});
        items.push_back(item->transform());
    }
    engine::GameObject* dot = AddObject("Dot");
    // The depth of 5 is not kept: the dot takes the item's position whole, so z is expected to be
    // 0 afterwards.
    dot->transform()->SetLocalPosition({0, 0, 5});
    auto* points = grid->AddComponent<RadioPoints>();
    points->selected = dot->transform();

    // The flag stepped is the return value, toEnd the output flag and to the item selected
    // afterwards.
    struct Case {
        int from, add;
        bool stepped, toEnd;
        int to;
    };
    // A step beyond the range is refused as a whole, not cut short: from 0 by 4 stays at 0, while
    // from 0 by 3 lands on the last item. A refused step reports no end, even when it starts at
    // one.
    const Case cases[] = {
        {2, +1, true, true, 3},    // onto the last
        {3, +1, false, false, 3},  // past it: nothing changes
        {1, -1, true, true, 0},    // onto the first
        {0, -1, false, false, 0}, {1, +1, true, false, 2}, {0, +3, true, true, 3}, {0, +4, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.add);
        // The selection is set afresh, so rows do not depend on each other.
        points->SelectOnTransform(items[static_cast<std::size_t>(c.from)]);
        // Starts as the opposite of the expected value, so the check passes only if the call
        // writes the flag, also when it refuses the step.
        bool toEnd = !c.toEnd;
        EXPECT_EQ(points->SelectOnChildAtIndex(c.add, toEnd), c.stepped);
        EXPECT_EQ(toEnd, c.toEnd);
        EXPECT_EQ(points->SelectedObject(), items[static_cast<std::size_t>(c.to)]->gameObject());
        EXPECT_EQ(dot->transform()->localPosition(), glm::vec3(150.0f * static_cast<float>(c.to), -30, 0));
    }

    // Without a selection there is nothing to step from.
    points->SelectOnTransform(nullptr);
    EXPECT_EQ(points->SelectedObject(), nullptr);
    // Starts true for the same reason: the refusal has to write false.
    bool toEnd = true;
    EXPECT_FALSE(points->SelectOnChildAtIndex(1, toEnd));
    EXPECT_FALSE(toEnd);
    EXPECT_EQ(points->SelectedObject(), nullptr);
    // Selects something again, so that clearing has an effect to show.
    points->SelectOnTransform(items[1]);
    points->ClearSelectedObject();
    EXPECT_EQ(points->SelectedObject(), nullptr);
}

// Five cards 200 units apart in a 400-unit window that scrolls sideways; the screen is 1080 pixels
// wide at two pixels a unit.
class CenterOnChildTest : public UiHelpersTest {
  protected:
    void SetUp() override {
        UiHelpersTest::SetUp();
        list = AddPanel("Carousel", 1);
        list->clipping = engine::ui::Clipping::Hard;
        // Centre and size: the window reaches 200 units to either side, so with card 0 in the
        // middle, card 1 is centred on the right edge.
        list->clipRegion = {0, 0, 400, 200};
        view = list->gameObject()->AddComponent<engine::ui::ScrollView>();
        view->movement = engine::ui::ScrollMovement::Horizontal;
        view->restrictWithinPanel = false;  // the end cards centre, leaving the window's edge empty
        items = AddObject("Items", list->gameObject());
        for (int i = 0; i < 5; ++i) {
            Solid* card = AddWidget("00" + std::to_string(i), items);
            card->width = 180;
            card->height = 180;
            card->resizeCollider = true;
            // Card i is in the middle when the panel stands at -200 * i, so card 3 needs -600. A
            // width of 180 leaves a gap of 20 between cards.
            card->transform()->SetLocalPosition({200.0f * static_cast<float>(i), 0, 0});
            card->gameObject()->AddComponent<engine::BoxCollider>();
            // Passes a drag that starts on a card on to the scroll view.
            card->gameObject()->AddComponent<engine::ui::DragScrollView>();
        }
        // Added last, because it looks for the scroll view above it as it is added. The last test
        // of the file shows it switching off when there is none.
        centring = items->AddComponent<CenterOnChild>();
    }
    engine::GameObject* Card(int i) const { return items->transform()->GetChild(i)->gameObject(); }
    float X() const { return list->transform()->localPosition().x; }
    // 120 frames are enough for the spring to come within the 0.05 units the tests allow.
    void Settle() { headless.Step(120); }

    engine::ui::Panel* list = nullptr;
    engine::ui::ScrollView* view = nullptr;
    engine::GameObject* items = nullptr;
    CenterOnChild* centring = nullptr;
    // The driver below is built from this member, so their order matters.
    engine::Headless headless{world};
    engine::ui::Driver driver{headless};
};

TEST_F(CenterOnChildTest, AReleasedDragCentresTheCardItsMomentumWouldReach) {
    struct Case {
        int frames;  // to drag the cards 90 units to the left
        int centred;
    };
    // Released at speed the coast would carry card 1 nearer the centre; released slowly card 0 stays
    // the nearest.
    const Case cases[] = {{6, 1}, {60, 0}};
    float released = 0;
    // The position is noted at the moment the drag ends, since centring may have begun to move the
    // panel by the time Drag returns.
    view->onDragFinished.Add([&released, this](engine::ui::ScrollView*) { released = X(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        // Moves the panel back to 0. After the first row it stands at -200 and is moved by +200.
        view->MoveRelative({-X(), 0, 0});
        Settle();
        // 180 pixels are 90 units, so the cards move about 15 units a frame in the first row and
        // 1.5 in the second.
        ASSERT_TRUE(driver.Drag("UI Root/Carousel/Items/000", {-180, 0}, c.frames));
        // At -90 card 0 is 90 units from the middle and card 1 is 110, so position alone would
        // pick card 0 in both rows; only the momentum makes the difference.
        EXPECT_NEAR(released, -90, 12);
        // The coast is dropped once a card is chosen; otherwise it would work against the spring.
        EXPECT_EQ(view->currentMomentum(), glm::vec3(0.0f));
        EXPECT_EQ(centring->selectedObject(), Card(c.centred));
        Settle();
        EXPECT_EQ(centring->centeredObject(), Card(c.centred));
        EXPECT_NEAR(X(), -200.0f * static_cast<float>(c.centred), 0.05f);
        EXPECT_NEAR(X() + list->clipOffset.x, 0, 1e-3);  // the window stays on screen
    }
}

TEST_F(CenterOnChildTest, ACardCanBeCentredAtOnceOrBySpring) {
    Settle();
    // With true the panel jumps, so the checks follow without a single frame.
    centring->CenterOnTransform(Card(3)->transform(), true);
    EXPECT_FLOAT_EQ(X(), -600);
    EXPECT_FLOAT_EQ(list->clipOffset.x, 600);
    EXPECT_EQ(centring->centeredObject(), Card(3));

    centring->CenterOnTransform(Card(1)->transform(), false);
    EXPECT_EQ(centring->selectedObject(), Card(1));
    EXPECT_EQ(centring->centeredObject(), Card(3));  // until the spring arrives
    headless.Step(3);
    // Strictly between start and goal after three frames, so the panel travels and does not jump.
    EXPECT_GT(X(), -600);
    EXPECT_LT(X(), -200);
    Settle();
    EXPECT_NEAR(X(), -200, 0.05f);
    EXPECT_EQ(centring->centeredObject(), Card(1));

    // Only children of the carousel are centred.
    centring->CenterOnTransform(list->transform(), true);
    centring->CenterOnTransform(nullptr, true);
    // Both calls asked for an immediate move, so a wrong one would show here without a step.
    EXPECT_NEAR(X(), -200, 0.05f);
    EXPECT_EQ(centring->selectedObject(), Card(1));
}

TEST_F(CenterOnChildTest, ATapPicksTheCardUnderItAndTellsWhetherItWasSelected) {
    Settle();
    ASSERT_EQ(centring->centeredObject(), Card(0));
    // At the right edge of the screen: card 1, newly selected.
    EXPECT_FALSE(centring->CenterOnClosestChildAtPosition({1080, 900}));
    // The edge is 540 pixels or 270 units from the middle. Card 1 at 200 is 70 away and card 2 at
    // 400 is 130 away.
    EXPECT_EQ(centring->selectedObject(), Card(1));
    // A tap clears the centred card at once, unlike CenterOnTransform, which keeps the old one
    // until the spring arrives.
    EXPECT_EQ(centring->centeredObject(), nullptr);
    // Again before it is centred: it was the selected one.
    EXPECT_TRUE(centring->CenterOnClosestChildAtPosition({1080, 900}));
    Settle();
    EXPECT_EQ(centring->centeredObject(), Card(1));
    EXPECT_NEAR(X(), -200, 0.05f);
    // Selected and centred: nothing moves.
    EXPECT_TRUE(centring->CenterOnClosestChildAtPosition({540, 900}));
    EXPECT_EQ(centring->centeredObject(), Card(1));
    // The spring switched itself off on arrival, and the tap on the centred card did not start it
    // again.
    EXPECT_EQ(list->gameObject()->GetComponent<engine::ui::SpringPanel>()->enabled(), false);
    // The right edge now lies over card 2.
    EXPECT_FALSE(centring->CenterOnClosestChildAtPosition({1080, 900}));
    // With the panel at -200 the same point lies over 470, which is 70 from card 2 and 130 from
    // card 3.
    EXPECT_EQ(centring->selectedObject(), Card(2));
}

TEST_F(UiHelpersTest, WithoutAScrollViewCentringWarnsOnceAndSwitchesOff) {
    engine::GameObject* items = AddObject("Items");
    engine::GameObject* card = AddObject("000", items);
    auto* centring = items->AddComponent<CenterOnChild>();
    // Already off when AddComponent returns, with no frame run.
    EXPECT_FALSE(centring->enabled());
    centring->Recenter();
    centring->CenterOnTransform(card->transform(), true);
    EXPECT_FALSE(centring->CenterOnClosestChildAtPosition({10, 10}));
    // Counted after the three calls above, so none of them repeats the warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "CenterOnChild requires ScrollView on a parent object in order to work"));
    EXPECT_EQ(centring->selectedObject(), nullptr);
}

}  // namespace
}  // namespace UiHelpersTesting
