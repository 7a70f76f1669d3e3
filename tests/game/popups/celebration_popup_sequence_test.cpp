// The celebration played as a player meets it: boxes opened and continued with taps, the next box flying
// to the front, model rewards, further passes, the close over the game-over screen, the time scale, the
// back key, and a close in mid-sequence.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/popups/celebration_popup_label_template.h"
#include "game/popups/new_high_score_handler.h"
#include "game/popups/super_chest_effect.h"
#include "game/progression/statistics.h"
#include "game/run/game_stats.h"
#include "game/startup/strings.h"
#include "game/ui/game_over_screen.h"
#include "tests/game/popups/celebration_popup_fixture.h"

namespace CelebrationTesting {
namespace {

using Origin = CelebrationRewardOrigin;
using Type = CelebrationRewardType;

// Compares the straight-line distance between the points, not each axis by itself.
bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    return glm::length(a - b) <= tolerance;
}

class CelebrationSequenceTest : public CelebrationFixture {};

// Follows one mixed queue from the game-over screen to its close, checking the profile after every
// payout. Coins go from 100 to 1100 with the first box and to 1140 with the run's 40 after the
// close; keys go from 3 to 5. Checking coins again after the keys box shows that the earlier
// reward is not paid twice.
TEST_F(CelebrationSequenceTest, BoxesKeysAndHighScoreOverTheGameOverScreenArePaidOnceAndCloseIntoItsCountUp) {
    Profile().SetAmountOfCoins(100);
    Profile().SetAmountOfKeys(3);
    // The game over queues the new high score behind them.
    Queue({Coins(Origin::Chest, 1000, 1), Reward(Origin::SuperChest, Type::keys, 2, 2)});
    GameStats::Instance().SetCoins(40);
    // The game-over screen brings up the celebration by itself, so Open() is not used and the
    // popup is fetched from the cache by hand.
    controller->PushScreen(std::string("GameoverUI"));
    Frame();
    popup = dynamic_cast<CelebrationPopup*>(controller->GetScreenFromCache("CelebrationPopup"));
    ASSERT_NE(popup, nullptr) << Complaints();
    ASSERT_TRUE(Shown());
    ASSERT_EQ(popup->numberOfRewards(), 3);
    EXPECT_EQ(Reported(TaskTarget::GetExactlyAmountOfCoins), 0) << "the run's coins wait for the celebration";

    // The first box bobs at the front, the others wait far behind it.
    engine::GameObject* second = popup->boxOf(1);
    ASSERT_NE(second, nullptr);
    // The position belongs to the slot that holds the box, hence the parent.
    EXPECT_TRUE(Near(second->transform()->parent()->localPosition(), {0, 15, 10270}));
    EXPECT_EQ(popup->boxOf(2), nullptr) << "a high score has no box";

    OpenBox();
    ASSERT_TRUE(UntilContinueWait());
    EXPECT_EQ(Profile().amountOfCoins(), 1100);
    // The first reward has left the queue by the time of the prompt; the keys and the high score
    // remain.
    EXPECT_EQ(Profile().pendingRewards().size(), 2u);
    Continue();

    // The next box flies to the front in 0.35 s and takes taps when it arrives.
    EXPECT_FALSE(OpenOn());
    Seconds(0.35f);
    ASSERT_NE(popup->boxOf(1), nullptr);
    // On arrival the box hangs under the front slot with no offset of its own, so the slot alone
    // decides where it stands.
    EXPECT_EQ(popup->boxOf(1)->transform()->parent(), popup->stageSlots().front()->transform());
    EXPECT_TRUE(Near(popup->boxOf(1)->transform()->localPosition(), {0, 0, 0}));
    // The open control is switched on a frame after the flight, so checking it right at 0.35 s
    // would be too early.
    Frame();
    EXPECT_TRUE(OpenOn());

    OpenBox();
    ASSERT_TRUE(UntilContinueWait());
    EXPECT_EQ(Profile().amountOfKeys(), 5);
    EXPECT_EQ(Profile().amountOfCoins(), 1100);
    Continue();

    // The high score opens by itself, with its model and widget.
    ASSERT_TRUE(FramesUntil([&] { return popup->newHighScoreHandler() != nullptr; }));
    // The model is waited for separately from the widget, as the two need not appear in the same
    // frame.
    ASSERT_TRUE(FramesUntil([&] { return models->modelsShown() == 1; }));
    ASSERT_TRUE(UntilContinueWait());
    EXPECT_EQ(popup->labelBlock()->gameObject()->activeSelf(), false) << "the widget shows instead";
    Continue();
    Frame();
    EXPECT_EQ(models->modelsShown(), 0);
    EXPECT_EQ(popup->newHighScoreHandler(), nullptr);

    EXPECT_FALSE(Shown());
    EXPECT_TRUE(controller->IsPopupQueueEmpty());
    EXPECT_TRUE(Profile().pendingRewards().empty());
    EXPECT_EQ(Profile().amountOfCoins(), 1140) << "the celebrated coins and then the run's";
    EXPECT_EQ(Reported(TaskTarget::GetExactlyAmountOfCoins), 1);
    // The whole list is compared, so a model shown twice or taken down twice would fail as well as
    // a missing call.
    EXPECT_EQ(models->calls, (std::vector<std::string>{
                                 "ActivateCelebrationHelmWithStripes " + Profile().currentMoto() + " 7",
                                 "DeactivateCelebrationPopupModels"}));
    EXPECT_EQ(Complaints(), "");
}

// One box of each origin, with amounts 1, 2 and 4 so that a skipped box shows in the total:
// without the mini box it would be 5 instead of 7.
TEST_F(CelebrationSequenceTest, EveryBoxOfAPassOfThreeIsShownAndPaid) {
    Profile().SetAmountOfKeys(0);
    Queue({Reward(Origin::Chest, Type::keys, 1, 1), Reward(Origin::ChestMini, Type::keys, 2, 2),
           Reward(Origin::SuperChest, Type::keys, 4, 3)});
    Open();
    for (int box = 0; box < 3; ++box) {
        SCOPED_TRACE(box);
        // Checked straight after the previous continue tap, so the index must move on with that
        // tap and not when the next box arrives.
        EXPECT_EQ(popup->currentReward(), box);
        OpenBox();
        Continue();
    }
    Frame();
    EXPECT_EQ(Profile().amountOfKeys(), 7);
    EXPECT_TRUE(Profile().pendingRewards().empty());
    EXPECT_FALSE(Shown());
}

// The starting scale of 0.5 differs from both the normal 1 and the skip's 4, so the last check can
// tell a restored scale from one merely reset.
TEST_F(CelebrationSequenceTest, TheTimeScaleIsSetForTheShowTheSkipThePromptAndRestoredOnClose) {
    engine::Time::SetTimeScale(0.5f);
    Queue({Coins(Origin::Chest, 1000, 1)});
    Open();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Tap(kSkip);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "no skip before the box opens";
    OpenBox();
    // The skip takes effect only while the popup allows a change of time scale, which begins some
    // time after the box opens.
    ASSERT_TRUE(FramesUntil([&] { return popup->maySetTimeScale(); }));
    Tap(kSkip);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 4.0f);
    ASSERT_TRUE(UntilContinueWait());
    // The prompt itself ends the skip, without a further tap.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Continue();
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(CelebrationSequenceTest, AModelRewardStartsWithoutATapAndCannotBeSkipped) {
    CelebrationReward unlock = Reward(Origin::CharacterUnlock, Type::character, 0, 1);
    unlock.characterType = Characters::CharacterType::ovela;
    Queue({unlock});
    Open();
    ASSERT_TRUE(Shown()) << Complaints();
    EXPECT_TRUE(popup->isCelebrationRunning());
    // Its payout comes 0.5 s in: the taps stop short of the continue prompt, which a tap would answer.
    for (int tap = 0; tap < 10; ++tap) {
        // Tapped repeatedly because one tap could fall on a moment when skipping is off for
        // another reason.
        Tap(kSkip);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
    ASSERT_TRUE(UntilContinueWait());
    ASSERT_EQ(models->calls.size(), 1u);
    // The recorder writes the runner, the theme index and the number of the screen, in that order.
    EXPECT_EQ(models->calls.front(), "ShowCharacterInCelebration ovela 0 4");
    EXPECT_TRUE(Profile().pendingRewards().empty()) << "paid before the continue prompt";
}

// Runs the same show with the flag on and off, adding a reward in the middle of it. With the flag
// the popup stays up and starts a second pass holding just the new reward; without it the popup
// closes and leaves that reward in the profile.
TEST_F(CelebrationSequenceTest, AFurtherPassRunsOnlyWhileMultipleQueuedCelebrationsAreAllowed) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        Queue({Reward(Origin::Chest, Type::keys, 1, 1)});
        Open();
        // Set after opening, so the outcome rests on the value the flag has when the pass ends.
        RewardManager::canShowMultipleQueuedCelebrations = allowed;
        OpenBox();
        ASSERT_TRUE(UntilContinueWait());
        // Won while the first box was shown.
        RewardManager::AddRewardToUnlock(Reward(Origin::Chest, Type::keys, 3, 0), true);
        Continue();
        Frame();
        if (allowed) {
            ASSERT_TRUE(Shown());
            ASSERT_EQ(popup->numberOfRewards(), 1);
            EXPECT_EQ(popup->rewards().front().amount, 3);
            OpenBox();
            Continue();
            Frame();
            EXPECT_FALSE(RewardManager::canShowMultipleQueuedCelebrations) << "cleared once none is left";
        } else {
            EXPECT_EQ(Profile().pendingRewards().size(), 1u) << "it waits for the next celebration";
        }
        EXPECT_FALSE(Shown());
        // The round without further passes leaves its added reward queued; emptying the queue
        // keeps the rounds independent of their order.
        Queue({});
    }
}

// The popup is still created and cached, so Open() finds it, but it has closed itself again within
// that one frame. It must also leave the popup queue, or the quit popup would stay behind it.
TEST_F(CelebrationSequenceTest, AnEmptyQueueLogsAndClosesAndTheQueueGoesOn) {
    Queue({});
    Open();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Logged("You should not be here when do do not have any celebration items"), 1);
    EXPECT_TRUE(controller->IsPopupQueueEmpty());
    EXPECT_FALSE(OpenOn());
    controller->QueuePopup(std::string("QuitPopup"));
    Frame();
    const UIBaseScreen* next = controller->GetScreenFromCache("QuitPopup");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isActive()) << "a later popup still shows";
}

// One key does three jobs depending on the step: it opens a waiting box, speeds up a reveal and
// answers the prompt. The skip also depends on the continue area, which is off in the first pass
// and still on in the second, so two passes are needed to see both results.
TEST_F(CelebrationSequenceTest, TheBackKeyOpensTheWaitingBoxSkipsWhileTheContinueAreaIsOnAndContinues) {
    Profile().SetAmountOfKeys(0);
    RewardManager::canShowMultipleQueuedCelebrations = true;
    Queue({Reward(Origin::Chest, Type::keys, 1, 1)});
    Open();
    ASSERT_TRUE(FramesUntil([&] { return OpenOn(); }));
    Escape();
    EXPECT_TRUE(popup->isCelebrationRunning()) << "the back key opens the waiting box";
    ASSERT_TRUE(FramesUntil([&] { return popup->maySetTimeScale(); }));
    Escape();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "no skip while the continue area is off";
    // Added before the first pass ends, so that the popup finds it there and goes on instead of
    // closing.
    RewardManager::AddRewardToUnlock(Reward(Origin::Chest, Type::keys, 2, 0), true);
    ASSERT_TRUE(UntilContinueWait());
    Escape();
    Frame();
    EXPECT_FALSE(popup->waitingForInput()) << "the back key continues";

    // A further pass: the continue area stays on, so the back key skips its reveal.
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(ContinueOn());
    ASSERT_TRUE(FramesUntil([&] { return OpenOn(); }));
    Escape();
    ASSERT_TRUE(FramesUntil([&] { return popup->maySetTimeScale(); }));
    Escape();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 4.0f);
    ASSERT_TRUE(UntilContinueWait());
    Escape();
    Frame();
    EXPECT_FALSE(Shown());
    // One key from the first pass and two from the second.
    EXPECT_EQ(Profile().amountOfKeys(), 3);
}

// Closes the popup at four different steps, each before the reward is paid, and checks that slots,
// overlay children, models and time scale are all put back. The reward must stay queued, since a
// close before the payout would otherwise lose it.
TEST_F(CelebrationSequenceTest, AClosedCelebrationTakesWhatItPlacedAndKeepsTheUnpaidRewardQueued) {
    CelebrationReward unlock = Reward(Origin::MotoUnlock, Type::moto, 0, 2);
    unlock.moto = "ride";
    const struct {
        const char* name;
        std::vector<CelebrationReward> queue;
        bool tapOpen;
        // Before the payout.
        float closeAfter;
    } cases[] = {
        {"a box waiting for its tap", {Reward(Origin::SuperChest, Type::keys, 2, 1)}, false, 1.9f},
        {"a box being revealed", {Reward(Origin::SuperChest, Type::keys, 2, 1)}, true, 1.9f},
        {"a ride unlock on its model", {unlock}, false, 0.3f},
        {"a new high score", {HighScore(3)}, false, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(c.queue);
        Open();
        if (c.tapOpen) OpenBox();
        // The wait counts from the opening tap where there is one, otherwise from the opening of
        // the popup. The ride unlock gets 0.3 s because a model reward is paid 0.5 s in.
        Seconds(c.closeAfter);
        ASSERT_TRUE(Shown());
        controller->ClosePopup(nullptr);
        Frame();
        EXPECT_FALSE(Shown());
        // The references turn empty once their objects are destroyed; the search by path then
        // confirms that no slot is left in the world under that name.
        for (const engine::Ref<engine::GameObject>& slot : popup->stageSlots()) EXPECT_FALSE(slot);
        EXPECT_EQ(world().Find(std::string(kPopup) + "/Stage/Slot0"), nullptr);
        EXPECT_EQ(controller->CameraOverlay2d->transform()->children().size(), 0u)
            << "prompt, label block and widget go";
        EXPECT_EQ(models->modelsShown(), 0);
        EXPECT_EQ(Profile().pendingRewards().size(), 1u);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        // Shown again, it starts over with the same reward.
        Open();
        ASSERT_TRUE(Shown());
        ASSERT_EQ(popup->rewards().size(), 1u);
        // The same Uid shows that the queued reward itself came back and not a copy under a new
        // number.
        EXPECT_EQ(popup->rewards().front().Uid, c.queue.front().Uid);
        // Closed again so that the next row starts without a popup on screen.
        controller->ClosePopup(nullptr);
        Frame();
    }
}

// A box opens on release, and a pause can come between press and release. No release is sent here,
// so the pause and resume must end the press themselves, and the box opens as from a finished tap.
TEST_F(CelebrationSequenceTest, APressHeldThroughAPauseOpensTheBoxOnResume) {
    Queue({Reward(Origin::Chest, Type::keys, 1, 1)});
    Open();
    ASSERT_TRUE(FramesUntil([&] { return OpenOn(); }));
    glm::vec2 at{0.0f};
    std::string why;
    // Aim only works out the screen point of the control; the press is sent by hand because a Tap
    // would include the release.
    ASSERT_TRUE(driver.Aim(kOpen, at, why)) << why;
    driver.Send(engine::InputEvent::Kind::PointerDown, at);
    Frame();
    EXPECT_FALSE(popup->isCelebrationRunning()) << "a press alone waits for its release";
    world().SetApplicationPaused(true);
    Frame();
    world().SetApplicationPaused(false);
    Frame();
    EXPECT_TRUE(popup->isCelebrationRunning());
    EXPECT_FALSE(OpenOn());
}

class CelebrationPopupStageTest : public CelebrationFixture {
  protected:
    // Looked up anew on each call. The popup must be open with its stage built, as the result of
    // the search is used directly.
    engine::Renderer& Glow() {
        return *world().Find(std::string(kPopup) + "/Stage/Glow")->GetComponent<engine::Renderer>();
    }
    engine::Color GlowColor() { return Glow().material()->GetColor("_MainColor"); }
    // The label sits below the prompt object, so it is searched for among the children. The prompt
    // exists from opening until the popup closes.
    engine::ui::Label& Prompt() {
        EXPECT_NE(popup->promptLabel(), nullptr);
        return *popup->promptLabel()->GetComponentInChildren<engine::ui::Label>();
    }
};

// Takes a super box and then a normal one through the show, so that the differences appear side by
// side: the super box has the effect and leaves the statistic alone, the normal one has no effect
// and raises it by one.
TEST_F(CelebrationPopupStageTest, ThePromptTheSuperBoxEffectAndTheGlowFollowTheSteps) {
    // Kept as a baseline, so the checks measure the change and do not depend on what the profile
    // starts with.
    const int opened = Profile().stats().Get(Statistics::Stat::ChestesOpened);
    Queue({Reward(Origin::SuperChest, Type::keys, 1, 1), Reward(Origin::Chest, Type::keys, 1, 2)});
    Open();
    ASSERT_NE(world().Find(std::string(kPopup) + "/PreOpen"), nullptr);
    EXPECT_EQ(Prompt().text, Strings::Get(LanguageKey::CELEBRATION_POPUP_OPEN));
    EXPECT_FLOAT_EQ(Prompt().alpha(), 1.0f);
    const auto* background = world().Find(kBackground)->GetComponent<engine::ui::Panel>();
    // One depth above the background panel, so the prompt is drawn over it.
    EXPECT_EQ(popup->promptLabel()->GetComponent<engine::ui::Panel>()->depth, background->depth + 1);
    EXPECT_FALSE(Glow().enabled()) << "no glow before the box opens";
    EXPECT_EQ(GlowColor(), engine::Color::black);
    ASSERT_NE(popup->containerEffect(), nullptr);
    EXPECT_TRUE(popup->containerEffect()->isRendering()) << "a super box waits in its effect";

    OpenBox();
    EXPECT_FALSE(popup->containerEffect()->isRendering());
    EXPECT_TRUE(Glow().enabled());
    EXPECT_EQ(world().Find(std::string(kPopup) + "/PreOpen"), nullptr)
        << "the hint goes at the first release";
    EXPECT_EQ(Profile().stats().Get(Statistics::Stat::ChestesOpened), opened) << "only normal boxes count";
    // The label comes 1.3 s into the glow's 1.5 s fade to white.
    ASSERT_TRUE(FramesUntil([&] { return popup->labelBlock() != nullptr; }));
    // At 1.3 s the fade stands at 1.3 / 1.5, about 0.867. The tolerance of 0.02 amounts to 0.03 s
    // of fading, a little under two frames.
    EXPECT_NEAR(GlowColor().r, 1.3f / 1.5f, 0.02f);
    // This brings the time to about 1.55 s, just past the end of the fade.
    Seconds(0.25f);
    EXPECT_EQ(GlowColor(), engine::Color::white);
    ASSERT_TRUE(UntilContinueWait());
    // The glow fades back to black once the prompt is up, so half a second is given before
    // checking it.
    Seconds(0.5f);
    EXPECT_EQ(GlowColor(), engine::Color::black);
    EXPECT_EQ(Prompt().text, Strings::Get(LanguageKey::CELEBRATION_POPUP_CONTINUE));
    EXPECT_FLOAT_EQ(Prompt().alpha(), 1.0f);
    Continue();

    EXPECT_FALSE(popup->containerEffect()->isRendering()) << "a normal box has no effect";
    OpenBox();
    EXPECT_EQ(Profile().stats().Get(Statistics::Stat::ChestesOpened), opened + 1);
    Continue();
    Frame();
    EXPECT_EQ(popup->promptLabel(), nullptr);
    EXPECT_EQ(Complaints(), "");
}

// The first opening exists to get the popup object, whose template reference can then be cleared.
// The popup stays cached after the close, so the second opening uses the changed object, and the
// unpaid reward is still queued for it.
TEST_F(CelebrationPopupStageTest, WithoutItsEffectTemplatesTheCelebrationLogsAndRunsWithoutTheEffect) {
    Queue({Reward(Origin::SuperChest, Type::keys, 1, 1)});
    Open();
    controller->ClosePopup(nullptr);
    Frame();
    popup->roundGlowEffectPrefab = engine::AssetRef<engine::Template>();
    Profile().SetAmountOfKeys(0);
    Open();
    // Exactly one line, because the first opening still had its template and logged nothing.
    EXPECT_EQ(Logged("CelebrationPopup ERROR: superChestEffectPrefab is not assigned"), 1);
    EXPECT_EQ(popup->containerEffect(), nullptr);
    OpenBox();
    Continue();
    Frame();
    // The reward is still paid in full, so the effect is decoration that the payout does not
    // depend on.
    EXPECT_EQ(Profile().amountOfKeys(), 1);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace CelebrationTesting
