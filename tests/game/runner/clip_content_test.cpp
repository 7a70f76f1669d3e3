// The shipped clips and the templates that name them, loaded through the real loaders: every list the
// runner, the chaser and the effects draw from holds loadable clips, every name the game plays by name
// is there, every curve reaches a node of the figure it moves, and the poses do what their names say.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/clip_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/runner/character_audio.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/character_rendering_effects.h"
#include "game/runner/following_guard.h"
#include "game/runner/jet_pack_cloud.h"
#include "game/track/particle_follow.h"
#include "tests/support/game_test_scene.h"

namespace {

using ClipPtr = std::shared_ptr<engine::AnimationClip>;
using ClipList = std::vector<ClipPtr>;
using ClipSound = std::shared_ptr<engine::AudioClip>;

// Named once because the tests use it both to load the model and to decide whether they can run at
// all.
constexpr const char* kModelTemplate = "Prefabs/Runner/CharacterModel";

// A node has one curve for each animated axis, so the same path can occur several times. The set
// leaves one entry for each node.
std::set<std::string> CurvePaths(const engine::AnimationClip& clip) {
    std::set<std::string> paths;
    for (const engine::TransformCurve& curve : clip.transformCurves()) paths.insert(curve.path);
    return paths;
}

// A node counts as below itself, so curves on a mixing root pass. A null node gives false, which
// lets callers hand in the result of a failed Find and get a failed check; a null ancestor gives
// false as well.
bool IsBelow(const engine::Transform* node, const engine::Transform* ancestor) {
    for (const engine::Transform* at = node; at; at = at->parent())
        if (at == ancestor) return true;
    return false;
}

// Every curve path of `clip` that names no node below `root`.
std::vector<std::string> UnreachedPaths(const engine::AnimationClip& clip, const engine::Transform& root) {
    // An empty path means the root itself and needs no lookup. The list comes out sorted and
    // without repeats, so a failed comparison with an empty list names each unreached node once.
    std::vector<std::string> missing;
    for (const std::string& path : CurvePaths(clip))
        if (!path.empty() && !root.Find(path)) missing.push_back(path);
    return missing;
}

// Every other wrap mode, Default included, counts as not looping. Tests that need an explicit
// play-once mode must check for Default themselves.
bool Loops(const engine::AnimationClip& clip) {
    return clip.wrapMode() == engine::WrapMode::Loop || clip.wrapMode() == engine::WrapMode::PingPong;
}

// Puts every node a clip moves at its value at `time` (the rest value where a curve is missing).
void Pose(const engine::AnimationClip& clip, engine::Transform& root, float time) {
    // Each curve drives a single axis, so the angles of a node are gathered here and set together
    // once all curves are read. Nodes that the clip does not mention keep their present pose, so
    // callers return the figure to rest between two poses.
    std::map<engine::Transform*, glm::vec3> eulers;
    for (const engine::TransformCurve& curve : clip.transformCurves()) {
        engine::Transform* node = curve.path.empty() ? &root : root.Find(curve.path);
        // Curves that reach no node are passed over here; UnreachedPaths is what reports them.
        if (!node) continue;
        const float value = curve.curve.Evaluate(time);
        glm::vec3 position = node->localPosition();
        // The entry is made for position curves too. A node with position curves alone therefore
        // ends with zero angles, which is its rest turn in the skeleton built below.
        glm::vec3& euler = eulers.try_emplace(node, glm::vec3(0.0f)).first->second;
        switch (curve.property) {
            case engine::ClipProperty::PositionX:
                position.x = value;
                break;
            case engine::ClipProperty::PositionY:
                position.y = value;
                break;
            case engine::ClipProperty::PositionZ:
                position.z = value;
                break;
            case engine::ClipProperty::EulerX:
                euler.x = value;
                break;
            case engine::ClipProperty::EulerY:
                euler.y = value;
                break;
            case engine::ClipProperty::EulerZ:
                euler.z = value;
                break;
            default:
                break;
        }
        // Written back after each curve because the next curve of the same node reads the position
        // again. With X and then Y animated, the second pass keeps the X just set and the third
        // axis stays as it was.
        node->SetLocalPosition(position);
    }
    for (auto& [node, euler] : eulers) node->SetLocalEulerAngles(euler);
}

// Base for tests over the shipped content. A test places a template in the scene, checks what it
// holds, and most finish by asking that Complaints is empty, so a loader that only logs a problem
// still fails the test.
class ClipContentTest : public ::testing::Test {
  protected:
    engine::World& world() { return scene_.world(); }

    // Every warning and error but the runner's note that it stands alone, without the run's speed set-up.
    std::string Complaints() const {
        // One message is left out by its text, so a change of that wording in the runner would
        // make the tests here that place the runner fail.
        std::string out;
        for (const engine::LogEntry& entry : scene_.log().entries())
            if ((entry.level == engine::LogLevel::Warning || entry.level == engine::LogLevel::Error) &&
                entry.message.find("no SpeedManager in the scene") == std::string::npos)
                out += entry.message + "\n";
        return out;
    }

    // Looks for the template's file on disk without loading it. This separates a template that is
    // absent, where a test may skip, from one that is present but does not load, where the test
    // must fail.
    static bool Shipped(const std::string& resourcePath) {
        return std::filesystem::exists(std::filesystem::path(ZARVO_ASSETS_DIR "/Resources") /
                                       (resourcePath + ".yaml"));
    }

    // Returns null when the template cannot be loaded. Callers assert on the result and print
    // Complaints, which holds what the loader logged.
    engine::GameObject* Place(const std::string& path) {
        auto source = engine::Template::Load(path);
        if (!source) return nullptr;
        return engine::InstantiateTemplate(world(), *source);
    }

    // The runner's template names the model; without the model's template it cannot load.
    CharacterRendering* PlaceRunnerRendering() {
        engine::GameObject* runner = Place("Prefabs/Run/Runner");
        // Null stands for two cases, a runner that did not load and a runner without the
        // component, so callers print the log to tell them apart.
        return runner ? runner->GetComponent<CharacterRendering>() : nullptr;
    }

    // Members are initialised in the order they are declared, so the scene has to stay above
    // tablesLoaded_. That member's initialiser runs the table loader for its effect and then
    // simply yields true.
    GameTesting::GameTestScene scene_{GameTesting::ShippedContent()};
    // After the scene: the tables are read from its resources.
    bool tablesLoaded_ = (GameTesting::LoadRunnerTables(), true);
};

// Holds a pointer into the component, so an entry is valid only while the CharacterRendering it
// was taken from lives.
struct NamedList {
    std::string name;
    const ClipList* clips;
    bool loops;  // the action repeats until another replaces it
};

// Pairs each list with whether its clips must loop. States that last as long as the game needs,
// such as running and hanging in the air, loop; single actions such as jump, landing, roll or a
// hit play once. A list added to the component is tested once it gets a row here.
std::vector<NamedList> RunnerLists(const CharacterRendering& r) {
    const auto& d = r.defaultAnimations;
    const auto& j = r.jetpackAnimations;
    const auto& p = r.pogostickClips;
    return {
        {"topMenu", &d.topMenu, true},
        {"run", &d.run, true},
        {"jump", &d.jump, false},
        {"hangtime", &d.hangtime, true},
        {"doubleJump", &d.doubleJump, false},
        {"doubleHangtime", &d.doubleHangtime, true},
        {"landing", &d.landing, false},
        {"dodgeLeft", &d.dodgeLeft, false},
        {"dodgeRight", &d.dodgeRight, false},
        {"roll", &d.roll, false},
        {"hitMid", &d.hitMid, false},
        {"hitUpper", &d.hitUpper, false},
        {"hitLower", &d.hitLower, false},
        {"hitMoving", &d.hitMoving, false},
        {"fallInto", &d.fallInto, false},
        {"stumble", &d.stumble, false},
        {"stumbleMix", &d.stumbleMix, false},
        {"stumbleDeath", &d.stumbleDeath, false},
        {"stumbleLeftSide", &d.stumbleLeftSide, false},
        {"stumbleRightSide", &d.stumbleRightSide, false},
        {"stumbleLeftCorner", &d.stumbleLeftCorner, false},
        {"stumbleRightCorner", &d.stumbleRightCorner, false},
        {"jetpack run", &j.run, true},
        {"jetpack dodgeLeft", &j.dodgeLeft, false},
        {"jetpack dodgeRight", &j.dodgeRight, false},
        {"jetpack turboHeadstart", &j.turboHeadstart, false},
        {"spring run", &p.run, true},
        {"spring hangtime", &p.hangtime, true},
        {"spring dodgeLeft", &p.dodgeLeft, false},
        {"spring dodgeRight", &p.dodgeRight, false},
    };
}

// The clips the model carries besides the lists, which the game plays by these names.
const std::vector<std::string> kModelClipNames = {
    "caught", "stumble", "stumbleCornerLeft", "stumbleCornerRight", "introRun", "show_up", "hold_magnet"};

TEST_F(ClipContentTest, EveryRunnerListHoldsLoadedClipsThatLoopOrPlayOnceAsTheActionNeeds) {
    CharacterRendering* rendering = PlaceRunnerRendering();
    // Skips only while the model's file is absent. With the file in place, a missing rendering
    // falls through to the assertion and fails.
    if (!rendering && !Shipped(kModelTemplate))
        GTEST_SKIP() << "the runner template names " << kModelTemplate << ", not here yet";
    ASSERT_NE(rendering, nullptr) << Complaints();
    for (const NamedList& list : RunnerLists(*rendering)) {
        SCOPED_TRACE(list.name);
        // Checked on its own because the loop below would pass without a word on an empty list.
        EXPECT_FALSE(list.clips->empty());
        for (const ClipPtr& clip : *list.clips) {
            ASSERT_NE(clip, nullptr);
            EXPECT_FALSE(clip->transformCurves().empty()) << clip->name();
            EXPECT_EQ(Loops(*clip), list.loops) << clip->name();
        }
    }
    // The names the handlers play, as the rendering fills its name sets from these lists.
    const auto names = [](const ClipList& clips) {
        // A set drops order and repeats, so the comparisons below ask which names occur, not how
        // often or where.
        std::set<std::string> out;
        for (const ClipPtr& clip : clips) out.insert(clip->name());
        return out;
    };
    const auto& d = rendering->defaultAnimations;
    // The jump and fall lists must hold exactly these names. The run list may hold more, so below
    // it is asked only for the two it must have.
    EXPECT_EQ(names(d.jump), (std::set<std::string>{"jump", "jump2", "jump_salto"}));
    EXPECT_EQ(names(d.fallInto), std::set<std::string>{"intoWater"});
    EXPECT_TRUE(names(d.run).count("run"));
    EXPECT_TRUE(names(d.run).count("run2"));

    // The exhaust's shaping over the head start's take-off rises from none to all of it.
    const engine::AnimationCurve& offset = rendering->jetpackParticleOffsetCurve;
    // The two ends are checked by value, and the loop then compares each point with the one 0.05
    // before it, so the curve may stay level but not dip. Adding 0.05 repeatedly gathers rounding
    // and may stop short of 1, which is why the end has a check of its own.
    EXPECT_NEAR(offset.Evaluate(0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(offset.Evaluate(1.0f), 1.0f, 1e-4f);
    for (float t = 0.05f; t <= 1.0f; t += 0.05f)
        EXPECT_GE(offset.Evaluate(t), offset.Evaluate(t - 0.05f)) << t;
    EXPECT_EQ(rendering->characterRenderingEffectsTemplate.path(),
              "Prefabs/Runner/CharacterRenderingEffects");
    // The path alone does not show that the template loads, so the loaded object is checked as
    // well.
    EXPECT_NE(rendering->characterRenderingEffectsTemplate.get(), nullptr);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(ClipContentTest, TheRollTheRunAndTheIntroKeepTheirTimingAndTheRunSetsItsSpeed) {
    struct Expected {
        const char* name;
        float minLength, maxLength;
        bool loops;
    };
    // Equal limits pin the length of the roll to exactly 0.6 s; the others have a range. The wrap
    // mode is checked with the length, since a clip of the right length that loops would not end
    // by itself.
    for (const Expected& e : {Expected{"roll", 0.6f, 0.6f, false}, Expected{"introRun", 2.4f, 2.5f, false},
                              Expected{"run", 0.2f, 1.0f, true}, Expected{"hold_magnet", 0.2f, 5.0f, true}}) {
        SCOPED_TRACE(e.name);
        ClipPtr clip = engine::LoadAnimationClip(std::string("Animations/Runner/") + e.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length(), e.minLength);
        EXPECT_LE(clip->length(), e.maxLength);
        EXPECT_EQ(Loops(*clip), e.loops);
        if (!e.loops) {
            // Loops is false for Default too, so this check makes sure that a play-once clip
            // states its mode.
            EXPECT_NE(clip->wrapMode(), engine::WrapMode::Default);
        }
    }
    ClipPtr run = engine::LoadAnimationClip("Animations/Runner/run");
    ASSERT_NE(run, nullptr);
    bool speedEvent = false;
    // One matching event is enough, wherever it stands in the list. Both the function name and the
    // kind of argument must fit, here the event itself being passed on.
    for (const engine::AnimationEvent& event : run->events())
        speedEvent = speedEvent || (event.functionName == "SetAnimationSpeedEvent" &&
                                    event.argument == engine::AnimationEventArgument::Event);
    EXPECT_TRUE(speedEvent);
    EXPECT_EQ(Complaints(), "");
}

// The rest pose of the runner's skeleton, as the model builds it: the clips are written for these nodes.
class RunnerSkeletonTest : public ClipContentTest {
  protected:
    // Builds the skeleton from a flat list of paths. A node's parent is looked up by path, so
    // parents must stand before their children. Each rest position is also stored, so that Rest
    // can bring the figure back between poses.
    void SetUp() override {
        struct Node {
            const char* path;
            glm::vec3 rest;
        };
        const std::string c = "Skeleton/hips/spine/chest";
        const std::vector<Node> nodes = {
            {"Skeleton", {0, 0, 0}},
            {"Skeleton/hips", {0, 9.8f, 0}},
            {"Skeleton/hips/spine", {0, 1.5f, 0}},
            {"Skeleton/hips/spine/chest", {0, 3, 0}},
            {"Skeleton/hips/spine/chest/neck", {0, 2.4f, 0}},
            {"Skeleton/hips/spine/chest/neck/head", {0, 0.8f, 0}},
            {"Skeleton/hips/spine/chest/neck/head/top", {0, 2.8f, 0}},  // the head sphere's top
            {"Skeleton/hips/spine/chest/shoulderL", {-2.2f, 2, 0}},
            {"Skeleton/hips/spine/chest/shoulderL/armL", {-0.6f, 0, 0}},
            {"Skeleton/hips/spine/chest/shoulderL/armL/forearmL", {0, -3, 0}},
            {"Skeleton/hips/spine/chest/shoulderL/armL/forearmL/handL", {0, -2.8f, 0}},
            {"Skeleton/hips/spine/chest/shoulderR", {2.2f, 2, 0}},
            {"Skeleton/hips/spine/chest/shoulderR/armR", {0.6f, 0, 0}},
            {"Skeleton/hips/spine/chest/shoulderR/armR/forearmR", {0, -3, 0}},
            {"Skeleton/hips/spine/chest/shoulderR/armR/forearmR/rightHand", {0, -2.8f, 0}},
            {"Skeleton/hips/legL", {-1.1f, -0.3f, 0}},
            {"Skeleton/hips/legL/shinL", {0, -4, 0}},
            {"Skeleton/hips/legL/shinL/footL", {0, -4, 0}},
            {"Skeleton/hips/legR", {1.1f, -0.3f, 0}},
            {"Skeleton/hips/legR/shinR", {0, -4, 0}},
            {"Skeleton/hips/legR/shinR/footR", {0, -4, 0}},
        };
        root_ = world().CreateGameObject("CharacterModel")->transform();
        for (const Node& node : nodes) {
            const std::string path = node.path;
            // The part before the last slash names the parent: "Skeleton/hips/spine" gives the
            // parent "Skeleton/hips" and the name "spine". "Skeleton" has no slash, so it goes
            // under the root; npos + 1 wraps to 0 and the whole path becomes the name.
            const auto slash = path.rfind('/');
            engine::Transform* parent =
                slash == std::string::npos ? root_ : root_->Find(path.substr(0, slash));
            // Stops the set-up if a node is listed before its parent or a path is misspelt.
            ASSERT_NE(parent, nullptr) << path;
            engine::GameObject* object = world().CreateGameObject(path.substr(slash + 1));
            object->transform()->SetParent(parent, false);
            object->transform()->SetLocalPosition(node.rest);
            rest_[object->transform()] = node.rest;
            nodes_.push_back(object->transform());
        }
    }

    // Needed before a second pose in the same test, because a clip moves only the nodes it has
    // curves for and the others would keep the previous clip's pose. The root itself is not in the
    // map and is not reset.
    void Rest() {
        for (auto& [node, rest] : rest_) {
            node->SetLocalPosition(rest);
            node->SetLocalEulerAngles(glm::vec3(0.0f));
        }
    }

    ClipPtr Clip(const std::string& name) { return engine::LoadAnimationClip("Animations/Runner/" + name); }

    // World position of a node. The path must exist in the skeleton, as the result of Find is used
    // unchecked.
    glm::vec3 At(const std::string& path) const { return root_->Find(path)->position(); }

    // Highest joint, not the highest point of a mesh; the "top" node stands in for the top of the
    // head. The root is left out, but the "Skeleton" node at its foot is included.
    float Top() const {
        float top = -1e9f;
        for (const engine::Transform* node : nodes_) top = std::max(top, node->position().y);
        return top;
    }
    // Lowest joint. At rest this is the "Skeleton" node at 0, not the feet, which sit at 9.8 - 0.3
    // - 4 - 4 = 1.5.
    float Bottom() const {
        float bottom = 1e9f;
        for (const engine::Transform* node : nodes_) bottom = std::min(bottom, node->position().y);
        return bottom;
    }

    engine::Transform* root_ = nullptr;
    std::map<engine::Transform*, glm::vec3> rest_;
    std::vector<engine::Transform*> nodes_;
};

TEST_F(RunnerSkeletonTest, EveryRunnerClipMovesNodesOfTheSkeleton) {
    const std::filesystem::path folder = ZARVO_ASSETS_DIR "/Resources/Animations/Runner";
    int clips = 0;
    // The iterator throws if the folder does not exist, which also fails the test. New clips are
    // picked up without a change here.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".yaml")
            continue;  // the stand-in's clips live in a folder of their own
        ClipPtr clip = Clip(file.path().stem().string());
        ASSERT_NE(clip, nullptr) << file.path();
        EXPECT_FALSE(clip->transformCurves().empty()) << clip->name();
        // Comparing with an empty list instead of testing for emptiness makes a failure print the
        // paths that were not found.
        EXPECT_EQ(UnreachedPaths(*clip, *root_), std::vector<std::string>{}) << clip->name();
        ++clips;
    }
    // Without this count, a folder holding no clip files would pass.
    EXPECT_GT(clips, 0);
    EXPECT_EQ(Complaints(), "");
}

// Forward is +z and the hips stand at z 0, so the sign of a foot's z tells whether it is ahead or
// behind. The first pose needs no Rest, since SetUp leaves the figure at rest.
TEST_F(RunnerSkeletonTest, TheRunSwingsEachLegForwardInTurnAndTheArmsAgainstThem) {
    ClipPtr run = Clip("run");
    ASSERT_NE(run, nullptr);
    const float hipsZ = 0.0f;
    Pose(*run, *root_, 0.0f);
    EXPECT_GT(At("Skeleton/hips/legL/shinL/footL").z, hipsZ + 3.0f) << "the left foot leads";
    EXPECT_LT(At("Skeleton/hips/legR/shinR/footR").z, hipsZ - 2.0f);
    // The hands are compared with each other and not with the hips, so the lean of the upper body,
    // which carries both arms forward, does not disturb the check.
    EXPECT_GT(At("Skeleton/hips/spine/chest/shoulderR/armR/forearmR/rightHand").z,
              At("Skeleton/hips/spine/chest/shoulderL/armL/forearmL/handL").z)
        << "the right arm swings with the left leg";
    Rest();
    // Half the length is half a stride cycle, so the legs must have changed places: the same
    // limits are checked with left and right swapped.
    Pose(*run, *root_, run->length() * 0.5f);
    EXPECT_GT(At("Skeleton/hips/legR/shinR/footR").z, hipsZ + 3.0f)
        << "half a cycle later the right foot leads";
    EXPECT_LT(At("Skeleton/hips/legL/shinL/footL").z, hipsZ - 2.0f);
    Rest();
    Pose(*run, *root_, 0.0f);
    // The neck is straight above the hips at rest, so a forward offset here can only come from the
    // clip.
    EXPECT_GT(At("Skeleton/hips/spine/chest/neck").z, 0.5f) << "the runner leans into the run";
}

TEST_F(RunnerSkeletonTest, TheRollTucksTheFigureToTheRollingHeightAndStandsItUpAgain) {
    ClipPtr roll = Clip("roll");
    ASSERT_NE(roll, nullptr);
    // Checks the skeleton before the clip: 9.8 + 1.5 + 3 + 2.4 + 0.8 + 2.8 = 20.3 from the hips to
    // the top of the head. The limits below are meant against this height.
    EXPECT_NEAR(Top(), 20.3f, 0.01f) << "at rest the head's top is about 20 high";
    // Three moments inside the 0.6 s roll. At each the whole figure must fit under 4.6, less than
    // a quarter of its standing height, with 0.2 allowed below the ground for the lowest joint.
    for (float t : {0.15f, 0.3f, 0.4f}) {
        SCOPED_TRACE(t);
        Rest();
        Pose(*roll, *root_, t);
        EXPECT_LE(Top(), 4.6f);
        EXPECT_GE(Bottom(), -0.2f) << "nothing sinks into the ground";
    }
    Rest();
    // The last frame must bring the figure up to at least about its full 20.3, so that the clip
    // which follows does not start from a crouch.
    Pose(*roll, *root_, roll->length());
    EXPECT_GT(Top(), 19.0f) << "standing again at the end";
}

TEST_F(RunnerSkeletonTest, JumpsLiftTheFeetAndTheFallIntoWaterSinksOutOfSight) {
    struct Case {
        const char* clip;
        float time;
        float minFootHeight;  // of the higher foot
    };
    // Each clip is sampled at a time of its own, when the feet should be up. The feet rest at 1.5,
    // so a height of 3 asks for at least 1.5 of lift.
    for (const Case& c : {Case{"jump", 0.3f, 3.0f}, Case{"jump2", 0.3f, 3.0f}, Case{"hangtime", 0.0f, 3.0f},
                          Case{"jump_salto", 0.35f, 3.0f}}) {
        SCOPED_TRACE(c.clip);
        ClipPtr clip = Clip(c.clip);
        ASSERT_NE(clip, nullptr);
        Rest();
        Pose(*clip, *root_, c.time);
        // The higher foot is taken, so a pose with one leg trailing passes. Heights are in the
        // root's world, so lifting the hips counts as much as bending the knees.
        EXPECT_GE(std::max(At("Skeleton/hips/legL/shinL/footL").y, At("Skeleton/hips/legR/shinR/footR").y),
                  c.minFootHeight);
    }
    ClipPtr water = Clip("intoWater");
    ASSERT_NE(water, nullptr);
    Rest();
    Pose(*water, *root_, water->length());
    // Top includes the "Skeleton" node, which rests at 0. The clip must therefore lower that node
    // or the root; bending the joints above it is not enough.
    EXPECT_LT(Top(), 0.0f);
}

// A layered clip plays over another one on part of the body. A curve outside that part would be
// lost or would disturb the legs, so each path must lie at or below the clip's mixing root: the
// spine for stumbles, the right shoulder for the magnet.
TEST_F(RunnerSkeletonTest, TheLayeredClipsMoveOnlyTheirPartOfTheBody) {
    engine::Transform* spine = root_->Find("Skeleton/hips/spine");
    engine::Transform* shoulder = root_->Find("Skeleton/hips/spine/chest/shoulderR");
    struct Case {
        const char* clip;
        engine::Transform* mixingRoot;
    };
    for (const Case& c : {Case{"stumble", spine}, Case{"stumbleCornerLeft", spine},
                          Case{"stumbleCornerRight", spine}, Case{"hold_magnet", shoulder}}) {
        SCOPED_TRACE(c.clip);
        ClipPtr clip = Clip(c.clip);
        ASSERT_NE(clip, nullptr);
        for (const std::string& path : CurvePaths(*clip)) {
            engine::Transform* node = root_->Find(path);
            // A path that finds no node stops the test here, so the check below is about where the
            // node sits and not whether it exists.
            ASSERT_NE(node, nullptr) << path;
            EXPECT_TRUE(IsBelow(node, c.mixingRoot)) << path;
        }
    }
    ClipPtr hold = Clip("hold_magnet");
    ASSERT_NE(hold, nullptr);
    Pose(*hold, *root_, 0.0f);
    // At rest the hand hangs at 14.3 + 2 - 3 - 2.8 = 10.5, far below the head's top at 20.3. The
    // arm is 5.8 long from a shoulder at 16.3, so it has to point nearly straight up to pass.
    EXPECT_GT(At("Skeleton/hips/spine/chest/shoulderR/armR/forearmR/rightHand").y,
              At("Skeleton/hips/spine/chest/neck/head/top").y)
        << "the right hand holds the magnet up above the head";
}

// Repeats the path checks on the real model instead of the skeleton built by hand, so the two
// cannot drift apart unnoticed.
TEST_F(ClipContentTest, EveryRunnerClipReachesNodesOfTheModelAndTheModelCarriesItsNamedClips) {
    if (!Shipped(kModelTemplate)) GTEST_SKIP() << kModelTemplate << " is not here yet";
    engine::GameObject* model = Place(kModelTemplate);
    ASSERT_NE(model, nullptr) << Complaints();
    CharacterModel* characterModel = model->GetComponent<CharacterModel>();
    ASSERT_NE(characterModel, nullptr);
    engine::Animation* clips = characterModel->characterAnimation.get();
    ASSERT_NE(clips, nullptr);
    // A missing name does not end the test, so one run lists all the names that are missing.
    for (const std::string& name : kModelClipNames) EXPECT_NE(clips->GetClip(name), nullptr) << name;

    // Gathers the model's own clips and then those of the rendering's lists. A clip found in both
    // is checked twice, which does no harm.
    std::vector<ClipPtr> all(clips->clips.begin(), clips->clips.end());
    CharacterRendering* rendering = PlaceRunnerRendering();
    ASSERT_NE(rendering, nullptr) << Complaints();
    for (const NamedList& list : RunnerLists(*rendering))
        all.insert(all.end(), list.clips->begin(), list.clips->end());
    for (const ClipPtr& clip : all) {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(UnreachedPaths(*clip, *model->transform()), std::vector<std::string>{}) << clip->name();
    }
    // The layered clips' parts, as the rendering and the magnet mix them.
    for (const char* name : {"stumble", "stumbleCornerLeft", "stumbleCornerRight"})
        for (const std::string& path : CurvePaths(*clips->GetClip(name)))
            EXPECT_TRUE(IsBelow(model->transform()->Find(path), characterModel->spineTransform.get()))
                << path;
    // The mixing root comes from the model's own shoulderTransform here. If that reference were
    // empty, IsBelow would return false for each path and the check would fail.
    for (const std::string& path : CurvePaths(*clips->GetClip("hold_magnet")))
        EXPECT_TRUE(IsBelow(model->transform()->Find(path), characterModel->shoulderTransform.get())) << path;
    EXPECT_EQ(Complaints(), "");
}

// The highest point of an object's shown meshes.
float MeshTop(const engine::Transform& root) {
    // With no mesh below the root this stays at -1e9, so the lower limits on the figures' heights
    // fail instead of passing on an empty model.
    float top = -1e9f;
    for (engine::MeshRenderer* mesh : root.gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        top = std::max(top, mesh->bounds().max().y);
    return top;
}

TEST_F(ClipContentTest, TheGuardCarriesEveryClipItPlaysAndEachMovesItsOwnFigure) {
    engine::GameObject* chaser = Place("Prefabs/Runner/Guard");
    ASSERT_NE(chaser, nullptr) << Complaints();
    FollowingGuard* guard = chaser->GetComponent<FollowingGuard>();
    ASSERT_NE(guard, nullptr);
    // The two entries are told apart by position alone, the guard first and the dog second, so the
    // count is asserted before they are indexed.
    ASSERT_EQ(guard->enemies.size(), 2u) << "the guard and the dog";
    engine::Transform* guardModel = guard->enemies[0].get();
    engine::Transform* dogModel = guard->enemies[1].get();
    ASSERT_NE(guardModel, nullptr);
    ASSERT_NE(dogModel, nullptr);
    engine::Animation* guardClips = guard->guardAnimation.get();
    ASSERT_NE(guardClips, nullptr);
    // Curve paths are relative to the object that holds the player. A player on another node would
    // look for the same paths from the wrong place.
    EXPECT_EQ(guardClips->transform(), guardModel) << "the guard's clips move the guard's model";

    const auto& d = guard->defaultAnimations;
    struct Array {
        const char* name;
        const ClipList* clips;
        engine::Transform* figure;
        bool loops;
    };
    // Each row ties a list to the figure its paths must fit, so a dog clip placed in a guard list
    // fails. For the guard only the run loops; for the dog everything but the jump does, the
    // dodges and the roll included.
    for (const Array& a :
         {Array{"introGuard", &d.introGuard, guardModel, false},
          Array{"runGuard", &d.runGuard, guardModel, true},
          Array{"jumpGuard", &d.jumpGuard, guardModel, false},
          Array{"dodgeLeftGuard", &d.dodgeLeftGuard, guardModel, false},
          Array{"dodgeRigthGuard", &d.dodgeRigthGuard, guardModel, false},
          Array{"rollGuard", &d.rollGuard, guardModel, false},
          Array{"catchupGuard", &d.catchupGuard, guardModel, false},
          Array{"introDog", &d.introDog, dogModel, true}, Array{"runDog", &d.runDog, dogModel, true},
          Array{"jumpDog", &d.jumpDog, dogModel, false},
          Array{"dodgeLeftDog", &d.dodgeLeftDog, dogModel, true},
          Array{"dodgeRightDog", &d.dodgeRightDog, dogModel, true},
          Array{"rollDog", &d.rollDog, dogModel, true}}) {
        SCOPED_TRACE(a.name);
        EXPECT_FALSE(a.clips->empty());
        for (const ClipPtr& clip : *a.clips) {
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(Loops(*clip), a.loops) << clip->name();
            EXPECT_EQ(UnreachedPaths(*clip, *a.figure), std::vector<std::string>{}) << clip->name();
        }
    }
    // One to three catch sets are accepted. The lower limit keeps the loop below from passing on
    // nothing.
    ASSERT_GE(guard->caughtLeft.size(), 1u);
    ASSERT_LE(guard->caughtLeft.size(), 3u);
    for (const FollowingGuard::CatchAnimationSet& set : guard->caughtLeft) {
        ASSERT_NE(set.guard, nullptr);
        // Each set needs an offset above zero, given for itself.
        EXPECT_GT(set.catchAvatarAnimationPlayOffset, 0.0f) << set.guard->name();
        EXPECT_EQ(UnreachedPaths(*set.guard, *guardModel), std::vector<std::string>{}) << set.guard->name();
    }
    // These are fetched from the player by name and are in addition to the lists above, so they
    // must be found there.
    for (const char* name : {"Guard_Run", "intoWater", "Guard_death_movingTrain"}) {
        ClipPtr clip = guardClips->GetClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(UnreachedPaths(*clip, *guardModel), std::vector<std::string>{}) << name;
    }
    // Goes over the whole player, so clips that no list and no name above refers to are checked
    // too.
    for (const ClipPtr& clip : guardClips->clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(UnreachedPaths(*clip, *guardModel), std::vector<std::string>{}) << clip->name();
    }

    // The dog runs on its own player.
    engine::Animation* dogClips = dogModel->gameObject()->GetComponent<engine::Animation>();
    ASSERT_NE(dogClips, nullptr);
    // Guard and dog must not share a player, because the paths of one do not fit the other's
    // nodes.
    EXPECT_NE(dogClips, guardClips);
    EXPECT_TRUE(dogClips->playAutomatically);
    // A player that starts by itself plays its default clip, so that clip has to be set. It also
    // has to loop, or the dog would stop after one pass.
    ASSERT_NE(dogClips->clip, nullptr);
    EXPECT_TRUE(Loops(*dogClips->clip));
    EXPECT_EQ(UnreachedPaths(*dogClips->clip, *dogModel), std::vector<std::string>{});
    EXPECT_FALSE(guardClips->playAutomatically) << "the game plays the guard's clips itself";

    // Sized so that from the running camera the guard hides no more than the runner's feet.
    EXPECT_GE(MeshTop(*guardModel), 10.0f);
    EXPECT_LE(MeshTop(*guardModel), 11.0f);
    // The dog gets limits of its own, roughly half the guard's height.
    EXPECT_GE(MeshTop(*dogModel), 4.5f);
    EXPECT_LE(MeshTop(*dogModel), 5.8f);

    engine::AudioSource* loop = guard->guardProximityLoop.get();
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(loop->clip, nullptr);
    // The sound must repeat once started and must not start on its own when the object wakes,
    // which leaves the start to the game.
    EXPECT_TRUE(loop->loop);
    EXPECT_FALSE(loop->playOnAwake);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(ClipContentTest, TheRunPlacesTheChaserTemplate) {
    engine::GameObject* chaser = Place("Prefabs/Run/Chaser");
    ASSERT_NE(chaser, nullptr) << Complaints();
    // Exactly one: with none there is no chase, and a second would follow the runner as well.
    EXPECT_EQ(chaser->GetComponentsInChildren<FollowingGuard>(true).size(), 1u);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(ClipContentTest, TheCameraRigsPansAreThereAndTheIntroPanEndsAtTheMenuPose) {
    engine::GameObject* rig = Place("Prefabs/Run/CameraRig");
    ASSERT_NE(rig, nullptr) << Complaints();
    engine::Animation* pans = rig->GetComponent<engine::Animation>();
    ASSERT_NE(pans, nullptr);
    for (const char* name : {"introPan", "startPan", "menuIdle"})
        EXPECT_NE(pans->GetClip(name), nullptr) << name;
    ClipPtr intro = pans->GetClip("introPan");
    ClipPtr idle = pans->GetClip("menuIdle");
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(Loops(*intro));
    // Every turn the idle drift starts from is where the intro pan ends.
    for (const engine::TransformCurve& end : intro->transformCurves()) {
        // A curve that the idle clip lacks counts as starting from 0, so the pan must end at 0 on
        // that axis.
        float idleStart = 0.0f;
        for (const engine::TransformCurve& start : idle->transformCurves())
            if (start.path == end.path && start.property == end.property)
                idleStart = start.curve.Evaluate(0.0f);
        // The idle clip takes over where the pan stops, so a gap of more than 0.01 on an axis
        // would show as a jump of the camera.
        EXPECT_NEAR(end.curve.Evaluate(intro->length()), idleStart, 0.01f);
        // Each animated axis must also start more than 1 away from its end; a pan that stands
        // still would satisfy the check above.
        EXPECT_GT(std::abs(end.curve.Evaluate(0.0f) - idleStart), 1.0f) << "it pans";
    }
    EXPECT_EQ(Complaints(), "");
}

// Walks the references of the effects component one by one. Most are asserted not null first,
// since the checks that follow look inside them.
TEST_F(ClipContentTest, TheEffectsObjectCarriesItsEmittersCloudsAndDizzyStars) {
    engine::GameObject* root = Place("Prefabs/Runner/CharacterRenderingEffects");
    ASSERT_NE(root, nullptr) << Complaints();
    CharacterRenderingEffects* effects = root->GetComponent<CharacterRenderingEffects>();
    ASSERT_NE(effects, nullptr);

    ASSERT_NE(effects->stumbleAnim.get(), nullptr);
    ClipPtr stars = effects->stumbleAnim->GetClip("xuanyun");
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(Loops(*stars));
    EXPECT_EQ(UnreachedPaths(*stars, *effects->stumbleAnim->transform()), std::vector<std::string>{});
    // The stars must loop but not start with the object, so they stay off until something plays
    // them.
    EXPECT_FALSE(effects->stumbleAnim->playAutomatically);

    for (engine::GameObject* particles :
         {effects->flypackParticles.get(), effects->springJumpParticles.get()}) {
        ASSERT_NE(particles, nullptr);
        // The emitters may sit anywhere below the referenced object, so the whole branch is
        // searched.
        EXPECT_FALSE(particles->GetComponentsInChildren<engine::ParticleSystem>(true).empty())
            << particles->name();
    }
    // Every emitter draws with an effects material of its own, over a texture.
    for (const engine::ParticleSystem* emitter :
         root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        const engine::MaterialPtr& material = emitter->sharedMaterial();
        ASSERT_NE(material, nullptr) << emitter->gameObject()->name();
        // The default material would still draw something, so falling back to it would be easy to
        // miss on screen; here it counts as a failure.
        EXPECT_NE(material, engine::DefaultParticleMaterial()) << emitter->gameObject()->name();
        EXPECT_NE(material->mainTexture(), nullptr) << material->name();
    }
    for (ParticleFollow* cloud : {effects->flypackParticleCloudL.get(), effects->flypackParticleCloudR.get(),
                                  effects->springJumpParticleCloud.get()}) {
        ASSERT_NE(cloud, nullptr);
        const auto* renderer = cloud->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << cloud->gameObject()->name();
        const engine::MaterialPtr material = renderer->sharedMaterial();
        ASSERT_NE(material, nullptr) << cloud->gameObject()->name();
        ASSERT_NE(material->mainTexture(), nullptr) << cloud->gameObject()->name();
        // The three clouds must use the same texture, compared by name; their materials may
        // differ.
        EXPECT_EQ(material->mainTexture()->name(), "CloudStrip");
    }
    // Left and right must be two objects. One cloud assigned to both fields would pass the loop
    // above.
    EXPECT_NE(effects->flypackParticleCloudL.get(), effects->flypackParticleCloudR.get());
    for (ParticleFollow* cloud : {effects->flypackParticleCloudL.get(), effects->flypackParticleCloudR.get()})
        EXPECT_NE(cloud->gameObject()->GetComponent<JetPackCloud>(), nullptr) << "the jetpack clouds scroll";

    ASSERT_NE(effects->_snow.get(), nullptr);
    ASSERT_NE(effects->_snowLow.get(), nullptr);
    EXPECT_NE(effects->_snow.get(), effects->_snowLow.get());
    EXPECT_LT(effects->_snowLow->emissionRate(), effects->_snow->emissionRate())
        << "the low emitter is lighter";
    // The flags must be off in the template although the emitters they are named after are
    // present, so a fresh effects object starts without snow or stars.
    EXPECT_FALSE(effects->_showSnow);
    EXPECT_FALSE(effects->_showStars);
    EXPECT_NE(effects->_stars.get(), nullptr);
    EXPECT_GT(effects->_zOffset, 0.0f);
    EXPECT_EQ(Complaints(), "");
}

// Each sound field of the runner is compared with the clip loaded from its path, so a field
// pointing at a wrong but valid sound fails.
TEST_F(ClipContentTest, TheRunnersSoundsAreTheLandedClips) {
    engine::GameObject* runner = Place("Prefabs/Run/Runner");
    if (!runner && !Shipped(kModelTemplate))
        GTEST_SKIP() << "the runner template names " << kModelTemplate << ", not here yet";
    ASSERT_NE(runner, nullptr) << Complaints();
    CharacterAudio* audio = runner->GetComponent<CharacterAudio>();
    ASSERT_NE(audio, nullptr);
    struct Sound {
        const char* field;
        const AudioClipInfo* info;
        const char* clip;
    };
    for (const Sound& s :
         {Sound{"DodgeLeft", &audio->DodgeLeft, "Sounds/Effects/dodge"},
          Sound{"DodgeRight", &audio->DodgeRight, "Sounds/Effects/dodge"},
          Sound{"StumbleSound", &audio->StumbleSound, "Sounds/Effects/stumble"},
          Sound{"StumbleBushSound", &audio->StumbleBushSound, "Sounds/Effects/stumble_bush"},
          Sound{"StumbleSideSound", &audio->StumbleSideSound, "Sounds/Effects/stumble_side"},
          Sound{"PowerupSound", &audio->PowerupSound, "Sounds/Effects/powerup"},
          Sound{"PowerdownSound", &audio->PowerdownSound, "Sounds/Effects/powerdown"},
          Sound{"TurboHeadstartSound", &audio->TurboHeadstartSound, "Sounds/Effects/headstart"},
          Sound{"MotoIdleSound", &audio->MotoIdleSound, "Sounds/Loops/moto_idle"},
          Sound{"MotoRunSound", &audio->MotoRunSound, "Sounds/Loops/moto_run"}}) {
        SCOPED_TRACE(s.field);
        ASSERT_NE(s.info->Clip, nullptr);
        ClipSound expected = engine::AudioClip::Load(s.clip);
        ASSERT_NE(expected, nullptr);
        // Name and sample count are compared instead of pointers, so the check holds whether or
        // not both loads return the same object. The count catches two clips that share a name but
        // differ in length.
        EXPECT_EQ(s.info->Clip->name(), expected->name());
        EXPECT_EQ(s.info->Clip->samples(), expected->samples());
        // A volume of zero would leave a correctly assigned clip silent.
        EXPECT_GT(s.info->maxVolume, 0.0f);
    }
    EXPECT_EQ(Complaints(), "");
}

}  // namespace
