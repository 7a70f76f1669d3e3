// The jetpack's in-air trail takes all its coins from the pool at the take-off: none is made while the
// runner cruises, coin lines laid below meanwhile get coins of their own, and a landing gives back the
// laid coins and those not laid yet.
#include <gtest/gtest.h>

#include <set>

#include "game/track/coin.h"
#include "game/track/coin_line.h"
#include "game/track/in_air_coins_manager.h"
#include "placer_fixture.h"

namespace {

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

}  // namespace
