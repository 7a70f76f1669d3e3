// A continue as a player plays it on the shipped main scene: a profile with three keys and the tutorial
// done, a run started from the front screen, a fatal hit that offers the continue, a tap on the key button
// that pays for it, a pause and a resume through the HUD's countdown, and a second fatal hit whose doubled
// price is declined on the give-up button, which ends the run on the game-over screen.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "content_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "fatal_hit.h"
#include "game/popups/save_me_popup.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/runner/character.h"
#include "game/track/flag_object.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "screen_points.h"
#include "shown_obstacles.h"

namespace ContentTesting {
namespace {

constexpr const char* kSaveMe = "SaveMePopup";

class ContinueEndToEndTest : public SeededContentFixture {
  protected:
    // Taps the object at `path` of `screen` once that screen (or popup) is in front; whether it was.
    bool TapOn(const std::string& screen, const std::string& path) {
        std::optional<glm::vec2> at;
        if (!FramesUntil([&] { return (at = ShownScreenPoint(screen, path)).has_value(); }, 5.0f))
            return false;
        Touch(*at, *at);
        return true;
    }
    // Waits for the runner on foot and hits it; then waits for the death wait to offer the continue.
    bool DieAndGetTheOffer() {
        Game* game = Game::Instance();
        if (!FramesUntil(ReadyForAFatalHit, 15.0f)) {
            ADD_FAILURE() << "the runner never came back on foot";
            return false;
        }
        HitFatally();
        if (!FramesUntil([&] { return game->isDead; }, 2.0f)) {
            ADD_FAILURE() << "the hit did not end the run";
            return false;
        }
        if (!FramesUntil([&] { return controller().GetCurrentPopupName() == kSaveMe; }, 2.0f)) {
            ADD_FAILURE() << "no continue offered after the death\n" << Complaints();
            return false;
        }
        return true;
    }
    // Warnings and errors of the run, but for the celebration popup the game-over screen asks for after
    // the shipped missions a death completes: its template is not packaged yet, and a missing popup is
    // logged and closed.
    std::string RunComplaints() const {
        std::string out;
        std::string all = Complaints();
        for (std::size_t at = 0, end; at < all.size(); at = end + 1) {
            end = all.find('\n', at);
            if (end == std::string::npos) end = all.size();
            const std::string line = all.substr(at, end - at);
            if (line.find("CelebrationPopup") == std::string::npos) out += line + "\n";
        }
        return out;
    }
    UIScreenController& controller() { return *UIScreenController::Instance(); }
    SaveMePopup* popup() { return dynamic_cast<SaveMePopup*>(controller().GetScreenFromCache(kSaveMe)); }
    std::string PopupText(const std::string& path) {
        const engine::Transform* at = popup() ? popup()->transform()->Find(path) : nullptr;
        const auto* label = at ? at->gameObject()->GetComponent<engine::ui::Label>() : nullptr;
        return label ? label->text : "";
    }
    float RingFill() {
        const engine::Transform* at = popup() ? popup()->transform()->Find("Clock/Ring") : nullptr;
        const auto* ring = at ? at->gameObject()->GetComponent<engine::ui::Sprite>() : nullptr;
        return ring ? ring->fillAmount : -1.0f;
    }
};

TEST_F(ContinueEndToEndTest, AKeyContinueRunsOnThroughAPauseAndTheSecondOfferGivenUpEndsTheRun) {
    ASSERT_TRUE(LoadMerge());
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetAmountOfKeys(3);
    const int runsBefore = profile.numberOfRuns();
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    Track* track = Track::Instance();
    ASSERT_TRUE(game && runner && track);

    // The first death: the offer at price 1, its clock running down from 10.
    ASSERT_TRUE(DieAndGetTheOffer());
    ASSERT_TRUE(SaveMeManager::IsOfferOpen());
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(PopupText("UseKeys/Price"), "1");
    const float firstLeft = popup()->getAnimationTimeLeft();
    Frames(30);
    EXPECT_LT(popup()->getAnimationTimeLeft(), firstLeft) << "the clock stands still";
    EXPECT_GT(RingFill(), 0.0f);
    EXPECT_LT(RingFill(), 1.0f);
    EXPECT_EQ(PopupText("Clock/Number"), "9");
    auto* hud = dynamic_cast<IngameScreen*>(controller().GetScreenFromCache("IngameUI"));
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->pauseButton->activeInHierarchy()) << "a dead run offers a pause";

    // The key button pays one key and puts the runner back on a cleared track.
    ASSERT_TRUE(TapOn(kSaveMe, "UseKeys"));
    EXPECT_EQ(profile.amountOfKeys(), 2);
    EXPECT_FALSE(SaveMeManager::IsOfferOpen());
    ASSERT_TRUE(FramesUntil([&] { return !game->isDead; }, 1.0f)) << "the runner was not put back";
    EXPECT_EQ(game->GetCharacterState(), game->GetRunning());
    const float clearedTo = runner->z + 250.0f * game->NormalizedGameSpeed() - 5.0f;
    EXPECT_EQ(ShownObstaclesBetween(*track, runner->z + 5.0f, clearedTo), 0);
    EXPECT_TRUE(controller().IsPopupQueueEmpty());
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);

    // A pause, and a resume that goes through the HUD's countdown.
    ASSERT_TRUE(TapOn("IngameUI", "TopLeft/Pause")) << "no pause button after the continue";
    ASSERT_EQ(controller().GetTopScreenName(), "PauseUI");
    EXPECT_TRUE(game->isPaused());
    const float pausedAt = game->GetDuration();
    const float pausedZ = runner->z;
    Frames(60);
    EXPECT_EQ(game->GetDuration(), pausedAt);
    ASSERT_TRUE(TapOn("PauseUI", "Resume"));
    ASSERT_EQ(controller().GetTopScreenName(), "IngameUI");
    EXPECT_TRUE(hud->countingDown());
    Frames(30);
    EXPECT_TRUE(game->isPaused()) << "the countdown ended early";
    EXPECT_EQ(runner->z, pausedZ) << "the runner moved while the countdown ran";
    ASSERT_TRUE(FramesUntil([&] { return !game->isPaused(); }, 3.0f)) << "the countdown never unpaused";
    EXPECT_FALSE(hud->countingDown());

    // The run goes on.
    Frames(30);
    EXPECT_GT(game->GetDuration(), pausedAt);
    EXPECT_FALSE(game->isDead) << "the runner ran into something right after the continue";

    // The second death: the price doubled; the give-up button takes no tap until the clock is below 9.
    ASSERT_TRUE(DieAndGetTheOffer());
    EXPECT_EQ(PopupText("UseKeys/Price"), "2");
    ASSERT_GE(popup()->getAnimationTimeLeft(), 9.0f);
    ASSERT_TRUE(TapOn(kSaveMe, "GiveUp"));
    EXPECT_TRUE(SaveMeManager::IsOfferOpen()) << "a give-up tap was taken as soon as the offer showed";
    EXPECT_EQ(controller().GetCurrentPopupName(), kSaveMe);
    ASSERT_TRUE(FramesUntil([&] { return popup()->getAnimationTimeLeft() < 9.0f; }, 2.0f));
    ASSERT_TRUE(TapOn(kSaveMe, "GiveUp"));
    EXPECT_FALSE(SaveMeManager::IsOfferOpen());
    ASSERT_TRUE(FramesUntil([&] { return controller().GetTopScreenName() == "GameoverUI"; }, 3.0f))
        << "no game-over screen after giving up\n"
        << Complaints();
    // The run's score is the first high score, celebrated over the game-over screen.
    ASSERT_TRUE(TapThroughTheCelebration());
    EXPECT_EQ(profile.numberOfRuns(), runsBefore + 1);
    EXPECT_TRUE(controller().IsPopupQueueEmpty()) << controller().GetCurrentPopupName();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(profile.amountOfKeys(), 2);
    EXPECT_TRUE(game->isDead);

    // Nothing more happens on its own: no second game over, no late skip.
    Frames(12 * 60);
    EXPECT_EQ(controller().GetTopScreenName(), "GameoverUI");
    EXPECT_EQ(profile.numberOfRuns(), runsBefore + 1);
    EXPECT_TRUE(controller().IsPopupQueueEmpty());
    EXPECT_EQ(RunComplaints(), "");
}

}  // namespace
}  // namespace ContentTesting
