// The continue as the main scene ships it: the revive sequence with its burst, and a paid continue in a
// started run that clears the track ahead and runs on.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "fatal_hit.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/run/save_me_manager.h"
#include "game/runner/character.h"
#include "game/runner/hhelmet.h"
#include "game/runner/particle_burst.h"
#include "game/track/flag_object.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "shown_obstacles.h"

namespace ContentTesting {
namespace {

using DeathSceneTest = SeededContentFixture;

// The burst is held to at most 0.3 seconds of emission, while the delay and the clearing distance
// must match exactly. The null checks are assertions because the lines after them read through
// those pointers.
TEST_F(DeathSceneTest, TheRunCarriesTheReviveWithAShortBurstThatWaitsSwitchedOff) {
    ASSERT_TRUE(LoadMerge());
    EXPECT_EQ(Complaints(), "");
    Revive* revive = Revive::Instance();
    ASSERT_NE(revive, nullptr);
    ASSERT_NE(revive->reviveParticle.get(), nullptr);
    EXPECT_FALSE(revive->reviveParticle->gameObject()->activeSelf());
    const ParticleBurst* burst = revive->reviveParticle->GetComponent<ParticleBurst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_LE(burst->emitSeconds, 0.3f);
    EXPECT_FLOAT_EQ(revive->WaitForParticlesDelay, 0.144f);
    EXPECT_FLOAT_EQ(revive->RemoveObstaclesDistance, 250.0f);
}

// Plays a run from the front screen through a death, the offer, the payment and the put-back. The
// price starts at 1 key and must read 2 once the continue is used.
TEST_F(DeathSceneTest, APaidContinueClearsTheTrackAheadAndTheRunGoesOnFromAJump) {
    ASSERT_TRUE(LoadMerge());
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    Track* track = Track::Instance();
    ASSERT_TRUE(game && runner && track);
    // Waits up to 900 frames for the runner to be on foot. The wait also ends if the run is
    // already over, so the hit below is given only to a runner still alive.
    for (int i = 0; i < 900 && !ReadyForAFatalHit(); ++i) Frames(1);
    if (!game->isDead) HitFatally();
    for (int i = 0; i < 300 && !SaveMeManager::IsOfferOpen(); ++i) Frames(1);
    ASSERT_TRUE(SaveMeManager::IsOfferOpen()) << "no continue offered";
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);

    ASSERT_TRUE(SaveMeManager::ResolveOffer(SaveMeManager::Continue::Revive, "test"));
    // The runner is put back over some frames after the offer is resolved, so allow up to 60 of
    // them.
    for (int i = 0; i < 60 && game->isDead; ++i) Frames(1);
    ASSERT_FALSE(game->isDead) << "the runner was not put back";
    EXPECT_EQ(game->GetCharacterState(), game->GetRunning());
    // The cleared stretch grows with the game speed. At a normalized speed of 1 the check covers 5
    // to 245 units ahead of the runner, leaving 5 units at both ends of the 250.
    const float clearedTo = runner->z + 250.0f * game->NormalizedGameSpeed() - 5.0f;
    EXPECT_EQ(ShownObstaclesBetween(*track, runner->z + 5.0f, clearedTo), 0);
    Frames(1);
    EXPECT_TRUE(runner->IsJumping());
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(30);
    EXPECT_FALSE(game->isDead);
}

// Unlike the continue test, this one needs a run that is still alive after the wait. No frame is
// stepped after the hit, so the helmet's stop, the clearing and the jump must all happen within
// the hit itself.
TEST_F(DeathSceneTest, AHelmetTakesTheFatalHitClearsTheTrackAheadAndTheRunnerJumpsOn) {
    ASSERT_TRUE(LoadMerge());
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    Track* track = Track::Instance();
    ASSERT_TRUE(game && runner && track);
    for (int i = 0; i < 900 && !ReadyForAFatalHit(); ++i) Frames(1);
    ASSERT_FALSE(game->isDead) << "the runner ran into something";
    HHelmet* helmet = game->Attachment().HHelmet();
    ASSERT_NE(helmet, nullptr);
    // Switched on only after the wait, because ReadyForAFatalHit silently stops a helmet it finds
    // running.
    helmet->SetActive(true);
    HitFatally();
    EXPECT_FALSE(game->isDead);
    EXPECT_EQ(helmet->stop, CharacterAttachment::StopFlag::Stop);
    EXPECT_TRUE(runner->IsJumping());
    const float clearedTo = runner->z + 250.0f * game->NormalizedGameSpeed() - 5.0f;
    EXPECT_EQ(ShownObstaclesBetween(*track, runner->z + 5.0f, clearedTo), 0);
    EXPECT_EQ(game->GetCharacterState(), game->GetRunning());
}

}  // namespace
}  // namespace ContentTesting
