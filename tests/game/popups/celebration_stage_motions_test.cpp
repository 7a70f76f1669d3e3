// The celebration's motion routines on game time: their eased curves, their first and last updates, what
// they do to a destroyed object, and the bob of a waiting box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/material.h"
#include "engine/ui/label.h"
#include "engine/util/mathf.h"
#include "game/popups/celebration_motions.h"
#include "game/popups/celebration_popup_label_template.h"
#include "tests/game/popups/celebration_stage_fixture.h"

namespace CelebrationStageTesting {
namespace {

namespace Motions = CelebrationMotions;

// Frames of an eighth of a second over one second land f on exact eighths.
constexpr float kEighth = 0.125f;

// Each axis has its own check, so a failure shows which one is off. The default tolerance suits
// values of a few units; a float near 10270 has steps of about 0.001, so callers that compare such
// depths halfway through a move pass a wider one.
void ExpectNear(const glm::vec3& shown, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(shown.x, expected.x, tolerance);
    EXPECT_NEAR(shown.y, expected.y, tolerance);
    EXPECT_NEAR(shown.z, expected.z, tolerance);
}

// The turn about the depth axis, in degrees in (-360, 0].
float TurnAboutDepth(const engine::Transform& t) {
    // Takes off full turns until the angle is zero or below: 225 becomes -135 and 90 becomes -270,
    // while 0 stays 0. Read this way, a turn from -135 to -270 falls steadily, with no jump where
    // an angle in (-180, 180] would change sign at half a turn.
    float z = t.localEulerAngles().z;
    while (z > 0) z -= 360;
    return z;
}

// The expected numbers fit (1 - cos(pi f)) / 2 for moving and scaling and 0.5 + 0.5 sin(pi f / 2)
// for turning. At f = 0.25 the first gives (1 - 0.7071) / 2 = 0.1464 and the second 0.5 + 0.5 *
// 0.3827 = 0.6913. The later tests lean on these curves when they work out where a node should be.
TEST(CelebrationEaseTest, MoveAndScaleEaseFromZeroToOneAndTheTurnStartsHalfway) {
    struct Case {
        float f;
        float move;
        float scale;
        float rotate;
    };
    const Case cases[] = {
        {0, 0, 0, 0.5f},
        {0.25f, 0.1464466f, 0.1464466f, 0.6913417f},
        {0.5f, 0.5f, 0.5f, 0.8535534f},
        {1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_NEAR(Motions::MoveEase(c.f), c.move, 1e-5f);
        EXPECT_NEAR(Motions::ScaleEase(c.f), c.scale, 1e-5f);
        EXPECT_NEAR(Motions::RotateEase(c.f), c.rotate, 1e-5f);
    }
}

// Gives each test a fresh node to move and runs the routines on the fixture's host, so a motion
// advances only as the test steps frames.
class MotionsTest : public CelebrationStageTest {
  protected:
    void SetUp() override {
        // The base goes first, because Add works on what the fixture has set up.
        CelebrationStageTest::SetUp();
        node = Add("Slot");
    }

    engine::GameObject* node = nullptr;
};

TEST_F(MotionsTest, MoveAndScaleFollowTheEaseAndEndExactlyOnTheTarget) {
    // One row for each motion: how to start it, which part of the transform it changes, and the
    // two ends of its path. The loop below then holds both motions to the same timing.
    struct Case {
        const char* motion;
        std::function<engine::Routine(engine::GameObject*)> start;
        std::function<glm::vec3(const engine::Transform&)> read;
        glm::vec3 from;
        glm::vec3 to;
    };
    const Case cases[] = {
        {"move",
         [](engine::GameObject* go) {
             return Motions::MoveObject(go, 1, {0, 15, 10270});
         },
         [](const engine::Transform& t) { return t.localPosition(); },
         {0, 15, 10},
         {0, 15, 10270}},
        {"scale",
         [](engine::GameObject* go) {
             return Motions::ScaleObject(go, 1, {3, 3, 1});
         },
         [](const engine::Transform& t) { return t.localScale(); },
         {1, 1, 1},
         {3, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        // Both rows share one node, so its position and scale are put back to the `from` values
        // before each start.
        node->transform()->SetLocalPosition({0, 15, 10});
        node->transform()->SetLocalScale({1, 1, 1});
        engine::Coroutine motion = host->StartCoroutine(c.start(node));
        // The first update is made on the frame it starts, at f = 0.
        ExpectNear(c.read(*node->transform()), c.from);
        // Frame 2 has f = 0.25 and an ease of 0.1464, so the move should stand at a depth of 10 +
        // 10260 * 0.1464 = 1512.5 and the scale at 1 + 2 * 0.1464 = 1.293.
        for (int frame = 1; frame <= 8; ++frame) {
            Frame(kEighth);
            const float f = static_cast<float>(frame) * kEighth;
            ExpectNear(c.read(*node->transform()), c.from + (c.to - c.from) * Motions::MoveEase(f), 1e-2f);
            // This holds on frame 8 too, where f is already 1: the routine has made its last
            // update but has not yet been resumed to return.
            EXPECT_TRUE(motion.running()) << frame;
        }
        // The tolerance is finer than the float step at a depth of 10270, so in effect the move
        // must hit that number exactly.
        ExpectNear(c.read(*node->transform()), c.to, 1e-5f);
        // It ends at the start of the frame after its last update.
        Frame(kEighth);
        // A caller that waits for the routine to finish therefore goes on one frame after the
        // target is reached.
        EXPECT_FALSE(motion.running());
        ExpectNear(c.read(*node->transform()), c.to, 1e-5f);
    }
    // A move is set exactly onto its target at the end, whatever the rounding on the way.
    node->transform()->SetLocalPosition({0.1f, 0.2f, 0.3f});
    // Neither 0.7 nor the start position has an exact float form, so an end worked out by blending
    // alone could miss the target by a rounding step. The comparison below has no tolerance.
    host->StartCoroutine(Motions::MoveObject(node, 0.7f, {0, 15, 10270}));
    Run(1);
    EXPECT_EQ(node->transform()->localPosition(), glm::vec3(0, 15, 10270));
}

TEST_F(MotionsTest, ATurnStartsAtHalfItsAnglesAboutTheWorldAxesAndEasesOutToThemAll) {
    node->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    engine::Coroutine turn = host->StartCoroutine(Motions::RotateObject(node, 1, {0, 0, -270}));
    // The turn's ease is 0.5 at f = 0, so the first update already shows half of -270. It is made
    // inside StartCoroutine, before a frame is stepped.
    EXPECT_NEAR(TurnAboutDepth(*node->transform()), -135, 0.01f);
    float last = -135;
    while (turn.running()) {
        Frame(kEighth);
        const float now = TurnAboutDepth(*node->transform());
        // The hundredth of a degree leaves room for the rounding of turning a quaternion back into
        // angles.
        EXPECT_LE(now, last + 0.01f);  // always further the same way
        last = now;
    }
    // A rotation of -270 is the same pose as one of +90, so the end value alone would not tell the
    // way round; the falling readings in the loop do.
    EXPECT_NEAR(last, -270, 0.01f);

    // From a start rotation, the angles are about the world's axes, not the node's own.
    const glm::quat start = engine::Mathf::Euler(0, 90, 0);
    node->transform()->SetLocalRotation(start);
    turn = host->StartCoroutine(Motions::RotateObject(node, 0.5f, {0, 0, 90}));
    Run(1, kEighth);
    // Multiplying on the left applies the turn after the start rotation, about the outer axes.
    // With the node facing 90 degrees aside, `start * turn` would tip it about another axis and
    // give a different pose.
    const glm::quat expected = engine::Mathf::Euler(0, 0, 90) * start;
    // Compared by the angle between them and not by component, since a quaternion and its negative
    // are the same rotation.
    EXPECT_NEAR(engine::Mathf::Angle(node->transform()->localRotation(), expected), 0, 0.05f);
}

TEST_F(MotionsTest, FadesAndTheColourBlendLinearly) {
    engine::GameObject* blockObject = Add("LabelTemplate");
    auto* block = blockObject->AddComponent<CelebrationPopupLabelTemplate>();
    block->bigLabel = Add("Big", blockObject)->AddComponent<engine::ui::Label>();
    // Set after the label is assigned, so that block and label begin the fade from the same zero.
    block->SetAlpha(0);
    engine::ui::Label* prompt = Add("Prompt")->AddComponent<engine::ui::Label>();
    prompt->SetAlpha(1);
    auto glow = std::make_shared<engine::Material>(engine::ShaderKind::Additive, "Glow");
    glow->SetColor("_MainColor", engine::Color(1, 1, 1, 0));

    // Plain pointers pick their overload.
    host->StartCoroutine(Motions::AnimateAlpha(block, 1, 1));
    host->StartCoroutine(Motions::AnimateAlpha(prompt, 0.5f, 0));
    host->StartCoroutine(Motions::AnimateColor(glow, 1, engine::Color(1, 0.5f, 0, 1)));
    // One frame of a quarter second puts the block and the colour at f = 0.25 and the half-second
    // prompt at f = 0.5.
    Frame(0.25f);
    // A linear fade gives 0.25 here, where the ease of the moves would give 0.146.
    EXPECT_NEAR(block->Alpha(), 0.25f, 1e-5f);
    EXPECT_NEAR(prompt->alpha(), 0.5f, 1e-5f);
    const engine::Color quarter = glow->GetColor("_MainColor");
    // Each channel blends by itself from white with zero alpha: green 1 - 0.5 * 0.25 = 0.875, blue
    // 1 - 0.25 = 0.75, alpha 0.25.
    EXPECT_NEAR(quarter.g, 0.875f, 1e-5f);
    EXPECT_NEAR(quarter.b, 0.75f, 1e-5f);
    EXPECT_NEAR(quarter.a, 0.25f, 1e-5f);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(block->Alpha(), 1);
    EXPECT_FLOAT_EQ(prompt->alpha(), 0);
    EXPECT_EQ(glow->GetColor("_MainColor"), engine::Color(1, 0.5f, 0, 1));
}

TEST_F(MotionsTest, MotionsStandStillWhileTheGameIsPaused) {
    node->transform()->SetLocalPosition({0, 0, 0});
    engine::Coroutine move = host->StartCoroutine(Motions::MoveObject(node, 1, {100, 0, 0}));
    world.time().timeScale = 0;
    // Three seconds is three times the move's length, so a routine that ran on unscaled time would
    // have finished by now.
    Run(3);
    EXPECT_TRUE(move.running());
    EXPECT_EQ(node->transform()->localPosition(), glm::vec3(0, 0, 0));
    world.time().timeScale = 1;
    // The extra tenth of a second leaves room for the frame on which the routine returns after its
    // last update.
    Run(1.1f);
    EXPECT_FALSE(move.running());
    EXPECT_EQ(node->transform()->localPosition(), glm::vec3(100, 0, 0));
}

// Each motion is destroyed in mid-flight and must then stop by itself, without a complaint in the
// log. This matters because a popup can be torn down while its animations still run.
TEST_F(MotionsTest, AMotionOnADestroyedObjectEndsQuietly) {
    struct Case {
        const char* motion;
        std::function<engine::Routine(engine::GameObject*)> start;
    };
    // The bob keeps using this flag while it runs, so the flag must outlive the routine. Being
    // static, it can also be named in a lambda that captures nothing.
    static bool stopBob = false;
    const Case cases[] = {
        {"move",
         [](engine::GameObject* go) {
             return Motions::MoveObject(go, 1, {5, 5, 5});
         }},
        {"scale",
         [](engine::GameObject* go) {
             return Motions::ScaleObject(go, 1, {2, 2, 2});
         }},
        {"turn",
         [](engine::GameObject* go) {
             return Motions::RotateObject(go, 1, {0, 0, 90});
         }},
        {"fade",
         [](engine::GameObject* go) {
             // Passes a Ref where the fade test passes plain pointers, so both ways of calling the
             // fade are run.
             return Motions::AnimateAlpha(
                 engine::Ref<engine::ui::Label>(go->GetComponent<engine::ui::Label>()), 1, 0);
         }},
        {"block fade",
         [](engine::GameObject* go) {
             return Motions::AnimateAlpha(engine::Ref<CelebrationPopupLabelTemplate>(
                                              go->GetComponent<CelebrationPopupLabelTemplate>()),
                                          1, 1);
         }},
        {"bob",
         [](engine::GameObject* go) {
             // The bob is given the child and moves its parent, so here it is the moved slot that
             // is destroyed, together with the box.
             return Motions::BoxIdleAnimCoroutine(go->transform()->GetChild(0)->gameObject(), stopBob);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        engine::GameObject* target = Add("Target");
        target->AddComponent<engine::ui::Label>();
        auto* block = target->AddComponent<CelebrationPopupLabelTemplate>();
        // The block's label sits on the same object, so one target serves every row and all that a
        // motion touches goes at once.
        block->bigLabel = target->GetComponent<engine::ui::Label>();
        Add("Box", target);
        engine::Coroutine motion = host->StartCoroutine(c.start(target));
        Frame();
        // Shows the motion was under way; had it ended by itself, the check after the destruction
        // would prove nothing.
        ASSERT_TRUE(motion.running());
        world.Destroy(target);
        Frame();
        Frame();
        EXPECT_FALSE(motion.running());
    }
    // And one started on an object already gone does nothing at all.
    engine::GameObject* gone = Add("Gone");
    world.Destroy(gone);
    // No frame passes between the destruction and the start, so the routine must notice a dead
    // target on its very first step.
    engine::Coroutine late = host->StartCoroutine(Motions::MoveObject(gone, 1, {1, 1, 1}));
    EXPECT_FALSE(late.running());
    Frame();
    EXPECT_EQ(Complaints(), "");
}

// The routine is handed the box, but it is the box's parent, the slot, that moves. `node` plays
// the slot and all heights are read from it.
class BoxBobTest : public MotionsTest {
  protected:
    static constexpr glm::vec3 kBase{0, 15, 10270};

    void SetUp() override {
        MotionsTest::SetUp();
        node->transform()->SetLocalPosition(kBase);
        box = Add("Chest", node);
        box->transform()->SetLocalPosition({0, 0, 0});
    }
    float Height() const { return node->transform()->localPosition().y; }

    engine::GameObject* box = nullptr;
    bool stopIdleAnim = true;  // the routine clears it as it starts
};

TEST_F(BoxBobTest, TheSlotBobsTenUnitsEachWayOnceEveryPiSeconds) {
    engine::Coroutine bob = host->StartCoroutine(Motions::BoxIdleAnimCoroutine(box, stopIdleAnim));
    // The flag was true before the start and no frame has passed, so the routine itself cleared
    // it. A flag left set by an earlier stop thus does not end the next bob.
    EXPECT_FALSE(stopIdleAnim);
    float lowest = Height();
    float highest = Height();
    float last = Height();
    // One period of 10 sin(2t) is pi seconds; frames move it by no more than its steepest slope allows.
    for (int frame = 0; frame < 200; ++frame) {
        Frame();
        // The slope of 10 sin(2t) is 20 cos(2t), at most 20 units a second, which gives 20 *
        // kFrame for one frame.
        EXPECT_LE(std::abs(Height() - last), 20 * kFrame + 1e-3f);
        last = Height();
        lowest = std::min(lowest, Height());
        highest = std::max(highest, Height());
        EXPECT_FLOAT_EQ(node->transform()->localPosition().x, kBase.x);
        EXPECT_FLOAT_EQ(node->transform()->localPosition().z, kBase.z);
    }
    EXPECT_TRUE(bob.running());
    // Frames need not land on a crest. The tolerance of 0.05 accepts a frame up to about 0.05
    // seconds from it, as 10 (1 - cos(0.1)) is 0.05.
    EXPECT_NEAR(highest, kBase.y + 10, 0.05f);
    EXPECT_NEAR(lowest, kBase.y - 10, 0.05f);
    // The box itself stays where it is on the slot.
    EXPECT_EQ(box->transform()->localPosition(), glm::vec3(0, 0, 0));
}

TEST_F(BoxBobTest, OnceStoppedItSettlesBackToItsBaseAtTwentyUnitsASecond) {
    engine::Coroutine bob = host->StartCoroutine(Motions::BoxIdleAnimCoroutine(box, stopIdleAnim));
    // Bob until the slot is well away from its base.
    for (int frame = 0; frame < 400 && std::abs(Height() - kBase.y) < 8; ++frame) Frame();
    ASSERT_GE(std::abs(Height() - kBase.y), 8);
    stopIdleAnim = true;
    const float away = std::abs(Height() - kBase.y);
    int frames = 0;
    float last = Height();
    while (bob.running() && frames < 200) {
        Frame();
        ++frames;
        // Each frame covers 20 * kFrame or whatever is left, if that is less, so the slot lands on
        // its base without overshooting.
        EXPECT_NEAR(std::abs(Height() - last), std::min(20 * kFrame, std::abs(last - kBase.y)), 1e-3f);
        last = Height();
    }
    EXPECT_FALSE(bob.running());
    EXPECT_FLOAT_EQ(Height(), kBase.y);
    // From 8 units out the way back takes 8 / 20 = 0.4 seconds. One frame of slack covers the
    // shorter last step and the frame on which the routine returns.
    EXPECT_NEAR(frames, away / (20 * kFrame), 1.0);
}

}  // namespace
}  // namespace CelebrationStageTesting
