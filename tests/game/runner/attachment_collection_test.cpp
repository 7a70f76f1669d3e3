// The collection's step: every active, unpaused attachment moves once per step, and one whose routine
// ends leaves only after the walk, so the others of that step still move.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/run/character_attachment_collection.h"
#include "tests/support/game_test_scene.h"

namespace {

// Counts its steps and ends at the step numbered `lastsFor`.
class CountingAttachment : public CharacterAttachment {
  public:
    int steps = 0;
    int lastsFor = 1;
    engine::Routine ActiveRoutine() override { return Count(); }

  private:
    engine::Routine Count() {
        for (;;) {
            if (++steps >= lastsFor) co_return;
            co_await engine::NextFrame();
        }
    }
};

class AttachmentCollectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_.emplace();
        for (int i = 0; i < 3; ++i)
            held_.push_back(scene_->world().CreateGameObject("held")->AddComponent<CountingAttachment>());
    }
    // Steps the collection once in a frame of its own, as the run controller does.
    void Frame() {
        scene_->world().Step(1.0f / 60.0f);
        collection.Update();
    }

    CharacterAttachmentCollection collection;
    std::vector<CountingAttachment*> held_;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
};

TEST_F(AttachmentCollectionTest, OneThatEndsLeavesAfterTheWalkAndTheOthersStillMove) {
    held_[0]->lastsFor = 1;
    held_[1]->lastsFor = 1;
    held_[2]->lastsFor = 3;
    for (CountingAttachment* attachment : held_) collection.Add(*attachment);
    Frame();
    EXPECT_EQ(held_[0]->steps, 1);
    EXPECT_EQ(held_[1]->steps, 1);
    EXPECT_EQ(held_[2]->steps, 1);
    EXPECT_FALSE(collection.IsActive(*held_[0]));
    EXPECT_FALSE(collection.IsActive(*held_[1]));
    EXPECT_TRUE(collection.IsActive(*held_[2]));
    Frame();
    Frame();
    EXPECT_EQ(held_[0]->steps, 1);
    EXPECT_EQ(held_[2]->steps, 3);
    EXPECT_FALSE(collection.IsActive(*held_[2]));
}

TEST_F(AttachmentCollectionTest, APausedOneStaysWithoutMovingUntilResumed) {
    held_[0]->lastsFor = 5;
    collection.Add(*held_[0]);
    Frame();
    collection.PauseAll();
    Frame();
    Frame();
    EXPECT_EQ(held_[0]->steps, 1);
    EXPECT_TRUE(collection.IsActive(*held_[0]));
    // The flight's pause leaves every attachment running: none asks to be paused in flight.
    collection.ResumeAll();
    collection.PauseInFlypackMode();
    Frame();
    EXPECT_EQ(held_[0]->steps, 2);
}

TEST_F(AttachmentCollectionTest, AddingARunningOneRestartsItInItsPlace) {
    held_[0]->lastsFor = 10;
    held_[1]->lastsFor = 10;
    collection.Add(*held_[0]);
    collection.Add(*held_[1]);
    Frame();
    held_[0]->steps = 0;
    held_[0]->lastsFor = 1;
    collection.Add(*held_[0]);
    Frame();
    // The new routine ran from its start, once: the old one was dropped.
    EXPECT_EQ(held_[0]->steps, 1);
    EXPECT_FALSE(collection.IsActive(*held_[0]));
    EXPECT_TRUE(collection.IsActive(*held_[1]));
}

TEST_F(AttachmentCollectionTest, ADestroyedAttachmentIsDroppedWithoutBeingStepped) {
    held_[0]->lastsFor = 10;
    held_[1]->lastsFor = 10;
    collection.Add(*held_[0]);
    collection.Add(*held_[1]);
    Frame();
    engine::Destroy(held_[0]->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(held_[1]->steps, 3);
    EXPECT_TRUE(collection.IsActive(*held_[1]));
}

}  // namespace
