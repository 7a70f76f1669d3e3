/*
 * Shows one letter mesh and, when collected, credits the letter and asks the manager for the next
 * one. Awake registers the pickup, and the manager answers through SetLetter, then and on each
 * later change. OnActivate makes the pickup collectable again, and NotifyPickup starts the routine
 * that does the crediting.
 */
#include "game/track/daily_letter_pickup.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_field.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/fields.h"
#include "game/progression/player_info.h"
#include "game/run/game_stats.h"
#include "game/track/daily_letter_pickup_manager.h"
#include "game/track/pickup_particles.h"

ENGINE_FIELDS(DailyLetterPickup, pickupCollider, meshRenderer, glow, LetterMesh, Letters);

void DailyLetterPickup::SetLetter(char value) {
    letter_ = value;
    // 'C' gives index 2. A letter with no entry in Letters is still stored but leaves the mesh as
    // it was.
    const int index = static_cast<int>(value) - 'A';
    if (value != '\0' && index >= 0 && index < static_cast<int>(Letters.size()))
        if (engine::MeshFilter* filter = LetterMesh.get()) filter->SetSharedMesh(Letters[index]);
    // A collected letter stays hidden: only a pickup still to collect changes what it shows.
    if (gameObject()->activeInHierarchy() && canPickup) SetVisible(letter_ != '\0');
}

void DailyLetterPickup::Awake() {
    if (DailyLetterPickupManager* manager = DailyLetterPickupManager::Instance())
        manager->InitializePickup(*this);
    IPickup::Awake();
}

void DailyLetterPickup::OnActivate() {
    if (engine::Collider* collider = pickupCollider.get()) collider->SetEnabled(true);
    SetVisible(letter_ != '\0');
    canPickup = true;
}

void DailyLetterPickup::NotifyPickup(PickupParticles& particles) {
    // Guards against a second contact counting the same letter twice.
    if (!canPickup) return;
    StartCoroutine(LetterRoutine(particles));
    IPickup::NotifyPickup(particles);
}

engine::Routine DailyLetterPickup::LetterRoutine(PickupParticles& particles) {
    SetVisible(false);
    GameStats& stats = GameStats::Instance();
    stats.AddScoreForPickup(PropType::letters);
    // The profile must record the letter before UpdateLetter runs below, because the manager works
    // out the next letter from the profile's unlocked mask.
    PlayerInfo::Instance().PickedupLetter(letter_);
    particles.PickedupPowerUp();
    stats.SetLetterPickups(stats.letterPickups() + 1);
    co_await engine::WaitForSeconds(2.0);
    // The manager is looked up only after the wait, so no pointer to it is held across the two
    // seconds.
    if (DailyLetterPickupManager* manager = DailyLetterPickupManager::Instance()) manager->UpdateLetter();
}
