// The race halo timed on the run controller, and pickups handed the runner's feedback.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/pickup.h"
#include "lanes_fixture.h"

namespace {

using LanesTesting::LanesFixture;

// Keeps the address of each feedback object it is handed, so a test can check both the number of
// calls and the identity of the object.
class RecordingPickup : public IPickup {
  public:
    std::vector<PickupParticles*> handed;
    void NotifyPickup(PickupParticles& particles) override { handed.push_back(&particles); }
};

class BasePlayerHaloTest : public LanesFixture {
  protected:
    // Holds one entry per started halo, a null one when the halo came without an obstacle.
    std::vector<engine::GameObject*> starts;
    int ends = 0;

    void SetUp() override {
        LanesFixture::SetUp();
        runner().OnHaloStart.Add([this](engine::GameObject* obstacle) { starts.push_back(obstacle); });
        runner().OnHaloEnd.Add([this] { ++ends; });
        Step();
    }
};

TEST_F(BasePlayerHaloTest, SecondHaloExtendsTheFirst) {
    engine::GameObject* barrier = AddBox("Barrier", {0, 5, 100}, {10, 10, 4}).gameObject();
    runner().HandleOnHalo(barrier->transform());
    EXPECT_TRUE(runner().ishaloing);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], barrier);

    Step(120);  // 2 s
    runner().HandleOnHalo(nullptr);
    EXPECT_EQ(starts.size(), 1u) << "extended, not started again";
    // The time is set back to the full duration; what was left of the first halo is not added to
    // it.
    EXPECT_FLOAT_EQ(runner().haloTime, runner().haloDuration);

    Step(150);  // 2.5 s into the extension: past the first halo's end
    EXPECT_TRUE(runner().ishaloing);
    EXPECT_EQ(ends, 0);
    const int rest = StepUntil([this] { return !runner().ishaloing; });
    // Measured from the second call, 150 frames plus the rest make one duration. Adding the
    // durations up would take longer by the time the first halo had left.
    EXPECT_NEAR((150 + rest) * kFrame, runner().haloDuration, 3 * kFrame);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(speed().haloEnds, 1);

    runner().HandleOnHalo(nullptr);
    ASSERT_EQ(starts.size(), 2u) << "a halo after the end starts anew";
    EXPECT_EQ(starts[1], nullptr);
}

TEST_F(BasePlayerHaloTest, HaloRunsOnTheRunController) {
    runner().HandleOnHalo(nullptr);
    runner().StopAllCoroutines();
    Step(10);
    EXPECT_LT(runner().haloTime, runner().haloDuration) << "the runner's own routines do not hold it";

    // With the countdown stopped, 300 frames (5 s) pass without the flag being cleared or the end
    // event being raised.
    game().StopAllCoroutines();
    Step(300);
    EXPECT_TRUE(runner().ishaloing) << "stopped with the run controller's routines";
    EXPECT_EQ(ends, 0);
}

TEST_F(BasePlayerHaloTest, HaloOutlivingItsRunnerEndsQuietly) {
    runner().HandleOnHalo(nullptr);
    Step(10);
    // The runner goes in the middle of its halo; the counter is in the fixture, so it can still be
    // read afterwards.
    world().Destroy(runner().gameObject());
    Step(300);  // the run controller keeps stepping the countdown; it must not touch the runner
    EXPECT_EQ(ends, 0);
}

TEST_F(BasePlayerHaloTest, PickupIsHandedTheRunnersFeedback) {
    RecordingPickup* pickup = world().CreateGameObject("Coin")->AddComponent<RecordingPickup>();
    runner().NotifyPickup(pickup);
    // A null pickup is accepted and changes nothing.
    runner().NotifyPickup(nullptr);
    ASSERT_EQ(pickup->handed.size(), 1u);
    EXPECT_EQ(pickup->handed[0], &particles());
}

}  // namespace
