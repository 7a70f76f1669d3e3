// The wait after a death on a stepped clock: taps, the mission report, the continue offer and the game
// over without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "death_fixture.h"
#include "game/popups/save_me_cancel_button.h"

namespace ControllerTesting {
namespace {

class DeathWaitTest : public DeathFixture {
  protected:
    // A tap (touch down and up) whose release comes `seconds` after now.
    void TapAfter(float seconds) {
        const std::int64_t release = NextFrameNumber() + static_cast<std::int64_t>(seconds / kFrame);
        Pointer(release - 1, engine::InputEvent::Kind::PointerDown, {300.0f, 300.0f});
        Pointer(release, engine::InputEvent::Kind::PointerUp, {300.0f, 300.0f});
    }
    bool GameOverShown() const { return screens->gameOvers > 0; }
};

struct TapCase {
    const char* name;
    float tapAt;        // seconds after the death; negative: no tap
    float expectedEnd;  // seconds after the death
};

class DeathWaitTapTest : public DeathWaitTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DeathWaitTapTest, ATapEndsTheWaitButNeverBeforeHalfASecond) {
    const TapCase& c = GetParam();
    MakeRunningScene(true);
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 8;
    game->Die();
    if (c.tapAt >= 0.0f) TapAfter(c.tapAt);
    const float ended = SecondsUntil([this] { return game->IsInTopMenu.Value(); });
    // The fall, the hand-over to the wait and menu staging's first step take a frame each.
    EXPECT_NEAR(ended, c.expectedEnd, 4.0f * kFrame);
    EXPECT_EQ(Reports(TaskTarget::TimeDeath), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeathWaitTapTest,
                         ::testing::Values(TapCase{"NoTap", -1.0f, 3.0f}, TapCase{"TapTooEarly", 0.2f, 3.0f},
                                           TapCase{"TapAtOneSecond", 1.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DeathWaitTest, WithoutAContinueLeftTheDeathStagesTheMenuAndShowsTheGameOverOnce) {
    MakeRunningScene(true);
    Frame(static_cast<int>(2.0f / kFrame));
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 8;
    game->Die();
    const float diedAt = game->GetDuration();
    ASSERT_GT(SecondsUntil([this] { return GameOverShown(); }), 0.0f);
    Frame(60);
    EXPECT_TRUE(screens->queued.empty());
    EXPECT_FALSE(SaveMeManager::IsOfferOpen());
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(screens->gameOvers, 1);
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_FALSE(game->ingameTouchDetection);
    ASSERT_EQ(Reports(TaskTarget::TimeDeath), 1);
    // Whole seconds of the run at the report, half a second (and the two hand-over frames) after the death.
    EXPECT_EQ(reports.back().amount, static_cast<int>(diedAt + 0.5f + 2.0f * kFrame));
}

TEST_F(DeathWaitTest, WithAContinueLeftTheOfferIsQueuedAtHalfASecondAndNothingElseFollows) {
    MakeRunningScene(true);
    game->Die();
    Frame(static_cast<int>(0.45f / kFrame));
    EXPECT_TRUE(screens->queued.empty());
    EXPECT_EQ(Reports(TaskTarget::TimeDeath), 0);
    Frame(static_cast<int>(0.1f / kFrame));
    EXPECT_EQ(screens->queued, std::vector<std::string>{"SaveMePopup"});
    EXPECT_TRUE(SaveMeManager::IsOfferOpen());
    Frame(static_cast<int>(10.0f / kFrame));
    EXPECT_EQ(screens->queued.size(), 1u);
    EXPECT_EQ(screens->gameOvers, 0);
    EXPECT_EQ(ads->interstitials, 0);
    EXPECT_FALSE(game->IsInTopMenu.Value());
    EXPECT_TRUE(game->isDead);
    EXPECT_EQ(Reports(TaskTarget::TimeDeath), 1);
}

// Three paid continues at 1, 2 and 4 keys; the fourth death goes straight to the game over.
TEST_F(DeathWaitTest, ARunOffersThreeContinuesAndTheFourthDeathEndsIt) {
    MakeRunningScene(true);
    for (int price : {1, 2, 4}) {
        SCOPED_TRACE(price);
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), price);
        game->Die();
        ASSERT_GT(SecondsUntil([] { return SaveMeManager::IsOfferOpen(); }), 0.0f);
        ASSERT_TRUE(SaveMeManager::ResolveOffer(SaveMeManager::Continue::Revive, "test"));
        ASSERT_GT(SecondsUntil([this] { return !game->isDead; }), 0.0f);
        EXPECT_EQ(game->GetCharacterState(), running);
        Frame(30);
    }
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 8);
    game->Die();
    ASSERT_GT(SecondsUntil([this] { return GameOverShown(); }), 0.0f);
    EXPECT_EQ(screens->queued.size(), 3u);
    EXPECT_EQ(Reports(TaskTarget::TimeDeath), 4);
}

TEST_F(DeathWaitTest, AGivenUpOfferEndsTheRunAfterATenthOfASecondAndTheNextOfferCostsOneKey) {
    MakeRunningScene(true);
    game->Die();
    ASSERT_GT(SecondsUntil([] { return SaveMeManager::IsOfferOpen(); }), 0.0f);
    ASSERT_TRUE(SaveMeManager::ResolveOffer(SaveMeManager::Continue::Revive, "test"));
    ASSERT_GT(SecondsUntil([this] { return !game->isDead; }), 0.0f);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);

    game->Die();
    ASSERT_GT(SecondsUntil([] { return SaveMeManager::IsOfferOpen(); }), 0.0f);
    SaveMeCancelButton* cancel = world().CreateGameObject("Cancel")->AddComponent<SaveMeCancelButton>();
    cancel->CloseSaveMe();
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
    const float ended = SecondsUntil([this] { return GameOverShown(); });
    EXPECT_NEAR(ended, 0.1f + kFrame, 2.0f * kFrame);
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_EQ(ads->interstitials, 1);
    Frame(60);
    EXPECT_EQ(screens->gameOvers, 1);
    // A late second give-up does nothing.
    cancel->CloseSaveMe();
    Frame(60);
    EXPECT_EQ(screens->gameOvers, 1);
}

}  // namespace
}  // namespace ControllerTesting
