/*
 * Handles the jetpack state's head-start pickups, camera widening, lane changes and flight
 * figures. Waking builds one pickup group per lane and hides it; PlacePickups later shows the
 * groups shortly before a given distance, and the game's menu staging hides them again.
 * UpdateHeadstart turns a power-up's profile values into the speed, distance and duration of the
 * flight. SetFOV and RevertFOV share one tween handle, so the latest change of view replaces the
 * one before.
 */
#include "game/run/flypack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/anim_fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/util/random.h"
#include "game/common/cached_instance.h"
#include "game/common/my_tween.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/track/in_air_coins_manager.h"
#include "game/track/pickup.h"
#include "game/track/track.h"
#include "game/track/track_random.h"

ENGINE_FIELDS(Flypack, cameraOffset, smoothCameraXDuration, cameraAimOffset, speedup, flyHeight,
              hitCeilingZPosition, ceilingBrickExpolsion, coinOffset, flyAheadDuration,
              stopBeforeLandingChunkDistance, characterChangeTrackLength, megaHeadstartFOV, trasitionTime,
              TurboHeadstartPickupTemplate, flyAhead);

namespace {

// Groups stand this far apart across the lanes and this far before their chunk.
constexpr float kGroupSpacing = 20.0f;
constexpr float kGroupBeforeChunk = 20.0f;
// Keeps the groups a little under flyHeight, the height of the flight.
constexpr float kGroupBelowFlight = 5.0f;

}  // namespace

Flypack* Flypack::Instance() {
    return CachedInstance<Flypack>();
}

Flypack::Flypack() = default;
Flypack::~Flypack() = default;

// Just the empty references are looked up, so calling this again keeps what was already found.
void Flypack::CacheNeighbours() {
    if (!game_) game_.Reset(Game::Instance());
    if (!character_) character_.Reset(Character::Instance());
    if (!characterCamera_) characterCamera_.Reset(CharacterCamera::Instance());
    if (!coinsManager) coinsManager.Reset(CachedInstance<InAirCoinsManager>());
}

void Flypack::Awake() {
    CacheNeighbours();
    if (Game* game = game_.get()) {
        game->OnStageMenuSequence.Add(this, &Flypack::ResetPickups);
        game->OnStageMenuSequence.Add(this, &Flypack::EndAbandonedFlight);
        // Remembers which game holds the handlers, so OnDestroy removes them from that same one.
        subscribedGame_.Reset(game);
    }
    const engine::Template* source = TurboHeadstartPickupTemplate.get();
    if (!source) {
        // A template that was never set is accepted silently; one that is set but fails to load is
        // worth a warning. Either way no groups are built.
        if (!TurboHeadstartPickupTemplate.empty())
            engine::Log::Warning(
                "Flypack's head-start pickup template does not load; a head start offers none", this);
        return;
    }
    for (int i = 0; i < kHeadStartGroups; ++i) {
        engine::GameObject* group = engine::InstantiateTemplate(world(), *source, transform());
        // The group and its pickup list share the same index, which is also the lane's;
        // PlacePickups relies on that pairing.
        TurboHeadstartPickups[static_cast<std::size_t>(i)].Reset(group);
        auto& list = pickupLists[static_cast<std::size_t>(i)];
        list.clear();
        if (!group) continue;
        for (IPickup* pickup : group->GetComponentsInChildren<IPickup>(true)) list.emplace_back(pickup);
        // Checking the first group is enough, because all of them are made from the same template.
        if (i == 0 && list.size() < static_cast<std::size_t>(kHeadStartGroups))
            engine::Log::Warning("Flypack's head-start group holds " + std::to_string(list.size()) +
                                     " pickups; the lanes share them",
                                 this);
        group->SetActive(false);
    }
}

void Flypack::OnDestroy() {
    if (Game* game = subscribedGame_.get()) {
        game->OnStageMenuSequence.Remove(this, &Flypack::ResetPickups);
        game->OnStageMenuSequence.Remove(this, &Flypack::EndAbandonedFlight);
    }
    subscribedGame_.Reset();
}

// Up and down leave the movement at 0 and are ignored.
void Flypack::HandleSwipe(SwipeDir swipeDir) {
    int movement = 0;
    if (swipeDir == SwipeDir::Left) movement = -1;
    if (swipeDir == SwipeDir::Right) movement = 1;
    Character* character = character_.get();
    if (movement == 0 || !character) return;
    const Game* game = game_.get();
    const float speed = game ? game->CurrentSpeed() : 0.0f;
    // Dividing a length by the speed makes a lane change cover the same forward distance at any
    // speed: a length of 60 takes 0.5 s at speed 120.
    character->ChangeTrack(movement, characterChangeTrackLength / speed);
}

void Flypack::PlacePickups(float z) {
    if (!headStart) return;
    if (!TurboHeadstartPickups[0] && !missingGroupsLogged_) {
        engine::Log::Warning("Flypack has no head-start pickup groups to place", this);
        missingGroupsLogged_ = true;
    }
    if (!TurboHeadstartPickups[0] && !missingGroupsLogged_) {
        engine::Log::Warning("Flypack has no head-start pickup groups to place", this);
        missingGroupsLogged_ = true;
    }
    std::array<int, kHeadStartGroups> chosen;
    // No pickup has index -1, so lanes that have not drawn yet rule nothing out.
    chosen.fill(-1);
    for (int i = 0; i < kHeadStartGroups; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        engine::GameObject* group = TurboHeadstartPickups[slot].get();
        if (!group) continue;
        group->SetActive(true);
        // Lanes 0, 1 and 2 land at x -20, 0 and 20. With flyHeight 100 and z 500, a group stands
        // at height 95 and distance 480.
        group->transform()->SetPosition({kGroupSpacing * static_cast<float>(i) - kGroupSpacing,
                                         flyHeight - kGroupBelowFlight, z - kGroupBeforeChunk});

        // Each lane shows a different one of the first three pickups; a smaller group lets the lanes
        // past its size repeat what it has rather than draw forever.
        const auto& list = pickupLists[slot];
        const int drawable = std::min(static_cast<int>(list.size()), kHeadStartGroups);
        if (drawable == 0) continue;
        std::array<int, kHeadStartGroups> open{};
        int openCount = 0;
        for (int f = 0; f < drawable; ++f) {
            // If lane 0 drew pickup 1, lane 1 chooses between 0 and 2, and lane 2 gets the one
            // left over.
            if (std::find(chosen.begin(), chosen.end(), f) == chosen.end()) open[openCount++] = f;
        }
        // With two pickups both are taken by the time lane 2 draws, so it chooses from both again.
        if (openCount == 0) {
            for (int f = 0; f < drawable; ++f) open[openCount++] = f;
        }
        // The draw has to stay below openCount: entries past it are just zero fill, not
        // candidates.
        const int pick = open[static_cast<std::size_t>(TrackRandom::Source().Range(0, openCount))];
        chosen[slot] = pick;
        // Walks the whole list, not just the drawable part, so pickups past the third are switched
        // off and a choice from an earlier flight is undone.
        for (std::size_t p = 0; p < list.size(); ++p) {
            IPickup* pickup = list[p].get();
            if (!pickup) continue;
            if (static_cast<int>(p) == pick)
                pickup->Activate();
            else
                pickup->Deactivate();
        }
    }
}

// Hides the groups but leaves each pickup's own state alone; PlacePickups sets that afresh next
// time.
void Flypack::ResetPickups() {
    for (auto& group : TurboHeadstartPickups) {
        if (group) group->SetActive(false);
    }
}

void Flypack::SetFOV() {
    const Running* running = Running::Instance();
    engine::Camera* lens = characterCamera_ ? characterCamera_->Camera() : nullptr;
    if (!running || !lens) return;
    // The extra width is added before dividing by the aspect ratio: 30 plus 10 at an aspect of 0.5
    // gives 80, against 60 when reverted.
    StartFieldOfViewTween((running->cameraFOV + megaHeadstartFOV) / lens->aspect(), false);
}

void Flypack::RevertFOV() {
    const Running* running = Running::Instance();
    engine::Camera* lens = characterCamera_ ? characterCamera_->Camera() : nullptr;
    if (!running || !lens) return;
    StartFieldOfViewTween(running->cameraFOV / lens->aspect(), true);
}

void Flypack::StartFieldOfViewTween(float to, bool onlyWhileFlyingOrRunning) {
    // One tween at a time: a landing's revert replaces a widening still under way.
    if (fovTween_) StopCoroutine(fovTween_);
    // Cleared before the camera check, so returning early leaves no handle to a stopped tween.
    fovTween_ = {};
    engine::Camera* lens = characterCamera_ ? characterCamera_->Camera() : nullptr;
    if (!lens) return;
    // Starts from the current view, so a tween that replaces another continues from where that one
    // had got to without a jump.
    const float from = lens->fieldOfView();
    // The tween outlives this call, so it holds a reference it can test each step in case the
    // camera is gone.
    const engine::Ref<engine::Camera> camera(lens);
    fovTween_ = StartCoroutine(
        myTween::To(trasitionTime, [this, camera, from, to, onlyWhileFlyingOrRunning](float t) {
            engine::Camera* view = camera.get();
            if (!view) return;
            bool follow = true;
            if (onlyWhileFlyingOrRunning) {
                const Game* game = game_.get();
                const CharacterState* state = game ? game->GetCharacterState() : nullptr;
                // On a revert, any state other than running or this flight, or none at all, sets
                // the target view at once instead of easing to it.
                follow = state && (state == game->GetRunning() || state == this);
            }
            // Going from 80 to 60, a progress of 0.25 gives 75.
            view->SetFieldOfView(follow ? std::lerp(from, to, std::clamp(t, 0.0f, 1.0f)) : to);
        }));
}

// The flying-ahead time is taken off the power-up's duration: 10 s less 2 s at speed 300 gives a
// distance of 2400 and an extended flight of 8 s. The duration must be longer than
// flyAheadDuration for the distance to be positive.
void Flypack::UpdateHeadstart(PropType type, float /*height*/) {
    PlayerInfo& profile = PlayerInfo::Instance();
    const float duration = profile.GetPowerupDuration(type);
    headStartSpeed = profile.GetPowerupSpeed(type);
    headStartDistance = (duration - flyAheadDuration) * headStartSpeed;
    // A speed of zero gives a duration of 0 instead of dividing by it.
    extendedFlyDuration = headStartSpeed > 0.0f ? headStartDistance / headStartSpeed : 0.0f;
    // Comes after the reads, so whatever using the upgrade changes in the profile cannot alter
    // this flight's figures.
    profile.UseUpgrade(type);
}
