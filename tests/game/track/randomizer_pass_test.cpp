// The randomizer pass: what each randomizer shows, lane offsets, the order and pace in which a laid chunk's
// objects are switched on, and the spawn points resolved last.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/run/game.h"
#include "game/track/randomizer_hold.h"
#include "game/track/randomizer_one.h"
#include "game/track/randomizer_selector.h"
#include "game/track/randomizer_target.h"
#include "game/track/selector_offset.h"
#include "game/track/spawn_upgrade.h"
#include "track_fixture.h"

namespace TrackTesting {
namespace {

using ::testing::ElementsAre;

// A spawn point that shows its first pickup and records the order in which spawn points were resolved.
class TestSpawnPoint : public SpawnUpgrade {
  public:
    // Static because the spawn points of a pass share one list, in which their order can be
    // compared. It outlives a test, so SetUp clears it.
    static std::vector<std::string>& resolved() {
        static std::vector<std::string> names;
        return names;
    }
    // Appends its choice to the caller's list and leaves the switching on to the pass. It takes
    // child 0, so a spawn point of this type needs at least one child.
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override {
        resolved().push_back(gameObject()->name());
        objects.push_back(transform()->GetChild(0)->gameObject());
    }
};

// Frees another object at once when switched off: a variant that a randomizer hides frees part of the chunk.
class FreesOnDisable : public engine::Behaviour {
  public:
    // Runs in the middle of the pass, at the moment a randomizer hides this object, so the victim
    // is gone while the pass may still have it in its lists. The victim must be set before that
    // happens.
    void OnDisable() override { world().DestroyImmediate(victim); }
    engine::GameObject* victim = nullptr;
};

// Reads each object's own flag and ignores its parents, so a pickup counts as shown even under a
// spawn point that is off. The pointers are raw: none may belong to a freed object.
std::vector<bool> Shown(const std::vector<engine::GameObject*>& objects) {
    std::vector<bool> shown;
    for (const engine::GameObject* object : objects) shown.push_back(object->activeSelf());
    return shown;
}

class RandomizerPassTest : public TrackFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because the track is made in the world it prepares.
        TrackFixture::SetUp();
        track_ = &MakeTrack();
        track_->Restart();
        TestSpawnPoint::resolved().clear();
    }
    // Runs the pass over `root` and steps frames until it ends.
    void RunPass(engine::GameObject& root, bool sortSpawnUpgrades = true) {
        engine::Coroutine pass =
            track_->StartCoroutine(track_->PerformRecursiveRandomizer(&root, sortSpawnUpgrades));
        // The frame limit turns a pass that never ends into failed expectations instead of a hang.
        // Ten frames at four objects each are far more than these small trees need.
        for (int i = 0; i < 10 && pass.running(); ++i) Frame();
    }
    // The children are appended to `out` in creation order, so positions in that list match child
    // indices when it starts empty. With zero children this gives a bare root.
    engine::GameObject& Group(const std::string& name, int children, std::vector<engine::GameObject*>& out) {
        engine::GameObject* group = world().CreateGameObject(name);
        for (int i = 0; i < children; ++i) {
            out.push_back(world().CreateGameObject(name + std::to_string(i), group->transform()));
        }
        return *group;
    }
    Track* track_ = nullptr;
};

TEST_F(RandomizerPassTest, EachRandomizerShowsItsChoiceAndSwitchesTheOthersOff) {
    struct Case {
        std::string name;
        std::function<void(engine::GameObject&, std::vector<engine::GameObject*>&)> make;
        std::vector<bool> shown;
    };
    auto refs = [](const std::vector<engine::GameObject*>& objects) {
        return std::vector<engine::Ref<engine::GameObject>>(objects.begin(), objects.end());
    };
    // One chunk serves the hold and selector cases. Each selector case that uses it sets the hold
    // count itself, so nothing carries over from the case before.
    TrackPiece* chunk = &MakeChunk("Chunk", {});
    const std::vector<Case> cases = {
        {"one of three children, draw 1",
         [&](engine::GameObject& g, auto&) {
             g.AddComponent<RandomizerOne>();
             // The scripted draw is the index of the child to keep: 1 leaves the second child on
             // and switches off the first and the third.
             random().Push(1);
         },
         {false, true, false}},
        {"empty targets",
         [&](engine::GameObject& g, auto&) { g.AddComponent<RandomizerTarget>(); },
         {true, true, true}},
        {"targets, draw 2",
         [&](engine::GameObject& g, auto& children) {
             g.AddComponent<RandomizerTarget>()->Targets = refs(children);
             random().Push(2);
         },
         {false, false, true}},
        {"hold of environment 3 with two children",
         [&](engine::GameObject& g, auto& children) {
             auto* hold = g.AddComponent<RandomizerHold>();
             // The third child is left out of the hold's list, so it stays on whatever the hold
             // chooses. Index 3 lies beyond the two listed children, and the first of them is the
             // one expected to show.
             hold->children = refs({children[0], children[1]});
             hold->tp.Reset(chunk);
             EnvironmentSet& s = EnvironmentSet::Active();
             // The current, previous and next index and the whole table are set to 3, so the
             // result does not depend on which of them the hold reads.
             s.curIndex = 3;
             s.preIndex = 3;
             s.nextIndex = 3;
             s.randomIndices.fill(3);
         },
         {true, false, true}},
        {"selector before a hold: the next environment",
         [&](engine::GameObject& g, auto& children) {
             auto* selector = g.AddComponent<RandomizerSelector>();
             selector->selected = refs(children);
             selector->tp.Reset(chunk);
             // With a count of 0 the selector reads nextIndex, so index 2 shows the third child.
             chunk->SetRandomizeHoldExcuseNumber(0);
             EnvironmentSet::Active().curIndex = 1;
             EnvironmentSet::Active().nextIndex = 2;
         },
         {false, false, true}},
        {"selector after a hold: the current environment",
         [&](engine::GameObject& g, auto& children) {
             auto* selector = g.AddComponent<RandomizerSelector>();
             selector->selected = refs(children);
             selector->tp.Reset(chunk);
             // Same indices as in the case above; the count of 1 alone makes the selector read
             // curIndex, so index 1 shows the second child.
             chunk->SetRandomizeHoldExcuseNumber(1);
             EnvironmentSet::Active().curIndex = 1;
             EnvironmentSet::Active().nextIndex = 2;
         },
         {false, true, false}},
        {"a destroyed randomizer chooses nothing",
         [&](engine::GameObject& g, auto&) { world().Destroy(g.AddComponent<RandomizerOne>()); },
         {true, true, true}},
        {"a randomizer freed before the pass chooses nothing",
         [&](engine::GameObject& g, auto&) {
             world().Destroy(g.AddComponent<RandomizerOne>());
             // Destroy takes effect later, so this frame lets the component really be freed. In
             // the case before this one it is marked as destroyed but not yet released when the
             // pass meets it.
             Frame();
         },
         {true, true, true}},
        {"a randomizer chooses beside one freed before the pass",
         [&](engine::GameObject& g, auto&) {
             g.AddComponent<RandomizerOne>();
             // The freed randomizer must not stop its neighbour on the same object from choosing:
             // the draw of 1 still belongs to RandomizerOne.
             world().Destroy(g.AddComponent<RandomizerTarget>());
             Frame();
             random().Push(1);
         },
         {false, true, false}},
        {"selector without a chunk before the first decision",
         [&](engine::GameObject& g, auto& children) {
             g.AddComponent<RandomizerSelector>()->selected = refs(children);
             // An index of -1 stands for no environment decided yet. No child matches it, so all
             // three are switched off.
             EnvironmentSet::Active().curIndex = -1;
         },
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::GameObject*> children;
        engine::GameObject& group = Group("G", 3, children);
        c.make(group, children);
        RunPass(group, true);
        EXPECT_EQ(Shown(children), c.shown);
        // A draw left over means that a randomizer expected to choose did not ask for its number;
        // it would also spill into the next case.
        EXPECT_EQ(random().remaining(), 0u);
    }
}

TEST_F(RandomizerPassTest, AHoldInARaceShowsTheStartEnvironmentIndex) {
    // The Game object has to exist, with this switch set, before the pass runs, since the hold
    // looks at the kind of run when it chooses.
    world().CreateGameObject("Game")->AddComponent<Game>()->SetGameManager(false);
    std::vector<engine::GameObject*> children;
    engine::GameObject& group = Group("G", 3, children);
    auto* hold = group.AddComponent<RandomizerHold>();
    hold->children = {children.begin(), children.end()};
    EnvironmentSet::Active().startIndex = 1;  // table position 2: environment index 2
    RunPass(group);
    EXPECT_EQ(Shown(children), (std::vector<bool>{false, false, true}));
    // The hold shows the start environment without recording it as the current one, so the index
    // still reads as undecided.
    EXPECT_EQ(EnvironmentSet::Active().curIndex, -1);
}

TEST_F(RandomizerPassTest, LaneOffsetsTakeAnAllowedLane) {
    struct Case {
        SelectorOffset::RandomOffsets allowed;
        double draw;
        float x;
    };
    // The draw indexes the allowed lanes from left to right, at x = -20, 0 and 20. With left and
    // right allowed the list is {-20, 20}, so a draw of 1 gives 20 and not the middle lane. With
    // no lane allowed x keeps its 7.
    for (const Case& c : {Case{{false, false, true}, 0, 20}, Case{{true, true, false}, 1, 0},
                          Case{{true, false, true}, 1, 20}, Case{{true, true, true}, 0, -20},
                          Case{{false, false, false}, 0, 7}}) {
        engine::GameObject* object = world().CreateGameObject("Offset");
        // The values 7, 3 and 11 are not lane positions, so an untouched x can be recognised and a
        // changed y or z would show.
        object->transform()->SetLocalPosition({7, 3, 11});
        object->AddComponent<SelectorOffset>()->randomOffsets = c.allowed;
        const bool anyAllowed = c.allowed.left || c.allowed.mid || c.allowed.right;
        // Pushed just when a lane can be chosen; otherwise the number would stay in the queue and
        // fail the check on remaining draws.
        if (anyAllowed) random().Push(c.draw);
        // Noted before the pass, so that a draw made with nothing queued shows up as a rise in the
        // count.
        const std::size_t misses = random().misses();
        RunPass(*object);
        EXPECT_EQ(object->transform()->localPosition(), glm::vec3(c.x, 3, 11))
            << c.allowed.left << c.allowed.mid << c.allowed.right;
        EXPECT_EQ(random().remaining(), 0u);
        EXPECT_EQ(random().misses(), misses) << "no draw without an allowed lane";
    }
}

TEST_F(RandomizerPassTest, NineObjectsAreSwitchedOnFourPerFrameWithLayer16First) {
    std::vector<engine::GameObject*> children;
    // Eight children and the root make the nine objects. The root takes one of the four places in
    // a frame although it is already on.
    engine::GameObject& root = Group("Root", 8, children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->transform()->SetLocalPosition({0, 0, 10.0f * static_cast<float>(i + 1)});
        children[i]->SetActive(false);
    }
    children[7]->SetLayer(TrackPiece::kAlwaysShownLayer);  // the farthest

    // Started by hand instead of through RunPass because the state between frames matters. The
    // first four objects are handled inside StartCoroutine, before any Frame call.
    engine::Coroutine pass = track_->StartCoroutine(track_->PerformRecursiveRandomizer(&root, true));
    // First frame: the layer-16 object, then the root, then the two nearest.
    EXPECT_EQ(Shown(children), (std::vector<bool>{true, true, false, false, false, false, false, true}));
    Frame();
    // The second group of four is children 2 to 5. Child 6 waits, while the farther child 7 has
    // been on since the start because of its layer.
    EXPECT_EQ(Shown(children), (std::vector<bool>{true, true, true, true, true, true, false, true}));
    EXPECT_TRUE(pass.running());
    Frame();
    // Nine objects split into 4 + 4 + 1, so the third step handles child 6 and the pass ends in
    // that same step.
    EXPECT_EQ(Shown(children), std::vector<bool>(8, true));
    EXPECT_FALSE(pass.running());
}

TEST_F(RandomizerPassTest, AnObjectFreedDuringTheWalkIsSkippedAndStillTakesItsPlaceInTheFrame) {
    // Walked in order: the root, Freed, Near, the randomizer, then its choice; a draw of 0 keeps Kept and
    // hides Hider, whose switching off frees Freed, met before.
    engine::GameObject& root = *world().CreateGameObject("Root");
    // Sets the position and the on state together, since the test depends on both the distance
    // order and on which objects start hidden.
    auto child = [&](const std::string& name, engine::GameObject& parent, float z, bool on) {
        engine::GameObject* object = world().CreateGameObject(name, parent.transform());
        object->transform()->SetLocalPosition({0, 0, z});
        object->SetActive(on);
        return object;
    };
    engine::GameObject* freed = child("Freed", root, 10, true);
    engine::GameObject* nearObject = child("Near", root, 20, false);
    engine::GameObject* randomizer = child("Randomizer", root, 30, true);
    randomizer->AddComponent<RandomizerOne>();
    // The local z of 1 lies under a parent at 30, so this object comes after the randomizer at 31.
    // Sorted by local z it would already be switched on in the first frame.
    engine::GameObject* kept = child("Kept", *randomizer, 1, false);
    child("Hider", *randomizer, 2, true)->AddComponent<FreesOnDisable>()->victim = freed;
    random().Push(0);

    engine::Coroutine pass = track_->StartCoroutine(track_->PerformRecursiveRandomizer(&root, true));
    // By z: the root, the freed one (nothing to show, yet one of the frame's four), Near, the randomizer.
    EXPECT_TRUE(nearObject->activeSelf());
    // Still off because the freed object used up a place. If it were not counted, the four would
    // be the root, Near, the randomizer and Kept, and this would already be on.
    EXPECT_FALSE(kept->activeSelf());
    Frame();
    EXPECT_TRUE(kept->activeSelf());
    for (int i = 0; i < 3 && pass.running(); ++i) Frame();
    EXPECT_FALSE(pass.running());
    EXPECT_EQ(random().remaining(), 0u);
}

TEST_F(RandomizerPassTest, SpawnPointsAreResolvedLastNearestFirstAndOnlyTheirChoiceShows) {
    std::vector<engine::GameObject*> children;
    engine::GameObject& root = Group("Root", 0, children);
    std::vector<engine::GameObject*> pickups;
    // Created far to near, so that the order in the hierarchy is the reverse of the order by
    // distance and the two can be told apart.
    for (float z : {30.0f, 10.0f}) {
        engine::GameObject* spawn =
            world().CreateGameObject("Spawn" + std::to_string(static_cast<int>(z)), root.transform());
        spawn->transform()->SetLocalPosition({0, 0, z});
        spawn->AddComponent<TestSpawnPoint>();
        // Starts switched off and must be resolved all the same; it is not itself one of the
        // objects the pass turns on.
        spawn->SetActive(false);
        for (const char* name : {"Chosen", "Other"}) {
            engine::GameObject* pickup = world().CreateGameObject(name, spawn->transform());
            pickup->SetActive(false);
            pickups.push_back(pickup);
        }
    }
    RunPass(root);
    EXPECT_THAT(TestSpawnPoint::resolved(), ElementsAre("Spawn10", "Spawn30"));
    EXPECT_EQ(Shown(pickups), (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(root.transform()->GetChild(0)->gameObject()->activeSelf())
        << "the spawn point itself stays off";
    EXPECT_EQ(track_->passBuffers().idle(), 1u) << "the pass's lists go back to the track";

    TestSpawnPoint::resolved().clear();
    // Without the sorting, the spawn points are resolved as the walk meets them, in child order,
    // so the one at 30 comes first.
    RunPass(root, false);
    EXPECT_THAT(TestSpawnPoint::resolved(), ElementsAre("Spawn30", "Spawn10"))
        << "walked like any randomizer";
}

}  // namespace
}  // namespace TrackTesting
