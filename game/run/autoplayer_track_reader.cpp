#include "game/run/autoplayer_track_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "game/track/pickup.h"
#include "game/track/track_piece.h"

namespace {

constexpr float kNone = -std::numeric_limits<float>::infinity();
constexpr int kDefaultLayer = 0;
constexpr std::size_t kRoom = 256;
// An obstacle whose top is at most this far above the surface in front of it is under the runner's feet.
constexpr float kUnderfoot = 1.0f;
// Obstacles and ground behind the read range still count for what stands on them (a train's second car on
// the first one's roof): as long as the longest train.
constexpr float kReadBehind = 200.0f;
// Walkable boxes rising more than this are slopes.
constexpr float kRampRise = 3.0f;
// Without a trigger saying how to pass it, an obstacle up to this share of the jump height is jumped.
constexpr float kJumpableShare = 0.75f;

bool IsRaceStrip(std::string_view name) {
    return name == "speedup" || name == "speeddown" || name == "finishLine";
}

}  // namespace

AutoplayerTrackReader::AutoplayerTrackReader(const AutoplayerMoves& moves) : moves_(moves) {
    // Room for the busiest stretch of track, so reading does not grow them.
    for (std::vector<Seen>* seen : {&ground_, &hints_, &obstacles_, &water_}) seen->reserve(kRoom);
    placed_.reserve(kRoom);
}

void AutoplayerTrackReader::Learn(std::span<TrackPiece* const> pieces) {
    for (TrackPiece* piece : pieces)
        if (piece) ChunkOf(*piece);
}

const AutoplayerTrackReader::Chunk& AutoplayerTrackReader::ChunkOf(TrackPiece& piece) {
    auto it = std::lower_bound(chunks_.begin(), chunks_.end(), &piece,
                               [](const Chunk& c, const TrackPiece* key) { return c.key < key; });
    if (it != chunks_.end() && it->key == &piece) {
        if (it->piece.get() == &piece) return *it;
        chunks_.erase(it);  // a chunk destroyed since, whose memory holds a new one
    }
    return LearnOne(piece);
}

AutoplayerTrackReader::Chunk& AutoplayerTrackReader::LearnOne(TrackPiece& piece) {
    Chunk chunk;
    chunk.key = &piece;
    chunk.piece.Reset(&piece);
    const int keepOnHelmet = engine::LayerMask::NameToLayer("KeepOnHelmet");
    for (engine::Collider* collider : piece.gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
        const engine::GameObject& object = *collider->gameObject();
        const std::string& tag = object.tag();
        const int layer = object.layer();
        if (layer == keepOnHelmet || object.GetComponentInChildren<IPickup>(true)) continue;
        Part part{engine::Ref<engine::Collider>(collider), Kind::Ground, Hint::None};
        if (layer == kDefaultLayer) {
            if (!collider->isTrigger) {
                part.kind = Kind::Ground;
            } else if (tag == "JumpBarrier" || tag == "JumpHighBarrier") {
                part = {part.collider, Kind::Hint, Hint::Jump};
            } else if (tag == "RollBarrier") {
                part = {part.collider, Kind::Hint, Hint::Roll};
            } else if (tag == "JumpTrain") {
                part = {part.collider, Kind::Hint, Hint::Dodge};
            } else {
                continue;  // plain triggers: the tutorial's lessons, pickups' volumes
            }
        } else if (!collider->isTrigger) {
            if (tag == "HitLeftBoundSide" || tag == "HitRightBoundSide") continue;
            part.kind = Kind::Obstacle;
        } else if (object.name() == "water" || tag == "FallIntoWater") {
            part.kind = Kind::Water;
        } else if (IsRaceStrip(object.name())) {
            continue;
        } else {
            part.kind = Kind::Stumble;
        }
        chunk.parts.push_back(part);
    }
    auto at = std::lower_bound(chunks_.begin(), chunks_.end(), &piece,
                               [](const Chunk& c, const TrackPiece* key) { return c.key < key; });
    return *chunks_.insert(at, std::move(chunk));
}

void AutoplayerTrackReader::Read(std::span<const engine::Ref<TrackPiece>> pieces, float fromZ, float toZ,
                                 AutoplayerLanes& lanes) {
    ground_.clear();
    hints_.clear();
    obstacles_.clear();
    water_.clear();
    for (const engine::Ref<TrackPiece>& ref : pieces) {
        TrackPiece* piece = ref.get();
        if (!piece) continue;
        const float start = piece->StartZ();
        if (start > toZ || start + piece->zSize < fromZ - kReadBehind) continue;
        for (const Part& part : ChunkOf(*piece).parts) {
            const engine::Collider* collider = part.collider.get();
            if (!collider || !collider->isActiveAndEnabled()) continue;
            const engine::Aabb box = collider->aabb();
            const bool underneath = part.kind == Kind::Ground || part.kind == Kind::Obstacle;
            if (box.max.z < (underneath ? fromZ - kReadBehind : fromZ) || box.min.z > toZ) continue;
            const Seen seen{box, part.kind, part.hint};
            switch (part.kind) {
                case Kind::Ground:
                    ground_.push_back(seen);
                    break;
                case Kind::Hint:
                    hints_.push_back(seen);
                    break;
                case Kind::Obstacle:
                case Kind::Stumble:
                    obstacles_.push_back(seen);
                    break;
                case Kind::Water:
                    water_.push_back(seen);
                    break;
            }
        }
    }
    std::sort(obstacles_.begin(), obstacles_.end(),
              [](const Seen& a, const Seen& b) { return a.box.min.z < b.box.min.z; });
    fromZ_ = fromZ;
    lanes.Clear();
    lanes.Reserve(kRoom);
    for (int lane = 0; lane < 3; ++lane) {
        AddLaneObstacles(lane, lanes);
        // A slope is run up from its foot, never come onto from the side.
        for (const Seen& g : ground_)
            if (g.box.max.y - g.box.min.y > kRampRise && g.box.max.z >= fromZ && InLane(g.box, lane))
                lanes.lanes[static_cast<std::size_t>(lane)].push_back(
                    {g.box.min.z, g.box.max.z, 0.0f, 0.0f, g.box.min.y, LaneObstacle::Pass::Side, false});
        for (const Seen& water : water_)
            if (InLane(water.box, lane)) AddGaps(lane, water.box, lanes);
    }
    lanes.SortByZ();
}

bool AutoplayerTrackReader::InLane(const engine::Aabb& box, int lane) const {
    const float x = moves_.laneX[static_cast<std::size_t>(lane)];
    return box.max.x > x - moves_.reach && box.min.x < x + moves_.reach;
}

float AutoplayerTrackReader::SurfaceAt(int lane, float z) const {
    float top = kNone;
    for (const Seen& g : ground_)
        if (g.box.min.z <= z && z <= g.box.max.z && InLane(g.box, lane)) top = std::max(top, g.box.max.y);
    return top;
}

float AutoplayerTrackReader::SurfaceBelow(int lane, float z, float maxY) const {
    float top = kNone;
    for (const Seen& g : ground_)
        if (g.box.min.z <= z && z <= g.box.max.z && g.box.max.y <= maxY && InLane(g.box, lane))
            top = std::max(top, g.box.max.y);
    return top;
}

// The top the runner stands on in front of an obstacle: the highest walkable top there, unless that is the
// roof of an obstacle the runner cannot be on (a train without a ramp), then the ground below it.
float AutoplayerTrackReader::SurfaceInFront(int lane, float z) const {
    const Seen* highest = nullptr;
    for (const Seen& g : ground_)
        if (g.box.min.z <= z && z <= g.box.max.z && InLane(g.box, lane) &&
            (!highest || g.box.max.y > highest->box.max.y))
            highest = &g;
    if (!highest) return kNone;
    for (const Placed& p : placed_)
        if (!p.standable && p.box.min.z <= z && z <= p.box.max.z + 1.0f &&
            std::abs(highest->box.min.y - p.box.max.y) <= 1.0f)
            return SurfaceBelow(lane, z, p.box.min.y + 1.0f);
    return highest->box.max.y;
}

void AutoplayerTrackReader::AddLaneObstacles(int lane, AutoplayerLanes& lanes) {
    auto& out = lanes.lanes[static_cast<std::size_t>(lane)];
    placed_.clear();
    for (const Seen& o : obstacles_) {  // by their fronts, so what an obstacle stands on comes first
        if (!InLane(o.box, lane)) continue;
        float surface = SurfaceInFront(lane, o.box.min.z - 1.0f);
        if (surface == kNone) surface = SurfaceAt(lane, o.box.min.z + 0.5f);
        if (surface == kNone) surface = 0.0f;
        const float bottom = o.box.min.y - surface;
        const float top = o.box.max.y - surface;
        if (top <= kUnderfoot || bottom >= moves_.standingHeight) {
            placed_.push_back({o.box, true});
            if (o.box.max.z >= fromZ_)
                out.push_back(
                    {o.box.min.z, o.box.max.z, top, bottom, surface, LaneObstacle::Pass::Side, false});
            continue;
        }
        Hint hint = Hint::None;
        for (const Seen& h : hints_)
            if (InLane(h.box, lane) && h.box.min.z <= o.box.max.z && h.box.max.z >= o.box.min.z) {
                hint = h.hint;
                break;
            }
        const bool rollable = bottom >= moves_.rollingHeight + 1.0f;
        const bool jumpable = top < moves_.jumpHeight - 1.5f;
        LaneObstacle::Pass pass = LaneObstacle::Pass::Dodge;
        switch (hint) {
            case Hint::Jump:
                if (jumpable) pass = LaneObstacle::Pass::Jump;
                break;
            case Hint::Roll:
                if (rollable) pass = LaneObstacle::Pass::Roll;
                break;
            case Hint::Dodge:
                break;
            case Hint::None:
                if (rollable)
                    pass = LaneObstacle::Pass::Roll;
                else if (top <= moves_.jumpHeight * kJumpableShare)
                    pass = LaneObstacle::Pass::Jump;
                break;
        }
        bool landable = false;
        if (pass == LaneObstacle::Pass::Jump)
            for (const Seen& g : ground_)
                if (InLane(g.box, lane) && std::abs(g.box.min.y - o.box.max.y) <= 1.0f &&
                    g.box.min.z <= o.box.min.z + 1.0f && g.box.max.z >= o.box.max.z - 1.0f) {
                    landable = true;
                    break;
                }
        placed_.push_back({o.box, landable});
        if (o.box.max.z >= fromZ_)
            out.push_back({o.box.min.z, o.box.max.z, top, bottom, surface, pass, landable});
    }
}

// The stretches of the water's length that no walkable top (a plank) covers in the lane.
void AutoplayerTrackReader::AddGaps(int lane, const engine::Aabb& water, AutoplayerLanes& lanes) const {
    auto& out = lanes.lanes[static_cast<std::size_t>(lane)];
    constexpr float kStep = 0.5f;
    float cursor = water.min.z;
    while (cursor < water.max.z - kStep) {
        float coveredTo = cursor;
        float nextCover = water.max.z;
        for (const Seen& g : ground_) {
            if (!InLane(g.box, lane) || g.box.max.y < water.max.y) continue;
            if (g.box.min.z <= cursor + kStep && g.box.max.z > coveredTo) coveredTo = g.box.max.z;
            if (g.box.min.z > cursor + kStep) nextCover = std::min(nextCover, g.box.min.z);
        }
        if (coveredTo > cursor) {
            cursor = coveredTo;
            continue;
        }
        const float end = std::min(nextCover, water.max.z);
        out.push_back(
            {cursor, end, kUnderfoot * 0.5f, 0.0f, water.max.y + 1.0f, LaneObstacle::Pass::Gap, false});
        cursor = end;
    }
}
