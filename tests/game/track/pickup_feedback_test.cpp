// Pickup feedback: the coin pitch ladder, the flight's pitch curve, the spin's wave and the flash.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/track/pickup_rotate.h"
#include "pickup_fixture.h"

namespace {

class PickupFeedbackTest : public PickupTesting::PickupFixture {
  protected:
    void SetUp() override {
        PickupFixture::SetUp();
        MakeScene();
        coin = &MakeCoin(nullptr);
        // A straight line from 0 to 1 with slope 1 returns its own input, so the pitches expected
        // in a flight can be read directly as 1 plus the progress.
        particles->compressCurve = engine::AnimationCurve(
            {engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f), engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f)});
    }
    // The pitch the coin sound gets for a coin collected at height `y`.
    float CoinAt(float y) {
        // The particles are told directly, without the coin's own pickup, so one coin can be
        // collected any number of times.
        coin->transform()->SetPosition({0.0f, y, 0.0f});
        particles->PickedupCoin(*coin);
        // With equal limits the sound has one exact pitch and no random spread, so returning the
        // lower one is enough.
        EXPECT_EQ(particles->CoinPickup.minPitch, particles->CoinPickup.maxPitch);
        return particles->CoinPickup.minPitch;
    }
    // Works out as 2^(k / 12), one semitone per rung: rung 0 gives 1, rung 12 gives 2 and rung 16
    // about 2.52.
    static float Rung(int k) { return std::pow(2.0f, static_cast<float>(12 + k) / 12.0f) * 0.5f; }

    Coin* coin = nullptr;
};

TEST_F(PickupFeedbackTest, AirborneCoinsClimbSixteenRungsAndStayThere) {
    // A coin on the ground clears the ladder, so the first one at 15 is rung 1.
    CoinAt(0.0f);
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(CoinAt(15.0f), Rung(std::min(i, 16)));
        EXPECT_EQ(particles->coinStairway(), std::min(i, 16));
    }
    EXPECT_NEAR(Rung(16), 2.5198f, 1e-4f);
}

TEST_F(PickupFeedbackTest, SurfacesResetTheLadderAndOtherHeightsClimbIt) {
    struct Case {
        float y;
        bool resets;
    };
    // The margins are narrow: 0.05 still counts as the ground, while 0.1, 10.05 and 34.95 miss
    // their surfaces and climb. 80 climbs as well, since the flight curve begins only above it.
    const Case cases[] = {{0.05f, true}, {10.0f, true}, {8.8f, true},    {29.0f, true},  {35.0f, true},
                          {9.9f, false}, {0.1f, false}, {10.05f, false}, {80.0f, false}, {34.95f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        CoinAt(0.0f);
        CoinAt(15.0f);
        // Two rungs are climbed beforehand, so a reset (rung 0) and a further climb (rung 3)
        // cannot be confused.
        CoinAt(15.0f);
        const float pitch = CoinAt(c.y);
        if (c.resets) {
            EXPECT_FLOAT_EQ(pitch, 1.0f);
            EXPECT_EQ(particles->coinStairway(), 0);
        } else {
            EXPECT_FLOAT_EQ(pitch, Rung(3));
            EXPECT_EQ(particles->coinStairway(), 3);
        }
    }
}

TEST_F(PickupFeedbackTest, HighCoinsFollowTheFlightCurveOverFortyEightCoins) {
    CoinAt(15.0f);
    EXPECT_FLOAT_EQ(CoinAt(80.01f), 1.0f);  // the curve at 0
    EXPECT_EQ(particles->coinStairway(), 0);
    // Together with the coin at 80.01 this makes 48. The next is the 49th, at (49 - 1) / 48 = 1 on
    // the curve, hence pitch 2.
    for (int i = 1; i < 48; ++i) CoinAt(90.0f);
    EXPECT_FLOAT_EQ(CoinAt(90.0f), 2.0f);  // the 49th, at 1
    EXPECT_EQ(particles->flyCount(), 49);
    flypack->OnStop();
    EXPECT_EQ(particles->flyCount(), 0);
    // The flight count has a second way back to zero: after this high coin, one at a lower height
    // clears it without the flypack stopping.
    CoinAt(90.0f);
    CoinAt(15.0f);
    EXPECT_EQ(particles->flyCount(), 0);
}

TEST_F(PickupFeedbackTest, EnergyPlaysTheLastCoinsPitchWithoutMovingTheLadder) {
    CoinAt(0.0f);
    for (int i = 0; i < 5; ++i) CoinAt(15.0f);
    particles->PickedupEnergy();
    EXPECT_FLOAT_EQ(particles->CoinPickup.minPitch, Rung(5));
    EXPECT_EQ(particles->coinStairway(), 5);
}

// The angle grows with distance along the track: 13.5 degrees over 15 units is 0.9 per unit. Both
// coins are laid before the same frame, so the clock adds nothing to the difference.
TEST_F(PickupFeedbackTest, CoinsFifteenApartTurnThirteenAndAHalfDegreesApart) {
    Coin& further = MakeCoin(nullptr);
    coin->transform()->SetPosition({0.0f, 0.0f, 100.0f});
    further.transform()->SetPosition({0.0f, 0.0f, 115.0f});
    coin->GetComponent<TrackObject>()->Activate();
    further.GetComponent<TrackObject>()->Activate();
    Frame();
    const glm::quat a = coin->PivotTransform()->localRotation();
    const glm::quat b = further.PivotTransform()->localRotation();
    // The inverse of a times b is the turn that leads from a to b; its angle comes in radians.
    const float between = glm::degrees(glm::angle(glm::inverse(a) * b));
    EXPECT_NEAR(between, 13.5f, 1e-2f);
    // The angle comes from the clock: turning again in the same frame changes nothing.
    further.GetComponent<PickupRotate>()->PhasedRotate();
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(b) * further.PivotTransform()->localRotation())), 0.0f,
                1e-3f);
}

TEST_F(PickupFeedbackTest, OverlappingFlashesEndHidden) {
    engine::GameObject* flash = world().CreateGameObject("CoinFlash", particles->transform());
    auto* renderer = flash->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    renderer->SetEnabled(false);
    particles->coinEffect.target.Reset(flash->transform());
    particles->coinEffect.duration = 0.2f;
    particles->coinEffect.scaleCurve =
        engine::AnimationCurve({engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, 3.0f)});
    CoinAt(0.0f);
    EXPECT_TRUE(renderer->enabled());
    Frame();
    // Starts a second flash while the first is still running. Once both have run out the renderer
    // must be off, and the scale rests at the curve's last value, 3.
    CoinAt(0.0f);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FLOAT_EQ(flash->transform()->localScale().x, 3.0f);
}

}  // namespace
