// The head start: its speed and distance, no coins and no pickup count, the wider view, and the three
// pickup groups it offers across the lanes.
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/util/random.h"
#include "flypack_fixture.h"
#include "game/track/pickup.h"
#include "game/track/track_random.h"

namespace FlypackTesting {
namespace {

// Checks what sets a head start apart from a jetpack: its own speed and distance, no coin trail, a
// wider view and the pickup groups. Most tests start a flight and read the scene after it, while
// the drawing tests call PlacePickups directly to repeat it cheaply. This path is handed to the
// fixture's options, which build the groups from the pickup names given. Random draws come from a
// source set on TrackRandom, which has to be taken away again after each test.
constexpr const char* kGroupPath = "Prefabs/TestHeadStartGroup";

// Always draws the smallest value: a drawing that retries until it finds a new index never ends with it.
class LowestDraw : public engine::IRandomSource {
  public:
    float value() override { return 0.0f; }
    // With this source a fair drawing has just one outcome, so the expected lanes can be written
    // down as plain indices.
    int Range(int min, int /*max*/) override { return min; }
};

class FlypackHeadStartTest : public FlypackFixture {
  protected:
    void TearDown() override {
        // The source belongs to TrackRandom and not to the fixture, so without this the tests that
        // follow would still draw from an object local to an earlier test.
        TrackRandom::SetSource(nullptr);
        FlypackFixture::TearDown();
    }

    void MakeSceneWithGroup(std::vector<std::string> pickups) {
        FlypackSceneOptions options;
        options.headStartGroup = kGroupPath;
        options.groupPickups = std::move(pickups);
        MakeScene(options);
    }

    // The index of the one active pickup of group `group`, or -1 when not exactly one is.
    int ShownPickup(int group) const {
        int shown = -1;
        const auto& list = flypack->pickupLists[static_cast<std::size_t>(group)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]->gameObject()->activeSelf()) continue;
            // A second active pickup spoils the answer: with 0 and 2 both active the result is −1,
            // not 0.
            if (shown != -1) return -1;
            shown = static_cast<int>(i);
        }
        return shown;
    }
};

const std::vector<std::string> kThreePickups{"CoinMagnetPickup", "DoubleScoreMultiplierPickup",
                                             "HelmetPickup"};

TEST_F(FlypackHeadStartTest, AHeadStartFliesAtItsOwnSpeedWithoutCoinsOrAPickupCountUnderAWiderView) {
    MakeScene();
    // More than the 19000 the flight asks for below, so the head start gets its full cruise.
    track->landingDistance = 19500.0f;
    int activations = 0;
    bool startedAsHeadStart = false;
    flypack->OnActivateTurboHeadstart.Add(flypack, [&] { ++activations; });
    flypack->OnStart.Add(flypack, [&](bool headStart) { startedAsHeadStart = headStart; });
    // A view unlike the running one, so the check after the landing shows that the flight returns
    // to the running view and not to whatever it found at the start.
    lens->SetFieldOfView(40.0f);
    const int pickedBefore = stats->pickedUpPowerups();

    StartHeadStart();
    Frame();
    EXPECT_TRUE(startedAsHeadStart);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(stats->pickedUpPowerups(), pickedBefore);
    EXPECT_EQ(stats->registered, std::vector<PropType>{PropType::headstart});
    EXPECT_FLOAT_EQ(flypack->headStartSpeed, 2000.0f);
    // Eight seconds at 2000 make 16000, and the take-off adds 1.5 × 2000 = 3000 to give the 19000
    // requested.
    EXPECT_FLOAT_EQ(flypack->headStartDistance, 16000.0f);
    EXPECT_FLOAT_EQ(flypack->flypackSpeed, 2000.0f);
    ASSERT_EQ(track->requests.size(), 1u);
    EXPECT_FLOAT_EQ(track->requests[0].second, 19000.0f);  // 8 s of cruise and 1.5 s of take-off
    EXPECT_FLOAT_EQ(game->speed, 2000.0f);
    EXPECT_TRUE(coins->spawns.empty());

    // The view widens over time, so a full second passes before it is compared. The return after
    // the landing gets the same wait.
    Frames(static_cast<int>(1.0f / kFrame) + 1);
    EXPECT_NEAR(lens->fieldOfView(), (60.0f + 10.0f) / kAspect, 1e-3f);

    ASSERT_TRUE(FlyUntilLanded());
    Frames(static_cast<int>(1.0f / kFrame) + 1);
    EXPECT_NEAR(lens->fieldOfView(), 60.0f / kAspect, 1e-3f);
}

TEST_F(FlypackHeadStartTest, AStateOtherThanRunningDuringTheRevertSetsTheRunningViewAtOnce) {
    MakeScene();
    track->landingDistance = 19500.0f;
    StartHeadStart();
    ASSERT_TRUE(FlyUntilLanded());
    Frames(10);
    const float midway = lens->fieldOfView();
    // The view must still be clearly wider than the running one here, or the jump checked below
    // could not be told from a finished revert.
    EXPECT_GT(midway, 60.0f / kAspect + 0.5f);
    game->ChangeState(spring);
    Frame();
    EXPECT_FLOAT_EQ(lens->fieldOfView(), 60.0f / kAspect);
}

TEST_F(FlypackHeadStartTest, TheGroupsStandBeforeTheLastJetpackChunkEachLaneShowingADifferentPickup) {
    MakeSceneWithGroup(kThreePickups);
    for (const auto& group : flypack->TurboHeadstartPickups) {
        ASSERT_TRUE(group);
        EXPECT_FALSE(group->activeSelf());
    }
    // Two starts, so that a flight which took the first one would place the groups at the wrong z.
    // The groups stand 20 before the last, at 8000 − 20 = 7980.
    track->jetpackChunkStarts = {5000.0f, 8000.0f};
    track->landingDistance = 19500.0f;
    StartHeadStart();
    Frame();
    for (int i = 0; i < Flypack::kHeadStartGroups; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* group = flypack->TurboHeadstartPickups[static_cast<std::size_t>(i)].get();
        EXPECT_TRUE(group->activeSelf());
        const glm::vec3 at = group->transform()->position();
        EXPECT_FLOAT_EQ(at.x, -20.0f + 20.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(at.y, 90.0f);
        EXPECT_FLOAT_EQ(at.z, 7980.0f);
    }
    // Over many placements every lane shows one pickup, never one another lane shows.
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 40; ++round) {
        flypack->PlacePickups(100.0f);
        std::vector<int> shown;
        for (int i = 0; i < Flypack::kHeadStartGroups; ++i) shown.push_back(ShownPickup(i));
        // Comparing sets catches both faults at once: lanes showing 0, 1, 1 collapse to {0, 1},
        // and a lane without exactly one pickup adds −1.
        ASSERT_EQ(std::set<int>(shown.begin(), shown.end()), (std::set<int>{0, 1, 2})) << "round " << round;
        seen.insert(shown);
    }
    // If the six orders are equally likely, forty rounds all alike are practically impossible.
    EXPECT_GT(seen.size(), 1u);  // drawn, not fixed

    game->OnStageMenuSequence.Invoke();
    for (const auto& group : flypack->TurboHeadstartPickups) EXPECT_FALSE(group->activeSelf());
}

TEST_F(FlypackHeadStartTest, AJetpackPlacesNoHeadStartPickups) {
    MakeSceneWithGroup(kThreePickups);
    // A jetpack chunk is there to place the groups before, so their staying hidden comes from the
    // kind of flight and not from a lack of room.
    track->jetpackChunkStarts = {5000.0f};
    StartJetpack();
    Frame();
    for (const auto& group : flypack->TurboHeadstartPickups) EXPECT_FALSE(group->activeSelf());
}

TEST_F(FlypackHeadStartTest, AGroupOfFewerThanThreePickupsDrawsAmongThoseItHas) {
    const struct {
        const char* name;
        std::vector<std::string> pickups;
        // The lowest draw takes the first pickup not yet used. With two pickups the lanes get 0
        // and 1, then none is left unused and the third lane starts again at 0.
        std::vector<int> shown;  // by lane
    } cases[] = {
        {"three", kThreePickups, {0, 1, 2}},
        {"two", {"CoinMagnetPickup", "HelmetPickup"}, {0, 1, 0}},
        {"one", {"HelmetPickup"}, {0, 0, 0}},
    };
    LowestDraw lowest;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // This has to follow TearDown, which removes the source.
        TrackRandom::SetSource(&lowest);
        MakeSceneWithGroup(c.pickups);
        EXPECT_EQ(log().Contains("head-start group holds"), c.pickups.size() < 3);
        // No flight is started here, so the flag that marks a head start is set by hand before the
        // pickups are placed.
        flypack->headStart = true;
        flypack->PlacePickups(100.0f);
        std::vector<int> shown;
        for (int i = 0; i < Flypack::kHeadStartGroups; ++i) shown.push_back(ShownPickup(i));
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
}  // namespace FlypackTesting
