// What each counter of the run's statistics tells the missions, the score, and the reset between runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/progression/player_info.h"
#include "game/progression/statistics.h"
#include "game/race/record.h"
#include "stats_fixture.h"

namespace {

using RunStatsTesting::StatsFixture;
using Reports = std::vector<std::string>;

class StatsReportsTest : public StatsFixture {};

// Each setter is called with 5 and then 0. The amount expected is still 1, since a report stands
// for one call and not for the counter's new value.
TEST_F(StatsReportsTest, EachCounterReportsOnlyWhenSetAboveZero) {
    struct Case {
        const char* name;
        std::function<void(GameStats&, int)> set;
        Reports reports;
    };
    // An empty list marks a counter that sends no mission report. Some events feed two targets, as
    // both barrier counters do with DodgeBarriers, and coins, jumps, rolls and power-ups also
    // clear the progress of the matching "without" target. A duel win adds to the row that a loss
    // or a draw clears.
    const std::vector<Case> cases = {
        {"coins", [](GameStats& s, int v) { s.SetCoins(v); }, {"EarnCoin 1", "clear NoCoinsWithoutScore"}},
        {"coinsCoinMagnet", [](GameStats& s, int v) { s.SetCoinsCoinMagnet(v); }, {"CoinsWithMagnet 1"}},
        {"coinsWithFlypack", [](GameStats& s, int v) { s.SetCoinsWithFlypack(v); }, {"CoinsWithJetpack 1"}},
        {"coinsWithSpringJump",
         [](GameStats& s, int v) { s.SetCoinsWithSpringJump(v); },
         {"CollectCoinsWithPowerJumper 1"}},
        {"coinsInAir", [](GameStats& s, int v) { s.SetCoinsInAir(v); }, {"EarnCoinWithoutTouchingGround 1"}},
        {"left lane coins",
         [](GameStats& s, int v) { s.SetCoinsCollectedOnLeftTrack(v); },
         {"CollectCoinsLeftLane 1"}},
        {"centre lane coins",
         [](GameStats& s, int v) { s.SetCoinsCollectedOnCenterTrack(v); },
         {"CollectCoinsCenterLane 1"}},
        {"right lane coins",
         [](GameStats& s, int v) { s.SetCoinsCollectedOnRightTrack(v); },
         {"CollectCoinsRightLane 1"}},
        {"jumps", [](GameStats& s, int v) { s.SetJumps(v); }, {"Jump 1", "clear NoJumpsWithoutScore"}},
        {"jumpsOverTrains", [](GameStats& s, int v) { s.SetJumpsOverTrains(v); }, {"JumpTrain 1"}},
        {"rolls", [](GameStats& s, int v) { s.SetRolls(v); }, {"Roll 1", "clear NoRollsWithoutScore"}},
        {"rollsLeftTrack", [](GameStats& s, int v) { s.SetRollsLeftTrack(v); }, {"RollLeft 1"}},
        {"rollsCenterTrack", [](GameStats& s, int v) { s.SetRollsCenterTrack(v); }, {"RollCenter 1"}},
        {"rollsRightTrack", [](GameStats& s, int v) { s.SetRollsRightTrack(v); }, {"RollRight 1"}},
        {"dodgeBarrier",
         [](GameStats& s, int v) { s.SetDodgeBarrier(v); },
         {"RollUnderBarriers 1", "DodgeBarriers 1"}},
        {"jumpBarrier",
         [](GameStats& s, int v) { s.SetJumpBarrier(v); },
         {"JumpBarriers 1", "DodgeBarriers 1"}},
        {"jumpHighBarrier", [](GameStats& s, int v) { s.SetJumpHighBarrier(v); }, {}},
        {"trainHit", [](GameStats& s, int v) { s.SetTrainHit(v); }, {"CrashTrains 1"}},
        {"barrierHit", [](GameStats& s, int v) { s.SetBarrierHit(v); }, {"CrashBarriers 1"}},
        {"movingTrainHit",
         [](GameStats& s, int v) { s.SetMovingTrainHit(v); },
         {"DieToTrain 1", "CrashTrains 1"}},
        {"fallIntoWater", [](GameStats& s, int v) { s.SetFallIntoWater(v); }, {}},
        {"letterPickups", [](GameStats& s, int v) { s.SetLetterPickups(v); }, {"Letters 1"}},
        {"chestPickups", [](GameStats& s, int v) { s.SetChestPickups(v); }, {"Chestes 1"}},
        {"superChestPickups", [](GameStats& s, int v) { s.SetSuperChestPickups(v); }, {}},
        {"saveMeSymbolPickup", [](GameStats& s, int v) { s.SetSaveMeSymbolPickup(v); }, {"PickupKeys 1"}},
        {"pickedUpPowerups",
         [](GameStats& s, int v) { s.SetPickedUpPowerups(v); },
         {"Powerups 1", "clear NoPowerUpsWithoutScore"}},
        {"flypackPickups", [](GameStats& s, int v) { s.SetFlypackPickups(v); }, {"Jetpack 1"}},
        {"helmetPickups", [](GameStats& s, int v) { s.SetHelmetPickups(v); }, {"HHelmet 1"}},
        {"coinMagnetsPickups", [](GameStats& s, int v) { s.SetCoinMagnetsPickups(v); }, {"Magnets 1"}},
        {"doubleMultiplierPickups",
         [](GameStats& s, int v) { s.SetDoubleMultiplierPickups(v); },
         {"DoubleMultiplier 1"}},
        {"powerJumperPickups",
         [](GameStats& s, int v) { s.SetPowerJumperPickups(v); },
         {"PickUpPowerJumpers 1", "PickUpPowerJumpersSingleRun 1"}},
        {"duelWins", [](GameStats& s, int v) { s.SetDuelWins(v); }, {"WinDuels 1", "WinDuelsInARow 1"}},
        {"duelLosses", [](GameStats& s, int v) { s.SetDuelLosses(v); }, {"clear WinDuelsInARow"}},
        {"duelDraws", [](GameStats& s, int v) { s.SetDuelDraws(v); }, {"clear WinDuelsInARow"}},
        {"friendsDueled", [](GameStats& s, int v) { s.SetFriendsDueled(v); }, {"DuelFriends 1"}},
        {"guardHitScreen", [](GameStats& s, int v) { s.SetGuardHitScreen(v); }, {}},
    };
    // The one-of-each flags are in place only after a reset; the four pickup counters report nothing more
    // here because they have counted once already.
    stats().Reset();
    stats().SetFlypackPickups(1);
    stats().SetHelmetPickups(1);
    stats().SetCoinMagnetsPickups(1);
    stats().SetDoubleMultiplierPickups(1);
    // Drops what the four calls above reported, which would otherwise turn up in the first case.
    stats().Take();
    for (const Case& c : cases) {
        // All cases share one statistics object, so Take() after each call keeps one counter's
        // reports out of the next comparison.
        c.set(stats(), 5);
        EXPECT_EQ(stats().Take(), c.reports) << c.name << " set to 5";
        c.set(stats(), 0);
        // Going back to 0 must be silent in full, with no clear either; this matters for
        // duelLosses and duelDraws, whose one report is a clear.
        EXPECT_EQ(stats().Take(), Reports{}) << c.name << " set to 0";
    }
}

// Two events are told apart here: one for any set of the coins, the other for a gain alone.
TEST_F(StatsReportsTest, CoinsRaiseTheirEventsAndCountDoubleCoins) {
    int changed = 0, increased = 0;
    stats().OnCoinsChanged.Add([&] { ++changed; });
    stats().OnCoinsIncreased.Add([&] { ++increased; });
    stats().SetCoins(0);
    EXPECT_EQ(changed, 1) << "raised on every set, also 0";
    EXPECT_EQ(increased, 0);
    PlayerInfo::Instance().SetHasDoubleCoins(true);
    stats().Take();
    stats().SetCoins(2);
    // The 2 comes from double coins and not from the argument: without them, a set to 5 reports 1
    // in the table above.
    EXPECT_EQ(stats().Take(), (Reports{"EarnCoin 2", "clear NoCoinsWithoutScore"}));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(increased, 1);
}

TEST_F(StatsReportsTest, PickedUpPowerupsCountsTheLifetimeStatistic) {
    Statistics& lifetime = PlayerInfo::Instance().stats();
    const int before = lifetime.Get(Statistics::Stat::PickupPowerup);
    stats().SetPickedUpPowerups(1);
    stats().SetPickedUpPowerups(2);
    // The two raises add one each to the lifetime statistic, and the set to 0 neither adds nor
    // takes away, hence before + 2.
    stats().SetPickedUpPowerups(0);
    EXPECT_EQ(lifetime.Get(Statistics::Stat::PickupPowerup), before + 2);
}

// Follows the flag of each power-up type through a run: missing before the first reset, used up by
// the first pickup, put back by the next reset.
TEST_F(StatsReportsTest, OneOfEachCountsEachTypeOncePerRun) {
    stats().SetFlypackPickups(1);
    EXPECT_EQ(stats().Take(), Reports{"Jetpack 1"}) << "before the first reset the flags are not in place";
    stats().Reset();
    stats().Take();
    stats().SetFlypackPickups(1);
    stats().SetFlypackPickups(2);
    stats().SetHelmetPickups(1);
    // The one-of-each report comes ahead of the type's own. The second jetpack sends its own
    // alone, while the helmet still has its flag and sends both.
    EXPECT_EQ(stats().Take(),
              (Reports{"OneOfEachPowerup 1", "Jetpack 1", "Jetpack 1", "OneOfEachPowerup 1", "HHelmet 1"}));
    stats().Reset();
    // Switched off after the reset, so the flags are in place and the inactive target is the one
    // reason for silence.
    stats().oneOfEachActive = false;
    stats().Take();
    stats().SetCoinMagnetsPickups(1);
    EXPECT_EQ(stats().Take(), Reports{"Magnets 1"}) << "nothing while the mission target is inactive";
    stats().oneOfEachActive = true;
    stats().SetCoinMagnetsPickups(2);
    // The pickup made while the target was inactive did not use up the flag, so the second magnet
    // still counts as the first of its type.
    EXPECT_EQ(stats().Take(), (Reports{"OneOfEachPowerup 1", "Magnets 1"}));
}

TEST_F(StatsReportsTest, DistanceScoreAddsEachGainOnce) {
    // Read before the booster raises the multiplier, so it is valid for the first stretch only.
    const int m = PlayerInfo::Instance().scoreMultiplier();
    stats().Reset();
    stats().Take();
    stats().CalculateScore();
    EXPECT_EQ(stats().score(), 0) << "standing still adds nothing";
    EXPECT_EQ(stats().Take(), Reports{});
    int scoreChanged = 0;
    stats().OnScoreChanged.Add([&] { ++scoreChanged; });
    stats().meters = 12.75f;
    stats().CalculateScore();
    // The second call at the same distance must find no new gain; otherwise the score would double
    // and the event would come twice.
    stats().CalculateScore();
    // The product is cut to a whole number, not the distance: with a multiplier of 2, 12.75 meters
    // give 25.5 and so 25, not 24.
    EXPECT_EQ(stats().score(), static_cast<int>(12.75f * static_cast<float>(m)));
    EXPECT_EQ(scoreChanged, 1);
    const std::string amount = std::to_string(stats().score());
    // With no coin, roll, jump or power-up since the reset, the gain goes to the score and to all
    // four "without" targets, in this order.
    EXPECT_EQ(stats().Take(),
              (Reports{"Score " + amount, "NoCoinsWithoutScore " + amount, "NoRollsWithoutScore " + amount,
                       "NoJumpsWithoutScore " + amount, "NoPowerUpsWithoutScore " + amount}));
    stats().SetScoreBoosterActivated(true);
    stats().RegisterPowerup(PropType::coinmagnet);
    stats().Take();
    // Taken after the magnet is registered, because registering scores points of its own that are
    // not part of the distance gain.
    const int before = stats().score();
    stats().meters = 20.0f;
    stats().CalculateScore();
    const int gained = stats().score() - before;
    // Only the stretch from 12.75 to 20 meters counts, and it is worth the boosted multiplier,
    // which is why that is read again. With a multiplier of 6, 7.25 meters give 43.5 and so 43.
    EXPECT_EQ(gained, static_cast<int>(7.25f * static_cast<float>(PlayerInfo::Instance().scoreMultiplier())));
    const Reports withBooster = stats().Take();
    EXPECT_EQ(withBooster.back(), "ScoreWithScorebooster " + std::to_string(gained));
    // The amount is part of the string searched for, so a zero count means that no such report was
    // sent for this gain.
    EXPECT_EQ(std::count(withBooster.begin(), withBooster.end(),
                         "NoPowerUpsWithoutScore " + std::to_string(gained)),
              0)
        << "a running power-up stops the no-power-up count";
}

TEST_F(StatsReportsTest, PickupScoresByKind) {
    const int amount = 30 * PlayerInfo::Instance().scoreMultiplier();
    const std::string a = std::to_string(amount);
    const Reports scoring = {"Score " + a, "NoCoinsWithoutScore " + a, "NoRollsWithoutScore " + a,
                             "NoJumpsWithoutScore " + a};
    // Chests and letters score like the others but are no power-ups, so the no-power-up target
    // goes on counting for them.
    Reports plain = scoring;
    plain.push_back("NoPowerUpsWithoutScore " + a);
    struct Case {
        PropType type;
        Reports reports;
    };
    const std::vector<Case> cases = {{PropType::hhelmet, scoring},    {PropType::flypack, scoring},
                                     {PropType::coinmagnet, scoring}, {PropType::doubleMultiplier, scoring},
                                     {PropType::chest, plain},        {PropType::letters, plain},
                                     {PropType::headstart, {}},       {PropType::headstart2000, {}},
                                     {PropType::springJump, {}}};
    // No timer is registered in this test, so whether the no-power-up report is sent depends on
    // the type passed in and not on a running power-up.
    for (const Case& c : cases) {
        const int before = stats().score();
        stats().AddScoreForPickup(c.type);
        // An empty report list doubles as the mark of a type that scores nothing, as with the head
        // starts and springJump.
        EXPECT_EQ(stats().score() - before, c.reports.empty() ? 0 : amount) << engine::EnumName(c.type);
        EXPECT_EQ(stats().Take(), c.reports) << engine::EnumName(c.type);
    }
    // Coins convert with the raw multiplier, not the one used for pickups: at a raw multiplier of
    // 3, seven coins give 42.
    EXPECT_EQ(stats().CoinToScoreConversion(7), 7 * PlayerInfo::Instance().rawMultiplier() * 2);
}

TEST_F(StatsReportsTest, ResetZeroesTheRunButKeepsTheLifetimeCounters) {
    stats().meters = 40;
    // Gives the run a score and a distance already counted, so that the reset has both to undo.
    stats().CalculateScore();
    stats().SetCoins(9);
    stats().SetJumps(3);
    stats().trackChanges = 4;
    stats().SetSuperChestPickups(2);
    stats().duration = 12;
    stats().pausePowerups = true;
    stats().RegisterPowerup(PropType::hhelmet);
    // The handlers are added after the counters are set, so the counts below come from Reset()
    // alone. Rolls were never raised, yet their event is expected too.
    int coinsChanged = 0, jumpsChanged = 0, rollsChanged = 0;
    stats().OnCoinsChanged.Add([&] { ++coinsChanged; });
    stats().OnJumpsChanged.Add([&] { ++jumpsChanged; });
    stats().OnRollsChanged.Add([&] { ++rollsChanged; });
    stats().Reset();
    EXPECT_EQ(stats().score(), 0);
    EXPECT_EQ(stats().coins(), 0);
    EXPECT_EQ(stats().jumps(), 0);
    EXPECT_EQ(stats().trackChanges, 0);
    EXPECT_EQ(stats().meters, 0);
    EXPECT_EQ(stats().duration, 0);
    EXPECT_EQ(stats().superChestPickups(), 2) << "not a reset counter";
    EXPECT_TRUE(stats().pausePowerups) << "left to menu staging";
    EXPECT_EQ(stats().GetActivePowerups().size(), 1u) << "emptied at menu staging, not here";
    EXPECT_EQ(coinsChanged, 1);
    EXPECT_EQ(jumpsChanged, 1);
    EXPECT_EQ(rollsChanged, 1);
    // The score counts afresh from zero meters.
    stats().meters = 5;
    stats().CalculateScore();
    // Five meters score in full only if the reset also forgot the 40 already counted; against that
    // mark there would be no gain. Whole meters keep the cut to an integer out of the sum.
    EXPECT_EQ(stats().score(), 5 * PlayerInfo::Instance().scoreMultiplier());
}

// The limit is looked up in the scene's race record, so the same setter is tried without one and
// then with one.
TEST_F(StatsReportsTest, EnergyIsCappedByTheRaceRecord) {
    int changed = 0;
    stats().OnEnergyChanged.Add([&] { ++changed; });
    stats().SetEnergy(250);
    EXPECT_EQ(stats().energy(), 250) << "no race record: no cap";
    engine::GameObject* holder = world().CreateUnderConstruction("Record", nullptr);
    // The limit is set while the object is still under construction, so it is in place before the
    // record takes part in the world.
    holder->AddComponent<Record>()->energyMax = 100;
    world().FinishConstruction(*holder);
    stats().SetEnergy(180);
    // The request for 180 is stored as 100, which differs from 250 and so raises the second event.
    EXPECT_EQ(stats().energy(), 100);
    stats().SetEnergy(100);
    // Counted before ResetEnergy(), so the two are the set to 250 and the capped one.
    EXPECT_EQ(changed, 2) << "setting the stored value again raises nothing";
    stats().ResetEnergy();
    EXPECT_EQ(stats().energy(), 0);
}

}  // namespace
