// The collision rules that do not depend on where an obstacle was hit: triggers by name, pickups by height
// band, passed obstacles, the run's suspensions, and the fatal-hit type of water.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collisions_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/pickup.h"

namespace CollisionsTesting {
namespace {

using Lines = std::vector<std::string>;

// Counts the feedback calls and ignores the particles passed in, so a test can tell whether a
// pickup was handed its feedback.
class RecordingPickup : public IPickup {
  public:
    int touches = 0;
    void NotifyPickup(PickupParticles&) override { ++touches; }
};

class CharacterRulesTest : public CollisionsFixture {
  protected:
    // A trigger 18 wide and 10 deep across the middle lane, its front at `frontZ`.
    engine::BoxCollider& AddTrigger(const std::string& name, const std::string& tag, const std::string& layer,
                                    float frontZ, float bottomY = 0.0f) {
        return AddObstacle(name, tag, layer, {18, 30, 10}, frontZ, 0, bottomY, true);
    }
    // A pickup whose position is at height `pickupY` and whose volume spans `volumeBottom` .. + 10.
    RecordingPickup& AddPickup(float pickupY, float volumeBottom, float z) {
        engine::GameObject* go = world().CreateGameObject("coin");
        // The same layer as the obstacles, so a pickup that is not collected falls through to the
        // ordinary trigger rules.
        go->SetLayer(engine::LayerMask::NameToLayer("Obstacle"));
        go->transform()->SetPosition({0, pickupY, z});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->SetSize({10, 10, 10});
        // The centre is relative to the object, so the object's height is taken off again. For a
        // pickup at 80 with its volume from 10, the centre is 10 + 5 - 80 = -65, which puts the
        // box at 10..20 in the world. The runner can thus touch a pickup whose own position is far
        // above it.
        box->SetCenter({0, volumeBottom + 5 - pickupY, 0});
        return *go->AddComponent<RecordingPickup>();
    }
};

TEST_F(CharacterRulesTest, TriggersOffTheGroundLayerByName) {
    struct Case {
        const char* name;
        const char* tag;
        Lines expected;
    };
    // The names bush and water each have their own outcome. Other names give a plain stumble, even
    // with a tag such as HitBarrier that is fatal on a solid obstacle.
    const Case cases[] = {
        {"bush", "Untagged", {"Stumble Bush Center Lower bush"}},
        {"water", "FallIntoWater", {"FallIntoWater", "Critical FallIntoWater"}},
        {"spikes", "HitBarrier", {"Stumble Normal Center Middle spikes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddTrigger(c.name, c.tag, "Obstacle", 20);
        Approach({0, 0, 1});
        EXPECT_EQ(events().lines, c.expected);
    }
}

TEST_F(CharacterRulesTest, ASecondBushWithinTheDecayIsAStumbleWhileStumbling) {
    AddTrigger("bush", "Untagged", "Obstacle", 20);
    // The first bush ends at z 30, so the gap of 30 is short enough for the runner to reach this
    // one while still stumbling.
    AddTrigger("bush", "Untagged", "Obstacle", 60);
    Approach({0, 0, 1});
    Approach({0, 0, 1});
    EXPECT_EQ(events().lines, (Lines{"Stumble Bush Center Lower bush", "Stumble Bush Center Lower bush"}));
    // The flag is noted with each stumble: the first finds the runner steady, the second finds it
    // already stumbling. Both make the guard catch up.
    EXPECT_EQ(events().stumblingSeen, (std::vector<bool>{false, true}));
    EXPECT_EQ(guard().catchUps, 2);
}

TEST_F(CharacterRulesTest, NothingHappensOutsideARunWhileCollisionsStopOrOnTheHelmetLayer) {
    struct Case {
        const char* what;
        bool inGame;
        bool stopColliding;
        const char* layer;
    };
    // Each case differs from an ordinary run in exactly one value, so the silence can be put down
    // to that value.
    for (const Case& c :
         {Case{"outside a run", false, false, "Obstacle"}, Case{"collisions stopped", true, true, "Obstacle"},
          Case{"helmet layer", true, false, "KeepOnHelmet"}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        game().IsInGame.SetValue(c.inGame);
        runner().stopColliding = c.stopColliding;
        AddTrigger("bush", "Untagged", c.layer, 20);
        // A solid obstacle behind the trigger, so that both kinds of contact are tried in one
        // approach.
        AddObstacle("barrier", "HitBarrier", c.layer, {18, 30, 10}, 40, 0, -10);
        Approach({0, 0, 1}, 60);
        EXPECT_EQ(events().lines, Lines{});
        // The contact must be dropped before its tag is stored, since that tag later decides the
        // type of a fatal hit.
        EXPECT_EQ(runner().lastHitTag, "");
    }
}

// A pickup is collected only in the runner's own height band; otherwise its volume is handled like any
// other trigger (here: a plain stumble named after it).
TEST_F(CharacterRulesTest, PickupsByHeightBand) {
    struct Case {
        const char* what;
        float runnerY;
        float pickupY;
        bool collected;
    };
    // For a runner at 0, the heights 69 and 70 mark the edge: the first is collected and the
    // second is not. The last case shows that a pickup at 80 can be collected once the runner is
    // up at 75.
    for (const Case& c :
         {Case{"80 against 10: not collected", 10, 80, false}, Case{"69 against 0: collected", 0, 69, true},
          Case{"70 against 0: not collected", 0, 70, false},
          Case{"80 against 75: flight band", 75, 80, true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // A raised runner needs ground under it: the block's top is at the runner's height and it
        // reaches from z -20 to 180. At height 0 no block is needed.
        if (c.runnerY > 0) AddObstacle("block", "", "Default", {18, c.runnerY, 200}, -20, 0, 0);
        Place({0, c.runnerY, 0});
        // A small push down brings the runner into contact with what it stands on before the
        // approach begins.
        body().Move({0, -0.5f, 0});
        // The volume starts at the runner's feet whatever the pickup's own height, so contact is
        // certain and only the height rule decides the result.
        RecordingPickup& pickup = AddPickup(c.pickupY, c.runnerY, 20);
        Approach({0, 0, 1}, 40);
        EXPECT_EQ(events().lines, c.collected ? Lines{} : Lines{"Stumble Normal Center Middle coin"});
        // Handing a collected pickup its feedback is the base's; an uncollected one is never handed it.
        EXPECT_LE(pickup.touches, c.collected ? 1 : 0);
    }
}

TEST_F(CharacterRulesTest, PassedObstaclesInTheLaneTheyWereEntered) {
    struct Case {
        const char* tag;
        bool changeLane;
        Lines expected;
    };
    // Passing counts only in the lane where the trigger was entered, but the roll barrier's
    // RollGuard comes in both cases, with or without a lane change.
    const Case cases[] = {
        {"JumpBarrier", false, {"Passed JumpBarrier"}},
        {"JumpBarrier", true, {}},
        {"RollBarrier", false, {"Passed RollBarrier", "RollGuard"}},
        {"RollBarrier", true, {"RollGuard"}},
        {"Untagged", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.changeLane ? " after a lane change" : ""));
        TearDown();
        SetUp();
        AddTrigger("pass", c.tag, "Default", 20);
        Approach({0, 0, 1}, 30);
        // Entering must report nothing; the events belong to leaving the trigger, which the second
        // approach brings about.
        ASSERT_EQ(events().lines, Lines{});
        // A lane change completed in between leaves the runner in another lane.
        if (c.changeLane) runner().trackIndex = 2;
        Approach({0, 0, 1}, 40);
        EXPECT_EQ(events().lines, c.expected);
    }
}

TEST_F(CharacterRulesTest, TheFatalHitTypeFollowsTheLastTagHit) {
    struct Case {
        const char* tag;
        const char* type;
    };
    // The name water makes every one of these hits fatal, so only the tag varies. Both the unknown
    // and the empty tag end as None, and the fall itself is reported before the fatal hit.
    for (const Case& c : {Case{"HitTrain", "HitObstacle"}, Case{"HitBarrier", "HitObstacle"},
                          Case{"HitMovingTrain", "MovingTrain"}, Case{"FallIntoWater", "FallIntoWater"},
                          Case{"Untagged", "None"}, Case{"", "None"}}) {
        SCOPED_TRACE(c.tag);
        TearDown();
        SetUp();
        AddTrigger("water", c.tag, "Obstacle", 20);
        Approach({0, 0, 1});
        EXPECT_EQ(events().lines, (Lines{"FallIntoWater", std::string("Critical ") + c.type}));
    }
}

TEST_F(CharacterRulesTest, StumblesAreIgnoredInARaceAFlightOrABounce) {
    struct Case {
        const char* what;
        bool race;
        bool flying;
        bool bouncing;
    };
    for (const Case& c : {Case{"race", true, false, false}, Case{"flight", false, true, false},
                          Case{"bounce", false, false, true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Exactly one of the three conditions holds in each case, so each must be enough by itself
        // to suppress the stumble.
        game().SetGameManager(!c.race);
        game().flying = c.flying;
        game().bouncing = c.bouncing;
        // Called directly, without a contact, so the refusal has to come from HandleStumble
        // itself. It must neither raise the event nor mark the runner as stumbling.
        runner().HandleStumble(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                               BasePlayer::StumbleVerticalHit::Middle, "barrier");
        EXPECT_EQ(events().lines, Lines{});
        EXPECT_FALSE(runner().isStumbling);
    }
}

}  // namespace
}  // namespace CollisionsTesting
