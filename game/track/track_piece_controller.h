#pragma once
// The chunk catalogue and the weighted pick of the next chunk. Three process-wide lists (normal, train,
// special), filled as chunks wake and kept sorted by zMinimum; each Track owns one controller with the
// candidates for the next pick and their weight table.
#include <span>
#include <vector>

#include "engine/core/object.h"

class TrackPiece;

class TrackPieceController {
  public:
    using PieceList = std::vector<engine::Ref<TrackPiece>>;

    TrackPieceController();

    static void AddToChunks(TrackPiece* piece);
    static void AddToTrainChunks(TrackPiece* piece);
    static void AddToSpecialChunks(TrackPiece* piece);
    static const PieceList& TrackPieces();
    static const PieceList& TrainTrackPieces();
    static const PieceList& SpecialTrackPieces();

    // Candidates: the normal chunks with zMinimum <= z < zMaximum.
    void Initialize(float z);
    // Candidates for the chunk that starts at z, from the train or normal list as the schedule says, with
    // the special chunks of the coming environment. The weight table is rebuilt even when none qualifies,
    // so an empty window leaves nothing to pick from.
    void MoveForward(float z);
    void Recalculate();
    bool CanDeliver() const { return !randomSpace.empty(); }
    // A candidate by weight; null when there is none.
    TrackPiece* GetRandomActive();
    // A candidate by weight among those not in `laid`; null when every candidate is laid.
    TrackPiece* GetRandomActive(std::span<const engine::Ref<TrackPiece>> laid);
    // The jetpack chunk for position `index` of a flight, counted from the end of the train or normal list;
    // null past the list's start.
    TrackPiece* GetJetPakPiece(int index) const;

    const std::vector<TrackPiece*>& Candidates() const { return activeTrackPieces; }
    const std::vector<int>& RandomSpace() const { return randomSpace; }

  private:
    void AddCandidates(const PieceList& list, float z, bool special);

    std::vector<TrackPiece*> activeTrackPieces;
    std::vector<int> randomSpace;
    std::vector<char> candidateLaid_;
};
