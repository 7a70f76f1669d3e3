/*
 * Checks a singleton that is looked up among the objects of the world, using a small subclass that
 * counts its Init calls. Adding the component to an active object wakes it, and waking already
 * reads the instance, so the first one is initialised without an explicit call. Missing and
 * duplicate instances show up as errors in the captured log.
 */
#include "game/common/scene_singleton.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"

namespace {

class Manager : public SceneSingleton<Manager> {
  public:
    int inits = 0;

  protected:
    void Init() override { ++inits; }
};

class SceneSingletonTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override { engine::Singletons::ResetAll(); }

    Manager* Spawn(const char* name) { return world.CreateGameObject(name)->AddComponent<Manager>(); }

    engine::World world;
    engine::LogCapture log;
};

TEST_F(SceneSingletonTest, FoundOnFirstUseAndInitialisedOnce) {
    Manager* first = Spawn("first");
    EXPECT_EQ(first->inits, 1);  // waking read the instance
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(Manager::Instance(), first);
    first->InitIfNeeded();
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SceneSingletonTest, MissingOneIsReported) {
    // A read with no instance returns null and logs an error; it does not create one.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Manager is nothing"));
}

TEST_F(SceneSingletonTest, DuplicateIsReportedAndStaysWhileTheFirstRemainsTheInstance) {
    Manager* first = Spawn("first");
    Manager* second = Spawn("second");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Manager is duplicated"));
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_FALSE(second->destroyed());
    // Waking the second one read the instance, which was already the first, so its own Init has
    // not run.
    EXPECT_EQ(second->inits, 0);

    // Once the first is gone, the next read finds the other and initialises it.
    world.Destroy(first->gameObject());
    EXPECT_EQ(Manager::Instance(), second);
    EXPECT_EQ(second->inits, 1);
}

TEST_F(SceneSingletonTest, InactiveObjectsAreNotFound) {
    engine::GameObject* host = world.CreateGameObject("inactive");
    // The host is switched off before the component is added. In the other order the component
    // would wake on an active object and become the instance.
    host->SetActive(false);
    host->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
