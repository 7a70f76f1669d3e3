// The box at the end of a spring-shoe bounce: its weighted list of child pickups, built once when the
// state wakes from the upgrade table's weights, and the draw that shows one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/pickup.h"
#include "spring_jump_fixture.h"

namespace SpringTesting {
namespace {

constexpr float kNear = 1e-3f;

struct Entry {
    const char* name;
    PropType type;
};

struct ListCase {
    const char* name;
    std::vector<std::pair<const char*, int>> weights;  // the upgrade table's spawnProbability
    std::vector<Entry> entries;
    // The weighted list as indices into the box's children (A, A, B); -1 for an empty place.
    std::vector<int> expected;
};

class SpringJumpListTest : public SpringJumpFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SpringJumpListTest, EachEntryFillsItsOwnWeightsPlacesWithTheFirstChildOfItsName) {
    const ListCase& c = GetParam();
    WriteUpgrades(c.weights);
    MakeBounceScene([&c](SpringJump& s) {
        s.weightList.clear();
        for (const Entry& e : c.entries) s.weightList.push_back({e.name, e.type});
    });
    ASSERT_NE(spring->box(), nullptr);
    ASSERT_EQ(spring->list().size(), 3u);
    const auto& list = spring->list();
    const auto& weighted = spring->weightedList();
    ASSERT_EQ(weighted.size(), c.expected.size());
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        if (c.expected[i] < 0)
            EXPECT_EQ(weighted[i].get(), nullptr) << "place " << i;
        else
            EXPECT_EQ(weighted[i].get(), list[static_cast<std::size_t>(c.expected[i])].get())
                << "place " << i;
    }
    // The box waits out of sight until a bounce shows it.
    EXPECT_FALSE(spring->box()->activeSelf());
    EXPECT_NEAR(spring->box()->transform()->position().y, -200.0f, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    Weights, SpringJumpListTest,
    ::testing::Values(
        // Two children share a name: the entry's two places both hold the first, and B keeps its own.
        ListCase{"SharedNameStaysInsideItsWeight",
                 {{"chest", 2}, {"gem", 1}},
                 {{"A", PropType::chest}, {"B", PropType::gem}},
                 {0, 0, 2}},
        ListCase{
            "AllWeightsZero", {{"chest", 0}, {"gem", 0}}, {{"A", PropType::chest}, {"B", PropType::gem}}, {}},
        ListCase{"UnmatchedNameLeavesItsPlacesEmpty",
                 {{"chest", 2}, {"gem", 1}},
                 {{"A", PropType::chest}, {"C", PropType::gem}},
                 {0, 0, -1}},
        ListCase{"NegativeWeightCountsZero",
                 {{"chest", -3}, {"gem", 1}},
                 {{"A", PropType::chest}, {"B", PropType::gem}},
                 {2}},
        ListCase{"TypeWithoutARowCountsZero",
                 {{"gem", 2}},
                 {{"A", PropType::hhelmet}, {"B", PropType::gem}},
                 {2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

class SpringJumpBoxTest : public SpringJumpFixture {
  protected:
    bool Shown(std::size_t child) const { return spring->list()[child]->gameObject()->activeSelf(); }
};

TEST_F(SpringJumpBoxTest, TheDrawnChildShowsAloneInTheDrawnLaneAtTheEndOfTheBounce) {
    MakeBounceScene();
    random.ints = {2, 2};  // the right lane, the third place (B)
    PickUpSpringShoes(true);
    Frame();
    ASSERT_TRUE(game->IsInSpringJumpMode());
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}}));
    engine::GameObject* box = spring->box();
    ASSERT_TRUE(box->activeSelf());
    const glm::vec3 at = box->transform()->position();
    EXPECT_NEAR(at.x, 20.0f, kNear);
    EXPECT_NEAR(at.y, spring->jumpHeight, kNear);
    EXPECT_NEAR(at.z, spring->jumpDistance, kNear);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_TRUE(spring->list()[2]->canPickup);

    // Once the runner is 100 past the end, the box goes and its children are ready for the next time.
    BounceToTheEnd();
    runner->z = spring->jumpDistance + 100.0f;
    Frame();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Shown(2));
}

TEST_F(SpringJumpBoxTest, DrawingAnEmptyPlaceShowsTheBoxWithNoPickup) {
    MakeBounceScene([](SpringJump& s) { s.weightList = {{"A", PropType::chest}, {"C", PropType::gem}}; });
    random.ints = {0, 2};
    PickUpSpringShoes(true);
    Frame();
    ASSERT_TRUE(spring->box()->activeSelf());
    EXPECT_NEAR(spring->box()->transform()->position().x, -20.0f, kNear);
    for (std::size_t child = 0; child < 3; ++child) EXPECT_FALSE(Shown(child)) << "child " << child;
}

TEST_F(SpringJumpBoxTest, NoBoxShowsWhenThePickupDoesNotAskForIt) {
    MakeBounceScene();
    PickUpSpringShoes(false);
    Frame();
    ASSERT_TRUE(game->IsInSpringJumpMode());
    EXPECT_FALSE(spring->box()->activeSelf());
    EXPECT_EQ(random.ranges.size(), 1u);  // the lane only
}

TEST_F(SpringJumpBoxTest, AnEmptyWeightedListShowsNoBoxEvenWhenAskedFor) {
    WriteUpgrades({{"chest", 0}, {"gem", 0}});
    MakeBounceScene();
    ASSERT_TRUE(spring->weightedList().empty());
    PickUpSpringShoes(true);
    Frame();
    ASSERT_TRUE(game->IsInSpringJumpMode());
    EXPECT_FALSE(spring->box()->activeSelf());
    EXPECT_EQ(random.ranges.size(), 1u);
}

TEST_F(SpringJumpBoxTest, StagingTheMenuHidesAShownBox) {
    MakeBounceScene();
    PickUpSpringShoes(true);
    Frame();
    ASSERT_TRUE(spring->box()->activeSelf());
    game->StageMenuSequence();
    EXPECT_FALSE(spring->box()->activeSelf());
}

TEST_F(SpringJumpBoxTest, WithoutATemplateTheBounceRunsAndOnlyTheCoinsAreCleared) {
    MakeBounceScene([](SpringJump& s) {
        s.mysteryBoxTemplate = {};
        s.startRowPosition = 0;
        s.endRowPosition = 5;
    });
    EXPECT_EQ(spring->box(), nullptr);
    PickUpSpringShoes(true);
    BounceToTheEnd();
    EXPECT_EQ(game->GetCharacterState(), running);
    EXPECT_EQ(coins->coins().size(), 12u);
    runner->z = spring->jumpDistance + 100.0f;
    Frame();
    EXPECT_TRUE(coins->coins().empty());
}

}  // namespace
}  // namespace SpringTesting
