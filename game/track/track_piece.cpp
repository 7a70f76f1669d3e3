/*
 * Prepares a chunk at wake, enters it in the controller's lists, and answers questions about its
 * extent and checkpoints while it is in use. Obstacles are hidden by moving them far down rather
 * than switching them off, and hiddenObstacles keeps what is needed to put them back. Deactivate
 * and RestoreHiddenObstacles are separate steps: the first tells the objects, the second moves
 * obstacles back, and both zero the hold number.
 */
#include "game/track/track_piece.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "game/track/flag_object.h"
#include "game/track/randomizer.h"
#include "game/track/track_object.h"
#include "game/track/track_piece_controller.h"

ENGINE_FIELDS(TrackPiece, zSize, probability, zMinimum, zMaximumActive, zMaximum, CheckPoints, isTutorial,
              isSpecial, specialId, isTrain, noRandom);

void TrackPiece::Awake() {
    const bool partlyJetpack = (zMaximumActive && zMaximum < 0.0f) || zMinimum >= kJetpackMinimumZ;
    // The controller compares with zMaximum without looking at the flag, so an open end has to be
    // a number no distance exceeds.
    if (!zMaximumActive) zMaximum = std::numeric_limits<float>::max();
    if (partlyJetpack && !IsJetpack())
        engine::Log::Warning("Chunk " + gameObject()->name() +
                                 " is only partly a jetpack chunk: one needs zMaximumActive, zMaximum -1 and "
                                 "zMinimum of at least 1000000",
                             this);
    CollectObjects();
    if (!noRandom) {
        // Special is tested first: a chunk that is both special and train goes to the special
        // list, where isTrain is matched later.
        if (isSpecial)
            TrackPieceController::AddToSpecialChunks(this);
        else if (isTrain)
            TrackPieceController::AddToTrainChunks(this);
        else
            TrackPieceController::AddToChunks(this);
    }
    for (Randomizer* randomizer : gameObject()->GetComponentsInChildren<Randomizer>(true))
        randomizer->InitializeRandomizer();
    // The checkpoint lookups scan from the back and stop at the first match, which is right only
    // in ascending order.
    std::sort(CheckPoints.begin(), CheckPoints.end(),
              [](const TrackCheckPoint& a, const TrackCheckPoint& b) { return a.Z < b.Z; });
}

void TrackPiece::CollectObjects() {
    objects.clear();
    for (TrackObject* object : gameObject()->GetComponentsInChildren<TrackObject>(true))
        objects.emplace_back(object);
}

bool TrackPiece::IsJetpack() const {
    // With these values no z passes the ordinary window, so such chunks are reached through
    // GetJetPakPiece.
    return zMaximumActive && zMaximum == -1.0f && zMinimum >= kJetpackMinimumZ;
}

float TrackPiece::StartZ() const {
    return transform()->position().z;
}

void TrackPiece::Deactivate() {
    if (laid_) {
        // Cleared before the loop, so a callback that calls Deactivate again raises nothing twice.
        laid_ = false;
        for (const engine::Ref<TrackObject>& object : objects)
            if (object) object->Deactivate();
    }
    randomizeHoldExcuseNumber_ = 0;
}

void TrackPiece::RestoreHiddenObstacles() {
    for (auto& [obstacle, position] : hiddenObstacles)
        if (obstacle) obstacle->transform()->SetLocalPosition(position);
    hiddenObstacles.clear();
    randomizeHoldExcuseNumber_ = 0;
}

void TrackPiece::DeactivateObstacles(float maxZ) {
    for (engine::Transform* child : transform()->children())
        DeactivateObstaclesBelow(*child->gameObject(), maxZ);
}

void TrackPiece::DeactivateObstaclesBelow(engine::GameObject& object, float maxZ) {
    // An object without a FlagObject is only searched through; a flagged one is judged as a whole
    // and its children are not visited.
    if (!object.GetComponent<FlagObject>()) {
        for (engine::Transform* child : object.transform()->children())
            DeactivateObstaclesBelow(*child->gameObject(), maxZ);
        return;
    }
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    // The collider's near edge decides: with maxZ 100, an obstacle spanning 99 to 120 is hidden,
    // while one starting at 100 stays.
    const float startZ = collider ? collider->bounds().min().z : object.transform()->position().z;
    if (startZ < maxZ && object.layer() != kAlwaysShownLayer) Hide(object);
}

void TrackPiece::DeactivateObstacle(engine::GameObject* target) {
    if (!target || target->layer() == kAlwaysShownLayer) return;
    Hide(*target);
}

void TrackPiece::Hide(engine::GameObject& obstacle) {
    engine::Transform* t = obstacle.transform();
    // Hiding twice must keep the first position; otherwise the parked one would be recorded and
    // restored.
    const bool remembered = std::any_of(hiddenObstacles.begin(), hiddenObstacles.end(),
                                        [&](const auto& entry) { return entry.first.get() == &obstacle; });
    if (!remembered) hiddenObstacles.emplace_back(&obstacle, t->localPosition());
    const glm::vec3 local = t->localPosition();
    t->SetLocalPosition({local.x, -kParkDepth, local.z});
}

float TrackPiece::GetLastCheckPoint(float characterZ) const {
    if (CheckPoints.empty()) return 0.0f;
    // Stopping at 1 keeps the unsigned index from wrapping; the first checkpoint is the fallback
    // even when it lies ahead. With Z of 10, 50 and 90, 60 gives 50 and 5 gives 10.
    for (std::size_t i = CheckPoints.size() - 1; i >= 1; --i)
        if (CheckPoints[i].Z <= characterZ) return CheckPoints[i].Z;
    return CheckPoints.front().Z;
}

int TrackPiece::GetLastCheckPoint_Number(float characterZ) const {
    if (CheckPoints.empty()) return -1;
    const float start = StartZ();
    // Here the chunk's start is added: at start 1000, a checkpoint with Z 50 counts from 1050 on.
    for (std::size_t i = CheckPoints.size() - 1; i >= 1; --i)
        if (start + CheckPoints[i].Z <= characterZ) return CheckPoints[i].TrackNumber;
    return CheckPoints.front().TrackNumber;
}

bool TrackPiece::CheckIfOnTrackPiece(float z) const {
    const float start = StartZ();
    // Half open, so a shared border belongs to the later chunk: start 100 and zSize 40 cover 100
    // up to but not including 140.
    return start <= z && z < start + zSize;
}
