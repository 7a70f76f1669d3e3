/*
 * Handles a coin from laying to pickup and back. Awake records the rest positions, OnActivate
 * restores them, NotifyPickup counts the coin once and hides it, and Activate resumes a spin that
 * the pickup stopped. canPickup and spinStopped_ carry the state between these calls.
 */
#include "game/track/coin.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "game/progression/player_info.h"
#include "game/run/flypack.h"
#include "game/run/game_stats.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/track/glow.h"
#include "game/track/pickup_particles.h"
#include "game/track/pickup_rotate.h"

ENGINE_FIELDS(Coin, pickupCollider, meshRenderer, glow);

void Coin::Awake() {
    character_.Reset(Character::Instance());
    // The first child serves as the pivot; a coin without children has none, and OnActivate then
    // skips it.
    if (transform()->childCount() > 0) {
        pivot_.Reset(transform()->GetChild(0));
        initialPivotPosition_ = pivot_->localPosition();
    }
    IPickup::Awake();
    if (Glow* shine = glow.get()) initialGlowPosition_ = shine->transform()->localPosition();
}

void Coin::OnActivate() {
    IPickup::OnActivate();
    spinStopped_ = false;  // the spin takes itself up when its pickup is laid
    if (engine::Transform* body = pivot_.get()) body->SetLocalPosition(initialPivotPosition_);
    if (Glow* shine = glow.get()) shine->transform()->SetLocalPosition(initialGlowPosition_);
}

void Coin::NotifyPickup(PickupParticles& particles) {
    // Cleared below after counting, so a repeated touch adds nothing.
    if (!canPickup) return;
    GameStats& stats = GameStats::Instance();
    // Doubling applies to this total only: a doubled coin caught in the air adds 2 here but 1 to
    // the air count.
    stats.SetCoins(stats.coins() + (PlayerInfo::Instance().hasDoubleCoins() ? 2 : 1));
    const Character* runner = character_.get();
    if (runner && runner->IsAboveGround()) stats.SetCoinsInAir(stats.coinsInAir() + 1);
    if (const Flypack* flight = Flypack::Instance(); flight && flight->isActive)
        stats.SetCoinsWithFlypack(stats.coinsWithFlypack() + 1);
    if (const SpringJump* bounce = SpringJump::Instance(); bounce && bounce->isActive)
        stats.SetCoinsWithSpringJump(stats.coinsWithSpringJump() + 1);
    if (runner) {
        // Lanes 0, 1 and 2 are left, centre and right; other indices count towards no lane.
        switch (runner->trackIndex) {
            case 0:
                stats.SetCoinsCollectedOnLeftTrack(stats.coinsCollectedOnLeftTrack() + 1);
                break;
            case 1:
                stats.SetCoinsCollectedOnCenterTrack(stats.coinsCollectedOnCenterTrack() + 1);
                break;
            case 2:
                stats.SetCoinsCollectedOnRightTrack(stats.coinsCollectedOnRightTrack() + 1);
                break;
            default:
                break;
        }
    }
    particles.PickedupCoin(*this);
    SetVisible(false);
    canPickup = false;
    // Only a spin that was running is stopped and remembered, so Activate does not switch on one
    // that was already disabled.
    if (PickupRotate* spin = GetComponent<PickupRotate>(); spin && spin->enabled()) {
        spin->SetEnabled(false);
        spinStopped_ = true;
    }
}

void Coin::Activate() {
    IPickup::Activate();
    if (!spinStopped_) return;
    spinStopped_ = false;
    if (PickupRotate* spin = GetComponent<PickupRotate>()) spin->SetEnabled(true);
}
