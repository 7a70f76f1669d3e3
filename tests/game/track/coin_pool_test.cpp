// The coin pool: coins made on demand or ahead, idle coins trimmed, and every coin back after a whole run.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/track/coin_jump_curve.h"
#include "game/track/coin_line.h"
#include "game/track/coin_placeholder.h"
#include "game/track/coin_placement.h"
#include "game/track/in_air_coins_manager.h"
#include "game/track/moving_coin.h"
#include "game/track/pickup_rotate.h"
#include "game/track/spring_jump_coins_manager.h"
#include "placer_fixture.h"

namespace {

// Follows coins through the pool: idle coins wait ready to use, trimmed ones are switched off and
// kept aside, and active ones are out with a placer. GetCoin, or CoinPlacement on top of it, takes
// a coin out and Put brings it back; a timer moves idle coins aside, and KeepReady makes missing
// coins before they are needed. The tests count Coin components in the world, inactive ones
// included, to tell a reused coin from a new one.
class CoinPoolTest : public PickupTesting::PlacerFixture {};

// Four of the ten coins are already trimmed when MakeScene returns, which leaves 6. Five seconds
// later it is 2, and the last trim takes the two that remain, fewer than a full four.
TEST_F(CoinPoolTest, IdleCoinsAreTrimmedFourAtATimeUntilNoneIsLeft) {
    MakeScene(10);
    EXPECT_EQ(pool->NumberOfIdleCoins(), 6);
    Seconds(5.0f);
    EXPECT_EQ(pool->NumberOfIdleCoins(), 2);
    Seconds(5.0f);
    EXPECT_EQ(pool->NumberOfIdleCoins(), 0);
}

TEST_F(CoinPoolTest, TrimmedCoinsAreSwitchedOffAndTheNextCoinsAreMadeFromThemBeforeTheTemplate) {
    MakeScene(3);
    std::vector<engine::Ref<engine::GameObject>> made;
    // The true argument includes switched-off coins. The handles are kept so the test can later
    // recognise the same objects and notice if one was destroyed.
    for (const Coin* coin : world().FindObjectsOfType<Coin>(true)) made.emplace_back(coin->gameObject());
    ASSERT_EQ(made.size(), 3u);
    // A coin that was out on the track, turned, comes back and is trimmed with the others.
    engine::GameObject* used = pool->GetCoin();
    // The coin is moved and turned so that a leftover position or rotation would show when it is
    // handed out again.
    used->transform()->SetPosition({40.0f, 12.0f, 900.0f});
    used->transform()->SetRotation(glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f)));
    pool->Put(*used);
    Seconds(5.0f);
    EXPECT_EQ(pool->NumberOfIdleCoins(), 0);
    // All three are set aside rather than destroyed, so the count of coins in the world does not
    // change.
    EXPECT_EQ(pool->NumberOfCoinsKeptAside(), 3);
    for (const engine::Ref<engine::GameObject>& coin : made) {
        ASSERT_NE(coin.get(), nullptr);
        EXPECT_FALSE(coin->activeSelf());
    }

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* coin = pool->GetCoin();
        ASSERT_NE(coin, nullptr);
        // Being one of the first three objects proves the coin was reused; its place and rotation
        // are the same as for a newly made coin.
        EXPECT_NE(std::find(made.begin(), made.end(), engine::Ref<engine::GameObject>(coin)), made.end());
        EXPECT_TRUE(coin->activeInHierarchy());
        EXPECT_EQ(coin->transform()->parent(), pool->transform());
        EXPECT_EQ(coin->transform()->position(), glm::vec3(0.0f, -1000.0f, 0.0f));
        EXPECT_EQ(coin->transform()->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // A coin from aside goes straight to the caller and does not pass through the idle ones.
        EXPECT_EQ(pool->NumberOfIdleCoins(), 0);
    }
    EXPECT_EQ(pool->NumberOfCoinsKeptAside(), 0);
    EXPECT_EQ(world().FindObjectsOfType<Coin>(true).size(), 3u);
    // With nothing left aside the template makes the next one.
    ASSERT_NE(pool->GetCoin(), nullptr);
    EXPECT_EQ(world().FindObjectsOfType<Coin>(true).size(), 4u);
    // Three reused coins and one new one are out; the coin used at the start was given back and no
    // longer counts.
    EXPECT_EQ(pool->NumberOfActiveCoins(), 4);
}

// A scene made without a count starts with no coins, so GetCoin has to make one and must not
// return null.
TEST_F(CoinPoolTest, AnEmptyPoolMakesACoinBelowTheTrackAndHandsItOut) {
    MakeScene();
    engine::GameObject* coin = pool->GetCoin();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform()->position(), glm::vec3(0.0f, -1000.0f, 0.0f));
    EXPECT_EQ(coin->transform()->parent(), pool->transform());
    EXPECT_NE(coin->GetComponent<Coin>(), nullptr);
    EXPECT_EQ(pool->NumberOfActiveCoins(), 1);
    EXPECT_EQ(pool->NumberOfIdleCoins(), 0);
    coin->transform()->SetPosition({7.0f, 3.0f, 9.0f});
    pool->Put(*coin);
    // Giving back changes the height alone: x 7 and z 9 stay, and y drops to -1000, out of sight.
    EXPECT_EQ(coin->transform()->position(), glm::vec3(7.0f, -1000.0f, 9.0f));
    EXPECT_EQ(pool->NumberOfActiveCoins(), 0);
    // The high mark keeps the largest number that was out at once and does not fall when coins
    // return.
    EXPECT_EQ(pool->NumberOfActiveCoinsHigh(), 1);
}

// The angle depends on the clock and the coin's z, not on how far it turned before. A coin that
// paused therefore lines up again with its neighbours on its first turn.
TEST_F(CoinPoolTest, ACoinGivenBackStopsTurningUntilItIsLaidAgainWhereItTurnsFromTheClock) {
    MakeScene(1);
    TrackObject* laid = CoinPlacement::Place(*pool, nullptr, {0.0f, 0.0f, 100.0f});
    ASSERT_NE(laid, nullptr);
    PickupRotate* spin = laid->GetComponent<PickupRotate>();
    ASSERT_NE(spin, nullptr);
    engine::Transform* model = spin->target.get();
    // Reads the clock when called, so it has to be called after the frame whose result it is
    // compared with.
    auto expected = [spin](float z) {
        const float degrees = engine::Time::time() * spin->speed + z * spin->rotatePhase;
        return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    };
    // Measures the rotation that leads from a to b, which allows one tolerance in degrees instead
    // of comparing four components.
    auto degreesApart = [](const glm::quat& a, const glm::quat& b) {
        return glm::degrees(glm::angle(glm::inverse(a) * b));
    };
    Frame();
    EXPECT_NEAR(degreesApart(model->localRotation(), expected(100.0f)), 0.0f, 1e-2f);

    // Deactivate and then Put is how a placed coin goes back. Afterwards its spin is disabled and
    // it is off the list of turning pickups, so idle coins cost no turning work.
    laid->Deactivate();
    pool->Put(*laid);
    EXPECT_FALSE(spin->enabled());
    EXPECT_TRUE(pool->ActiveRotatingPickups().empty());
    const glm::quat parked = model->localRotation();
    Frame();
    Frame();
    // An exact comparison is right here, since nothing may write the rotation while the coin is
    // idle.
    EXPECT_EQ(model->localRotation(), parked);

    // The pool owns a single coin, so the same object must come back. The new z of 230 gives it a
    // different phase than 100 did.
    ASSERT_EQ(CoinPlacement::Place(*pool, nullptr, {0.0f, 0.0f, 230.0f}), laid);
    EXPECT_TRUE(spin->enabled());
    EXPECT_EQ(pool->ActiveRotatingPickups().size(), 1u);
    Frame();
    EXPECT_NEAR(degreesApart(model->localRotation(), expected(230.0f)), 0.0f, 1e-2f);
}

// With a camera drawing, a coin far out of its view is not turned; it turns again from the clock once seen.
TEST_F(CoinPoolTest, ACoinOutOfTheCamerasViewKeepsItsAngleUntilSeenAndThenTurnsFromTheClock) {
    MakeScene(2);
    engine::GameObject* eye = world().CreateGameObject("Eye");
    // The view ends at 200, so from the origin the coin at 100 can be seen and the one at 1000
    // cannot.
    eye->AddComponent<engine::Camera>()->SetFarClipPlane(200.0f);
    TrackObject* nearby = CoinPlacement::Place(*pool, nullptr, {0.0f, 0.0f, 100.0f});
    TrackObject* ahead = CoinPlacement::Place(*pool, nullptr, {0.0f, 0.0f, 1000.0f});
    ASSERT_TRUE(nearby && ahead);
    engine::Transform* nearModel = nearby->GetComponent<PickupRotate>()->target.get();
    engine::Transform* aheadModel = ahead->GetComponent<PickupRotate>()->target.get();
    // Speed and phase come from the nearby coin for both models, which works because both coins
    // are made alike. It returns a bool so the test can also ask for a mismatch.
    auto onClock = [&](const engine::Transform& model, float z) {
        const PickupRotate& spin = *nearby->GetComponent<PickupRotate>();
        const float degrees = engine::Time::time() * spin.speed + z * spin.rotatePhase;
        const glm::quat expected = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
        return glm::degrees(glm::angle(glm::inverse(model.localRotation()) * expected)) < 1e-2f;
    };
    // Both turn in the frame they are laid: either could have been laid in view.
    Frame();
    EXPECT_TRUE(onClock(*nearModel, 100.0f));
    EXPECT_TRUE(onClock(*aheadModel, 1000.0f));
    // Taken after the first frame, in which both coins turn; from here on the far coin must not
    // change.
    const glm::quat unseen = aheadModel->localRotation();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(onClock(*nearModel, 100.0f));
    EXPECT_EQ(aheadModel->localRotation(), unseen);

    // From 900 the coin at 1000 is 100 ahead and in view. It must catch up with the clock at once
    // instead of going on from its old angle.
    eye->transform()->SetPosition({0.0f, 0.0f, 900.0f});
    Frame();
    Frame();
    EXPECT_TRUE(onClock(*aheadModel, 1000.0f));
    EXPECT_FALSE(onClock(*nearModel, 100.0f));  // now behind the camera
}

// One case for KeepReady: the coins the scene starts with, how many are handed out first, the
// number asked for, and how many new coins that should take.
struct ReadyCase {
    int idle;
    int handedOut;
    int ready;
    int madeAhead;
};

class CoinPoolReadyTest : public CoinPoolTest, public testing::WithParamInterface<ReadyCase> {};

TEST_P(CoinPoolReadyTest, OnlyTheMissingCoinsAreMadeAheadAndHandingOutTheReadyOnesMakesNone) {
    const ReadyCase c = GetParam();
    MakeScene(c.idle);
    for (int i = 0; i < c.handedOut; ++i) ASSERT_NE(pool->GetCoin(), nullptr);
    const std::size_t before = world().FindObjectsOfType<Coin>(true).size();
    // Idle and aside are added together because trimming moves coins between the two, and both can
    // be handed out without making a new one.
    const int readyBefore = pool->NumberOfIdleCoins() + pool->NumberOfCoinsKeptAside();
    pool->KeepReady(c.ready);
    const std::size_t after = before + static_cast<std::size_t>(c.madeAhead);
    EXPECT_EQ(world().FindObjectsOfType<Coin>(true).size(), after);
    EXPECT_EQ(pool->NumberOfIdleCoins() + pool->NumberOfCoinsKeptAside(), readyBefore + c.madeAhead);
    EXPECT_EQ(pool->NumberOfActiveCoins(), c.handedOut);

    const int ready = pool->NumberOfIdleCoins() + pool->NumberOfCoinsKeptAside();
    // Takes out exactly the coins that count as ready. The total in the world staying the same
    // shows that none of these calls had to make one.
    for (int i = 0; i < ready; ++i) {
        engine::GameObject* coin = pool->GetCoin();
        ASSERT_NE(coin, nullptr);
        EXPECT_TRUE(coin->activeInHierarchy());
    }
    EXPECT_EQ(world().FindObjectsOfType<Coin>(true).size(), after);
}

// The expected number is what was asked for minus what is ready, and never less than zero. With 6
// coins and 4 handed out, 2 are ready, so asking for 6 makes 4. A request of 0 or -2 makes none.
INSTANTIATE_TEST_SUITE_P(
    Counts, CoinPoolReadyTest,
    testing::Values(ReadyCase{0, 0, 12, 12}, ReadyCase{5, 0, 12, 7}, ReadyCase{12, 0, 5, 0},
                    // Coins out on the track are not ready; idle ones and those aside are.
                    ReadyCase{6, 4, 6, 4}, ReadyCase{3, 0, 0, 0}, ReadyCase{3, 0, -2, 0}));

// Coins made ahead look like trimmed ones: inactive, so they cost nothing per frame, and already
// at the place from which GetCoin hands them out.
TEST_F(CoinPoolTest, CoinsMadeAheadWaitSwitchedOffUnderThePoolBelowTheTrack) {
    MakeScene();
    pool->KeepReady(3);
    const std::vector<Coin*> made = world().FindObjectsOfType<Coin>(true);
    ASSERT_EQ(made.size(), 3u);
    for (const Coin* coin : made) {
        EXPECT_FALSE(coin->gameObject()->activeSelf());
        EXPECT_EQ(coin->transform()->parent(), pool->transform());
        EXPECT_EQ(coin->transform()->position(), glm::vec3(0.0f, -1000.0f, 0.0f));
    }
}

// The template is removed after the scene has made its two coins. KeepReady then logs a message
// and leaves those two as they were, so the pool can still hand them out.
TEST_F(CoinPoolTest, APoolWithoutATemplateSaysSoAndMakesNoCoinsAhead) {
    MakeScene(2);
    pool->coinPrefab = engine::AssetRef<engine::Template>();
    pool->KeepReady(10);
    EXPECT_EQ(world().FindObjectsOfType<Coin>(true).size(), 2u);
    EXPECT_EQ(pool->NumberOfIdleCoins() + pool->NumberOfCoinsKeptAside(), 2);
    EXPECT_TRUE(log().Contains("no coins are made ahead"));
}

// Mixes the placers with a flight, a spring jump and a death, where the same coins could be
// returned by two owners. A coin returned twice or forgotten would make the final counts differ.
TEST_F(CoinPoolTest, AfterAWholeRunEveryCoinIsIdleOrHeldByOnePlacer) {
    MakeScene(40);
    game->levelSpeed = 120.0f;
    CoinLine& line = MakePlacer<CoinLine>("line", {0.0f, 0.0f, 100.0f});
    CoinLine& roofLine = MakePlacer<CoinLine>("roof", {20.0f, 75.0f, 200.0f});
    CoinJumpCurve& arc = MakePlacer<CoinJumpCurve>("arc", {0.0f, 0.0f, 300.0f});
    CoinPlaceholder& single = MakePlacer<CoinPlaceholder>("single", {40.0f, 0.0f, 400.0f});
    auto* trail = world().CreateGameObject("InAirCoinsManager")->AddComponent<InAirCoinsManager>();
    auto* rows = world().CreateGameObject("SpringJumpCoinsManager")->AddComponent<SpringJumpCoinsManager>();
    // The casts give the four placers one common pointer type, which the braced list needs.
    for (engine::Component* placer :
         {static_cast<engine::Component*>(&line), static_cast<engine::Component*>(&roofLine),
          static_cast<engine::Component*>(&arc), static_cast<engine::Component*>(&single)})
        Lay(*placer);

    // A flight takes off, and ends while its trail is still being laid.
    lines->ClearTopLevelLines();
    trail->Spawn(500.0f, 600.0f, 90.0f);
    Frame();
    Frame();
    trail->ReleaseCoins();
    // If releasing the trail did not also stop the laying, these seconds would bring new coins.
    Seconds(3.0f);
    EXPECT_TRUE(trail->coins().empty());

    // A spring jump, then death and the menu.
    lines->ToggleLines(true);
    rows->placeRow(700.0f, 40.0f);
    rows->placeRow(760.0f, 60.0f);
    MovingCoin::ActivateAutoPilot();
    // The trail was released before and holds nothing now, so this second call must not lower the
    // active count.
    trail->ReleaseCoins();
    rows->ReleaseCoins();

    // The roof line is left out because its coins went back at take-off. The placeholder may hold
    // no coin, so it is counted after a check.
    const int heldByChunks =
        static_cast<int>(line.activeCoins().size() + arc.coins().size()) + (single.coin() ? 1 : 0);
    EXPECT_EQ(pool->NumberOfActiveCoins(), heldByChunks);
    // Releasing the roof line here must return nothing more, or the active count would end below
    // zero.
    for (engine::Component* placer :
         {static_cast<engine::Component*>(&line), static_cast<engine::Component*>(&roofLine),
          static_cast<engine::Component*>(&arc), static_cast<engine::Component*>(&single)})
        Release(*placer);
    EXPECT_EQ(pool->NumberOfActiveCoins(), 0);
    // No coin is lost outside the pool: each is idle or, trimmed, kept aside.
    const std::vector<Coin*> everyCoin = world().FindObjectsOfType<Coin>(true);
    EXPECT_EQ(static_cast<int>(everyCoin.size()), pool->NumberOfIdleCoins() + pool->NumberOfCoinsKeptAside());
    // Lines take coins under their own transform, so the parent shows whether release really moved
    // them back to the pool.
    for (const Coin* coin : everyCoin) EXPECT_EQ(coin->transform()->parent(), pool->transform());
}

}  // namespace
