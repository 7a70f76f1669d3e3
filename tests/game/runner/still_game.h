#pragma once
// Run controllers for the runner's tests: they do no frame work of their own, so a test sets what the
// runner and its parts read from them.
#include "game/run/game.h"

namespace RunnerTesting {

class StillGame : public Game {
  public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

// A still run controller whose normalized game speed the test sets.
class SpeedGame : public StillGame {
  public:
    explicit SpeedGame(float normalized = 1.0f) : normalizedSpeed(normalized) {}
    float normalizedSpeed;
    float NormalizedGameSpeed() const override { return normalizedSpeed; }
};

}  // namespace RunnerTesting
