/*
 * Turns the shared chunk lists into a weighted draw in three stages: a list is filtered by
 * distance into candidates, the candidates are expanded into a table of indices, and a random
 * entry of that table names the chunk. Initialize or MoveForward has to run before a draw. The
 * table holds positions in activeTrackPieces, so any change to the candidates must be followed by
 * Recalculate.
 */
#include "game/track/track_piece_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/util/format.h"
#include "engine/util/random.h"
#include "game/track/environment_set.h"
#include "game/track/track_piece.h"
#include "game/track/track_random.h"

namespace {

struct Catalogue {
    TrackPieceController::PieceList normal;
    TrackPieceController::PieceList train;
    TrackPieceController::PieceList special;
};

Catalogue& Lists() {
    static Catalogue catalogue;
    // The static's initialiser registers the hook once, on the first call. The hook empties the
    // lists but keeps the catalogue itself, so references to the lists stay valid.
    static const int resetHook = engine::Singletons::Register([] {
        catalogue.normal.clear();
        catalogue.train.clear();
        catalogue.special.clear();
    });
    (void)resetHook;
    return catalogue;
}

// Before the first entry whose zMinimum is not below the chunk's own: equal ones end in reverse order of
// registration.
void Insert(TrackPieceController::PieceList& list, TrackPiece* piece) {
    // Entries whose chunk is gone have no zMinimum to compare and are passed over. With none
    // found, the chunk goes to the end.
    auto it = std::find_if(list.begin(), list.end(), [piece](const engine::Ref<TrackPiece>& entry) {
        return entry && !(entry->zMinimum < piece->zMinimum);
    });
    list.insert(it, engine::Ref<TrackPiece>(piece));
}

}  // namespace

TrackPieceController::TrackPieceController() {
    activeTrackPieces.reserve(64);
    randomSpace.reserve(256);
    candidateLaid_.reserve(64);
}

void TrackPieceController::AddToChunks(TrackPiece* piece) {
    Insert(Lists().normal, piece);
}
void TrackPieceController::AddToTrainChunks(TrackPiece* piece) {
    Insert(Lists().train, piece);
}
void TrackPieceController::AddToSpecialChunks(TrackPiece* piece) {
    Insert(Lists().special, piece);
}
const TrackPieceController::PieceList& TrackPieceController::TrackPieces() {
    return Lists().normal;
}
const TrackPieceController::PieceList& TrackPieceController::TrainTrackPieces() {
    return Lists().train;
}
const TrackPieceController::PieceList& TrackPieceController::SpecialTrackPieces() {
    return Lists().special;
}

void TrackPieceController::Initialize(float z) {
    activeTrackPieces.clear();
    for (const engine::Ref<TrackPiece>& piece : Lists().normal)
        if (piece && piece->zMinimum <= z && z < piece->zMaximum) activeTrackPieces.push_back(piece.get());
    Recalculate();
}

void TrackPieceController::AddCandidates(const PieceList& list, float z, bool special) {
    const EnvironmentSet& environment = EnvironmentSet::Active();
    const int next = EnvironmentSet::CalcNextIndex();
    for (const engine::Ref<TrackPiece>& piece : list) {
        // Both ends are included here, unlike in Initialize: a chunk with zMaximum 500 still
        // qualifies at z 500.
        if (!piece || piece->zMinimum > z || z > piece->zMaximum) continue;
        if (special && (piece->isTrain != environment.willTrain || piece->specialId != next)) continue;
        activeTrackPieces.push_back(piece.get());
    }
}

void TrackPieceController::MoveForward(float z) {
    // Cleared once here, since AddCandidates appends and runs twice before the table is rebuilt.
    activeTrackPieces.clear();
    AddCandidates(EnvironmentSet::Active().willTrain ? Lists().train : Lists().normal, z, false);
    AddCandidates(Lists().special, z, true);
    Recalculate();
}

// Each candidate's index is repeated by its probability: 1, 3 and 0 give the table 0, 1, 1, 1. A
// chunk with zero or less stays a candidate but is never drawn.
void TrackPieceController::Recalculate() {
    randomSpace.clear();
    for (std::size_t i = 0; i < activeTrackPieces.size(); ++i)
        for (int n = 0; n < activeTrackPieces[i]->probability; ++n)
            randomSpace.push_back(static_cast<int>(i));
}

TrackPiece* TrackPieceController::GetRandomActive() {
    // An empty table returns before the draw, so no random number is used up.
    if (randomSpace.empty()) return nullptr;
    const int r = TrackRandom::Source().Range(0, static_cast<int>(randomSpace.size()));
    return activeTrackPieces[static_cast<std::size_t>(randomSpace[static_cast<std::size_t>(r)])];
}

TrackPiece* TrackPieceController::GetRandomActive(std::span<const engine::Ref<TrackPiece>> laid) {
    // One flag per candidate, resized and zeroed on each call, in step with activeTrackPieces.
    candidateLaid_.assign(activeTrackPieces.size(), 0);
    for (std::size_t i = 0; i < activeTrackPieces.size(); ++i)
        for (const engine::Ref<TrackPiece>& piece : laid)
            if (piece.get() == activeTrackPieces[i]) candidateLaid_[i] = 1;
    int open = 0;
    // Counts table entries, not chunks, so the remaining candidates keep their relative weights.
    for (int index : randomSpace) open += candidateLaid_[static_cast<std::size_t>(index)] ? 0 : 1;
    if (open == 0) return nullptr;
    int r = TrackRandom::Source().Range(0, open);
    // Steps over laid entries until r open ones have passed, so one draw is enough. With the table
    // 0, 1, 1, 2 and candidate 1 laid, open is 2, and r = 1 lands on candidate 2.
    for (int index : randomSpace) {
        if (candidateLaid_[static_cast<std::size_t>(index)]) continue;
        if (r-- == 0) return activeTrackPieces[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

TrackPiece* TrackPieceController::GetJetPakPiece(int index) const {
    const PieceList& list = EnvironmentSet::Active().willTrain ? Lists().train : Lists().normal;
    // Lists are sorted by zMinimum, which puts jetpack chunks last. Signed arithmetic lets an
    // index that is too large go negative: with 10 entries, index 0 is entry 9 and index 10 gives
    // -1, hence null.
    const long long position = static_cast<long long>(list.size()) - 1 - index;
    if (position < 0 || position >= static_cast<long long>(list.size())) return nullptr;
    TrackPiece* piece = list[static_cast<std::size_t>(position)].get();
    // A chunk that is not a jetpack one is logged but still returned.
    if (piece && !piece->IsJetpack())
        engine::Log::Error(
            engine::Format("Illegal TrackChunk used in jetpack mode. Index={0} Name : {1} zmax : "
                           "{2} zmin : {3}",
                           index, piece->gameObject()->name(), piece->zMaximum, piece->zMinimum),
            piece);
    return piece;
}
