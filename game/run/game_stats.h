#pragma once
// The statistics of the current run. Declared here with what the pickups count; the score, the missions
// the counters report to and the reset come with the run.
#include <memory>

#include "game/progression/prop_type.h"

class GameStats {
  public:
    virtual ~GameStats() = default;

    // The current run's statistics, created on first use.
    static GameStats& Instance();
    // Puts `stats` in place of the current run's statistics (a stand-in, or a fresh run's).
    static void Replace(std::unique_ptr<GameStats> stats);

    int coins = 0;
    int coinsInAir = 0;
    int coinsWithFlypack = 0;
    int coinsWithSpringJump = 0;
    int coinsCollectedOnLeftTrack = 0;
    int coinsCollectedOnCenterTrack = 0;
    int coinsCollectedOnRightTrack = 0;
    int doubleMultiplierPickups = 0;
    int helmetPickups = 0;
    int coinMagnetsPickups = 0;
    int flypackPickups = 0;
    int chestPickups = 0;
    int superChestPickups = 0;
    int letterPickups = 0;
    int saveMeSymbolPickup = 0;
    int score = 0;

    // Adds the score of a pickup kind.
    virtual void AddScoreForPickup(PropType type);
};
