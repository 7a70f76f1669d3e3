// The coin magnet's pull: which coins its volume takes (the runner's height band), that they arrive and
// count, that a pull outlives the magnet, and that a coin taken back by its pool is let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attachments_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "game/track/coin_pool.h"

namespace AttachmentTesting {
namespace {

using CoinMagnetTest = AttachmentsFixture;

struct Band {
    const char* what;
    float runnerHeight;
    float coinHeight;
    bool pulled;
};

// The rows fit three height ranges: below 0, from 0 up to but not including 70, and from 70 up. A
// coin is pulled when it shares the runner's range, however far apart the two are in it: 30 and 69
// match, while 0 and -1 do not.
TEST_F(CoinMagnetTest, OnlyCoinsInTheRunnersHeightBandArePulled) {
    // clang-format off
    const std::vector<Band> cases = {
        {"both flying",                    95.0f,  80.0f, true},
        {"both on the ground",              0.0f,   0.0f, true},
        {"a ground coin under a flight",   95.0f,   0.0f, false},
        {"a flight coin over the ground",   0.0f,  80.0f, false},
        {"just under the flight band",      0.0f,  69.9f, true},
        {"at the flight band",              0.0f,  70.0f, false},
        {"on a roof and just below",       30.0f,  69.0f, true},
        {"both below the ground",         -10.0f,  -5.0f, true},
        {"just below the ground",           0.0f,  -1.0f, false},
    };
    // clang-format on
    float z = 100.0f;
    for (const Band& c : cases) {
        SCOPED_TRACE(c.what);
        z += 500.0f;  // each case far from the others
        PlaceRunner({0.0f, c.runnerHeight, z});
        Coin& coin = MakeCoin({0.0f, c.coinHeight, z + 20.0f});
        magnet->CoinTriggerHit(*coin.pickupCollider);
        // The magnet disables an accepted coin's pickup collider inside the trigger call itself,
        // so this is checked before any step runs.
        EXPECT_EQ(!coin.pickupCollider->enabled(), c.pulled);
        Step(60);
        EXPECT_EQ(!coin.canPickup, c.pulled) << "collected";
    }
    // The counter runs on through all nine rows, so it must equal the number of rows marked true.
    EXPECT_EQ(GameStats::Instance().coinsCoinMagnet(), 5);
}

// The trigger handler can be given a collider whose object has no Coin, as here; it has to leave
// both collider and object unchanged.
TEST_F(CoinMagnetTest, WhatIsNoCoinIsLeftAlone) {
    engine::GameObject* box = world().CreateGameObject("obstacle");
    box->transform()->SetPosition({0.0f, 0.0f, 120.0f});
    auto* collider = box->AddComponent<engine::BoxCollider>();
    magnet->CoinTriggerHit(*collider);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(box->transform()->position(), glm::vec3(0.0f, 0.0f, 120.0f));
}

TEST_F(CoinMagnetTest, ARunningMagnetTakesTheCoinsOfEveryLaneAheadAndCountsThem) {
    std::vector<Coin*> ahead;
    for (const float x : {-20.0f, 0.0f, 20.0f}) ahead.push_back(&MakeCoin({x, 0.0f, 160.0f}));
    // 240 beyond the other three, so the test also shows that the running magnet's reach has an
    // end.
    Coin& far = MakeCoin({0.0f, 0.0f, 400.0f});
    attachments().Add(*magnet);
    ASSERT_TRUE(StepUntil([&] { return GameStats::Instance().coinsCoinMagnet() == 3; }, 2.0f));
    for (Coin* coin : ahead) {
        EXPECT_FALSE(coin->canPickup);
        // Arrived at the magnet in the runner's hand.
        EXPECT_NEAR(glm::distance(coin->transform()->position(), magnetMesh->transform()->position()), 0.0f,
                    1e-3f);
    }
    EXPECT_EQ(GameStats::Instance().coins(), 3);
    EXPECT_TRUE(far.canPickup);
    EXPECT_EQ(far.transform()->position(), glm::vec3(0.0f, 0.0f, 400.0f));
}

TEST_F(CoinMagnetTest, APullUnderWayStillArrivesAndCountsAfterTheMagnetEnded) {
    attachments().Add(*magnet);
    Step();
    // 90 ahead at 150 a second: 0.6 s on the way.
    Coin& coin = MakeCoin({0.0f, 0.0f, 190.0f});
    magnet->CoinTriggerHit(*coin.pickupCollider);
    Step(6);
    // The flag is only a request: the magnet acts on it during a step, which is why one runs
    // before IsActive is read.
    magnet->stop = CharacterAttachment::StopFlag::StopSilently;
    Step();
    ASSERT_FALSE(magnet->IsActive());
    // Still collectable, so the coin is on its way and the collection checked below happens with
    // the magnet inactive.
    EXPECT_TRUE(coin.canPickup);
    Step(60);
    EXPECT_FALSE(coin.canPickup);
    EXPECT_EQ(GameStats::Instance().coins(), 1);
    EXPECT_EQ(GameStats::Instance().coinsCoinMagnet(), 1);
}

TEST_F(CoinMagnetTest, ACoinTakenBackByItsPoolOnTheWayIsNeitherMovedNorCollected) {
    CoinPool* pool = world().CreateGameObject("CoinPool")->AddComponent<CoinPool>();
    attachments().Add(*magnet);
    Step();
    Coin& coin = MakeCoin({0.0f, 95.0f, 190.0f});
    // Runner and coin must both be at 95, since the magnet would refuse this coin for a runner on
    // the ground.
    PlaceRunner({0.0f, 95.0f, 100.0f});
    magnet->CoinTriggerHit(*coin.pickupCollider);
    Step(6);
    // A landing gives the flight's coins back.
    pool->Put(*coin.gameObject());
    const glm::vec3 parked = coin.transform()->position();
    // Confirms that Put really moved the coin, so the equality after 60 more steps shows that the
    // pull no longer writes its position.
    ASSERT_LT(parked.y, -900.0f);
    Step(60);
    EXPECT_EQ(coin.transform()->position(), parked);
    EXPECT_EQ(GameStats::Instance().coins(), 0);
    EXPECT_EQ(GameStats::Instance().coinsCoinMagnet(), 0);
}

}  // namespace
}  // namespace AttachmentTesting
