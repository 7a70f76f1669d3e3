#pragma once
// What the autoplayer sees of the laid chunks: their colliders, by layer, tag and name, turned into the
// obstacles of each lane with heights above the lane's surface. A chunk's colliders are listed once, the
// first time it is read (or when learnt ahead), so reading allocates nothing once every chunk is known.
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/aabb.h"
#include "game/run/autoplayer_plan.h"

namespace engine {
class Collider;
}
class TrackPiece;

class AutoplayerTrackReader {
  public:
    explicit AutoplayerTrackReader(const AutoplayerMoves& moves = {});
    void SetMoves(const AutoplayerMoves& moves) { moves_ = moves; }

    // Lists the colliders of these chunks now.
    void Learn(std::span<TrackPiece* const> pieces);
    // Fills `lanes` with what the chunks hold between fromZ and toZ.
    void Read(std::span<const engine::Ref<TrackPiece>> pieces, float fromZ, float toZ,
              AutoplayerLanes& lanes);
    // The highest walkable top read last, under the lane at z, no higher than maxY; none: -infinity.
    float SurfaceBelow(int lane, float z, float maxY) const;

    std::size_t learntChunks() const { return chunks_.size(); }

  private:
    enum class Kind : std::uint8_t {
        Ground,    // walkable: solid on "Default"
        Hint,      // an obstacle trigger on "Default" saying how to pass
        Obstacle,  // solid anywhere else
        Stumble,   // a trigger anywhere else (bushes)
        Water,
    };
    enum class Hint : std::uint8_t { None, Jump, Roll, Dodge };
    struct Part {
        engine::Ref<engine::Collider> collider;
        Kind kind;
        Hint hint;
    };
    struct Chunk {
        const TrackPiece* key = nullptr;
        engine::Ref<TrackPiece> piece;
        std::vector<Part> parts;
    };
    struct Seen {
        engine::Aabb box;
        Kind kind;
        Hint hint;
    };

    const Chunk& ChunkOf(TrackPiece& piece);
    Chunk& LearnOne(TrackPiece& piece);
    // An obstacle already placed in the lane, and whether the runner can be on its top.
    struct Placed {
        engine::Aabb box;
        bool standable;
    };

    void AddLaneObstacles(int lane, AutoplayerLanes& lanes);
    float SurfaceInFront(int lane, float z) const;
    void AddGaps(int lane, const engine::Aabb& water, AutoplayerLanes& lanes) const;
    bool InLane(const engine::Aabb& box, int lane) const;
    float SurfaceAt(int lane, float z) const;

    AutoplayerMoves moves_;
    std::vector<Chunk> chunks_;  // by key
    std::vector<Seen> ground_, hints_, obstacles_, water_;
    std::vector<Placed> placed_;
    float fromZ_ = 0.0f;
};
