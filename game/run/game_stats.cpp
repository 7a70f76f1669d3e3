/*
 * Keeps the current run's score, counters and power-up timers, and passes progress on to the tasks
 * manager. One shared instance is made on first use and is cleared in place by Reset. Distance
 * turns into score in CalculateScore, which pays only for meters gained since its previous call,
 * so meters has to be advanced first. A power-up's timer is started by RegisterPowerup, shared
 * with the caller, counted down by UpdatePowerupTimes and dropped when it expires, is replaced or
 * ClearPowerups runs.
 */
#include "game/run/game_stats.h"

#include <algorithm>
#include <cmath>

#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "game/progression/free_reward_manager.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"

namespace {

std::unique_ptr<GameStats>& Current() {
    static std::unique_ptr<GameStats> current;
    // The static makes the hook register once. After it fires the holder is empty, and the next
    // Instance call builds fresh stats.
    static const int resetHook = engine::Singletons::Register([] { current.reset(); });
    (void)resetHook;
    return current;
}

}  // namespace

// The reference dies with the object on Replace or a singleton reset, so fetch it again instead of
// storing it.
GameStats& GameStats::Instance() {
    std::unique_ptr<GameStats>& current = Current();
    if (!current) Replace(std::make_unique<GameStats>());
    return *current;
}

// Destroys the previous stats. The coin source looks up Instance on each call, so it keeps working
// after later replacements; passing null just makes the next Instance call create new stats.
void GameStats::Replace(std::unique_ptr<GameStats> stats) {
    Current() = std::move(stats);
    // The double-coins reward announces the current run's coins when it is given no amount.
    FreeRewardManager::SetRunCoinsSource([] { return GameStats::Instance().coins(); });
}

// Leaves the active timers and pausePowerups alone; StageMenuSequence handles those. Events fire
// partway through, so a listener to OnJumpsChanged sees zero jumps but still the old rolls.
void GameStats::Reset() {
    duration = 0.0f;
    score_ = 0;
    metersScored_ = 0.0f;
    lastMeterGain_ = 0.0f;
    ResetEnergy();
    amountNeededToAdjustScoreBy_ = 0;
    SetCoins(0);
    coinsCoinMagnet_ = 0;
    coinsWithFlypack_ = 0;
    SetScoreBoosterActivated(false);
    grindedTrains_ = 0;
    jumps_ = 0;
    meters = 0.0f;
    metersRunLeftTrack = 0.0f;
    metersRunCenterTrack = 0.0f;
    metersRunRightTrack = 0.0f;
    metersFly = 0.0f;
    metersRunGround = 0.0f;
    metersRunTrain = 0.0f;
    metersRunStation = 0.0f;
    OnJumpsChanged.Invoke();
    jumpsOverTrains_ = 0;
    rolls_ = 0;
    OnRollsChanged.Invoke();
    rollsLeftTrack_ = 0;
    rollsCenterTrack_ = 0;
    rollsRightTrack_ = 0;
    trackChanges = 0;
    dodgeBarrier_ = 0;
    jumpBarrier_ = 0;
    jumpHighBarrier_ = 0;
    trainHit_ = 0;
    guardHitScreen_ = 0;
    barrierHit_ = 0;
    SetFlypackPickups(0);
    SetHelmetPickups(0);
    letterPickups_ = 0;
    SetCoinMagnetsPickups(0);
    chestPickups_ = 0;
    pickedUpPowerups_ = 0;
    SetDoubleMultiplierPickups(0);
}

// The target for score without power-ups is left out because it depends on a condition that each
// caller checks for itself.
void GameStats::ReportScoreGain(int amount) {
    ReportTask(TaskTarget::Score, amount);
    ReportTask(TaskTarget::NoCoinsWithoutScore, amount);
    ReportTask(TaskTarget::NoRollsWithoutScore, amount);
    ReportTask(TaskTarget::NoJumpsWithoutScore, amount);
}

// With 100 meters scored, meters at 102.5, multiplier 3 and an adjustment of 6, the gain gives 7
// (7.5 cut down) and the adjustment 4 * 3 = 12, so 19 points are added and 2 stay pending. The cut
// fraction is not carried over.
void GameStats::CalculateScore() {
    if (!(meters > metersScored_)) return;
    const float gain = meters - metersScored_;
    lastMeterGain_ = gain;
    metersScored_ = meters;
    const int multiplier = PlayerInfo::Instance().scoreMultiplier();
    int pending = 0;
    if (amountNeededToAdjustScoreBy_ > 0) {
        // At most 4 units are paid per call, so an adjustment of 10 is spread as 4, 4 and 2.
        pending = std::min(amountNeededToAdjustScoreBy_, 4);
        amountNeededToAdjustScoreBy_ -= pending;
    }
    const int amount = static_cast<int>(gain * static_cast<float>(multiplier)) + pending * multiplier;
    score_ += amount;
    ReportScoreGain(amount);
    if (activePowerups_.empty()) ReportTask(TaskTarget::NoPowerUpsWithoutScore, amount);
    if (scoreBoosterActivated_) ReportTask(TaskTarget::ScoreWithScorebooster, amount);
    OnScoreChanged.Invoke();
}

// Pays 30 times the multiplier, so 150 at multiplier 5. Kinds not listed, head starts among them,
// score nothing. OnScoreChanged isn't raised here.
void GameStats::AddScoreForPickup(PropType type) {
    bool plainPickup = false;
    switch (type) {
        case PropType::hhelmet:
        case PropType::flypack:
        case PropType::coinmagnet:
        case PropType::doubleMultiplier:
            break;
        case PropType::chest:
        case PropType::letters:
            plainPickup = true;
            break;
        default:
            return;
    }
    const int amount = 30 * PlayerInfo::Instance().scoreMultiplier();
    score_ += amount;
    ReportScoreGain(amount);
    if (plainPickup) ReportTask(TaskTarget::NoPowerUpsWithoutScore, amount);
}

// Only computes a value and leaves the score alone. It uses the raw multiplier, unlike the other
// scoring here: 50 coins at 3 give 300.
int GameStats::CoinToScoreConversion(int coinCount) const {
    return coinCount * PlayerInfo::Instance().rawMultiplier() * 2;
}

namespace {
// Reserved capacity, not a limit; the list can still grow past it.
constexpr std::size_t kTimersRoom = 32;
}  // namespace

// Starts a timer for this kind, replacing a running one, so picking up the same kind again
// restarts the time instead of adding to it. The caller shares the returned timer with the active
// list.
std::shared_ptr<ActiveProp> GameStats::RegisterPowerup(PropType type) {
    std::shared_ptr<ActiveProp> prop;
    for (const std::shared_ptr<ActiveProp>& made : madeTimers_) {
        // A count of 1 means only madeTimers_ holds the timer: neither the active list nor a
        // power-up uses it, so it can be wiped and reused.
        if (made.use_count() == 1) {
            prop = made;
            *prop = ActiveProp{};
            break;
        }
    }
    if (!prop) {
        // Room for a timer of every kind at once and the replaced ones their power-ups still hold.
        if (madeTimers_.empty()) madeTimers_.reserve(kTimersRoom);
        prop = std::make_shared<ActiveProp>();
        madeTimers_.push_back(prop);
    }
    prop->type = type;
    prop->timeActivated = engine::Time::time();
    const bool headStart = type == PropType::headstart || type == PropType::headstart2000;
    // A head start gets no time here; unless the holder of the timer sets some, the first
    // countdown step with a positive delta removes it.
    prop->timeLeft = headStart ? 0.0f : PlayerInfo::Instance().GetPowerupDuration(type);
    for (auto it = activePowerups_.rbegin(); it != activePowerups_.rend();) {
        if ((*it)->type == type) {
            // The base of the next reverse iterator is the element itself. After the erase the
            // walk goes on with the one before it: removing B from A, B, C leads to A.
            it = std::make_reverse_iterator(activePowerups_.erase(std::next(it).base()));
        } else {
            ++it;
        }
    }
    AddScoreForPickup(type);
    activePowerups_.push_back(prop);
    // Cleared before reporting so progress equals the present number of timers; going from three
    // to two must read 2, not add up to 5.
    ClearTaskProgress(TaskTarget::ActivePowerups);
    ReportTask(TaskTarget::ActivePowerups, static_cast<int>(activePowerups_.size()));
    return prop;
}

void GameStats::UpdatePowerupTimes(float deltaTime) {
    if (pausePowerups) return;
    const Game* game = Game::Instance();
    const bool inFlight = game && game->IsInFlypackMode();
    const bool inBounce = game && game->IsInSpringJumpMode();
    // Walks backwards so an erase only shifts entries already visited.
    for (std::size_t i = activePowerups_.size(); i-- > 0;) {
        ActiveProp& prop = *activePowerups_[i];
        const bool flightTimer = prop.type == PropType::flypack || prop.type == PropType::headstart ||
                                 prop.type == PropType::headstart2000;
        // In a flight or a spring bounce the other power-ups are frozen and keep their remaining
        // time; only flight timers run on.
        if (!flightTimer && (inFlight || inBounce)) continue;
        prop.timeLeft -= deltaTime;
        if (!(prop.timeLeft < 0.0f)) continue;
        // A jetpack whose time ran out stays until its flight ends.
        if (inFlight && prop.type == PropType::flypack) continue;
        activePowerups_.erase(activePowerups_.begin() + static_cast<std::ptrdiff_t>(i));
        ClearTaskProgress(TaskTarget::ActivePowerups);
        ReportTask(TaskTarget::ActivePowerups, static_cast<int>(activePowerups_.size()));
    }
}

// Only the active list is emptied. The timers stay in madeTimers_ and become reusable once their
// power-ups let go of them.
void GameStats::ClearPowerups() {
    activePowerups_.clear();
    ClearTaskProgress(TaskTarget::ActivePowerups);
}

void GameStats::ReportOneOfEachPowerupIfApplicable(PropType type) {
    if (!IsTaskTargetActive(TaskTarget::OneOfEachPowerup)) return;
    auto flag = TaskEachPowerupPickupStatus.find(type);
    // Each kind counts once: a second magnet finds its flag set and reports nothing, and kinds
    // absent from the map are ignored.
    if (flag == TaskEachPowerupPickupStatus.end() || flag->second) return;
    flag->second = true;
    ReportTask(TaskTarget::OneOfEachPowerup, 1);
}

void GameStats::ResetEnergy() {
    SetEnergy(0);
}

// Leaves meters as it is, so unless that is reset too, the next CalculateScore pays for the whole
// distance again.
void GameStats::ResetScore() {
    score_ = 0;
    metersScored_ = 0.0f;
    lastMeterGain_ = 0.0f;
}

// Draws on the same pool as CalculateScore and returns what it could take: asking for 5 with 3
// left returns 3 and empties it.
int GameStats::ConsumeAmountNeededToAdjustScoreBy(int amount) {
    if (amount <= 0 || amountNeededToAdjustScoreBy_ <= 0) return 0;
    const int taken = std::min(amount, amountNeededToAdjustScoreBy_);
    amountNeededToAdjustScoreBy_ -= taken;
    return taken;
}

void GameStats::ResetAmountNeededToAdjustScoreBy() {
    amountNeededToAdjustScoreBy_ = 0;
}

void GameStats::ReportTask(TaskTarget target, int amount) {
    TasksManager::Instance().PlayerDidThis(target, amount, -1);
}

void GameStats::ClearTaskProgress(TaskTarget target) {
    TasksManager::Instance().RemoveProgressForThis(target);
}

bool GameStats::IsTaskTargetActive(TaskTarget target) {
    return TasksManager::Instance().IsTaskTargetActive(target);
}
