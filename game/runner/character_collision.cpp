// The collision rules of the player's runner: what entering and leaving a volume means, by mode, tag,
// object name and layer, and the type of a fatal hit.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/race/race_manager.h"
#include "game/run/game.h"
#include "game/run/speed.h"
#include "game/runner/character.h"
#include "game/startup/layers.h"
#include "game/track/pickup.h"

namespace {

// Runner and pickup meet only within one height band: the flight band, the ground band (train roofs
// included) or below the ground.
int HeightBand(float y) {
    // Both limits belong to the upper band: 70 is flight and 0 is ground, while 69.9 is still
    // ground and -0.1 is below it.
    if (y >= 70.0f) return 2;
    if (y >= 0.0f) return 1;
    return 0;
}

}  // namespace

bool Character::OnLayer(const engine::Collider& collider, int layer) const {
    // A negative layer number matches nothing, whatever layer the collider is on.
    return layer >= 0 && collider.layer() == layer;
}

void Character::OnCharacterColliderEnter(engine::Collider& collider) {
    const Game* runGame = game.get();
    if (!runGame) {
        LogMissingOnce(Missing::Game, "Character: no Game in the scene; contacts are ignored");
        return;
    }
    // Outside a running game entries are dropped here, before the zone sets or any pickup are
    // touched. The exit handler has no such gate.
    if (!runGame->IsInGame.Value()) return;
    if (runGame->IsInRaceGame())
        EnterRace(collider);
    else
        EnterEndless(collider);
}

bool Character::TryPickup(engine::Collider& collider, bool anyBand) {
    IPickup* pickup = collider.GetComponentInChildren<IPickup>();
    if (!pickup) return false;
    // A pickup in another band is not consumed: with the runner at y = 72 and the pickup at 65 the
    // bands are 2 and 1, so the result is false and the caller goes on with its other checks.
    if (!anyBand && HeightBand(position().y) != HeightBand(pickup->transform()->position().y)) return false;
    NotifyPickup(pickup);
    return true;
}

void Character::EnterRace(engine::Collider& collider) {
    const Layers& named = layers ? *layers : Layers::Instance();
    // This comes before the pickup test, so while stopColliding is set pickups are not collected
    // either.
    if (stopColliding || OnLayer(collider, named.KeepOnHelmet)) return;
    if (TryPickup(collider, true)) return;
    if (OnLayer(collider, named.Default)) {
        // Touching a trigger on the default layer only confirms a landing, and only when the
        // controller itself reports ground contact.
        if (collider.isTrigger && characterController && characterController->isGrounded())
            IsGrounded.SetValue(true);
        return;
    }
    if (!collider.isTrigger) {
        // In a race the runner is dazed instead of crashing.
        HandleOnHalo(collider.transform());
        return;
    }
    const std::string& name = collider.name();
    // A sprint overrides both speed zones: entering one while sprinting has no effect.
    if (name == "speedup" && !isInSprint) HandleSpeedupStart();
    if (name == "speeddown" && !isInSprint) {
        AddRaceHandle(PClient::SingleRaceHandleData::Type::StartSpeeddown);
        if (Speed* pace = speed.get()) pace->ActivateLowSpeedInfo();
    }
    if (name == "finishLine") {
        // The game's own race manager comes first; the global instance is asked only when there is
        // no game or it has none.
        RaceManager* race = game ? game->GetRaceManager() : nullptr;
        if (!race) race = RaceManager::Instance();
        if (race) race->HandleFinishRace();
    }
}

void Character::EnterEndless(engine::Collider& collider) {
    const std::string& tag = collider.tag();
    if (tag == "Underpass") {
        // A set of the volumes being touched, not a plain flag, lets volumes overlap: after
        // entering A and then B, leaving A keeps the flag true until B is left as well. The zone
        // tags are handled ahead of the stopColliding test, so zones are still tracked while
        // contacts are switched off.
        underpassColliders.insert(&collider);
        isInsideUnderpass = !underpassColliders.empty();
        return;
    }
    if (tag == "Cavelane") {
        cavelaneColliders.insert(&collider);
        isInsideCavelane = !cavelaneColliders.empty();
        // The usable ceiling lies 3 units under the top of the volume entered last: a top at 30
        // gives 27.
        cavelaneMaxY = collider.bounds().max().y - 3.0f;
        return;
    }
    const bool inFlight = IsInFlight();
    if (tag == "OneWay" && !inFlight) {
        onewayColliders.insert(&collider);
        isInOneway = !onewayColliders.empty();
        // Turns the volume's centre into a lane number for lanes 20 units wide: x = -20 gives 0, x
        // = 0 gives 1 and x = 25 gives 2. Rounding down rather than toward zero matters left of
        // the origin, where x = -5 gives 0 and not 1.
        onewayId = static_cast<int>(std::floor(collider.bounds().center.x / 20.0f)) + 1;
        return;
    }
    const Layers& named = layers ? *layers : Layers::Instance();
    if (stopColliding || OnLayer(collider, named.KeepOnHelmet)) return;
    if (TryPickup(collider, false)) return;
    if (OnLayer(collider, named.Default)) {
        if (collider.isTrigger) {
            if (characterController && characterController->isGrounded()) IsGrounded.SetValue(true);
            const ObstacleType type = ObstacleTypeByTag(tag);
            if (type != ObstacleType::None) {
                // Remembers which obstacle the runner came up to and on which track; the exit
                // handler compares both to decide whether it was passed.
                lastObstacleTriggerType = type;
                lastObstacleTriggerTrackIndex = trackIndex;
            }
        }
        return;
    }
    if (collider.isTrigger) {
        const std::string& name = collider.name();
        if (name == "bush") {
            HandleStumble(StumbleType::Bush, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, "bush");
        } else if (name == "water") {
            // NotifyCriticalHit derives the kind of death from lastHitTag, so the tag has to be
            // stored before the call.
            lastHitTag = tag;
            NotifyOnFallIntoWater();
            NotifyCriticalHit();
        } else {
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Middle,
                          name);
        }
        return;
    }
    // Stored for every solid contact, since HitObstacle may end in NotifyCriticalHit, which reads
    // it.
    lastHitTag = tag;
    // In flight the wall tags get no special treatment, and such a contact goes on to HitObstacle
    // like any other.
    if (!inFlight) {
        // The side walls push the runner back onto the track.
        if (tag == "HitLeftBoundSide") {
            ChangeTrack(1, 0.2f);
            return;
        }
        if (tag == "HitRightBoundSide") {
            ChangeTrack(-1, 0.2f);
            return;
        }
    }
    HitObstacle(collider);
}

void Character::BounceBack(int movement) {
    // A lane change still running would move the runner along with the new one, so all coroutines
    // of this component stop first. A movement of 1 is answered with -1.
    StopAllCoroutines();
    StartCoroutine(ChangeTrackCoroutine(-movement, 0.5f));
}

// Sorts a solid contact into a side hit, a frontal hit or a corner hit, in that order, from where
// it lies on each axis and which way the runner is changing lanes. Side hits cost a stumble at
// most, frontal ones are fatal unless low, and corners are fatal only against a moving train.
void Character::HitObstacle(engine::Collider& collider) {
    const ImpactX impactX = GetImpactX(collider);
    const ImpactY impactY = GetImpactY(collider);
    const ImpactZ impactZ = GetImpactZ(collider);
    // Read once up front, so the tests below keep the direction at impact even if a call changes
    // trackMovement.
    const int movement = trackMovement;
    const engine::Bounds obstacle = collider.bounds();
    const float runnerX = position().x;
    const float middleX = obstacle.center.x;
    // True when the lane change leads toward the obstacle's middle: at x = 5 with the middle at
    // 20, movement 1 heads in and -1 heads out. Being exactly in line counts as heading in.
    const bool headingIn =
        runnerX == middleX || (movement == 1 && runnerX < middleX) || (movement == -1 && runnerX > middleX);
    const engine::CapsuleCollider* body = characterCollider.get();
    // The runner's body centre has come level with the obstacle's near face or gone beyond it. A
    // contact still classed as Before then counts as a side hit if the runner is heading in.
    const bool reached = body && body->bounds().center.z >= obstacle.min().z;
    const std::string& name = collider.name();
    const bool movingTrain = collider.tag() == "HitMovingTrain";
    const Layers& named = layers ? *layers : Layers::Instance();
    const bool bounceOnly = OnLayer(collider, named.HitBounceOnly);
    auto stumble = [this, &name](StumbleHorizontalHit horizontal, StumbleVerticalHit vertical) {
        HandleStumble(StumbleType::Normal, horizontal, vertical, name);
    };

    // Into the obstacle's side: back toward the lane the runner came from.
    if (impactZ == ImpactZ::Middle || (impactZ == ImpactZ::Before && reached && headingIn)) {
        if (movement != 0) ChangeTrack(-movement, OnTutorialTrack() ? 0.2f : 0.5f);
        if (impactX == ImpactX::Left) stumble(StumbleHorizontalHit::Left, StumbleVerticalHit::Middle);
        if (impactX == ImpactX::Right) stumble(StumbleHorizontalHit::Right, StumbleVerticalHit::Middle);
        return;
    }
    // Straight on.
    if (impactX == ImpactX::Middle || movement == 0) {
        // Contact with the far end is ignored, as the runner is already past the obstacle.
        if (impactZ == ImpactZ::After) return;
        if (impactY == ImpactY::Lower) {
            // A low hit lifts the runner and costs a stumble; returning here keeps it from
            // reaching the fatal hit below.
            verticalSpeed = CalculateJumpVerticalSpeed(8.0f);
            stumble(StumbleHorizontalHit::Center, StumbleVerticalHit::Lower);
            return;
        }
        if (movingTrain) {
            NotifyOnHitByTrain();
        } else {
            stumble(StumbleHorizontalHit::Center,
                    impactY == ImpactY::Middle ? StumbleVerticalHit::Middle : StumbleVerticalHit::Upper);
        }
        NotifyCriticalHit();
        return;
    }
    // A corner, while changing lanes.
    if (impactZ == ImpactZ::Before && headingIn) {
        if (movingTrain) {
            NotifyOnHitByTrain();
            NotifyCriticalHit();
        } else if (bounceOnly) {
            stumble(StumbleHorizontalHit::Center, StumbleVerticalHit::Lower);
        } else {
            BounceBack(movement);
        }
    } else if (bounceOnly) {
        BounceBack(movement);
    }
    if (impactX == ImpactX::Right) stumble(StumbleHorizontalHit::RightCorner, StumbleVerticalHit::Middle);
    if (impactX == ImpactX::Left) stumble(StumbleHorizontalHit::LeftCorner, StumbleVerticalHit::Middle);
}

void Character::OnCharacterColliderExit(engine::Collider& collider) {
    const std::string& tag = collider.tag();
    auto leave = [&collider](std::set<const engine::Collider*>& zone, bool& inside) {
        // Only a volume that was recorded on entry changes the flag. A one-way volume entered in
        // flight was never recorded, so leaving it does nothing here.
        if (zone.erase(&collider) > 0) inside = !zone.empty();
    };
    if (tag == "Underpass") return leave(underpassColliders, isInsideUnderpass);
    if (tag == "Cavelane") return leave(cavelaneColliders, isInsideCavelane);
    if (tag == "OneWay") return leave(onewayColliders, isInOneway);
    if (!collider.isTrigger) return;
    const std::string& name = collider.name();
    if (name == "speedup") {
        if (!isInSprint) HandleSpeedupEnd();
        return;
    }
    if (name == "speeddown") {
        if (!isInSprint) {
            AddRaceHandle(PClient::SingleRaceHandleData::Type::EndSpeeddown);
            if (Speed* pace = speed.get()) pace->DeactivateLowSpeedInfo();
        }
        return;
    }
    const ObstacleType type = ObstacleTypeByTag(tag);
    // Passing counts only on the track where the obstacle was met: entering JumpTrain on track 1
    // and leaving it on track 2 reports nothing. The roll event below depends on the tag alone.
    if (type == lastObstacleTriggerType && trackIndex == lastObstacleTriggerTrackIndex)
        OnPassedObstacle.Invoke(type);
    if (type == ObstacleType::RollBarrier) OnRollGuard.Invoke();
}

void Character::NotifyCriticalHit() {
    // A tag outside the list leaves the type at None, and the hit is still reported.
    CriticalHitType type = CriticalHitType::None;
    if (lastHitTag == "HitTrain" || lastHitTag == "HitBarrier")
        type = CriticalHitType::HitObstacle;
    else if (lastHitTag == "HitMovingTrain")
        type = CriticalHitType::MovingTrain;
    else if (lastHitTag == "FallIntoWater")
        type = CriticalHitType::FallIntoWater;
    NotifyOnCriticalHit(type);
}

Character::ObstacleType Character::ObstacleTypeByTag(const std::string& tag) {
    if (tag == "JumpHighBarrier") return ObstacleType::JumpHighBarrier;
    if (tag == "JumpTrain") return ObstacleType::JumpTrain;
    if (tag == "RollBarrier") return ObstacleType::RollBarrier;
    if (tag == "JumpBarrier") return ObstacleType::JumpBarrier;
    return ObstacleType::None;
}
