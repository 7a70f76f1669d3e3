// World::Instantiate takes the registered designer fields of each component and leaves its runtime state
// fresh: subscribers, running phases and counters belong to the instance that made them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

namespace instantiate_copy_test {
namespace {

class TapButton : public engine::Behaviour {
  public:
    std::string caption = "Tap";
    engine::Ref<engine::GameObject> icon;
    engine::Event<> onTap;  // subscribers are runtime state
    int taps = 0;           // runtime state that is not a field
};

// Holds its current phase; the Routine member makes the type impossible to copy as a whole.
class PhaseRunner : public engine::Behaviour {
  public:
    float speed = 1.0f;
    std::string firstPhase = "intro";
    engine::Routine current;
};

ENGINE_FIELDS(TapButton, caption, icon);
ENGINE_FIELDS(PhaseRunner, speed, firstPhase);

engine::Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await engine::NextFrame();
    }
}

class InstantiateCopyTest : public ::testing::Test {
  protected:
    engine::World world;
};

TEST_F(InstantiateCopyTest, ACopiedLiveButtonKeepsItsFieldsButNotTheOriginalsSubscribers) {
    engine::GameObject* original = world.CreateGameObject("button");
    engine::GameObject* icon = world.CreateGameObject("icon", original->transform());
    auto* button = original->AddComponent<TapButton>();
    button->caption = "Play";
    button->icon = icon;
    button->taps = 3;
    int originalHandled = 0;
    button->onTap.Add([&originalHandled] { ++originalHandled; });
    button->SetEnabled(false);

    engine::GameObject* copy = world.Instantiate(*original);
    auto* copied = copy->GetComponent<TapButton>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->caption, "Play");
    EXPECT_EQ(copied->icon.get(), copy->transform()->GetChild(0)->gameObject());  // re-pointed into the copy
    EXPECT_FALSE(copied->enabled());
    EXPECT_EQ(copied->taps, 0);
    EXPECT_TRUE(copied->onTap.empty());
    copied->onTap.Invoke();
    EXPECT_EQ(originalHandled, 0);
    button->onTap.Invoke();
    EXPECT_EQ(originalHandled, 1);
}

TEST_F(InstantiateCopyTest, ATypeWithARunningPhaseKeepsItsDesignerFieldsInTheCopy) {
    engine::GameObject* original = world.CreateGameObject("runner");
    auto* runner = original->AddComponent<PhaseRunner>();
    runner->speed = 2.5f;
    runner->firstPhase = "countdown";
    int steps = 0;
    runner->current = Forever(steps);
    runner->current.MoveNext();

    engine::GameObject* copy = world.Instantiate(*original);
    auto* copied = copy->GetComponent<PhaseRunner>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->speed, 2.5f);
    EXPECT_EQ(copied->firstPhase, "countdown");
    EXPECT_FALSE(copied->current.valid());
    EXPECT_TRUE(runner->current.valid());
}

}  // namespace
}  // namespace instantiate_copy_test
