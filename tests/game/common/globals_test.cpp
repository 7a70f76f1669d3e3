/*
 * Checks the process-wide record of animation events and the user data path. The fixture resets
 * the engine singletons before and after each test, so the record sizes asserted here count only
 * the calls of one test. Two players in one world let a test change the player while clip, time
 * and function stay the same.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/anim/animation_event.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/device/files.h"
#include "game/common/globals_anim_events.h"
#include "game/common/globals_app_info.h"

namespace {

class Player : public engine::Behaviour {};

class GlobalsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override { engine::Singletons::ResetAll(); }

    static engine::AnimationEvent Event(float time, const char* function) {
        engine::AnimationEvent e;
        e.time = time;
        e.functionName = function;
        return e;
    }

    engine::World world;
    // Members are initialised in declaration order, so world must stay above the two players it
    // creates.
    Player* player = world.CreateGameObject("runner")->AddComponent<Player>();
    Player* other = world.CreateGameObject("other")->AddComponent<Player>();
};

TEST_F(GlobalsTest, AnimationEventIsRecordedOncePerPlayerClipTimeAndFunction) {
    EXPECT_TRUE(Globals::TryAddAnimationEvent(player, "jump", Event(0.5f, "OnLand")));
    EXPECT_FALSE(Globals::TryAddAnimationEvent(player, "jump", Event(0.5f, "OnLand")));
    // The next float above 0.5 counts as a new event, so times are compared exactly and not within
    // a tolerance.
    EXPECT_TRUE(Globals::TryAddAnimationEvent(player, "jump", Event(std::nextafter(0.5f, 1.0f), "OnLand")));
    EXPECT_TRUE(Globals::TryAddAnimationEvent(player, "roll", Event(0.5f, "OnLand")));
    EXPECT_TRUE(Globals::TryAddAnimationEvent(player, "jump", Event(0.5f, "OnStep")));
    EXPECT_TRUE(Globals::TryAddAnimationEvent(other, "jump", Event(0.5f, "OnLand")));

    const auto& records = Globals::addedAnimEvents();
    // Six calls with one refused leave five records, in call order.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].animation.get(), player);
    EXPECT_EQ(records[0].clipName, "jump");
    EXPECT_EQ(records[0].time, 0.5f);
    EXPECT_EQ(records[0].functionName, "OnLand");
}

TEST_F(GlobalsTest, RecordsOfADestroyedPlayerMatchNothing) {
    EXPECT_TRUE(Globals::TryAddAnimationEvent(player, "jump", Event(0.5f, "OnLand")));
    world.DestroyImmediate(player->gameObject());
    EXPECT_EQ(Globals::addedAnimEvents()[0].animation.get(), nullptr);
    // Neither a missing player nor a new one (which may reuse the memory) matches the old record.
    EXPECT_TRUE(Globals::TryAddAnimationEvent(nullptr, "jump", Event(0.5f, "OnLand")));
    EXPECT_FALSE(Globals::TryAddAnimationEvent(nullptr, "jump", Event(0.5f, "OnLand")));
    Player* replacement = world.CreateGameObject("runner")->AddComponent<Player>();
    EXPECT_TRUE(Globals::TryAddAnimationEvent(replacement, "jump", Event(0.5f, "OnLand")));
    // The destroyed player's record stays in the list, so it, the null one and the replacement's
    // make three; the refused repeat adds nothing.
    EXPECT_EQ(Globals::addedAnimEvents().size(), 3u);
}

TEST_F(GlobalsTest, UserDataPathIsThePersistentFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "zarvo-globals-data";
    engine::Files::SetPersistentDataPath(folder);
    EXPECT_EQ(Globals::GetUserDataPath(), folder);
    engine::Files::SetPersistentDataPath({});
    // With an error code remove_all reports failure without throwing, and a folder that was never
    // created is no error.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    EXPECT_EQ(Globals::AppStoreURL, "test");
}

}  // namespace
