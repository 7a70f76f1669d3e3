// The flight in the main scene as it ships: its tuned values and head-start groups, and a jetpack the
// runner runs into after the front screen's start button flies it over the laid jetpack chunks, through
// its coin trail, and back down on foot.
#include <gtest/gtest.h>

#include <optional>

#include "content_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/track/in_air_coins_manager.h"
#include "game/track/pickup.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"

namespace ContentTesting {
namespace {

using FlypackSceneTest = ContentFixture;

TEST_F(FlypackSceneTest, MergeHoldsTheFlightWithItsCurveBurstAndThreeHiddenHeadStartGroups) {
    ASSERT_TRUE(LoadMerge());
    EXPECT_EQ(Complaints(), "");
    Flypack* flypack = Flypack::Instance();
    ASSERT_NE(flypack, nullptr);
    EXPECT_FLOAT_EQ(flypack->flyHeight, 95.0f);
    EXPECT_FLOAT_EQ(flypack->flyAheadDuration, 1.5f);
    ASSERT_GE(flypack->flyAhead.length(), 2);
    EXPECT_NEAR(flypack->flyAhead.Evaluate(0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(flypack->flyAhead.Evaluate(1.0f), 1.0f, 1e-4f);
    ASSERT_TRUE(flypack->ceilingBrickExpolsion);
    EXPECT_FALSE(flypack->ceilingBrickExpolsion->gameObject()->activeSelf());
    EXPECT_FALSE(flypack->ceilingBrickExpolsion->playOnAwake());
    EXPECT_EQ(Track::Instance()->flypack.get(), flypack);
    for (int i = 0; i < Flypack::kHeadStartGroups; ++i) {
        SCOPED_TRACE(i);
        const auto slot = static_cast<std::size_t>(i);
        ASSERT_TRUE(flypack->TurboHeadstartPickups[slot]);
        EXPECT_FALSE(flypack->TurboHeadstartPickups[slot]->activeSelf());
        EXPECT_EQ(flypack->pickupLists[slot].size(), 3u);
    }
}

TEST_F(FlypackSceneTest, AJetpackOnTheRunFliesThroughItsCoinTrailAndLandsOnFoot) {
    ASSERT_TRUE(LoadMerge());
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    Flypack* flypack = Flypack::Instance();
    Track* track = Track::Instance();
    ASSERT_TRUE(game && runner && flypack && track);
    ASSERT_TRUE(StartRunFromTheFrontScreen());

    // A jetpack just ahead in the runner's lane, as a laid chunk shows it.
    auto jetpack = engine::Template::Load("Prefabs/Track/Pickups/Jetpack");
    ASSERT_TRUE(jetpack);
    engine::GameObject* pickup = engine::InstantiateTemplate(world(), *jetpack);
    pickup->transform()->SetPosition(track->GetPosition(runner->x, runner->z + 40.0f));
    pickup->GetComponent<IPickup>()->Activate();
    for (int frame = 0; frame < 120 && !game->IsInFlypackMode(); ++frame) Frames(1);
    ASSERT_TRUE(game->IsInFlypackMode()) << "the runner never took the jetpack";

    const int coinsBefore = GameStats::Instance().coins();
    for (int frame = 0; frame < 150; ++frame) Frames(1);  // past the take-off
    ASSERT_TRUE(flypack->isActive);
    const glm::vec3 below = track->GetPosition(runner->x, runner->z);
    EXPECT_NEAR(runner->position().y - below.y, 95.0f, 1e-2f);
    const InAirCoinsManager* trail = world().FindObjectOfType<InAirCoinsManager>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->coins().empty());
    // Over the chunks laid before the take-off first, then over the jetpack chunks laid for it.
    const auto overJetpackChunk = [&] {
        for (const auto& piece : track->ActiveTrackPieces()) {
            if (piece && piece->IsJetpack() && piece->StartZ() <= runner->z &&
                runner->z < piece->StartZ() + piece->zSize)
                return true;
        }
        return false;
    };
    bool flownOverJetpackChunks = false;
    for (int frame = 0; frame < 60 * 20 && flypack->isActive; ++frame) {
        Frames(1);
        flownOverJetpackChunks = flownOverJetpackChunks || overJetpackChunk();
    }
    EXPECT_TRUE(flownOverJetpackChunks);
    ASSERT_FALSE(flypack->isActive) << "the flight never landed";
    EXPECT_EQ(game->GetCharacterState(), game->GetRunning());
    EXPECT_GT(GameStats::Instance().coins(), coinsBefore);
    EXPECT_GT(GameStats::Instance().coinsWithFlypack(), 0);
    for (int frame = 0; frame < 240 && !runner->IsGrounded.Value(); ++frame) Frames(1);
    EXPECT_TRUE(runner->IsGrounded.Value());
}

}  // namespace
}  // namespace ContentTesting
