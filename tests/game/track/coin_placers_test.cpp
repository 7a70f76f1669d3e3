// Coin placers: lines, the lines above the top level, jump arcs, moving coins and the flight's trail.
#include <gtest/gtest.h>

#include <cmath>

#include "game/run/speed_manager.h"
#include "game/track/coin_jump_curve.h"
#include "game/track/coin_line.h"
#include "game/track/in_air_coins_manager.h"
#include "game/track/moving_coin.h"
#include "game/track/track.h"
#include "placer_fixture.h"

namespace {

// Lays placers from the shared fixture, checks where their coins end up, and releases them again.
// Lay takes coins out of the pool and Release gives them back, so the pool's active count shows
// whether a placer returned what it took. Runner height, flying state and speed are set before
// laying, because placers read them at that moment. Later changes reach laid coins through the
// line manager, the game's speed event or the next frame.
class CoinPlacersTest : public PickupTesting::PlacerFixture {};

// Coins stand at 0, 15, 30 and so on while the position is less than the length. A length of 100
// gives 7 coins, the last at 90; a length of 90 gives 6, because a coin at 90 would not be short
// of it. A length of zero lays none.
TEST_F(CoinPlacersTest, ALineHoldsACoinPerSpacingShortOfItsLength) {
    struct Case {
        float length;
        float spacing;
        std::size_t coins;
        float lastZ;
    };
    MakeScene();
    for (const Case& c :
         {Case{100.0f, 15.0f, 7, 90.0f}, Case{90.0f, 15.0f, 6, 75.0f}, Case{0.0f, 15.0f, 0, 0.0f}}) {
        SCOPED_TRACE(c.length);
        CoinLine& line = MakePlacer<CoinLine>("line", {0.0f, 0.0f, 1000.0f});
        line.length = c.length;
        line.coinSpacing = c.spacing;
        Lay(line);
        ASSERT_EQ(line.activeCoins().size(), c.coins);
        if (c.coins > 0) {
            EXPECT_FLOAT_EQ(line.activeCoins().back()->transform()->position().z, 1000.0f + c.lastZ);
            // Coins hang under the line while laid and must be ready for pickup again, since a
            // pooled coin may have been collected earlier.
            EXPECT_EQ(line.activeCoins().front()->transform()->parent(), line.transform());
            EXPECT_TRUE(line.activeCoins().front()->GetComponent<Coin>()->canPickup);
        }
        Release(line);
        EXPECT_EQ(pool->NumberOfActiveCoins(), 0);
    }
}

// Height 75 makes a line top level. It joins topLevelPlaced even when its coins are hidden, so a
// later toggle can still find them, and leaves the list on release.
TEST_F(CoinPlacersTest, TopLevelCoinsShowOnlyToARunnerUpThereAndNotFlying) {
    struct Case {
        const char* name;
        float runnerHeight;
        bool flying;
        bool shown;
    };
    MakeScene();
    const Case cases[] = {
        {"runner on the ground", 0.0f, false, false},
        {"runner on the roofs", 75.0f, false, true},
        {"runner flying up there", 75.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame or toggle runs between Lay and the check, so the runner and the flying state
        // must be in place first.
        SetRunner({0.0f, c.runnerHeight, 0.0f});
        game->flying = c.flying;
        CoinLine& line = MakePlacer<CoinLine>("roof", {0.0f, 75.0f, 500.0f});
        Lay(line);
        ASSERT_EQ(lines->topLevelPlaced().size(), 1u);
        for (const engine::Ref<TrackObject>& coin : line.activeCoins()) EXPECT_EQ(Shown(*coin), c.shown);
        Release(line);
        EXPECT_TRUE(lines->topLevelPlaced().empty());
    }
}

// ToggleLines shows what is still there to collect. A coin already picked up stays hidden, or it
// would reappear in front of the runner and could be taken twice.
TEST_F(CoinPlacersTest, ASpringJumpShowsTopLevelCoinsButNotCollectedOnes) {
    MakeScene();
    CoinLine& line = MakePlacer<CoinLine>("roof", {0.0f, 75.0f, 500.0f});
    Lay(line);
    TrackObject& collected = *line.activeCoins().front();
    collected.GetComponent<Coin>()->NotifyPickup(*particles);
    lines->ToggleLines(true);
    EXPECT_FALSE(Shown(collected));
    EXPECT_TRUE(Shown(*line.activeCoins().back()));
}

TEST_F(CoinPlacersTest, TakeOffGivesBackTopLevelCoinsAndALaterReleaseNothingMore) {
    MakeScene();
    CoinLine& ground = MakePlacer<CoinLine>("ground", {0.0f, 0.0f, 500.0f});
    CoinLine& roof = MakePlacer<CoinLine>("roof", {0.0f, 75.0f, 500.0f});
    Lay(ground);
    Lay(roof);
    // Two lines with the default length and spacing hold 7 coins each.
    EXPECT_EQ(pool->NumberOfActiveCoins(), 14);
    lines->ClearTopLevelLines();
    EXPECT_EQ(pool->NumberOfActiveCoins(), 7);
    EXPECT_TRUE(lines->topLevelPlaced().empty());
    // The roof coins went back in ClearTopLevelLines, so this release must find nothing left to
    // return. Counting them twice would bring the total to 0 here and below it after the ground
    // line.
    Release(roof);
    Release(ground);
    EXPECT_EQ(pool->NumberOfActiveCoins(), 0);
}

// Laying and spreading place coins differently. Laying uses the fixed spacing of 15 and stops
// short of the jump's end; a speed change keeps the number of coins and stretches them over the
// whole new jump, with the last one on the landing point.
TEST_F(CoinPlacersTest, ArcCoinsLieOnTheJumpAndSpreadAgainWhenTheSpeedChanges) {
    MakeScene();
    game->levelSpeed = 100.0f;
    CoinJumpCurve& arc = MakePlacer<CoinJumpCurve>("arc", {20.0f, 0.0f, 300.0f});
    Lay(arc);
    const float length = character->JumpLength(100.0f, 20.0f);
    ASSERT_NEAR(length, 89.4427f, 1e-3f);
    ASSERT_EQ(arc.coins().size(), 6u);  // 0, 15, ... 75 short of 89.4
    for (std::size_t i = 0; i < arc.coins().size(); ++i) {
        const glm::vec3 at = arc.coins()[i]->transform()->position();
        // The ratio r is the share of the jump covered so far, and the height is a parabola that
        // peaks at 20 for r = 0.5. Coin 1 has r = 15 / 89.44 = 0.168, which gives 4 * 0.168 *
        // 0.832 * 20, about 11.2.
        const float r = 15.0f * static_cast<float>(i) / length;
        EXPECT_NEAR(at.z, 300.0f + 15.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(at.y, 4.0f * r * (1.0f - r) * 20.0f, 1e-3f);
        EXPECT_FLOAT_EQ(at.x, 20.0f);
    }
    game->OnSpeedChanged(200.0f);
    const float longer = character->JumpLength(200.0f, 20.0f);
    EXPECT_NEAR(arc.coins().back()->transform()->position().z, 300.0f + longer, 1e-3f);
    EXPECT_NEAR(arc.coins().back()->transform()->position().y, 0.0f, 1e-3f);
    Release(arc);
    game->OnSpeedChanged(100.0f);  // no longer listened to
    EXPECT_EQ(pool->NumberOfActiveCoins(), 0);
}

// Arcs share one subscription to the game's event and pass the speed on through a list of their
// own. An arc must leave that list when destroyed, or the next speed change would reach an object
// that is gone.
TEST_F(CoinPlacersTest, ArcsHearTheSpeedThroughOneSubscriptionAndADestroyedArcNoLonger) {
    MakeScene();
    game->levelSpeed = 100.0f;
    // The count is compared with its value before the first arc, so other subscribers in the scene
    // do not matter.
    const std::size_t before = game->OnSpeedChanged.count();
    CoinJumpCurve& kept = MakePlacer<CoinJumpCurve>("kept", {0.0f, 0.0f, 300.0f});
    CoinJumpCurve& gone = MakePlacer<CoinJumpCurve>("gone", {0.0f, 0.0f, 600.0f});
    EXPECT_EQ(game->OnSpeedChanged.count(), before + 1) << "the arcs' list grows, not the game's";
    Lay(kept);
    Lay(gone);
    // Released before its object is destroyed, so the coins are back in the pool by then.
    Release(gone);
    world().DestroyImmediate(gone.gameObject());
    CoinJumpCurve& later = MakePlacer<CoinJumpCurve>("later", {0.0f, 0.0f, 900.0f});
    Lay(later);
    EXPECT_EQ(game->OnSpeedChanged.count(), before + 1);
    game->OnSpeedChanged(200.0f);
    const float longer = character->JumpLength(200.0f, 20.0f);
    EXPECT_NEAR(kept.coins().back()->transform()->position().z, 300.0f + longer, 1e-3f);
    EXPECT_NEAR(later.coins().back()->transform()->position().z, 900.0f + longer, 1e-3f);
    Release(kept);
    Release(later);
}

TEST_F(CoinPlacersTest, AnArcLaidFasterThanBeforeKeepsTheRoomMadeForTheFastestProfile) {
    // Laid again at a new longest arc, the arc's list and children would grow in the middle of a run.
    MakeScene();
    SpeedManager* speeds = world().CreateGameObject("speeds")->AddComponent<SpeedManager>();
    // The largest speed here is 300, which sets the longest arc that room has to be made for.
    speeds->normalSpeed = {100.0f, 300.0f, 200.0f};
    game->levelSpeed = 100.0f;
    CoinJumpCurve& arc = MakePlacer<CoinJumpCurve>("arc", {0.0f, 0.0f, 300.0f});
    Lay(arc);
    const std::size_t slow = arc.coins().size();
    // These addresses are taken at the slow speed. If the list or the children had to grow at 300,
    // their storage would move and the addresses would differ.
    const auto* coins = arc.coins().data();
    const auto* children = arc.transform()->children().data();
    Release(arc);
    game->levelSpeed = 300.0f;
    Lay(arc);
    // Without more coins than before, the address checks below would prove nothing.
    EXPECT_GT(arc.coins().size(), slow);
    EXPECT_EQ(arc.coins().data(), coins);
    EXPECT_EQ(arc.transform()->children().data(), children);
    Release(arc);
}

// The activation count goes up with Lay and down with Release but not below zero. If the early
// release left it at -1, the first Lay would bring it to 0 and the second would pass without the
// message.
TEST_F(CoinPlacersTest, ADoubleActivationIsLoggedAndAReleaseBeforeLayingKeepsTheCountAtZero) {
    MakeScene();
    game->levelSpeed = 100.0f;
    CoinJumpCurve& arc = MakePlacer<CoinJumpCurve>("arc", {0.0f, 0.0f, 300.0f});
    Release(arc);
    EXPECT_EQ(arc.activation(), 0);
    Lay(arc);
    EXPECT_FALSE(log().Contains("CoinJumpCurve has been activate twice. "));
    Lay(arc);
    EXPECT_TRUE(log().Contains("CoinJumpCurve has been activate twice. "));
    EXPECT_TRUE(log().Contains("arc"));
    // The second Lay adds 6 more coins to the 6 already there instead of replacing them.
    EXPECT_EQ(arc.coins().size(), 12u);
    Release(arc);
    EXPECT_EQ(arc.activation(), 1);
}

// The range from 0.5 to 0.6 of a jump of 89.4 is about 8.9 long, less than one spacing, so one
// coin fits. An empty range gives none.
TEST_F(CoinPlacersTest, AnArcOfOneCoinSpreadsToItsBeginRatioAndOfNoneDoesNothing) {
    MakeScene();
    game->levelSpeed = 100.0f;
    CoinJumpCurve& single = MakePlacer<CoinJumpCurve>("single", {0.0f, 0.0f, 300.0f});
    single.beginRatio = 0.5f;
    single.endRatio = 0.6f;
    CoinJumpCurve& none = MakePlacer<CoinJumpCurve>("none", {0.0f, 0.0f, 400.0f});
    none.beginRatio = 0.5f;
    none.endRatio = 0.5f;
    Lay(single);
    Lay(none);
    ASSERT_EQ(single.coins().size(), 1u);
    EXPECT_TRUE(none.coins().empty());
    game->OnSpeedChanged(200.0f);
    const glm::vec3 at = single.coins().front()->transform()->position();
    // Spreading divides the range by the gaps between coins, and one coin has no gap. The coin
    // must take the begin ratio instead of an undefined position; at 0.5 that is the top of the
    // jump, height 20.
    EXPECT_TRUE(std::isfinite(at.z));
    EXPECT_NEAR(at.z, 300.0f + 0.5f * character->JumpLength(200.0f, 20.0f), 1e-3f);
    EXPECT_NEAR(at.y, 20.0f, 1e-3f);
}

// The coin is kept as far beyond its spot as the runner is before it, so both arrive together. On
// autopilot it stops following the runner's position and moves at the game's current speed.
TEST_F(CoinPlacersTest, AMovingCoinMeetsTheRunnerAtItsSpotAndGoesOnAloneNearADeadRunner) {
    MakeScene();
    auto makeMoving = [&](const std::string& name, float z) -> MovingCoin& {
        engine::GameObject* root = world().CreateUnderConstruction(name, nullptr);
        root->transform()->SetPosition({0.0f, 0.0f, z});
        root->AddComponent<TrackObject>();
        MovingCoin* moving = root->AddComponent<MovingCoin>();
        // The coin is added before FinishConstruction, so the object is complete when it is
        // finished.
        MakeCoin(root->transform(), false);
        world().FinishConstruction(*root);
        return *moving;
    };
    MovingCoin& near = makeMoving("near", 300.0f);
    MovingCoin& far = makeMoving("far", 450.0f);
    SetRunner({0.0f, 0.0f, 200.0f});
    Lay(near);
    Lay(far);
    Frame();
    // The spot at 300 is 100 ahead of the runner at 200, so the coin stands at 300 + 100 = 400.
    EXPECT_FLOAT_EQ(near.coin()->position().z - 200.0f, 200.0f);
    SetRunner({0.0f, 0.0f, 300.0f});
    Frame();
    EXPECT_FLOAT_EQ(near.coin()->position().z, 300.0f);

    SetRunner({0.0f, 0.0f, 250.0f});
    // This frame moves both coins to match the runner at 250, near to 350 and far to 650, before
    // the autopilot starts from there.
    Frame();
    game->currentSpeed = 80.0f;
    MovingCoin::ActivateAutoPilot();  // near is 50 ahead, far 200: just out of reach
    EXPECT_TRUE(near.autoPilot());
    EXPECT_FALSE(far.autoPilot());
    const float nearBefore = near.coin()->position().z;
    Frame();
    EXPECT_NEAR(near.coin()->position().z, nearBefore - kFrame * 80.0f, 1e-3f);
    EXPECT_FLOAT_EQ(far.coin()->position().z, 450.0f + 200.0f);
    Release(near);
    // The list of active coins is shared by all moving coins; far has not been released and
    // remains in it.
    EXPECT_EQ(MovingCoin::activecoins().size(), 1u);
}

TEST_F(CoinPlacersTest, TheFlightTrailLaysOneCoinPerFrameFromTheMiddleLaneWithinTheLanes) {
    MakeScene();
    flypack->characterChangeTrackLength = 20.0f;
    auto* trail = world().CreateGameObject("InAirCoinsManager")->AddComponent<InAirCoinsManager>();
    // The steps are pushed before Spawn. Starting in middle lane 1, they lead to lane 0, stay at
    // 0, then go to 1 and 2.
    for (double step : {-1.0, -1.0, 1.0, 1.0}) random().Push(step);
    trail->Spawn(100.0f, 300.0f, 90.0f);
    EXPECT_EQ(trail->coins().size(), 1u);
    // Spawn already laid the first coin, so counting starts at 2. The trail is complete after 10,
    // and the two extra frames show that nothing more is added.
    for (int frame = 2; frame <= 12; ++frame) Frame();
    ASSERT_EQ(trail->coins().size(), 10u);
    // The curve stores x as measured on the track, while coins have world positions, so lane
    // values go through GetPosition before they are compared with coins.
    const auto laneX = [&](int lane) { return track->GetPosition(track->GetTrackX(lane), 0.0f).x; };
    const glm::vec3 first = trail->coins().front()->transform()->position();
    EXPECT_FLOAT_EQ(first.x, laneX(1));
    EXPECT_FLOAT_EQ(first.y, 90.0f);
    EXPECT_FLOAT_EQ(first.z, 100.0f);
    // The second step left is clamped at the leftmost lane.
    EXPECT_FLOAT_EQ(trail->curve().Evaluate(180.0f), track->GetTrackX(0));
    EXPECT_FLOAT_EQ(trail->curve().Evaluate(260.0f), track->GetTrackX(0));
    EXPECT_FLOAT_EQ(trail->curve().Evaluate(340.0f), track->GetTrackX(1));
    for (const engine::Ref<TrackObject>& coin : trail->coins()) {
        const float x = coin->transform()->position().x;
        EXPECT_GE(x, laneX(0) - 1e-3f);
        EXPECT_LE(x, laneX(2) + 1e-3f);
        // Trail coins stay under the pool instead of moving to the trail manager, unlike the coins
        // of a line.
        EXPECT_EQ(coin->transform()->parent(), pool->transform());
    }
    trail->ReleaseCoins();
    EXPECT_EQ(pool->NumberOfActiveCoins(), 0);
}

}  // namespace
