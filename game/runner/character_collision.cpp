// The collision rules of the player's runner: what entering and leaving a volume means, by mode, tag,
// object name and layer, and the type of a fatal hit.
#include "engine/physics/collider.h"
#include "game/runner/character.h"

void Character::OnCharacterColliderEnter(engine::Collider& /*collider*/) {
    // TODO(run): race rules, zones, pickups by band, Default-layer triggers, bush and water, walls, obstacle
    // table.
}

void Character::OnCharacterColliderExit(engine::Collider& /*collider*/) {
    // TODO(run): leave zones, race strips, passed obstacles in the entry lane, OnRollGuard.
}

void Character::NotifyCriticalHit() {
    // TODO(run): map lastHitTag to its CriticalHitType and raise OnCriticalHit.
}

Character::ObstacleType Character::ObstacleTypeByTag(const std::string& /*tag*/) {
    // TODO(run): "JumpHighBarrier", "JumpTrain", "RollBarrier", "JumpBarrier", else None.
    return ObstacleType::None;
}
