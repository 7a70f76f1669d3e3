/*
 * Maps ground distance to an environment and decides, hold by hold, when the track changes over.
 * The static operations work on the active instance, or on a fallback when no instance is active.
 * Initialize picks the run's starting position; after that each call to the two-argument
 * PerformRandomizer compares the zone's environment with the current one. A change takes two
 * steps: the change chunks are laid first, and the current index moves on only with a later piece.
 */
#include "game/track/environment_set.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/util/random.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "game/track/track_random.h"

namespace {

EnvironmentSet*& ActiveSlot() {
    static EnvironmentSet* active = nullptr;
    return active;
}

EnvironmentSet& Fallback() {
    static EnvironmentSet fallback;
    static const int resetHook = engine::Singletons::Register([] {
        EnvironmentSet fresh;
        // Copying is deleted, so the defaults are put back field by field; a field not listed here
        // keeps its value.
        fallback.randomIndices = fresh.randomIndices;
        fallback.distance = fresh.distance;
        fallback.noTrainType = fresh.noTrainType;
        fallback.startIndex = fresh.startIndex;
        fallback.curIndex = fresh.curIndex;
        fallback.nextIndex = fresh.nextIndex;
        fallback.preIndex = fresh.preIndex;
        fallback.willTrain = fresh.willTrain;
        fallback.offset = fresh.offset;
        fallback.prePiece.Reset();
    });
    (void)resetHook;
    return fallback;
}

}  // namespace

EnvironmentSet::~EnvironmentSet() {
    // Only the active instance clears the slot, so destroying an old one after a new one was made
    // active leaves the new one in place.
    if (ActiveSlot() == this) ActiveSlot() = nullptr;
}

void EnvironmentSet::MakeActive() {
    ActiveSlot() = this;
}

EnvironmentSet& EnvironmentSet::Active() {
    EnvironmentSet* active = ActiveSlot();
    return active ? *active : Fallback();
}

void EnvironmentSet::Initialize() {
    EnvironmentSet& s = Active();
    s.startIndex = TrackRandom::Source().Range(0, kZones);
    s.willTrain = false;
    s.prePiece.Reset();
    // Index -1 marks a run without an environment yet: the first deciding hold adopts its zone's
    // index and lays no change chunks.
    s.preIndex = -1;
    s.curIndex = -1;
    s.offset = 0.0f;
    s.nextIndex = s.randomIndices[static_cast<std::size_t>(2 * s.startIndex % kZones)];
}

int EnvironmentSet::ZoneIndex(float z) {
    const EnvironmentSet& s = Active();
    // With startIndex 13, z 12000 is zone 2, position (2 + 26) % 20 = 8, environment 2. A negative
    // z can leave a negative remainder, which is wrapped: z -1 with startIndex 0 gives -1, then
    // position 19.
    const auto zone = static_cast<long long>(std::floor((z - s.offset) / s.distance));
    long long position = (zone + 2LL * s.startIndex) % kZones;
    if (position < 0) position += kZones;
    return s.randomIndices[static_cast<std::size_t>(position)];
}

int EnvironmentSet::PerformRandomizer(engine::GameObject* hold, TrackPiece* piece) {
    EnvironmentSet& s = Active();
    if (piece && piece->IsJetpack()) return CalcIndex(s.curIndex);
    if (s.layingChangeChunks_) {
        // End and start chunks are laid from inside a decision; a hold in one of them decides nothing.
        engine::Log::Warning("An environment hold inside an end or start chunk decides nothing", hold);
        return CalcIndex(s.curIndex);
    }
    const float z = hold ? hold->transform()->position().z : 0.0f;
    s.nextIndex = ZoneIndex(z);
    if (s.curIndex < 0) s.curIndex = s.nextIndex;
    s.willTrain = s.nextIndex >= s.noTrainType;
    if (s.curIndex != s.nextIndex) {
        // Equal indices mean the chunks for leaving curIndex are already laid. Further holds in
        // the same piece keep the old environment, so a piece is not split between two; the first
        // hold of another piece switches.
        if (s.curIndex == s.preIndex) {
            if (s.prePiece.get() != piece) s.curIndex = s.nextIndex;
        } else if (Track* track = s.owner_ ? s.owner_ : Track::Instance()) {
            s.layingChangeChunks_ = true;
            // CalcIndex folds the train variant away, so trains are passed separately: going from
            // 0 to 4 lays end chunk 0 without trains and start chunk 0 with them.
            track->LayEndPieces(CalcIndex(s.curIndex), s.curIndex >= s.noTrainType);
            track->LayStartPieces(CalcIndex(s.nextIndex), s.nextIndex >= s.noTrainType);
            s.layingChangeChunks_ = false;
            s.preIndex = s.curIndex;
        }
    }
    // Set after the comparison above, which needs the piece of the previous decision.
    s.prePiece.Reset(piece);
    if (piece) piece->SetRandomizeHoldExcuseNumber(piece->RandomizeHoldExcuseNumber() + 1);
    return CalcIndex(s.curIndex);
}

int EnvironmentSet::PerformRandomizer() {
    const EnvironmentSet& s = Active();
    // The table value is returned without CalcIndex, so it can be the train index 4, as with
    // startIndex 5.
    return s.randomIndices[static_cast<std::size_t>(2 * s.startIndex % kZones)];
}

int EnvironmentSet::CalcIndex(int index) {
    // Indices from noTrainType up repeat the sceneries with trains: 4 becomes 0, while 2 stays 2.
    const int noTrainType = Active().noTrainType;
    return index < noTrainType ? index : index - noTrainType;
}

int EnvironmentSet::CalcNextIndex() {
    return CalcIndex(Active().nextIndex);
}

int EnvironmentSet::CalcCurIndex() {
    return CalcIndex(Active().curIndex);
}
