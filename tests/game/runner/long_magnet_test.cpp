// The long magnet: its volume follows the suction flag, a run starting clears every request, and while on
// it pulls coins to just below the model and collects other pickups at once, except in flight.
#include <gtest/gtest.h>

#include "attachments_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "game/runner/long_magnet.h"
#include "game/track/on_trigger_object.h"
#include "game/track/pickup.h"
#include "game/track/track_object.h"

namespace AttachmentTesting {
namespace {

// Adds to the attachments scene the two things the long magnet needs: a disabled trigger box
// parented to the runner, and the LongMagnet component itself.
class LongMagnetTest : public AttachmentsFixture {
  protected:
    void SetUp() override {
        AttachmentsFixture::SetUp();
        engine::World& w = world();
        engine::GameObject* volume = w.CreateGameObject("LongMagnetVolume");
        volume->transform()->SetParent(runner->transform(), false);
        longVolume = volume->AddComponent<engine::BoxCollider>();
        longVolume->isTrigger = true;
        // The box is centred at 10 up and 100 ahead in its own space, so it spans x -30 to 30, y
        // -20 to 40 and z -10 to 210.
        longVolume->SetCenter({0.0f, 10.0f, 100.0f});
        longVolume->SetSize({60.0f, 60.0f, 220.0f});
        longVolume->SetEnabled(false);
        // The trigger object has to be on the runner before LongMagnet is created and stepped,
        // because the tests read the magnet's subscription through this same reference.
        runner->coinMagnetLongCollider.Reset(volume->AddComponent<OnTriggerObject>());
        suction = w.CreateGameObject("LongMagnet")->AddComponent<LongMagnet>();
        Step();
    }

    // Builds a plain IPickup, as opposed to the Coin from MakeCoin. The collider reference is set
    // while the object is still under construction, and the track hook is activated after
    // FinishConstruction.
    IPickup& MakePickup(glm::vec3 at) {
        engine::GameObject* root = world().CreateUnderConstruction("pickup", nullptr);
        root->transform()->SetPosition(at);
        auto* hook = root->AddComponent<TrackObject>();
        auto* pickup = root->AddComponent<IPickup>();
        auto* collider = root->AddComponent<engine::SphereCollider>();
        collider->isTrigger = true;
        collider->SetRadius(4.0f);
        pickup->pickupCollider.Reset(collider);
        world().FinishConstruction(*root);
        hook->Activate();
        return *pickup;
    }

    engine::BoxCollider* longVolume = nullptr;
    LongMagnet* suction = nullptr;
};

TEST_F(LongMagnetTest, ItsVolumeFollowsTheRequestsAndARunStartingClearsThem) {
    suction->Activate();
    EXPECT_TRUE(longVolume->enabled());
    EXPECT_EQ(runner->coinMagnetLongCollider->OnEnter.count(), 1u);
    // The listener count must return to zero as well as the box going off; a handler left behind
    // would make the next activation subscribe twice.
    suction->Deactivate();
    EXPECT_FALSE(longVolume->enabled());
    EXPECT_EQ(runner->coinMagnetLongCollider->OnEnter.count(), 0u);
    suction->Activate();
    game->IsInGame.SetValue(true);
    EXPECT_FALSE(suction->longMagnetSuction.Value());
    EXPECT_FALSE(longVolume->enabled());
}

TEST_F(LongMagnetTest, PullsCoinsBelowTheModelAndTakesOtherPickupsAtOnce) {
    Coin& coin = MakeCoin({20.0f, 0.0f, 250.0f});
    IPickup& other = MakePickup({-20.0f, 5.0f, 200.0f});
    suction->Activate();
    // Two steps are enough for the plain pickup to be taken, while the coin has just lost its
    // collider and is still on its way.
    Step(2);
    EXPECT_FALSE(other.canPickup);
    EXPECT_FALSE(coin.pickupCollider->enabled());
    ASSERT_TRUE(StepUntil([&] { return !coin.canPickup; }, 2.0f));
    EXPECT_NEAR(glm::distance(coin.PivotTransform()->position(),
                              model->transform()->position() + glm::vec3(0.0f, -6.0f, 0.0f)),
                0.0f, 1e-3f);
    EXPECT_EQ(GameStats::Instance().coins(), 1);
    // Not a coin-magnet coin.
    EXPECT_EQ(GameStats::Instance().coinsCoinMagnet(), 0);
}

TEST_F(LongMagnetTest, TakesNothingInFlight) {
    game->flying = true;
    Coin& coin = MakeCoin({0.0f, 0.0f, 200.0f});
    suction->Activate();
    // Sixty steps give far more time than the two that suffice in the pulling test, so an
    // untouched coin here means refusal and not delay.
    Step(60);
    EXPECT_TRUE(coin.canPickup);
    EXPECT_TRUE(coin.pickupCollider->enabled());
}

}  // namespace
}  // namespace AttachmentTesting
