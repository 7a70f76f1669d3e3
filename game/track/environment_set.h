#pragma once
// Which environment applies where: a fixed table of 20 environment indices, one per 5000 units of ground
// distance, entered at a random even position each run. Indices 0 to 3 are the four sceneries, 4 is
// environment 0 with trains. Where the environment changes, the schedule has the track lay the old
// environment's end chunk and the new one's start chunk.
//
// The state is one instance, owned by the scene's Track (the fallback instance serves while there is none),
// and reached through the static operations below.
#include <array>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}
class Track;
class TrackPiece;

class EnvironmentSet {
  public:
    static constexpr int kZones = 20;

    std::array<int, kZones> randomIndices = {0, 1, 2, 3, 0, 4, 1, 0, 2, 1, 4, 3, 2, 0, 1, 0, 3, 4, 1, 3};
    float distance = 5000.0f;
    int noTrainType = 4;
    int startIndex = 0;
    int curIndex = 0;
    int nextIndex = 0;
    int preIndex = 0;
    bool willTrain = false;
    float offset = 0.0f;
    engine::Ref<TrackPiece> prePiece;

    // The instance the static operations act on: the live Track's, else the process-wide fallback.
    static EnvironmentSet& Active();

    // Resets the schedule for a run.
    static void Initialize();
    // The decision for one environment hold inside `piece`, a chunk being laid in the endless run; returns
    // the environment number the hold shows.
    static int PerformRandomizer(engine::GameObject* hold, TrackPiece* piece);
    // A race: the environment index of the run's start position, the same for every hold.
    static int PerformRandomizer();
    static int CalcIndex(int index);
    static int CalcNextIndex();
    static int CalcCurIndex();
    // The environment index of the zone at distance z.
    static int ZoneIndex(float z);

    // A Track owns one and makes it active while it lives.
    explicit EnvironmentSet(Track* owner = nullptr) : owner_(owner) {}
    ~EnvironmentSet();
    EnvironmentSet(const EnvironmentSet&) = delete;
    EnvironmentSet& operator=(const EnvironmentSet&) = delete;
    void MakeActive();

  private:
    Track* owner_;
    bool layingChangeChunks_ = false;  // inside the laying of an end or start chunk
};
