// The reward celebration played on the shipped main scene, headless, with taps as a player gives them: a
// normal and a super box saved in the profile are opened over the game-over screen of a run, then the
// run's new high score, and only then does the game-over screen count its coins, with everything paid
// once and kept by the save; a runner and a ride unlock over the front screen show their model and take
// it away with the continue tap.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "celebration_end_to_end_fixture.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/popups/celebration_popup_label_template.h"
#include "game/popups/new_high_score_handler.h"
#include "game/progression/characters.h"
#include "game/progression/moto_data.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/start_button.h"
#include "game/runner/character_customization.h"
#include "game/runner/customize_control.h"
#include "game/runner/moto_customize.h"
#include "game/ui/game_over_screen.h"
#include "tests/game/run/fatal_hit.h"

namespace ContentTesting {
namespace {

using Origin = CelebrationRewardOrigin;
using Type = CelebrationRewardType;

class CelebrationEndToEndTest : public CelebrationEndToEndFixture {
  protected:
    GameOverScreen* gameOver() {
        return dynamic_cast<GameOverScreen*>(controller().GetScreenFromCache("GameoverUI"));
    }

    // A run from the front screen that collects coins for a while and ends on a hit with no continue.
    bool RunToTheGameOver() {
        if (!StartRunFromTheFrontScreen()) return false;
        Until([] { return GameStats::Instance().coins() > 0; }, 20.0f);
        if (!Until(ReadyForAFatalHit, 15.0f)) {
            ADD_FAILURE() << "the runner never came back on foot";
            return false;
        }
        HitFatallyWithNoContinueLeft();
        if (!Until([&] { return controller().GetTopScreenName() == "GameoverUI" && CelebrationInFront(); },
                   8.0f)) {
            ADD_FAILURE() << "no celebration over the game-over screen\n" << Complaints();
            return false;
        }
        return true;
    }
};

TEST_F(CelebrationEndToEndTest, BoxesSavedInTheProfileOpenOverTheGameOverThenTheHighScoreThenTheCoinsCount) {
    QueueInTheSavedProfile(
        {Reward(Origin::Chest, Type::coins, 1000), Reward(Origin::SuperChest, Type::keys, 2)});
    ASSERT_TRUE(LoadMerge());
    PlayerInfo& profile = PlayerInfo::Instance();
    ASSERT_EQ(Origins(profile.pendingRewards()), (std::vector<Origin>{Origin::Chest, Origin::SuperChest}));
    const int coinsBefore = profile.amountOfCoins();
    const int keysBefore = profile.amountOfKeys();

    // From the first frame of the game over on: how often its coin count-up starts, and when.
    int countUpsStarted = 0;
    bool counting = false;
    bool countedDuringTheCelebration = false;
    watch = [&] {
        const GameOverScreen* over = gameOver();
        const bool now = over && over->IsCountingUpCoins();
        if (now && !counting) ++countUpsStarted;
        if (now && !controller().IsPopupQueueEmpty()) countedDuringTheCelebration = true;
        counting = now;
    };
    ASSERT_TRUE(RunToTheGameOver());
    CelebrationPopup& celebration = *popup();
    ASSERT_EQ(Origins(celebration.rewards()),
              (std::vector<Origin>{Origin::Chest, Origin::SuperChest, Origin::NewHighScore}))
        << "the boxes of the earlier launch and the run's high score, in one pass";
    EXPECT_FALSE(gameOver()->IsCountingUpCoins()) << "the coins count before the celebration";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The normal box bobs at the front, the super box waits far behind it.
    ASSERT_NE(celebration.boxOf(0), nullptr);
    ASSERT_NE(celebration.boxOf(1), nullptr);
    EXPECT_EQ(celebration.boxOf(1)->transform()->parent()->localPosition(), glm::vec3(0, 15, 10270));
    ASSERT_TRUE(TapTheOpenArea());
    EXPECT_TRUE(celebration.isCelebrationRunning()) << "the tap on the open area did not open the box";
    ASSERT_TRUE(Until([&] { return celebration.labelBlock() != nullptr; }, 5.0f)) << "no label for the prize";
    EXPECT_NE(celebration.prize(), nullptr);
    ASSERT_TRUE(TapToContinue(8.0f));
    EXPECT_EQ(profile.amountOfCoins(), coinsBefore + 1000);
    EXPECT_EQ(profile.amountOfKeys(), keysBefore);
    EXPECT_EQ(Origins(profile.pendingRewards()),
              (std::vector<Origin>{Origin::SuperChest, Origin::NewHighScore}));

    // The super box flies to the front and takes the open tap once there.
    ASSERT_TRUE(TapTheOpenArea());
    EXPECT_EQ(celebration.currentReward(), 1);
    EXPECT_EQ(celebration.boxOf(1)->transform()->parent(), celebration.stageSlots().front()->transform());
    EXPECT_EQ(celebration.boxOf(1)->transform()->localPosition(), glm::vec3(0.0f));
    ASSERT_TRUE(TapToContinue(8.0f));
    EXPECT_EQ(profile.amountOfKeys(), keysBefore + 2);
    EXPECT_EQ(profile.amountOfCoins(), coinsBefore + 1000);
    EXPECT_EQ(Origins(profile.pendingRewards()), (std::vector<Origin>{Origin::NewHighScore}));

    // The high score comes without a tap: the runner on the stage and the widget with the new best.
    ASSERT_TRUE(Until([&] { return celebration.waitingForInput(); }, 8.0f)) << Complaints();
    EXPECT_EQ(celebration.currentReward(), 2);
    EXPECT_EQ(CelebrationModels().size(), 1u) << "no high-score runner under the model anchor";
    ASSERT_NE(celebration.newHighScoreHandler(), nullptr);
    ASSERT_NE(celebration.newHighScoreHandler()->_highScoreLbl.get(), nullptr);
    EXPECT_EQ(celebration.newHighScoreHandler()->_highScoreLbl->text, std::to_string(profile.highestScore()));
    EXPECT_FALSE(gameOver()->IsCountingUpCoins());
    ASSERT_TRUE(TapToContinue(1.0f));
    ASSERT_TRUE(Until([&] { return controller().IsPopupQueueEmpty(); }, 2.0f)) << "the celebration stayed";
    EXPECT_TRUE(CelebrationModels().empty()) << "the high-score runner stayed";
    EXPECT_EQ(celebration.newHighScoreHandler(), nullptr);

    // The game-over screen counts the run's coins, once, to the run's number (the fallen runner may still
    // have swept one up while the celebration showed).
    EXPECT_EQ(controller().GetTopScreenName(), "GameoverUI");
    const int runCoins = GameStats::Instance().coins();
    EXPECT_GT(runCoins, 0) << "the run collected no coins";
    ASSERT_TRUE(Until([&] { return countUpsStarted > 0 && !counting; }, 10.0f)) << "the coins never counted";
    Until([] { return false; }, 3.0f);
    EXPECT_EQ(countUpsStarted, 1);
    EXPECT_FALSE(countedDuringTheCelebration);
    ASSERT_NE(gameOver()->collectedCoinLabel.get(), nullptr);
    EXPECT_EQ(gameOver()->collectedCoinLabel->text, std::to_string(runCoins));
    EXPECT_EQ(profile.amountOfCoins(), coinsBefore + 1000 + runCoins);
    EXPECT_EQ(profile.amountOfKeys(), keysBefore + 2);
    EXPECT_TRUE(profile.pendingRewards().empty());
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 0);
    EXPECT_FALSE(RewardManager::canShowMultipleQueuedCelebrations);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The player leaves the game, a save point, and the next launch reads the slot files.
    const int highScore = profile.highestScore();
    watch = nullptr;
    world().SetApplicationFocused(false);
    world().SetApplicationPaused(true);
    Frames(1);
    PlayerInfo& saved = Relaunch();
    EXPECT_EQ(saved.amountOfCoins(), coinsBefore + 1000 + runCoins);
    EXPECT_EQ(saved.amountOfKeys(), keysBefore + 2);
    EXPECT_TRUE(saved.pendingRewards().empty());
    EXPECT_EQ(saved.highestScore(), highScore);
}

TEST_F(CelebrationEndToEndTest, ARunnerAndARideUnlockOverTheFrontScreenShowTheirModelUntilTheContinueTap) {
    ASSERT_TRUE(LoadMerge());
    ASSERT_TRUE(Until([] { return FrontScreenStartButtonPoint().has_value(); }, 15.0f)) << "no front screen";
    PlayerInfo& profile = PlayerInfo::Instance();
    std::string ride;
    for (const std::string& name : MotoDatas::orders())
        if (name != profile.currentMoto()) ride = name;
    ASSERT_FALSE(ride.empty());
    const Characters::CharacterType runner = Characters::CharacterType::tirsa;
    const Characters::Model* runnerRow = Characters::Find(runner);
    ASSERT_NE(runnerRow, nullptr);

    const struct {
        const char* name;
        std::function<void()> unlock;
        std::function<void(CharacterModel&)> dressed;
    } cases[] = {
        {"a runner unlock", [&] { controller().ShowUnlockAnimationForCharacter(runner, 0); },
         [&](CharacterModel& model) {
             ASSERT_NE(model.characterCustomization.get(), nullptr);
             for (const CharacterCustomization::CustomControl& custom :
                  model.characterCustomization->Customs) {
                 ASSERT_NE(custom.customSets.get(), nullptr) << custom.name;
                 EXPECT_EQ(custom.customSets->gameObject()->activeSelf(), custom.name == runnerRow->modelName)
                     << custom.name;
             }
         }},
        {"a ride unlock", [&] { controller().ShowUnlockAnimationForMoto(ride); },
         [&](CharacterModel& model) {
             ASSERT_NE(model.motoCustomization.get(), nullptr);
             const auto& motos = model.motoCustomization->motos;
             ASSERT_LT(model.motoCustomization->currentMotoIndex, static_cast<int>(motos.size()));
             const auto& shown = motos[static_cast<std::size_t>(model.motoCustomization->currentMotoIndex)];
             EXPECT_EQ(shown.name, ride);
             ASSERT_NE(shown.body.get(), nullptr);
             EXPECT_TRUE(shown.body->gameObject()->activeInHierarchy()) << "the ride is not on show";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.unlock();
        ASSERT_TRUE(Until([&] { return CelebrationInFront() && popup()->waitingForInput(); }, 5.0f))
            << "the unlock never waited for its continue tap\n"
            << Complaints();
        EXPECT_FALSE(FrontScreenStartButtonPoint().has_value()) << "the front screen takes taps under it";
        const std::vector<CharacterModel*> models = CelebrationModels();
        ASSERT_EQ(models.size(), 1u) << "no model under the tutorial anchor";
        EXPECT_TRUE(models.front()->gameObject()->activeInHierarchy());
        c.dressed(*models.front());
        ASSERT_NE(popup()->labelBlock(), nullptr);

        ASSERT_TRUE(TapToContinue(1.0f));
        EXPECT_TRUE(CelebrationModels().empty()) << "the model stayed after the continue tap";
        ASSERT_TRUE(Until([&] { return controller().IsPopupQueueEmpty(); }, 2.0f)) << "the popup stayed";
        EXPECT_TRUE(profile.pendingRewards().empty());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(controller().GetTopScreenName(), "FrontUI");
        EXPECT_TRUE(Until([] { return FrontScreenStartButtonPoint().has_value(); }, 2.0f))
            << "the front screen did not come back";
    }

    // Its start button still starts a run.
    ASSERT_TRUE(StartRunFromTheFrontScreen());
}

}  // namespace
}  // namespace ContentTesting
