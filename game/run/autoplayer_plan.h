#pragma once
// The autoplayer's choice of move from what lies ahead in each lane: it changes lane when its lane is closed
// ahead and another is open for longer, and otherwise times a jump or a roll so that the next obstacle is
// cleared in the middle of the move. Plain values in, one move out; nothing is allocated.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// How the runner moves, as the planner counts on it.
struct AutoplayerMoves {
    std::array<float, 3> laneX{-20.0f, 0.0f, 20.0f};
    float gravity = 200.0f;
    float jumpHeight = 20.0f;
    float rollSeconds = 0.6f;
    // Forward distance one lane change takes (its duration is this over the speed).
    float laneChangeLength = 30.0f;
    // Body heights: what a standing runner meets, and what a rolling one still meets.
    float standingHeight = 16.0f;
    float rollingHeight = 4.0f;
    // The runner's half length and half width.
    float reach = 3.0f;
    // From the decision to the runner's move: the frames a swipe takes to be read.
    float reactionSeconds = 3.0f / 60.0f;
    float frameSeconds = 1.0f / 60.0f;
    // How far ahead lanes are compared: this many seconds at the current speed, at least lookAheadMin.
    float lookAheadSeconds = 1.2f;
    float lookAheadMin = 120.0f;
};

// One obstacle in one lane, in world z, with heights above the lane's surface in front of it.
struct LaneObstacle {
    enum class Pass : std::uint8_t {
        Jump,   // over it: the runner's feet above `height` while it is crossed
        Roll,   // under it, rolling
        Dodge,  // only by changing lane
        Gap,    // no ground (water): another lane, or a jump as the last resort
        Side,   // nothing while running along the lane (a ramp, a roof run on), but no way in from the side
    };
    float zMin = 0.0f;
    float zMax = 0.0f;
    // Its top and its bottom, and the world height of the surface they are measured from.
    float height = 0.0f;
    float bottom = 0.0f;
    float surface = 0.0f;
    Pass pass = Pass::Dodge;
    // A jump obstacle with a walkable top: clearing its front is enough.
    bool landable = false;
};

// What lies ahead, lane by lane, each lane sorted by zMin.
struct AutoplayerLanes {
    std::array<std::vector<LaneObstacle>, 3> lanes;

    void Clear() {
        for (auto& lane : lanes) lane.clear();
    }
    void Reserve(std::size_t perLane) {
        for (auto& lane : lanes) lane.reserve(perLane);
    }
    void SortByZ();
};

struct AutoplayerRunner {
    float z = 0.0f;
    // Height of the feet.
    float y = 0.0f;
    float speed = 0.0f;
    // The lane coordinate (fractional while changing lane) and the lane it is in or heading for.
    float lanePosition = 1.0f;
    int targetLane = 1;
    // Vertical speed, up positive.
    float verticalSpeed = 0.0f;
    // Height of the feet above the surface below; 0 on the ground.
    float heightAboveGround = 0.0f;
    // Height of the surface below the runner in each lane (what it lands on there from where it is).
    std::array<float, 3> laneGround{0.0f, 0.0f, 0.0f};
    // The z at which the roll in progress ends; below z when none.
    float rollEndZ = -1.0e9f;
};

enum class AutoplayerMove : std::uint8_t { None, Jump, Roll, Left, Right };

struct AutoplayerChoice {
    AutoplayerMove move = AutoplayerMove::None;
    // Lanes to move for Left and Right (one swipe each).
    int lanes = 0;
};

// The move to make now; `preferredLane` (-1: none) is headed for while nothing else asks for a move.
AutoplayerChoice ChooseAutoplayerMove(const AutoplayerLanes& lanes, const AutoplayerRunner& runner,
                                      const AutoplayerMoves& moves, int preferredLane = -1);
