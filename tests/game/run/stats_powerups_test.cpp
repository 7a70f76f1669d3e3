// The run's power-up timers: one per type, counted down each frame, frozen in flight, dropped when spent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "stats_fixture.h"

namespace {

using RunStatsTesting::StatsFixture;

// A run controller that only answers which state is current.
class StateGame final : public Game {
  public:
    bool flying = false;
    bool bouncing = false;
    // The three overrides are empty so that the real controller's start-up and frame work stays
    // out; a test picks the state by setting the two flags.
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    bool IsInFlypackMode() const override { return flying; }
    bool IsInSpringJumpMode() const override { return bouncing; }
};

class StatsPowerupsTest : public StatsFixture {
  protected:
    void SetUp() override {
        // The base has to run first: world() reaches through the optional scene that it fills.
        StatsFixture::SetUp();
        engine::GameObject* holder = world().CreateUnderConstruction("Game", nullptr);
        game_ = holder->AddComponent<StateGame>();
        world().FinishConstruction(*holder);
    }

    std::vector<PropType> Types() {
        std::vector<PropType> types;
        for (const auto& prop : stats().GetActivePowerups()) {
            types.push_back(prop->type);
        }
        return types;
    }

    StateGame* game_ = nullptr;
};

// Replacement has to show in three places: the list keeps one magnet, the mission count is sent
// afresh, and the old timer stops moving.
TEST_F(StatsPowerupsTest, ASecondTimerOfATypeReplacesTheFirst) {
    auto first = stats().RegisterPowerup(PropType::coinmagnet);
    EXPECT_FLOAT_EQ(first->timeLeft, PlayerInfo::Instance().GetPowerupDuration(PropType::coinmagnet));
    // Times are set by hand so that the sums below don't depend on the profile's durations.
    first->timeLeft = 10.0f;
    // The helmet goes in between the two magnets so that the order tells replacement from reuse in
    // place: magnet, helmet becomes helmet, magnet.
    stats().RegisterPowerup(PropType::hhelmet)->timeLeft = 10.0f;
    stats().UpdatePowerupTimes(1.0f);
    EXPECT_FLOAT_EQ(first->timeLeft, 9.0f);
    const int scoreBefore = stats().score();
    stats().Take();
    auto second = stats().RegisterPowerup(PropType::coinmagnet);
    EXPECT_EQ(Types(), (std::vector<PropType>{PropType::hhelmet, PropType::coinmagnet}));
    EXPECT_EQ(stats().score() - scoreBefore, 30 * PlayerInfo::Instance().scoreMultiplier()) << "scored again";
    const std::vector<std::string> reports = stats().Take();
    // Guards the index below, since size() - 2 would wrap round on a shorter unsigned size.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[reports.size() - 2], "clear ActivePowerups");
    // Two and not three, as the first magnet has left the list by the time the count is sent.
    EXPECT_EQ(reports.back(), "ActivePowerups 2");
    second->timeLeft = 10.0f;
    stats().UpdatePowerupTimes(1.0f);
    EXPECT_FLOAT_EQ(first->timeLeft, 9.0f) << "the replaced timer is no longer counted";
    EXPECT_FLOAT_EQ(second->timeLeft, 9.0f);
}

// A head start is registered with no time left, so even a single frame's count-down removes it,
// and the new count of 0 follows the clear.
TEST_F(StatsPowerupsTest, HeadStartTimerIsDroppedAtItsFirstCountDown) {
    auto headStart = stats().RegisterPowerup(PropType::headstart);
    EXPECT_EQ(headStart->timeLeft, 0.0f);
    stats().Take();
    stats().UpdatePowerupTimes(1.0f / 60.0f);
    EXPECT_TRUE(Types().empty());
    EXPECT_EQ(stats().Take(), (std::vector<std::string>{"clear ActivePowerups", "ActivePowerups 0"}));
}

TEST_F(StatsPowerupsTest, TimersStandStillInFlightAndWhilePaused) {
    auto magnet = stats().RegisterPowerup(PropType::coinmagnet);
    auto jetpack = stats().RegisterPowerup(PropType::flypack);
    magnet->timeLeft = jetpack->timeLeft = 10.0f;
    struct Case {
        const char* name;
        bool flying, bouncing, paused;
        bool magnetCounts, jetpackCounts;
    };
    // The cases run on the same two timers, so the time adds up: the magnet goes from 10 to 9.5
    // and stays there, while the jetpack goes 9.5, 9, 8.5 and then halts for the pause. Neither
    // comes near zero, so neither is dropped midway.
    const std::vector<Case> cases = {
        {"on foot", false, false, false, true, true},
        {"flying", true, false, false, false, true},
        {"bouncing", false, true, false, false, true},
        {"paused", false, false, true, false, false},
    };
    for (const Case& c : cases) {
        game_->flying = c.flying;
        game_->bouncing = c.bouncing;
        stats().pausePowerups = c.paused;
        const float magnetBefore = magnet->timeLeft, jetpackBefore = jetpack->timeLeft;
        stats().UpdatePowerupTimes(0.5f);
        EXPECT_FLOAT_EQ(magnetBefore - magnet->timeLeft, c.magnetCounts ? 0.5f : 0.0f) << c.name;
        EXPECT_FLOAT_EQ(jetpackBefore - jetpack->timeLeft, c.jetpackCounts ? 0.5f : 0.0f) << c.name;
    }
}

TEST_F(StatsPowerupsTest, SpentJetpackStaysUntilTheFlightEnds) {
    auto jetpack = stats().RegisterPowerup(PropType::flypack);
    jetpack->timeLeft = 10.0f;
    game_->flying = true;
    // Ten seconds less eleven leaves the timer spent, yet flying keeps it listed; the first update
    // after landing takes it out.
    stats().UpdatePowerupTimes(11.0f);
    EXPECT_EQ(Types(), std::vector<PropType>{PropType::flypack});
    game_->flying = false;
    stats().UpdatePowerupTimes(1.0f / 60.0f);
    EXPECT_TRUE(Types().empty());
}

TEST_F(StatsPowerupsTest, ATimerNobodyHoldsAnyMoreIsHandedOutAgainAsNew) {
    // Kept for its address alone, to be compared with a later timer's.
    const ActiveProp* spent = nullptr;
    {
        // The inner block ends this handle's life. Were it still held after the count-down, the
        // timer would not be free for the helmet below.
        auto magnet = stats().RegisterPowerup(PropType::coinmagnet);
        spent = magnet.get();
        magnet->timeLeft = 0.5f;
    }
    stats().UpdatePowerupTimes(1.0f);
    ASSERT_TRUE(Types().empty());

    auto helmet = stats().RegisterPowerup(PropType::hhelmet);
    EXPECT_EQ(helmet.get(), spent);
    EXPECT_EQ(helmet->type, PropType::hhelmet);
    // A reused timer must carry nothing over from the magnet: type, time left and activation time
    // are all set anew.
    EXPECT_FLOAT_EQ(helmet->timeLeft, PlayerInfo::Instance().GetPowerupDuration(PropType::hhelmet));
    EXPECT_FLOAT_EQ(helmet->timeActivated, engine::Time::time());

    // A replaced timer still held by its power-up is not handed out to the next one.
    auto replaced = stats().RegisterPowerup(PropType::hhelmet);
    EXPECT_NE(replaced.get(), helmet.get());
    auto jetpack = stats().RegisterPowerup(PropType::flypack);
    EXPECT_NE(jetpack.get(), helmet.get());
    EXPECT_NE(jetpack.get(), replaced.get());
    // Three registrations leave two entries, because the second helmet took the place of the
    // first.
    EXPECT_EQ(Types(), (std::vector<PropType>{PropType::hhelmet, PropType::flypack}));
}

TEST_F(StatsPowerupsTest, ClearEmptiesTheListAndItsProgress) {
    stats().RegisterPowerup(PropType::hhelmet);
    stats().Take();
    stats().ClearPowerups();
    EXPECT_TRUE(Types().empty());
    // Just the clear is sent here, without the "ActivePowerups 0" that follows when a count-down
    // empties the list.
    EXPECT_EQ(stats().Take(), std::vector<std::string>{"clear ActivePowerups"});
}

}  // namespace

TEST_F(StatsPowerupsTest, TheScoreBoosterRaisesTheProfilesMultiplierUntilTheRunIsReset) {
    PlayerInfo& profile = PlayerInfo::Instance();
    const int base = profile.scoreMultiplier();
    int changes = 0;
    profile.onScoreMultiplierChanged.Add([&changes] { ++changes; });
    stats().SetScoreBoosterActivated(true);
    EXPECT_EQ(profile.scoreMultiplier(), base + 5);
    // Checked before the reset, so this pins the single notice from switching the booster on and
    // says nothing of the reset's own.
    EXPECT_EQ(changes, 1);
    stats().Reset();
    EXPECT_EQ(profile.scoreMultiplier(), base);
}
