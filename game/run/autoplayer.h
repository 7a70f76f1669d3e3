#pragma once
// A player for development and tests: each frame it reads the laid chunks ahead of the runner, picks a lane
// and a move, and plays them only as a player would, by touch-0 swipes pushed into the input system. It
// acts while a run is in progress; each new run starts its report afresh.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/run/autoplayer_plan.h"
#include "game/run/autoplayer_swipes.h"
#include "game/run/autoplayer_track_reader.h"

namespace engine {
class World;
}
class Character;
class Track;

struct AutoplayerOptions {
    // Seconds into a run after which it swipes outward once at the track's edge (heading for an edge lane
    // first); negative: never.
    float edgeStumbleAfter = -1.0f;
    // Seconds into a run after which it swipes no more, so the runner meets what comes; negative: never.
    float stopDodgingAfter = -1.0f;
    // A swipe's length in pixels (lengthened when the camera shows it too short) and its frames after the
    // press.
    float swipePixels = 120.0f;
    int swipeMoveFrames = 2;
    // The shortest swipe the game reads, in world units at depth 2 in front of the main camera.
    float swipeDistanceMin = 0.1f;
};

// What the autoplayer did in the current (or last) run: the swipes it made, by what they ask for.
struct AutoplayerReport {
    int laneChanges = 0;
    int jumps = 0;
    int rolls = 0;
    int edgeStumbles = 0;
    float runSeconds = 0.0f;
    bool stoppedDodging = false;
};

class Autoplayer : public engine::Behaviour {
  public:
    // A new object in the current scene with an autoplayer on it.
    static Autoplayer* Create(engine::World& world, const AutoplayerOptions& options = {});

    AutoplayerOptions options;
    AutoplayerMoves moves;

    const AutoplayerReport& report() const { return report_; }
    // What it read ahead in its last step.
    const AutoplayerLanes& lanes() const { return lanes_; }

    void Update() override { Step(); }
    // One frame's look and move; Update calls it.
    void Step();

  private:
    bool FindRun();
    void BeginRun();
    void TakeMovesFromScene();
    void ShapeSwipes();
    AutoplayerRunner ReadRunner(float deltaTime);
    void ReadHeights(AutoplayerRunner& state) const;
    void Act(const AutoplayerChoice& choice, const AutoplayerRunner& runner);
    void MaybeStumbleAtEdge(const AutoplayerRunner& runner);

    engine::Ref<Character> runner_;
    engine::Ref<Track> track_;
    AutoplayerTrackReader reader_;
    AutoplayerLanes lanes_;
    AutoplayerSwipes swipes_;
    AutoplayerReport report_;
    bool inRun_ = false;
    bool learnt_ = false;
    bool edgeDone_ = false;
    int targetLane_ = 1;
    int settleFrames_ = 0;  // frames to wait after a swipe before reading the lane back
    float rollEndZ_ = -1.0e9f;
    float lastZ_ = 0.0f;
};
