// Coins: what a touch counts, a second touch, re-laying, and the weak device's glows.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/device/player_prefs.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/progression/player_info.h"
#include "game/startup/device_info.h"
#include "game/track/glow.h"
#include "game/track/pickup_rotate.h"
#include "pickup_fixture.h"

namespace {

using PickupTesting::PickupFixture;

class CoinTest : public PickupFixture {};

// One row sets up a touch and lists the counts it must leave. The coins field is the value
// credited, so doubling makes it 2, while the air, flypack, spring and lane counts go up by one
// per touch: the flight row doubles its coins and still expects 1 in the air and 1 on the centre
// lane.
struct CounterCase {
    const char* name;
    bool doubleCoins;
    float runnerHeight;
    bool flying;
    bool springJumping;
    int lane;
    int coins, inAir, withFlypack, withSpringJump, left, centre, right;
};

TEST_F(CoinTest, CountersFollowTheRunnerAndTheProfile) {
    // The rows fill the struct by position, so a field added in the middle of CounterCase shifts
    // the numbers after it. Lanes 0, 1 and 2 are left, centre and right; lane 5 matches none of
    // them, yet the coin itself still counts. A runner at exactly 20 is not in the air, so the
    // border is excluded.
    const CounterCase cases[] = {
        {"ground centre", false, 0.0f, false, false, 1, 1, 0, 0, 0, 0, 1, 0},
        {"double coins left", true, 0.0f, false, false, 0, 2, 0, 0, 0, 1, 0, 0},
        {"just 20 is not above ground", false, 20.0f, false, false, 2, 1, 0, 0, 0, 0, 0, 1},
        {"in a flight", true, 90.0f, true, false, 1, 2, 1, 1, 0, 0, 1, 0},
        {"on spring shoes", false, 50.0f, false, true, 2, 1, 1, 0, 1, 0, 0, 1},
        {"no lane", false, 0.0f, false, false, 5, 1, 0, 0, 0, 0, 0, 0},
    };
    MakeScene();
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the recording object in place, so the counts of the previous row do not run
        // into this one.
        stats() = PickupTesting::RecordingStats();
        PlayerInfo::Instance().SetHasDoubleCoins(c.doubleCoins);
        SetRunner({0.0f, c.runnerHeight, 0.0f});
        flypack->isActive = c.flying;
        springJump->isActive = c.springJumping;
        character->trackIndex = c.lane;
        // Each row needs a coin of its own, because a collected one ignores further touches until
        // it is laid again.
        Coin& coin = MakeCoin(nullptr);
        coin.GetComponent<TrackObject>()->Activate();
        coin.NotifyPickup(*particles);
        EXPECT_EQ(stats().coins(), c.coins);
        EXPECT_EQ(stats().coinsInAir(), c.inAir);
        EXPECT_EQ(stats().coinsWithFlypack(), c.withFlypack);
        EXPECT_EQ(stats().coinsWithSpringJump(), c.withSpringJump);
        EXPECT_EQ(stats().coinsCollectedOnLeftTrack(), c.left);
        EXPECT_EQ(stats().coinsCollectedOnCenterTrack(), c.centre);
        EXPECT_EQ(stats().coinsCollectedOnRightTrack(), c.right);
    }
}

TEST_F(CoinTest, ACollectedCoinTouchedAgainChangesNothingAndKeepsItsCollider) {
    MakeScene();
    Coin& coin = MakeCoin(nullptr);
    engine::Collider* trigger = coin.gameObject()->AddComponent<engine::SphereCollider>();
    coin.pickupCollider.Reset(trigger);
    coin.GetComponent<TrackObject>()->Activate();
    coin.NotifyPickup(*particles);
    // The rung is read after the first pickup, so the check below sees only what the second touch
    // adds.
    const int rungAfterFirst = particles->coinStairway();
    coin.NotifyPickup(*particles);
    EXPECT_EQ(stats().coins(), 1);
    EXPECT_EQ(particles->coinStairway(), rungAfterFirst);
    // Collecting hides the mesh but leaves the collider on, so a second touch can still arrive and
    // the coin itself has to ignore it.
    EXPECT_TRUE(trigger->enabled());
    EXPECT_FALSE(coin.meshRenderer->enabled());
}

TEST_F(CoinTest, LayingAgainRestoresThePickupAndItsPivot) {
    MakeScene();
    Coin& coin = MakeCoin(nullptr);
    TrackObject& hook = *coin.GetComponent<TrackObject>();
    hook.Activate();
    // Pivot and glow are pushed away from the places MakeCoin gave them, (0, 5, 0) and (0, 0, -1).
    // Without this the position checks at the end would pass even if laying restored nothing.
    coin.PivotTransform()->SetLocalPosition({3.0f, 3.0f, 3.0f});
    coin.glow->transform()->SetLocalPosition({1.0f, 1.0f, 1.0f});
    coin.NotifyPickup(*particles);
    hook.Deactivate();
    // Taking the coin off the track does not make it collectable again; the Activate that follows
    // does.
    EXPECT_FALSE(coin.canPickup);
    hook.Activate();
    EXPECT_TRUE(coin.canPickup);
    EXPECT_TRUE(coin.meshRenderer->enabled());
    EXPECT_EQ(coin.PivotTransform()->localPosition(), glm::vec3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(coin.glow->transform()->localPosition(), glm::vec3(0.0f, 0.0f, -1.0f));
}

TEST_F(CoinTest, ACollectedCoinStopsTurningUntilItShowsAgain) {
    // Laid again through its track hook, or switched on again whole (the prepared sets' way).
    MakeScene();
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        Coin& coin = MakeCoin(nullptr);
        TrackObject& hook = *coin.GetComponent<TrackObject>();
        PickupRotate& spin = *coin.GetComponent<PickupRotate>();
        hook.Activate();
        Frame();
        coin.NotifyPickup(*particles);
        EXPECT_FALSE(spin.enabled());
        // The rotation is kept right after the pickup. An exact match one frame later shows that
        // nothing wrote to the pivot while the coin was hidden.
        const glm::quat hidden = coin.PivotTransform()->localRotation();
        Frame();
        EXPECT_EQ(coin.PivotTransform()->localRotation(), hidden);
        if (whole)
            coin.Activate();
        else
            hook.Activate();
        EXPECT_TRUE(coin.meshRenderer->enabled());
        EXPECT_TRUE(spin.enabled());
        Frame();
        EXPECT_NE(coin.PivotTransform()->localRotation(), hidden);
    }
}

TEST_F(CoinTest, ASpinSwitchedOffBeforeThePickupStaysOffWhenTheCoinIsSwitchedOnWhole) {
    MakeScene();
    Coin& coin = MakeCoin(nullptr);
    coin.GetComponent<TrackObject>()->Activate();
    PickupRotate& spin = *coin.GetComponent<PickupRotate>();
    // The spin is already off when the coin is touched. Switching the coin on again may only undo
    // what the pickup did, so the spin has to stay off.
    spin.DelegateComponentOne(false);
    coin.NotifyPickup(*particles);
    coin.Activate();
    EXPECT_FALSE(spin.enabled());
}

TEST_F(CoinTest, AWeakDeviceDropsCoinGlowsOnly) {
    // The preference has to be in place before the coin is made, because its glow drops the
    // renderer while it is set up. The assert ends the test if the level was not taken over, as
    // the checks below mean nothing on another level.
    engine::PlayerPrefs::SetString(DeviceInfo::kPerformanceLevelPreference, "Low");
    ASSERT_EQ(DeviceInfo::Instance().performanceLevel, DeviceInfo::PerformanceLevel::Low);
    MakeScene();
    Coin& coin = MakeCoin(nullptr);
    Glow& coinGlow = *coin.glow;
    EXPECT_EQ(coinGlow.meshRenderer.get(), nullptr);
    EXPECT_FALSE(coinGlow.enabled());

    engine::GameObject* box = world().CreateUnderConstruction("MysteryBox", nullptr);
    engine::GameObject* shine = world().CreateUnderConstruction("glow", box->transform());
    engine::MeshRenderer* boxGlowRenderer = shine->AddComponent<engine::MeshRenderer>();
    Glow* boxGlow = shine->AddComponent<Glow>();
    world().FinishConstruction(*box);
    // The test never assigns this renderer: the glow finds the one on its own object and, outside
    // a coin, keeps it on a weak device too.
    EXPECT_EQ(boxGlow->meshRenderer.get(), boxGlowRenderer);

    // Laying the coin restores its other parts, but must not bring the dropped glow back.
    coin.GetComponent<TrackObject>()->Activate();
    EXPECT_FALSE(coinGlow.enabled());
}

}  // namespace
