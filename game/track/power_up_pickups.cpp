/*
 * Gives each kind of track pickup its effect. Every NotifyPickup here follows one order: leave if
 * canPickup is false, apply the effect and any counters, play the power-up feedback, and call the
 * base step. The base step clears canPickup, so a second touch of the same pickup grants nothing
 * until it is laid or activated again. A missing Game skips the effects that go through it, but
 * the feedback and hiding still happen.
 */
#include "game/track/power_up_pickups.h"

#include "engine/scene/fields.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/progression/statistics.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/runner/coin_magnet.h"
#include "game/runner/hhelmet.h"
#include "game/runner/score_multiplier.h"
#include "game/track/pickup_particles.h"

ENGINE_FIELDS(DoubleScoreMultiplierPickup, pickupCollider, meshRenderer, glow);
ENGINE_FIELDS(FlypackPickup, pickupCollider, meshRenderer, glow);
ENGINE_FIELDS(GemPickup, pickupCollider, meshRenderer, glow);
ENGINE_FIELDS(HelmetPickup, pickupCollider, meshRenderer, glow);
ENGINE_FIELDS(ChestPickup, pickupCollider, meshRenderer, glow);
ENGINE_FIELDS(CoinMagnetPickup, pickupCollider, meshRenderer, glow);
ENGINE_FIELDS(SpringJumpPickup, pickupCollider, meshRenderer, glow, willShowPickup);
ENGINE_FIELDS(PickupSuperChest, pickupCollider, meshRenderer, glow);

namespace {

// Takes the collection's getter as a member pointer so that the multiplier, helmet and magnet
// pickups share the same null tests. With no Game or no attachment nothing is added, though the
// caller still counts and hides the pickup.
template <class Attachment>
void AddAttachment(Attachment* (CharacterAttachmentCollection::*which)()) {
    if (Game* game = Game::Instance()) {
        CharacterAttachmentCollection& attachments = game->Attachment();
        if (Attachment* attachment = (attachments.*which)()) attachments.Add(*attachment);
    }
}

}  // namespace

void DoubleScoreMultiplierPickup::NotifyPickup(PickupParticles& particles) {
    if (!canPickup) return;
    AddAttachment(&CharacterAttachmentCollection::ScoreMultiplier);
    GameStats& stats = GameStats::Instance();
    stats.SetDoubleMultiplierPickups(stats.doubleMultiplierPickups() + 1);
    particles.PickedupPowerUp();
    IPickup::NotifyPickup(particles);
}

// Unlike most kinds, the flight and the spring jump raise no GameStats counter here.
void FlypackPickup::NotifyPickup(PickupParticles& particles) {
    if (!canPickup) return;
    if (Game* game = Game::Instance()) game->PickupFlypack();
    particles.PickedupPowerUp();
    IPickup::NotifyPickup(particles);
}

// One key is recorded in three places: as a gem to unlock on the PlayerInfo, in the GameStats
// counter and in the profile's KeysCollected statistic. A change to how keys count has to consider
// all three.
void GemPickup::NotifyPickup(PickupParticles& particles) {
    if (!canPickup) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.AddSaveGemToUnlock();
    GameStats& stats = GameStats::Instance();
    stats.SetSaveMeSymbolPickup(stats.saveMeSymbolPickup() + 1);
    particles.PickedupPowerUp();
    Statistics& lifetime = profile.stats();
    // Set takes the new total rather than an increment, so the old value is read first: 41 becomes
    // 42.
    lifetime.Set(Statistics::Stat::KeysCollected, lifetime.Get(Statistics::Stat::KeysCollected) + 1);
    IPickup::NotifyPickup(particles);
}

void HelmetPickup::NotifyPickup(PickupParticles& particles) {
    if (!canPickup) return;
    AddAttachment(&CharacterAttachmentCollection::HHelmet);
    GameStats& stats = GameStats::Instance();
    stats.SetHelmetPickups(stats.helmetPickups() + 1);
    particles.PickedupPowerUp();
    IPickup::NotifyPickup(particles);
}

// Queues a reward to unlock instead of giving it on the spot. This kind also adds score for the
// pickup, which PickupSuperChest does not do.
void ChestPickup::NotifyPickup(PickupParticles& particles) {
    if (!canPickup) return;
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest);
    GameStats& stats = GameStats::Instance();
    stats.SetChestPickups(stats.chestPickups() + 1);
    particles.PickedupPowerUp();
    stats.AddScoreForPickup(PropType::chest);
    IPickup::NotifyPickup(particles);
}

void CoinMagnetPickup::NotifyPickup(PickupParticles& particles) {
    if (!canPickup) return;
    AddAttachment(&CharacterAttachmentCollection::CoinMagnet);
    GameStats& stats = GameStats::Instance();
    stats.SetCoinMagnetsPickups(stats.coinMagnetsPickups() + 1);
    particles.PickedupPowerUp();
    IPickup::NotifyPickup(particles);
}

void SpringJumpPickup::NotifyPickup(PickupParticles& particles) {
    if (!canPickup) return;
    Game* game = Game::Instance();
    // Returns ahead of the feedback and the base step, so the pickup stays visible with canPickup
    // set, and a touch after the flight can still collect it.
    if (game && game->IsInFlypackMode()) return;
    if (game) game->PickupPogostick(willShowPickup);
    particles.PickedupPowerUp();
    IPickup::NotifyPickup(particles);
}

// Differs from ChestPickup in the reward's origin and the counter it raises; the origin is what
// tells the two boxes apart in the RewardManager call.
void PickupSuperChest::NotifyPickup(PickupParticles& particles) {
    if (!canPickup) return;
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest);
    GameStats& stats = GameStats::Instance();
    stats.SetSuperChestPickups(stats.superChestPickups() + 1);
    particles.PickedupPowerUp();
    IPickup::NotifyPickup(particles);
}
