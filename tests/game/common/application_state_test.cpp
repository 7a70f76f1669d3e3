/*
 * Checks the tracker that turns the world's focus, pause and quit signals into static flags and
 * events. The fixture subscribes to all five events before any tracker exists and records the
 * order in which they are heard. Each test then asks for the instance, which creates the tracker,
 * and drives the world. Once a quit has begun an existing tracker is still returned, but a new one
 * is refused.
 */
#include "game/common/application_state.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"

namespace Zarvo::Common {
namespace {

class ApplicationStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        Listen(ApplicationState::focused(), "focused");
        Listen(ApplicationState::unfocused(), "unfocused");
        Listen(ApplicationState::paused(), "paused");
        Listen(ApplicationState::resumed(), "resumed");
        Listen(ApplicationState::quit(), "quit");
    }
    void TearDown() override { engine::Singletons::ResetAll(); }

    void Listen(engine::Event<>& event, std::string name) {
        // The name is copied because the parameter ends with this call. The listener also captures
        // this, so it must not be raised after the fixture is gone.
        event.Add([this, name] { heard.push_back(name); });
    }

    engine::World world;
    std::vector<std::string> heard;
};

TEST_F(ApplicationStateTest, TrackerIsCreatedOnceOnAPersistentObject) {
    ApplicationState* tracker = ApplicationState::instance();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(ApplicationState::instance(), tracker);
    EXPECT_EQ(tracker->gameObject()->name(), "ApplicationState");
    // Scene -1 marks an object that belongs to no loaded scene, which is how persistence is
    // checked here.
    EXPECT_EQ(tracker->gameObject()->scene(), -1);
    EXPECT_EQ(world.FindObjectsOfType<ApplicationState>().size(), 1u);
    EXPECT_TRUE(ApplicationState::hasFocus());
    EXPECT_FALSE(ApplicationState::isPaused());
    EXPECT_FALSE(ApplicationState::isQuitting());
}

TEST_F(ApplicationStateTest, FollowsFocusAndPauseAndRaisesTheMatchingEvents) {
    ApplicationState::instance();
    world.SetApplicationFocused(false);
    EXPECT_FALSE(ApplicationState::hasFocus());
    world.SetApplicationPaused(true);
    EXPECT_TRUE(ApplicationState::isPaused());
    world.SetApplicationPaused(false);
    world.SetApplicationFocused(true);
    EXPECT_TRUE(ApplicationState::hasFocus());
    EXPECT_FALSE(ApplicationState::isPaused());
    // Each change raises exactly one event, in the order in which the changes were made.
    EXPECT_EQ(heard, (std::vector<std::string>{"unfocused", "paused", "resumed", "focused"}));
}

TEST_F(ApplicationStateTest, QuittingIsReportedAtOnceAndNoNewTrackerIsMade) {
    ApplicationState* tracker = ApplicationState::instance();
    world.Quit();
    EXPECT_EQ(heard, (std::vector<std::string>{"quit"}));
    // The tracker still exists during the quit, and the flag already answers.
    EXPECT_EQ(ApplicationState::instance(), tracker);
    EXPECT_TRUE(ApplicationState::isQuitting());

    // The tracker has to be really gone, which takes a step of the world, so that the next call
    // would need to create one.
    world.Destroy(tracker->gameObject());
    world.Step(0.016f);
    engine::LogCapture log;
    EXPECT_EQ(ApplicationState::instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "[ApplicationState] Cannot create instance while quitting"));
    // With no tracker left, focus and pause both answer false, while the quitting flag keeps its
    // value.
    EXPECT_FALSE(ApplicationState::hasFocus());
    EXPECT_FALSE(ApplicationState::isPaused());
    EXPECT_TRUE(ApplicationState::isQuitting());
    EXPECT_TRUE(world.FindObjectsOfType<ApplicationState>().empty());
}

// Does not use the fixture, because that holds a World and this test needs none to be current.
TEST(ApplicationStateWithoutWorldTest, OnlyUsableWhileTheGameRuns) {
    engine::Singletons::ResetAll();
    ASSERT_EQ(engine::World::Current(), nullptr);
    try {
        ApplicationState::instance();
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can only be used in play mode");
    }
}

}  // namespace
}  // namespace Zarvo::Common
