/*
 * Extends the track by starting one coroutine per chunk, whose first part places the chunk at
 * trackPieceZ, moves trackPieceZ past it and lists it in activeTrackPieces_. The loops here test
 * trackPieceZ right after starting a chunk, so that part must run inside the starting call, before
 * any wait. Activating the chunk's objects then goes on over later frames. Normal running,
 * flights, races and environment changes differ in how they choose a chunk, but share this one
 * cursor.
 */
#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/run/flypack.h"
#include "game/track/bridge.h"
#include "game/track/track.h"
#include "game/track/track_object.h"
#include "game/track/track_piece.h"

void Track::LayTrackPieces(float characterZ) {
    LayTracksUpTo(characterZ, aheadDistance, false);
}

void Track::LayTrackPiece(TrackPiece* piece) {
    StartLaying(piece);
}

void Track::StartLaying(TrackPiece* piece) {
    StartCoroutine(LayTrackPieceAsync(engine::Ref<TrackPiece>(piece)));
}

void Track::LayTracksUpTo(float characterZ, float trackAheadDistance, bool isJetpack) {
    const float target = characterZ + trackAheadDistance;
    // Runs before any chunk is chosen, because chunks released here can then be drawn again below.
    if (trackPieceZ < target) CleanupTrackPieces(characterZ);
    int jetpackIndex = 0;
    while (trackPieceZ < target) {
        trackPieces.MoveForward(trackPieceZ);
        TrackPiece* piece = nullptr;
        if (firstTrackPiece && tutorial) {
            // Cleared even when there is no tutorial chunk, so it is tried once until Restart sets
            // the flag again; a null piece falls through to the normal choice.
            firstTrackPiece = false;
            piece = tutorialTrackPiece.get();
            if (piece)
                isRunningOnTutorialTrack_ = !piece->CheckPoints.empty();
            else
                engine::Log::Warning("The tutorial is due but the track has no tutorial chunk", this);
        }
        if (!piece && isJetpack) {
            piece = trackPieces.GetJetPakPiece(jetpackIndex);
            if (!piece || !piece->IsJetpack()) {
                // The landing chunk follows at once; the catalogue must hold as many jetpack chunks as the
                // longest flight needs.
                if (!piece)
                    engine::Log::Error("The flight is longer than the jetpack chunks (ran out at index " +
                                           std::to_string(jetpackIndex) + ")",
                                       this);
                return;
            }
            ++jetpackIndex;
            // The chunk may still be listed from an earlier flight; taking it out first keeps it
            // from being listed twice when it is laid at its new place.
            ReleaseIfLaid(piece);
        } else if (!piece) {
            piece = trackPieces.GetRandomActive(activeTrackPieces_);
            if (!piece) {
                // Nothing this frame; chunks released behind the runner come back as candidates.
                if (!exhaustedWarned_)
                    engine::Log::Warning("No chunk to lay at " +
                                             std::to_string(static_cast<long long>(trackPieceZ)) +
                                             ": every candidate is laid, or none is allowed there",
                                         this);
                exhaustedWarned_ = true;
                return;
            }
            exhaustedWarned_ = false;
        }
        StartLaying(piece);
    }
}

void Track::CleanupTrackPieces(float characterZ) {
    // Walks backwards so that an erase does not shift the entries still to be checked.
    for (auto i = static_cast<std::ptrdiff_t>(activeTrackPieces_.size()) - 1; i >= 0; --i) {
        TrackPiece* piece = activeTrackPieces_[static_cast<std::size_t>(i)].get();
        // A chunk goes once its far end is more than cleanUpDistance behind the runner: with 2000,
        // one spanning 0 to 500 stays until characterZ passes 2500. Entries whose chunk is gone
        // are dropped too.
        if (piece && !(piece->StartZ() + piece->zSize < characterZ - cleanUpDistance)) continue;
        activeTrackPieces_.erase(activeTrackPieces_.begin() + i);
        if (piece && !piece->isTutorial) piece->Deactivate();
    }
}

void Track::LayRacePieces(int id, float characterZ) {
    if (id < 0 || id >= static_cast<int>(raceTrackPieces.size())) {
        if (!badRaceIdLogged_)
            engine::Log::Error("No race track " + std::to_string(id) + ": the track knows " +
                                   std::to_string(raceTrackPieces.size()),
                               this);
        badRaceIdLogged_ = true;
        return;
    }
    const float target = characterZ + aheadDistance;
    if (trackPieceZ > target) return;
    const std::vector<engine::Ref<TrackPiece>>& sequence =
        raceTrackPieces[static_cast<std::size_t>(id)].pieces;
    std::size_t i = 0;
    float total = 0.0f;
    // Finds the first entry that ends beyond trackPieceZ by summing lengths from 0. With lengths
    // 300, 400 and 500 and the cursor at 700, the sums 300 and 700 do not exceed it, so laying
    // resumes at the third.
    for (; i < sequence.size(); ++i) {
        if (sequence[i]) total += sequence[i]->zSize;
        if (total > trackPieceZ) break;
    }
    for (; i < sequence.size() && trackPieceZ < target; ++i) {
        TrackPiece* piece = sequence[i].get();
        if (piece && !IsLaid(piece)) StartLaying(piece);
    }
}

float Track::LayJetpackPieces(float characterZ, float flyLength) {
    LayTracksUpTo(characterZ, flyLength, true);
    // Read before the landing chunk is laid, since laying it moves trackPieceZ past its start.
    const float landingZ = trackPieceZ;
    TrackPiece* landing =
        EnvironmentSet::Active().willTrain ? trainJetpackLandingPiece.get() : jetpackLandingPiece.get();
    if (landing) {
        ReleaseIfLaid(landing);
        StartLaying(landing);
    } else {
        engine::Log::Error("The track has no landing chunk for this flight", this);
    }
    return landingZ - characterZ;
}

// Here index is a position in the chosen list, not the pair's own index field. A position out of
// range or an empty piece lays nothing and returns 0.
float Track::LayPairPiece(int index, bool hasTrain, bool start) {
    const std::vector<EnvironmentPair>& list = hasTrain ? trainpairs : pairs;
    if (index < 0 || index >= static_cast<int>(list.size())) return 0.0f;
    const EnvironmentPair& pair = list[static_cast<std::size_t>(index)];
    TrackPiece* piece = start ? pair.startPiece.get() : pair.endPiece.get();
    if (!piece) return 0.0f;
    StartLaying(piece);
    return piece->zSize;
}

float Track::LayEndPieces(int index, bool hasTrain) {
    return LayPairPiece(index, hasTrain, false);
}

float Track::LayStartPieces(int index, bool hasTrain) {
    return LayPairPiece(index, hasTrain, true);
}

engine::Routine Track::LayTrackPieceAsync(engine::Ref<TrackPiece> pieceRef) {
    TrackPiece* piece = pieceRef.get();
    if (!piece) co_return;
    piece->transform()->SetPosition({0.0f, 0.0f, trackPieceZ});
    trackPieceZ += piece->zSize;
    activeTrackPieces_.push_back(pieceRef);
    piece->MarkLaid();
    if (piece->IsJetpack()) {
        if (Flypack* flight = flypack ? flypack.get() : Flypack::Instance())
            flight->PlacePickups(piece->StartZ());
        EnvironmentSet::Active().offset += piece->zSize;
    }
    piece->RestoreHiddenObstacles();
    co_await PerformRecursiveRandomizer(piece->gameObject(), true);

    // The chunk may be destroyed during a wait, so the handle is tested again before the raw
    // pointer is used: here, on each turn of the loop and after it.
    if (!pieceRef) co_return;
    std::vector<engine::Ref<TrackObject>>& objects = piece->objects;
    std::sort(objects.begin(), objects.end(),
              [](const engine::Ref<TrackObject>& a, const engine::Ref<TrackObject>& b) {
                  const float za = a ? a->transform()->position().z : 0.0f;
                  const float zb = b ? b->transform()->position().z : 0.0f;
                  return za < zb;
              });
    // An object that is inactive in the hierarchy is skipped without spending a frame, while each
    // activation waits for the next one, so 10 active objects take 10 frames.
    for (std::size_t i = 0; pieceRef && i < piece->objects.size(); ++i) {
        TrackObject* object = piece->objects[i].get();
        if (!object || !object->gameObject()->activeInHierarchy()) continue;
        object->Activate();
        co_await engine::NextFrame();
    }
    if (!pieceRef) co_return;
    if (Bridge* bridge = piece->GetComponent<Bridge>()) bridge->Reset();
}
