#pragma once
// The player's runner, a scene singleton. Declared here with what the missions read so far; the runner's
// movement, collisions and states come with the run.
#include "game/common/scene_singleton.h"

class Character : public SceneSingleton<Character> {
  public:
    // Game time at which the runner entered its current lane.
    float sameLaneTimeStamp = 0.0f;
};
