#pragma once
// The statistics of the current run: score, coins, meters, the action and pickup counters and the running
// power-up timers. One object for the process, reused by every run.
//
// A counter is read as `jumps()` and written as `SetJumps(value)`; the setter stores the value first and
// then turns the change into mission progress.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "game/progression/prop_type.h"
#include "game/progression/task_target.h"
#include "game/run/active_prop.h"

class GameStats {
  public:
    virtual ~GameStats() = default;

    // The current run's statistics, created on first use.
    static GameStats& Instance();
    // Puts `stats` in place of the current run's statistics (a stand-in, or a fresh run's).
    static void Replace(std::unique_ptr<GameStats> stats);

    int score() const { return score_; }

    // Counters with reporting setters.
    int coins() const { return coins_; }
    void SetCoins(int value);
    int coinsCoinMagnet() const { return coinsCoinMagnet_; }
    void SetCoinsCoinMagnet(int value);
    int coinsWithFlypack() const { return coinsWithFlypack_; }
    void SetCoinsWithFlypack(int value);
    int coinsWithSpringJump() const { return coinsWithSpringJump_; }
    void SetCoinsWithSpringJump(int value);
    int coinsInAir() const { return coinsInAir_; }
    void SetCoinsInAir(int value);
    int coinsCollectedOnLeftTrack() const { return coinsCollectedOnLeftTrack_; }
    void SetCoinsCollectedOnLeftTrack(int value);
    int coinsCollectedOnCenterTrack() const { return coinsCollectedOnCenterTrack_; }
    void SetCoinsCollectedOnCenterTrack(int value);
    int coinsCollectedOnRightTrack() const { return coinsCollectedOnRightTrack_; }
    void SetCoinsCollectedOnRightTrack(int value);
    int jumps() const { return jumps_; }
    void SetJumps(int value);
    int jumpsOverTrains() const { return jumpsOverTrains_; }
    void SetJumpsOverTrains(int value);
    int rolls() const { return rolls_; }
    void SetRolls(int value);
    int rollsLeftTrack() const { return rollsLeftTrack_; }
    void SetRollsLeftTrack(int value);
    int rollsCenterTrack() const { return rollsCenterTrack_; }
    void SetRollsCenterTrack(int value);
    int rollsRightTrack() const { return rollsRightTrack_; }
    void SetRollsRightTrack(int value);
    int dodgeBarrier() const { return dodgeBarrier_; }
    void SetDodgeBarrier(int value);
    int jumpBarrier() const { return jumpBarrier_; }
    void SetJumpBarrier(int value);
    int jumpHighBarrier() const { return jumpHighBarrier_; }
    void SetJumpHighBarrier(int value);
    int trainHit() const { return trainHit_; }
    void SetTrainHit(int value);
    int barrierHit() const { return barrierHit_; }
    void SetBarrierHit(int value);
    int movingTrainHit() const { return movingTrainHit_; }
    void SetMovingTrainHit(int value);
    int fallIntoWater() const { return fallIntoWater_; }
    void SetFallIntoWater(int value);
    int letterPickups() const { return letterPickups_; }
    void SetLetterPickups(int value);
    int chestPickups() const { return chestPickups_; }
    void SetChestPickups(int value);
    int superChestPickups() const { return superChestPickups_; }
    void SetSuperChestPickups(int value);
    int saveMeSymbolPickup() const { return saveMeSymbolPickup_; }
    void SetSaveMeSymbolPickup(int value);
    int pickedUpPowerups() const { return pickedUpPowerups_; }
    void SetPickedUpPowerups(int value);
    int flypackPickups() const { return flypackPickups_; }
    void SetFlypackPickups(int value);
    int helmetPickups() const { return helmetPickups_; }
    void SetHelmetPickups(int value);
    int coinMagnetsPickups() const { return coinMagnetsPickups_; }
    void SetCoinMagnetsPickups(int value);
    int doubleMultiplierPickups() const { return doubleMultiplierPickups_; }
    void SetDoubleMultiplierPickups(int value);
    int powerJumperPickups() const { return powerJumperPickups_; }
    void SetPowerJumperPickups(int value);
    int duelWins() const { return duelWins_; }
    void SetDuelWins(int value);
    int duelLosses() const { return duelLosses_; }
    void SetDuelLosses(int value);
    int duelDraws() const { return duelDraws_; }
    void SetDuelDraws(int value);
    int friendsDueled() const { return friendsDueled_; }
    void SetFriendsDueled(int value);
    int guardHitScreen() const { return guardHitScreen_; }
    void SetGuardHitScreen(int value);
    int grindedTrains() const { return grindedTrains_; }
    void SetGrindedTrains(int value);
    int coinsNotTouchingGround() const { return coinsNotTouchingGround_; }
    void SetCoinsNotTouchingGround(int value);
    // The same stored value as coinsWithFlypack; its setter reports nothing.
    int allCoinsInFlypack() const { return coinsWithFlypack_; }
    void SetAllCoinsInFlypack(int value) { coinsWithFlypack_ = value; }
    // Race sprint energy, capped at the race record's maximum.
    int energy() const { return energy_; }
    void SetEnergy(int value);
    bool scoreBoosterActivated() const { return scoreBoosterActivated_; }
    void SetScoreBoosterActivated(bool value);

    // Plain fields.
    float meters = 0.0f;
    float metersRunLeftTrack = 0.0f;
    float metersRunCenterTrack = 0.0f;
    float metersRunRightTrack = 0.0f;
    float metersFly = 0.0f;
    float metersRunGround = 0.0f;
    float metersRunTrain = 0.0f;
    float metersRunStation = 0.0f;
    float duration = 0.0f;  // seconds from the run intro to the death
    int trackChanges = 0;
    bool pausePowerups = false;  // the power-up timers stand still

    // The one-of-each flags: true once a power-up type has counted toward that mission in this run.
    std::map<PropType, bool> TaskEachPowerupPickupStatus;

    engine::Event<> OnCoinsChanged;
    engine::Event<> OnCoinsIncreased;
    engine::Event<> OnScoreChanged;
    engine::Event<> OnJumpsChanged;
    engine::Event<> OnRollsChanged;
    engine::Event<> OnEnergyChanged;

    virtual void Reset();
    // Adds the distance score since the last call.
    virtual void CalculateScore();
    // Adds the score of a pickup kind.
    virtual void AddScoreForPickup(PropType type);
    int CoinToScoreConversion(int coinCount) const;
    // Starts a power-up timer, replacing one of the same type; the holder reads its timeLeft.
    virtual std::shared_ptr<ActiveProp> RegisterPowerup(PropType type);
    virtual void UpdatePowerupTimes(float deltaTime);
    virtual void ClearPowerups();
    const std::vector<std::shared_ptr<ActiveProp>>& GetActivePowerups() const { return activePowerups_; }
    void ReportOneOfEachPowerupIfApplicable(PropType type);
    void ResetEnergy();
    void ResetScore();
    int ConsumeAmountNeededToAdjustScoreBy(int amount);
    void ResetAmountNeededToAdjustScoreBy();

    // The missions this run reports to (the real mission runner; a stand-in records them instead).
    virtual void ReportTask(TaskTarget target, int amount);
    virtual void ClearTaskProgress(TaskTarget target);
    virtual bool IsTaskTargetActive(TaskTarget target);

  protected:
    int score_ = 0;

  private:
    // A pickup counter that also drives the one-of-each mission.
    void SetOneOfEachCounter(int& counter, int value, PropType type, TaskTarget target);
    // The score reports every scoring gain makes.
    void ReportScoreGain(int amount);

    int coins_ = 0;
    int coinsCoinMagnet_ = 0;
    int coinsWithFlypack_ = 0;
    int coinsWithSpringJump_ = 0;
    int coinsInAir_ = 0;
    int coinsCollectedOnLeftTrack_ = 0;
    int coinsCollectedOnCenterTrack_ = 0;
    int coinsCollectedOnRightTrack_ = 0;
    int jumps_ = 0;
    int jumpsOverTrains_ = 0;
    int rolls_ = 0;
    int rollsLeftTrack_ = 0;
    int rollsCenterTrack_ = 0;
    int rollsRightTrack_ = 0;
    int dodgeBarrier_ = 0;
    int jumpBarrier_ = 0;
    int jumpHighBarrier_ = 0;
    int trainHit_ = 0;
    int barrierHit_ = 0;
    int movingTrainHit_ = 0;
    int fallIntoWater_ = 0;
    int letterPickups_ = 0;
    int chestPickups_ = 0;
    int superChestPickups_ = 0;
    int saveMeSymbolPickup_ = 0;
    int pickedUpPowerups_ = 0;
    int flypackPickups_ = 0;
    int helmetPickups_ = 0;
    int coinMagnetsPickups_ = 0;
    int doubleMultiplierPickups_ = 0;
    int powerJumperPickups_ = 0;
    int duelWins_ = 0;
    int duelLosses_ = 0;
    int duelDraws_ = 0;
    int friendsDueled_ = 0;
    int guardHitScreen_ = 0;
    int grindedTrains_ = 0;
    int coinsNotTouchingGround_ = 0;
    int energy_ = 0;
    bool scoreBoosterActivated_ = false;
    std::vector<std::shared_ptr<ActiveProp>> activePowerups_;
    // Every timer made so far; one nobody holds any more is handed out again rather than a new one.
    std::vector<std::shared_ptr<ActiveProp>> madeTimers_;
    int amountNeededToAdjustScoreBy_ = 0;
    float metersScored_ = 0.0f;
    float lastMeterGain_ = 0.0f;
};
