#include "game/run/game_stats.h"

#include "engine/core/singletons.h"

namespace {

std::unique_ptr<GameStats>& Current() {
    static std::unique_ptr<GameStats> current;
    static const int resetHook = engine::Singletons::Register([] { current.reset(); });
    (void)resetHook;
    return current;
}

}  // namespace

GameStats& GameStats::Instance() {
    std::unique_ptr<GameStats>& current = Current();
    if (!current) current = std::make_unique<GameStats>();
    return *current;
}

void GameStats::Replace(std::unique_ptr<GameStats> stats) {
    Current() = std::move(stats);
}

void GameStats::Reset() {
    // TODO(run): zero the run's members in order, through the setters that report.
}

void GameStats::CalculateScore() {
    // TODO(run): meters gained since the last call times the score multiplier, plus pending; the reports;
    // OnScoreChanged.
}

void GameStats::AddScoreForPickup(PropType /*type*/) {
    // TODO(run): power-ups and plain pickups score 30 times the multiplier, with their reports.
}

int GameStats::CoinToScoreConversion(int /*coinCount*/) const {
    // TODO(run): coins times PlayerInfo.rawMultiplier times 2.
    return 0;
}

std::shared_ptr<ActiveProp> GameStats::RegisterPowerup(PropType type) {
    // TODO(run): new timer (duration from the profile, 0 for head starts), replace its type, score it,
    // report.
    auto prop = std::make_shared<ActiveProp>();
    prop->type = type;
    return prop;
}

void GameStats::UpdatePowerupTimes(float /*deltaTime*/) {
    // TODO(run): count the timers down from the last, frozen in flight but for the flight's own; drop the
    // spent.
}

void GameStats::ClearPowerups() {
    activePowerups_.clear();
    // TODO(run): clear ActivePowerups progress.
}

void GameStats::ReportOneOfEachPowerupIfApplicable(PropType /*type*/) {
    // TODO(run): while OneOfEachPowerup is active, a type not yet counted reports 1 and is flagged.
}

void GameStats::ResetEnergy() {
    SetEnergy(0);
}

void GameStats::ResetScore() {
    score_ = 0;
    metersScored_ = 0.0f;
    lastMeterGain_ = 0.0f;
}

int GameStats::ConsumeAmountNeededToAdjustScoreBy(int /*amount*/) {
    // TODO(run): take up to amount from the pending adjustment and return it.
    return 0;
}

void GameStats::ResetAmountNeededToAdjustScoreBy() {
    amountNeededToAdjustScoreBy_ = 0;
}
