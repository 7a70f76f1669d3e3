#include "game/run/autoplayer_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
// Extra height a jump keeps above what it clears.
constexpr float kJumpMargin = 1.0f;
// A roll is counted a little shorter than it lasts.
constexpr float kRollShare = 0.9f;
// Share of a lane change, around its lane, during which the runner still overlaps that lane's obstacles
// (obstacles are about 18 wide in lanes 20 apart, plus the runner's width).
constexpr float kLaneOverlap = 0.6f;
// Above this over the surface the runner is in the air: no jump, obstacles of this flight are handled.
constexpr float kAirborne = 0.5f;
// A roll in the air dives at this vertical speed (the jump's take-off speed, downwards).
constexpr float kDiveMargin = 1.0f;

struct Span {
    float lo = 0.0f;
    float hi = 0.0f;
};

// The launch positions still open: a few disjoint spans in increasing order.
class Spans {
  public:
    explicit Spans(Span span) {
        if (span.lo <= span.hi) spans_[count_++] = span;
    }

    // Takes out the open range (lo, hi).
    void Remove(float lo, float hi) {
        if (hi <= lo) return;
        std::array<Span, kCapacity> kept{};
        int n = 0;
        for (int i = 0; i < count_; ++i) {
            const Span s = spans_[static_cast<std::size_t>(i)];
            if (hi <= s.lo || lo >= s.hi) {
                Keep(kept, n, s);
                continue;
            }
            if (s.lo < lo) Keep(kept, n, {s.lo, lo});
            if (hi < s.hi) Keep(kept, n, {hi, s.hi});
        }
        spans_ = kept;
        count_ = n;
    }

    // The last span, the one whose move reaches farthest over what follows, while it is not behind z.
    bool Last(float z, Span& out) const {
        if (count_ == 0 || spans_[static_cast<std::size_t>(count_ - 1)].hi < z) return false;
        out = spans_[static_cast<std::size_t>(count_ - 1)];
        return true;
    }

  private:
    static constexpr int kCapacity = 8;
    // The latest spans give way when there are too many.
    static void Keep(std::array<Span, kCapacity>& to, int& n, Span s) {
        if (n < kCapacity) to[static_cast<std::size_t>(n++)] = s;
    }

    std::array<Span, kCapacity> spans_{};
    int count_ = 0;
};

struct Flight {
    float rise = 0.0f;      // take-off vertical speed
    float duration = 0.0f;  // take-off to landing
};

Flight JumpFlight(const AutoplayerMoves& moves) {
    const float rise = std::sqrt(2.0f * moves.gravity * moves.jumpHeight);
    return {rise, 2.0f * rise / moves.gravity};
}

// The z range over which the runner's body meets the obstacle.
Span Crossing(const LaneObstacle& o, float reach) {
    const float back = o.landable ? o.zMin + reach + 1.0f : o.zMax + reach;
    return {o.zMin - reach, back};
}

bool Timed(LaneObstacle::Pass pass) {
    return pass == LaneObstacle::Pass::Jump || pass == LaneObstacle::Pass::Roll ||
           pass == LaneObstacle::Pass::Gap;
}

// Launch positions of a jump that keeps the feet above the obstacle while crossing it.
bool JumpWindow(const LaneObstacle& o, float speed, const AutoplayerMoves& moves, Span& out) {
    const Flight flight = JumpFlight(moves);
    const float clear = std::max(o.height + kJumpMargin, kAirborne);
    if (clear >= moves.jumpHeight - kAirborne) return false;
    const float g = moves.gravity;
    const float above = (flight.rise - std::sqrt(flight.rise * flight.rise - 2.0f * g * clear)) / g;
    const float below = flight.duration - above;
    const Span c = Crossing(o, moves.reach);
    out = {c.hi - speed * below, c.lo - speed * above};
    return out.lo <= out.hi;
}

// Launch positions of a roll that lasts across the obstacle.
bool RollWindow(const LaneObstacle& o, float speed, const AutoplayerMoves& moves, Span& out) {
    const Span c = Crossing(o, moves.reach);
    out = {c.hi - speed * moves.rollSeconds * kRollShare, c.lo};
    return out.lo <= out.hi;
}

// The time a dive from `height` takes to bring the feet down to `to` (0 when already there).
float DiveSeconds(float height, float to, const AutoplayerMoves& moves) {
    if (height <= to) return 0.0f;
    const float d = JumpFlight(moves).rise;
    return (-d + std::sqrt(d * d + 2.0f * moves.gravity * (height - to))) / moves.gravity;
}

// Once over `over`, a roll in the air gets under `under` in time and lasts across it.
bool Divable(const LaneObstacle& over, const LaneObstacle& under, float speed, const AutoplayerMoves& moves) {
    const Span a = Crossing(over, moves.reach);
    const Span b = Crossing(under, moves.reach);
    const float dive =
        speed * (moves.reactionSeconds +
                 DiveSeconds(moves.jumpHeight, under.bottom - moves.rollingHeight - kDiveMargin, moves));
    const float dived = a.hi + speed * moves.reactionSeconds;
    return b.lo - a.hi >= dive && b.hi <= dived + speed * moves.rollSeconds * kRollShare;
}

// Dive starts (from the air, at `height`) that get under the roll obstacle in time and roll across it,
// none before `after` (what the runner is flying over).
bool DiveSpan(const LaneObstacle& o, float height, float after, float speed, const AutoplayerMoves& moves,
              Span& out) {
    const Span c = Crossing(o, moves.reach);
    const float latest =
        c.lo - speed * (DiveSeconds(height, o.bottom - moves.rollingHeight - kDiveMargin, moves) +
                        moves.frameSeconds);
    out = {std::max(after, c.hi - speed * moves.rollSeconds * kRollShare), latest};
    return out.lo <= out.hi;
}

// The launch span for the move that clears `first`, kept clear of every other obstacle of the lane that
// the move would meet; false when no launch at or after `from` is left.
bool LaunchSpan(const LaneObstacle& first, const std::vector<LaneObstacle>& lane, float speed, float from,
                const AutoplayerMoves& moves, Span& out) {
    const bool roll = first.pass == LaneObstacle::Pass::Roll;
    Span window;
    if (!(roll ? RollWindow(first, speed, moves, window) : JumpWindow(first, speed, moves, window)))
        return false;
    Spans open(window);
    const float length = speed * (roll ? moves.rollSeconds * kRollShare : JumpFlight(moves).duration);
    for (const LaneObstacle& other : lane) {
        if (&other == &first || other.pass == LaneObstacle::Pass::Side) continue;
        const Span c = Crossing(other, moves.reach);
        // Its own move, when it has one.
        Span own;
        const bool jumped =
            (other.pass == LaneObstacle::Pass::Jump || other.pass == LaneObstacle::Pass::Gap) &&
            JumpWindow(other, speed, moves, own);
        const bool rolled = other.pass == LaneObstacle::Pass::Roll && RollWindow(other, speed, moves, own);
        // Launches whose move overlaps the other obstacle, or ends too late for the other's own move.
        const float lo = jumped || rolled ? std::min(c.lo, own.hi - speed * moves.reactionSeconds) - length
                                          : c.lo - length;
        const float hi = c.hi;
        if (hi <= window.lo || lo >= window.hi) continue;
        // A jump over `first` dives into a roll under this one.
        if (!roll && other.pass == LaneObstacle::Pass::Roll && Divable(first, other, speed, moves)) continue;
        if (roll ? rolled : jumped) {  // the same move clears both
            open.Remove(lo, std::min(hi, own.lo));
            open.Remove(std::max(lo, own.hi), hi);
        } else {
            open.Remove(lo, hi);
        }
    }
    return open.Last(from, out);
}

// Where the lane is first closed to a runner that stays in it from `from`: the front of its first obstacle
// passed only by changing lane.
float ClosedAt(const std::vector<LaneObstacle>& lane, float from, float horizon, float reach) {
    for (const LaneObstacle& o : lane) {
        if (o.zMin - reach >= horizon) break;
        if (o.zMax + reach <= from) continue;
        if (o.pass == LaneObstacle::Pass::Dodge || o.pass == LaneObstacle::Pass::Gap) return o.zMin;
    }
    return kNever;
}

// Where a runner that stays in the lane from `from`, able to move from `start`, first meets trouble: a
// closed stretch, or a first obstacle it can no longer jump or roll past in time.
float TroubleAt(const std::vector<LaneObstacle>& lane, float from, float start, float speed, float horizon,
                const AutoplayerMoves& moves) {
    for (const LaneObstacle& o : lane) {
        const Span c = Crossing(o, moves.reach);
        if (c.lo >= horizon) break;
        if (c.hi <= from || o.pass == LaneObstacle::Pass::Side) continue;
        Span launch;
        if ((o.pass == LaneObstacle::Pass::Jump || o.pass == LaneObstacle::Pass::Roll) &&
            !LaunchSpan(o, lane, speed, start, moves, launch))
            return o.zMin;
        break;
    }
    return ClosedAt(lane, from, horizon, moves.reach);
}

// Whether the runner's body in the lane between lo and hi meets an obstacle; `leaving`: it is in the lane
// already, so what it runs along is no matter.
bool Meets(const std::vector<LaneObstacle>& lane, float lo, float hi, float reach, bool leaving) {
    for (const LaneObstacle& o : lane) {
        if (o.zMin - reach >= hi) break;
        if (leaving && o.pass == LaneObstacle::Pass::Side) continue;
        if (o.zMax + reach > lo) return true;
    }
    return false;
}

// Nothing stands in the runner's way while it changes from lane `from` to lane `to`, starting at `start`.
// The move may start a frame before `start`.
bool PathClear(const AutoplayerLanes& lanes, int from, int to, float now, float start, float speed,
               const AutoplayerMoves& moves) {
    const int dir = to > from ? 1 : -1;
    const int n = std::abs(to - from);
    const float length = moves.laneChangeLength;
    const float early = std::max(now, start - speed * moves.frameSeconds);
    for (int j = 0; j <= n; ++j) {
        const auto& lane = lanes.lanes[static_cast<std::size_t>(from + dir * j)];
        const float lo = j == 0 ? now : early + (static_cast<float>(j) - kLaneOverlap) * length;
        const float hi = j == n ? start + static_cast<float>(n) * length
                                : start + (static_cast<float>(j) + kLaneOverlap) * length;
        if (Meets(lane, lo, hi, moves.reach, j == 0)) return false;
    }
    return true;
}

// Feet above a point `t` seconds on in the flight under way, over the obstacle's surface.
float FlightHeight(const LaneObstacle& o, const AutoplayerRunner& runner, float t,
                   const AutoplayerMoves& moves) {
    return runner.y - o.surface + runner.verticalSpeed * t - 0.5f * moves.gravity * t * t;
}

// The flight under way carries the runner over the obstacle (its lowest points are the ends of the crossing).
bool FlownOver(const LaneObstacle& o, const AutoplayerRunner& runner, float speed,
               const AutoplayerMoves& moves) {
    const Span c = Crossing(o, moves.reach);
    const float t0 = std::max(0.0f, (c.lo - runner.z) / speed);
    const float t1 = std::max(0.0f, (c.hi - runner.z) / speed);
    const float clear = o.height + kJumpMargin * 0.5f;
    return FlightHeight(o, runner, t0, moves) >= clear && FlightHeight(o, runner, t1, moves) >= clear;
}

// Where the flight under way comes down onto the obstacle's surface.
float LandingZ(const LaneObstacle& o, const AutoplayerRunner& runner, float speed,
               const AutoplayerMoves& moves) {
    const float h = std::max(0.0f, runner.y - o.surface);
    const float v = runner.verticalSpeed;
    const float t = (v + std::sqrt(v * v + 2.0f * moves.gravity * h)) / moves.gravity;
    return runner.z + speed * t;
}

AutoplayerChoice MoveBy(int lanes) {
    if (lanes == 0) return {};
    return {lanes < 0 ? AutoplayerMove::Left : AutoplayerMove::Right, std::abs(lanes)};
}

}  // namespace

void AutoplayerLanes::SortByZ() {
    for (auto& lane : lanes)
        std::sort(lane.begin(), lane.end(),
                  [](const LaneObstacle& a, const LaneObstacle& b) { return a.zMin < b.zMin; });
}

AutoplayerChoice ChooseAutoplayerMove(const AutoplayerLanes& lanes, const AutoplayerRunner& runner,
                                      const AutoplayerMoves& moves, int preferredLane) {
    const int current = std::clamp(runner.targetLane, 0, 2);
    // A lane change runs: let it end on its lane first.
    if (std::abs(runner.lanePosition - static_cast<float>(current)) > 0.05f) return {};
    const float speed = std::max(runner.speed, 1.0f);
    const float now = runner.z;
    const float start = now + speed * moves.reactionSeconds;
    const float horizon = now + std::max(moves.lookAheadMin, speed * moves.lookAheadSeconds);
    const bool airborne = runner.heightAboveGround > kAirborne;
    const auto& mine = lanes.lanes[static_cast<std::size_t>(current)];

    // The first obstacle still to be dealt with in the runner's lane.
    const LaneObstacle* next = nullptr;
    for (const LaneObstacle& o : mine) {
        const Span c = Crossing(o, moves.reach);
        if (c.lo >= horizon) break;
        if (c.hi <= now || o.pass == LaneObstacle::Pass::Side) continue;
        if (o.pass == LaneObstacle::Pass::Roll && c.hi <= runner.rollEndZ) continue;
        const bool over = o.pass == LaneObstacle::Pass::Jump || o.pass == LaneObstacle::Pass::Gap;
        if (airborne && over && FlownOver(o, runner, speed, moves)) continue;
        next = &o;
        break;
    }
    Span launch;
    bool timed = false;
    // Standing or flying higher than the surface in front of a roll obstacle: rolling where it stands would
    // still meet it, so only a dive gets under it.
    const float elevation = next ? std::max(runner.heightAboveGround, runner.y - next->surface) : 0.0f;
    const bool tooHighToRoll = next && next->pass == LaneObstacle::Pass::Roll &&
                               elevation > next->bottom - moves.rollingHeight - kDiveMargin;
    if (next && next->pass == LaneObstacle::Pass::Roll && !airborne && tooHighToRoll) {
        timed = false;
    } else if (next && airborne && next->pass == LaneObstacle::Pass::Roll) {
        // In the air: a roll dives; not before what the runner is flying over is behind it.
        float after = now;
        for (const LaneObstacle& o : mine) {
            const Span c = Crossing(o, moves.reach);
            if (&o == next || c.lo >= next->zMin) break;
            if (c.hi > now && o.pass != LaneObstacle::Pass::Side) after = std::max(after, c.hi);
        }
        // The height when the dive starts, a reaction later on the flight under way.
        const float r = moves.reactionSeconds;
        const float diveFrom = elevation + runner.verticalSpeed * r - 0.5f * moves.gravity * r * r;
        timed =
            DiveSpan(*next, std::max(elevation, diveFrom), after, speed, moves, launch) && launch.hi >= start;
    } else if (next && Timed(next->pass)) {
        timed = LaunchSpan(*next, mine, speed, start, moves, launch);
    }

    // Closed ahead (or the next obstacle can no longer be cleared): the lane open longest, nearest first.
    float closed = ClosedAt(mine, now, horizon, moves.reach);
    if (next && !(timed && next->pass != LaneObstacle::Pass::Gap)) closed = std::min(closed, next->zMin);
    if (closed < kNever) {
        int best = current;
        float bestOpen = closed;
        for (int n = 1; n <= 2; ++n)
            for (int dir : {-1, 1}) {
                const int lane = current + dir * n;
                if (lane < 0 || lane > 2 || !PathClear(lanes, current, lane, now, start, speed, moves))
                    continue;
                // Coming down from a roof or a block, nothing is jumped or rolled before landing.
                const float drop = runner.y - runner.laneGround[static_cast<std::size_t>(lane)];
                const float fall = drop > kAirborne ? std::sqrt(2.0f * drop / moves.gravity) : 0.0f;
                const float arrival = start + static_cast<float>(n) * moves.laneChangeLength;
                const float ready = std::max(arrival, now + speed * fall) + speed * moves.reactionSeconds;
                const float open = TroubleAt(lanes.lanes[static_cast<std::size_t>(lane)], arrival, ready,
                                             speed, horizon, moves);
                if (open > bestOpen + 1.0f) {
                    best = lane;
                    bestOpen = open;
                }
            }
        // High up, the lane is left only when it has to be: the way down takes long.
        const float drop = runner.y - runner.laneGround[static_cast<std::size_t>(best)];
        const float needed = speed * (moves.lookAheadSeconds * 0.5f) + 2.0f * moves.laneChangeLength;
        if (best != current && drop > kAirborne && closed - now > needed) best = current;
        if (best != current) return MoveBy(best - current);
    }

    // Coming down short of a jump obstacle: a jump asked for while falling is made on landing.
    if (next && airborne && runner.verticalSpeed < 0.0f &&
        (next->pass == LaneObstacle::Pass::Jump || next->pass == LaneObstacle::Pass::Gap)) {
        Span window;
        const float landing = LandingZ(*next, runner, speed, moves);
        if (LaunchSpan(*next, mine, speed, landing, moves, window) && landing >= window.lo &&
            landing <= window.hi && landing - now <= 2.0f * speed * moves.reactionSeconds)
            return {AutoplayerMove::Jump, 0};
    }
    if (timed) {
        const float target = std::max(start, 0.5f * (launch.lo + launch.hi));
        if (target - start >= speed * moves.frameSeconds) return {};
        if (next->pass == LaneObstacle::Pass::Roll) return {AutoplayerMove::Roll, 0};
        return airborne ? AutoplayerChoice{} : AutoplayerChoice{AutoplayerMove::Jump, 0};
    }

    // Nothing asks for a move: head for the preferred lane while it is open.
    if (closed == kNever && preferredLane >= 0 && preferredLane <= 2 && preferredLane != current) {
        const int lane = current + (preferredLane > current ? 1 : -1);
        const float arrival = start + moves.laneChangeLength;
        if (PathClear(lanes, current, lane, now, start, speed, moves) &&
            ClosedAt(lanes.lanes[static_cast<std::size_t>(lane)], arrival, horizon, moves.reach) == kNever)
            return MoveBy(lane - current);
    }
    return {};
}
