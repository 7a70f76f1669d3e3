/*
 * Checks that a cached lookup remembers a component it has found, but keeps searching after a miss
 * and lets go of one that was destroyed. The singletons are reset around each test so that no
 * remembered pointer leads from one world into the next.
 */
#include "game/common/cached_instance.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"

namespace {

class Keeper : public engine::Behaviour {};

class CachedInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override { engine::Singletons::ResetAll(); }
};

TEST_F(CachedInstanceTest, AMissingOneIsFoundOnceItComesIntoReach) {
    engine::World world;
    auto* later = world.CreateGameObject("later");
    later->SetActive(false);
    later->AddComponent<Keeper>();
    EXPECT_EQ(CachedInstance<Keeper>(), nullptr);
    // Asked twice on purpose: the first miss must not be stored as the answer.
    EXPECT_EQ(CachedInstance<Keeper>(), nullptr);
    later->SetActive(true);
    EXPECT_EQ(CachedInstance<Keeper>(), later->GetComponent<Keeper>());

    // Destroyed: the next one to come along is found.
    world.DestroyImmediate(later);
    EXPECT_EQ(CachedInstance<Keeper>(), nullptr);
    Keeper* next = world.CreateGameObject("next")->AddComponent<Keeper>();
    EXPECT_EQ(CachedInstance<Keeper>(), next);
}

TEST_F(CachedInstanceTest, AResetLooksInTheWorldOfTheTime) {
    {
        engine::World empty;
        // The miss happens in a world that ends with this block. After the reset the lookup has to
        // search the new one.
        EXPECT_EQ(CachedInstance<Keeper>(), nullptr);
    }
    engine::Singletons::ResetAll();
    engine::World world;
    Keeper* keeper = world.CreateGameObject("keeper")->AddComponent<Keeper>();
    EXPECT_EQ(CachedInstance<Keeper>(), keeper);
}

}  // namespace
