#pragma once
// A clip-event receiver on the runner's model: the first run-clip event of the process sets that clip's
// speed from the game speed.
#include "engine/anim/animation_event.h"
#include "engine/core/component.h"
#include "game/run/game_neighbours.h"

class RunnerAnimation : public engine::Behaviour {
    ENGINE_MESSAGES(RunnerAnimation, engine::Behaviour, SetAnimationSpeedEvent)

  public:
    // Designer fields.
    float AnimationSpeedUpFactor = 0.5f;

    // Once per process: set by the first event, cleared only by a singletons reset.
    static bool addedListeners();

    void SetAnimationSpeedEvent(const engine::AnimationEvent& event);

  private:
    GameNeighbours neighbours_;
};
