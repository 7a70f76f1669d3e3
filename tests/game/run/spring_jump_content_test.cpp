// The shipped spring shoes in the main scene: the bounce's authored values and box, and a run started from
// the front screen in which the runner meets a pair of shipped spring shoes on its lane, bounces over the
// coin rows taking its lane's coin of each, passes the box, lands back on foot and has the coins and box
// cleared behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/template.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/spring_jump.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/track/pickup.h"
#include "game/track/power_up_pickups.h"
#include "game/track/spring_jump_coins_manager.h"
#include "game/track/track.h"
#include "game/track/track_object.h"

namespace ContentTesting {
namespace {

using SpringJumpContentTest = ContentFixture;
// A run on a fixed track, so the runner meets the shoes before anything else.
class SpringJumpPlayTest : public SeededContentFixture {
  protected:
    SpringJumpPlayTest() : SeededContentFixture(3) {}
};

TEST_F(SpringJumpContentTest, TheSceneBouncesOverFourRowsToABoxOfWeightedPickups) {
    ASSERT_TRUE(LoadMerge());
    EXPECT_EQ(Complaints(), "");
    SpringJump* spring = SpringJump::Instance();
    ASSERT_NE(spring, nullptr);
    ASSERT_NE(Game::Instance(), nullptr);
    // Only then does the end of a bounce switch the runner's look back.
    EXPECT_EQ(Game::Instance()->springLevel, 0);

    EXPECT_EQ(spring->rows, 5);
    EXPECT_EQ(spring->startRowPosition, 0);
    EXPECT_EQ(spring->endRowPosition, 5);
    // A short hop on landing, well under an ordinary jump.
    EXPECT_GT(spring->finalJumpSpeed, 0.0f);
    EXPECT_LT(spring->finalJumpSpeed, Character::Instance()->jumpHeightNormal);
    // The curve starts on the track, peaks at 1 and ends above it, where the box waits.
    EXPECT_NEAR(spring->jumpCurve.Evaluate(0.0f), 0.0f, 1e-4f);
    EXPECT_GT(spring->jumpCurve.Evaluate(1.0f), 0.2f);
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, spring->jumpCurve.Evaluate(static_cast<float>(i) / 100.0f));
    EXPECT_NEAR(peak, 1.0f, 0.01f);
    for (const SpringJump::MovementCurve* blend : {&spring->cameraCurve, &spring->cameraAimFollowCurve}) {
        EXPECT_NEAR(blend->Evaluate(0.0f), 0.0f, 1e-4f);
        EXPECT_NEAR(blend->Evaluate(1.0f), 1.0f, 1e-4f);
    }

    // Every place of the weighted list holds a child: the mystery box by its weight 7, the key by 3.
    ASSERT_NE(spring->box(), nullptr);
    EXPECT_FALSE(spring->box()->activeSelf());
    int boxes = 0;
    int keys = 0;
    for (const auto& place : spring->weightedList()) {
        ASSERT_NE(place.get(), nullptr);
        const std::string& name = place->gameObject()->name();
        boxes += name == "MysteryBox" ? 1 : 0;
        keys += name == "Key" ? 1 : 0;
    }
    EXPECT_EQ(boxes, 7);
    EXPECT_EQ(keys, 3);
}

TEST_F(SpringJumpPlayTest, ARunnerMeetingSpringShoesBouncesTakesItsLanesCoinsAndLandsOnFoot) {
    ASSERT_TRUE(LoadMerge());
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    SpringJump* spring = SpringJump::Instance();
    Track* track = Track::Instance();
    SpringJumpCoinsManager* coins = spring ? spring->coinsManager.get() : nullptr;
    ASSERT_TRUE(game && runner && spring && track && coins);

    ASSERT_TRUE(StartRunFromTheFrontScreen());
    Frames(30);

    // Shipped spring shoes on the runner's lane a little ahead, shown as a laid chunk shows its pickups.
    auto shoesTemplate = engine::Template::Load("Prefabs/Track/Pickups/SpringShoes");
    ASSERT_TRUE(shoesTemplate);
    engine::GameObject* shoes = engine::InstantiateTemplate(world(), *shoesTemplate);
    shoes->transform()->SetPosition(track->GetPosition(runner->x, runner->z + 40.0f));
    SpringJumpPickup* pickup = shoes->GetComponent<SpringJumpPickup>();
    ASSERT_NE(pickup, nullptr);
    pickup->willShowPickup = true;
    pickup->GetComponent<TrackObject>()->Activate();

    for (int frame = 0; frame < 120 && !game->IsInSpringJumpMode(); ++frame) Frames(1);
    ASSERT_TRUE(game->IsInSpringJumpMode()) << "the runner never took the spring shoes";
    EXPECT_TRUE(spring->isActive);
    ASSERT_EQ(coins->coins().size(), 12u);
    ASSERT_TRUE(spring->box()->activeSelf());
    const float boxZ = spring->box()->transform()->position().z;
    EXPECT_NEAR(spring->box()->transform()->position().y,
                spring->jumpCurve.Evaluate(1.0f) * spring->jumpHeight, 1e-3f);

    std::vector<IPickup*> rowCoins;
    for (const auto& coin : coins->coins()) rowCoins.push_back(coin->GetComponent<IPickup>());
    float highest = 0.0f;
    for (int frame = 0; frame < 1200 && game->IsInSpringJumpMode(); ++frame) {
        Frames(1);
        highest = std::max(highest, runner->position().y);
    }
    ASSERT_FALSE(game->IsInSpringJumpMode()) << "the bounce never ended";
    EXPECT_EQ(game->GetCharacterState(), game->GetRunning());
    EXPECT_GE(runner->z, boxZ);
    EXPECT_NEAR(highest, spring->jumpHeight, 1.0f);
    // The runner kept the middle lane: of each row of three it took the middle coin only.
    for (std::size_t i = 0; i < rowCoins.size(); ++i) {
        ASSERT_NE(rowCoins[i], nullptr);
        EXPECT_EQ(rowCoins[i]->canPickup, i % 3 != 1) << "coin " << i;
    }
    EXPECT_GE(GameStats::Instance().coinsWithSpringJump(), 4);

    // Back on foot: the runner comes down to the track, and the rows and box go once it is 100 past.
    for (int frame = 0; frame < 600 && !runner->IsGrounded.Value(); ++frame) Frames(1);
    EXPECT_TRUE(runner->IsGrounded.Value());
    for (int frame = 0; frame < 600 && runner->z < boxZ + 100.0f; ++frame) Frames(1);
    Frames(1);
    EXPECT_TRUE(coins->coins().empty());
    EXPECT_FALSE(spring->box()->activeSelf());
}

}  // namespace
}  // namespace ContentTesting
