// The ride switcher the player's rendering reads is the first one that woke; it stays until that one is
// destroyed or the singletons reset, and a later menu model's switcher never takes its place.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "game/runner/character_rendering.h"
#include "game/runner/moto_customize.h"

namespace {

// Follows MotoCustomize::instance() through waking, destruction and a reset of the singletons,
// with several switchers in one world. The singletons are cleared before and after each test,
// because the instance outlives a single world. A separate test covers the names that the
// rendering's Animations hand out by default.
class RideSwitcherInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        engine::Log::SetConsoleEnabled(false);
        world_ = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world_.reset();
        engine::Log::SetConsoleEnabled(true);
        engine::Singletons::ResetAll();
    }
    MotoCustomize* AddSwitcher(const char* name) {
        return world_->CreateGameObject(name)->AddComponent<MotoCustomize>();
    }
    std::unique_ptr<engine::World> world_;
};

TEST_F(RideSwitcherInstanceTest, TheFirstThatWokeStaysUntilDestroyedOrReset) {
    EXPECT_EQ(MotoCustomize::instance(), nullptr);
    MotoCustomize* player = AddSwitcher("PlayerModel");
    MotoCustomize* menu = AddSwitcher("MenuModel");
    EXPECT_EQ(MotoCustomize::instance(), player);

    // The menu's switcher is still alive at this point, yet it does not move up: the place stays
    // empty until another switcher wakes.
    world_->DestroyImmediate(player->gameObject());
    EXPECT_EQ(MotoCustomize::instance(), nullptr) << "a destroyed switcher is never handed out";
    MotoCustomize* next = AddSwitcher("NextModel");
    EXPECT_EQ(MotoCustomize::instance(), next);
    (void)menu;

    // The last switcher still exists; the reset only makes the class forget it.
    engine::Singletons::ResetAll();
    EXPECT_EQ(MotoCustomize::instance(), nullptr);
}

TEST(RunnerClipNames, AnEmptyListGivesNoNameAndTheDefaultsAreTheActionsNames) {
    RacePlayerRendering::Animations names;
    EXPECT_EQ(RacePlayerRendering::Animations::GetRandomAnimationName({}), "");
    // Empties one list only. Run() then gives an empty name instead of failing on a draw from
    // nothing, while the other names keep their defaults.
    names.RUN.clear();
    EXPECT_EQ(names.Run(), "");
    EXPECT_EQ(names.Land(), "landing");
    EXPECT_EQ(names.FallIntoWater(), "fallIntoWater");
    EXPECT_EQ(names.StumbleRightCorner(), "stumbleRightCorner");
}

}  // namespace
