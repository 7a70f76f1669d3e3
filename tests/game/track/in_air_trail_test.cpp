// The jetpack's in-air trail takes all its coins from the pool at the take-off: none is made while the
// runner cruises, coin lines laid below meanwhile get coins of their own, and a landing gives back the
// laid coins and those not laid yet; the longest flight finds its coins made at load.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <set>

#include "engine/device/resources.h"
#include "game/progression/upgrades.h"
#include "game/run/speed_manager.h"
#include "game/track/coin.h"
#include "game/track/coin_line.h"
#include "game/track/in_air_coins_manager.h"
#include "placer_fixture.h"

namespace {

// The shipped upgrade table while alive; an empty one after, as the other tests of the process expect.
struct ShippedUpgradeTable {
    ShippedUpgradeTable() {
        const std::filesystem::path testResources = engine::Resources::Folder();
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        loaded = Upgrades::LoadFile();
        engine::Resources::SetFolder(testResources);
    }
    ~ShippedUpgradeTable() {
        const std::filesystem::path testResources = engine::Resources::Folder();
        const std::filesystem::path empty =
            std::filesystem::temp_directory_path() / ("no_upgrades_" + std::to_string(::getpid()));
        std::filesystem::create_directories(empty / "Text");
        std::ofstream(empty / "Text" / "Upgrades.txt") << "{}";
        engine::Resources::SetFolder(empty);
        Upgrades::LoadFile();
        engine::Resources::SetFolder(testResources);
        std::filesystem::remove_all(empty);
    }
    ShippedUpgradeTable(const ShippedUpgradeTable&) = delete;
    ShippedUpgradeTable& operator=(const ShippedUpgradeTable&) = delete;
    bool loaded = false;
};

class InAirTrailTest : public PickupTesting::PlacerFixture {
  protected:
    void SetUp() override {
        PlacerFixture::SetUp();
        MakeScene(0);
        trail = world().CreateGameObject("InAirCoinsManager")->AddComponent<InAirCoinsManager>();
    }
    std::set<const Coin*> CoinsInTheWorld() {
        std::set<const Coin*> out;
        for (const Coin* coin : world().FindObjectsOfType<Coin>(true)) out.insert(coin);
        return out;
    }
    static const Coin* CoinOf(const engine::Ref<TrackObject>& hook) {
        return hook ? hook->GetComponent<Coin>() : nullptr;
    }

    InAirCoinsManager* trail = nullptr;
};

TEST_F(InAirTrailTest, TheTrailIsLaidFromCoinsTakenAtTheTakeOff) {
    // 600 units at 30 apart: 20 coins.
    trail->Spawn(500.0f, 600.0f, 90.0f);
    const std::set<const Coin*> atTakeOff = CoinsInTheWorld();
    EXPECT_EQ(atTakeOff.size(), 20u);

    Frame();
    Frame();
    CoinLine& line = MakePlacer<CoinLine>("line", {0.0f, 0.0f, 700.0f});
    Lay(line);
    ASSERT_FALSE(line.activeCoins().empty());
    for (const engine::Ref<TrackObject>& coin : line.activeCoins())
        EXPECT_EQ(atTakeOff.count(CoinOf(coin)), 0u) << "the line took a coin of the trail";
    Seconds(5.0f);

    ASSERT_EQ(trail->coins().size(), 20u);
    for (const engine::Ref<TrackObject>& coin : trail->coins()) {
        EXPECT_EQ(atTakeOff.count(CoinOf(coin)), 1u);
        EXPECT_FLOAT_EQ(coin->transform()->position().y, 90.0f);
    }
}

TEST_F(InAirTrailTest, ALandingMidTrailGivesBackTheLaidAndTheTakenCoins) {
    trail->Spawn(500.0f, 600.0f, 90.0f);
    Frame();
    Frame();
    ASSERT_FALSE(trail->coins().empty());
    ASSERT_LT(trail->coins().size(), 20u);
    trail->ReleaseCoins();
    EXPECT_TRUE(trail->coins().empty());
    EXPECT_EQ(pool->NumberOfActiveCoins(), 0);
    EXPECT_EQ(pool->NumberOfIdleCoins(), 20);

    // The next flight takes them again instead of making new ones.
    trail->Spawn(1500.0f, 600.0f, 90.0f);
    EXPECT_EQ(CoinsInTheWorld().size(), 20u);
    EXPECT_EQ(pool->NumberOfActiveCoins(), 20);
}

TEST_F(InAirTrailTest, TheLongestFlightsTrailIsMadeAtLoad) {
    ShippedUpgradeTable upgrades;
    ASSERT_TRUE(upgrades.loaded);
    world().CreateGameObject("SpeedManager")->AddComponent<SpeedManager>();
    Frame();
    const std::set<const Coin*> atLoad = CoinsInTheWorld();
    // 16 s, the longest jetpack of the table, at twice the top speed of 220.
    const float longestCruise = 16.0f * 440.0f;
    ASSERT_GE(static_cast<float>(atLoad.size()) * trail->coinDistance, longestCruise);
    ASSERT_EQ(static_cast<int>(atLoad.size()), trail->LongestTrailCoins());

    trail->Spawn(500.0f, longestCruise, 90.0f);
    EXPECT_EQ(CoinsInTheWorld(), atLoad);
    Seconds(40.0f);
    EXPECT_EQ(trail->coins().size(),
              static_cast<std::size_t>(std::ceil(longestCruise / trail->coinDistance)));
    EXPECT_EQ(CoinsInTheWorld(), atLoad);
}

}  // namespace
