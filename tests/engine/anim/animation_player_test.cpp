// The clip player: cross-fades, queued clips, layers, mixing transforms, wrap modes and the frame.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animated_properties.h"
#include "engine/core/log.h"
#include "tests/engine/anim/anim_test_support.h"

namespace {

using engine::AnimationBlendMode;
using engine::AnimationCurve;
using engine::ClipProperty;
using engine::Keyframe;
using engine::PlayMode;
using engine::QueueMode;
using engine::WrapMode;
using engine::test::ClipOf;
using engine::test::HoldX;
using engine::test::RampX;

// Drives one animation player through its public calls and checks the pose it writes to a small
// tree of hips, spine and arm. The tests add clips whose value is easy to predict, a constant or a
// ramp x = t, start them, move the time with Advance or SetTime, and then read back weights, times
// and the hips' x. Because the clips hold known numbers, the expected pose is plain arithmetic on
// weights. Nothing moves between calls, so the order of Play, Advance and Sample is part of what
// each test states. Two tests near the end go through the world instead, one for the frame and one
// for copies.
class AnimationTest : public ::testing::Test, protected engine::test::FigureFixture {};

// The fade lasts 0.4 s and each step is 0.1 s, so a weight moves by 0.1 / 0.4 = 0.25 per step and
// the fourth step completes the fade.
TEST_F(AnimationTest, CrossFadeMovesTheWeightsLinearlyAndStopsTheOldClip) {
    anim->AddClip(HoldX("idle", 0));
    anim->AddClip(HoldX("run", 1));
    anim->Play("idle");
    anim->Advance(0.1f);
    anim->CrossFade("run", 0.4f);
    struct Row {
        float idle, run;
        bool idlePlaying;
    };
    // The last row's idle weight is not compared, because the loop checks it only while idle still
    // plays.
    const Row rows[] = {{0.75f, 0.25f, true}, {0.5f, 0.5f, true}, {0.25f, 0.75f, true}, {1.0f, 1.0f, false}};
    for (int k = 0; k < 4; ++k) {
        anim->Advance(0.1f);
        const Row& r = rows[k];
        EXPECT_NEAR(weight("run"), r.run, 1e-4f) << "step " << k + 1;
        EXPECT_EQ(anim->IsPlaying("idle"), r.idlePlaying) << "step " << k + 1;
        if (r.idlePlaying) {
            EXPECT_NEAR(weight("idle"), r.idle, 1e-4f) << "step " << k + 1;
            // Idle holds 0 and run holds 1, so the blended x equals the weight of run: at step 1
            // it is 0.75 * 0 + 0.25 * 1 = 0.25.
            EXPECT_NEAR(x(hips), r.run, 1e-4f) << "the pose is the weighted blend, step " << k + 1;
        }
    }
    EXPECT_FLOAT_EQ(x(hips), 1.0f);
    // A clip stopped by a fade comes back at its full weight.
    anim->Play("idle");
    // The fade had taken this weight down to 0. Were it left there, a clip played again after a
    // fade would run without showing.
    EXPECT_FLOAT_EQ(weight("idle"), 1.0f);
}

// Half of the default length gives half of the weight, 0.15 / 0.3 = 0.5, and the second step
// brings the fade to its end, where idle stops.
TEST_F(AnimationTest, CrossFadeWithoutALengthTakesPointThreeSeconds) {
    anim->AddClip(HoldX("idle", 0));
    anim->AddClip(HoldX("run", 1));
    anim->Play("idle");
    anim->CrossFade("run");
    anim->Advance(0.15f);
    EXPECT_NEAR(weight("run"), 0.5f, 1e-4f);
    anim->Advance(0.15f);
    EXPECT_NEAR(weight("run"), 1.0f, 1e-4f);
    EXPECT_FALSE(anim->IsPlaying("idle"));
}

// At the second fade walk is at half weight and still playing, so its time is not rewound: 0.5 +
// 0.1 + 0.1 = 0.7. A restart at that point would show as a jump in the motion.
TEST_F(AnimationTest, CrossFadeBackKeepsTheClipsTime) {
    anim->AddClip(RampX("walk", 2.0f, WrapMode::Loop));
    anim->AddClip(HoldX("run", 0));
    anim->Play("walk");
    anim->Advance(0.5f);
    anim->CrossFade("run", 0.2f);
    anim->Advance(0.1f);
    anim->CrossFade("walk", 0.2f);  // back before it stopped: it carries on
    anim->Advance(0.1f);
    EXPECT_NEAR(anim->GetState("walk")->time(), 0.7f, 1e-5f);
    EXPECT_TRUE(anim->IsPlaying("walk"));
}

// The jump is 0.5 s long and the two steps add up to 0.6 s, so it ends inside the second one.
TEST_F(AnimationTest, QueuedClipStartsWhenTheCurrentOneEnds) {
    anim->AddClip(RampX("jump", 0.5f));
    anim->AddClip(HoldX("run", 7));
    anim->Play("jump");
    ASSERT_TRUE(anim->PlayQueued("run"));
    anim->Advance(0.3f);
    EXPECT_TRUE(anim->IsPlaying("jump"));
    EXPECT_FALSE(anim->IsPlaying("run"));
    anim->Advance(0.3f);  // the jump ends in this frame and the run takes over in it
    EXPECT_FALSE(anim->IsPlaying("jump"));
    EXPECT_TRUE(anim->IsPlaying("run"));
    // The pose already comes from run, so no frame is left showing the end of the jump or nothing
    // at all.
    EXPECT_FLOAT_EQ(x(hips), 7.0f);
    // The 0.1 s by which the step overshot the jump is not handed on; the queued clip begins at
    // its own start.
    EXPECT_FLOAT_EQ(anim->GetState("run")->time(), 0.0f);
}

// Land is 0.5 s long and the fade 0.2 s, so the fade has to begin at 0.5 - 0.2 = 0.3 s for both to
// finish together.
TEST_F(AnimationTest, QueuedCrossFadeStartsSoItEndsWithTheCurrentClip) {
    anim->AddClip(RampX("land", 0.5f));
    anim->AddClip(HoldX("run", 7));
    anim->Play("land");
    anim->CrossFadeQueued("run", 0.2f);
    anim->Advance(0.2f);  // 0.3 s left: too early
    EXPECT_FALSE(anim->IsPlaying("run"));
    anim->Advance(0.1f);  // 0.2 s left: the fade begins
    EXPECT_TRUE(anim->IsPlaying("run"));
    // The step that starts the fade does not advance it as well. The weight is still 0 here and
    // reaches 0.1 / 0.2 = 0.5 one step later.
    EXPECT_FLOAT_EQ(weight("run"), 0.0f);
    anim->Advance(0.1f);
    EXPECT_NEAR(weight("run"), 0.5f, 1e-4f);
    EXPECT_NEAR(weight("land"), 0.5f, 1e-4f);
    anim->Advance(0.1f);
    EXPECT_FALSE(anim->IsPlaying("land"));
    EXPECT_NEAR(weight("run"), 1.0f, 1e-4f);
}

TEST_F(AnimationTest, QueueRules) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and get the player
        // as their argument.
        void (*act)(engine::Animation&);
        bool runPlaying;  // after the jump would have ended
    };
    const Case cases[] = {
        {"queued with nothing playing starts at once",
         [](engine::Animation& a) {
             a.PlayQueued("run");
             // Checked inside the action, before the first Advance: with an empty layer the queued
             // clip does not wait for a frame.
             EXPECT_TRUE(a.IsPlaying("run"));
         },
         true},
        {"a play on the layer drops what was queued after the old clip",
         [](engine::Animation& a) {
             a.Play("jump");
             a.PlayQueued("run");
             a.Play("fall");
         },
         false},
        {"a play on another layer leaves the queue",
         [](engine::Animation& a) {
             a.Play("jump");
             a.PlayQueued("run");
             // The layer is set before the play. On layer 0 the wave would stop the jump and drop
             // the queue, which is the rule of the earlier case.
             a.GetState("wave")->SetLayer(1);
             a.Play("wave");
         },
         true},
        {"stop drops the queue",
         [](engine::Animation& a) {
             a.Play("jump");
             a.PlayQueued("run");
             a.Stop();
             a.Play("fall");
         },
         false},
        {"stopping the queued clip drops it",
         [](engine::Animation& a) {
             a.Play("jump");
             a.PlayQueued("run");
             a.Stop("run");
         },
         false},
        {"queued behind a looping clip waits for ever",
         [](engine::Animation& a) {
             a.Play("wave");
             a.PlayQueued("run");
         },
         false},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps a queue, a layer or a playing clip from leaking into
        // the next one.
        engine::World world;
        engine::GameObject* go = world.CreateGameObject("Figure");
        world.CreateGameObject("Hips", go->transform());
        auto* a = go->AddComponent<engine::Animation>();
        a->AddClip(RampX("jump", 0.5f));
        // Five seconds long, so it is still playing when the run is checked after 0.6 s.
        a->AddClip(RampX("fall", 5.0f));
        a->AddClip(HoldX("run", 7));
        a->AddClip(HoldX("wave", 3));
        c.act(*a);
        // Six steps of 0.1 s make 0.6 s, just past the jump's 0.5 s, so a run still queued behind
        // it has had its chance to start.
        for (int i = 0; i < 6; ++i) a->Advance(0.1f);
        EXPECT_EQ(a->IsPlaying("run"), c.runPlaying) << c.what;
    }
}

// The clip is already at 0.4 s when it is queued with PlayNow. Its time is back at 0 as soon as
// the call returns, without an Advance in between.
TEST_F(AnimationTest, QueuePlayNowRestartsTheClipAtOnce) {
    anim->AddClip(RampX("jump", 1.0f));
    anim->Play("jump");
    anim->Advance(0.4f);
    anim->PlayQueued("jump", QueueMode::PlayNow);
    EXPECT_FLOAT_EQ(anim->GetState("jump")->time(), 0.0f);
    EXPECT_TRUE(anim->IsPlaying("jump"));
}

// The overlay takes its weight w first and the base gets what is left, so x = 3w + 1(1 - w). For w
// = 0.25 that is 0.75 + 0.75 = 1.5, and for w = 0 only the base shows.
TEST_F(AnimationTest, HigherLayersTakeTheirWeightFirst) {
    struct Case {
        float overlayWeight;
        float expectedX;
    };
    // Base clip holds x = 1 on layer 0; the overlay holds x = 3 on layer 1.
    const Case cases[] = {{1.0f, 3.0f}, {0.25f, 1.5f}, {0.5f, 2.0f}, {0.0f, 1.0f}};
    anim->AddClip(HoldX("run", 1));
    anim->AddClip(HoldX("wave", 3));
    anim->GetState("wave")->SetLayer(1);
    for (const Case& c : cases) {
        anim->Stop();
        // Set while the clip is stopped. Play has to keep this weight, or each row would show the
        // overlay at full strength.
        anim->GetState("wave")->SetWeight(c.overlayWeight);
        anim->Play("run");
        anim->Play("wave");  // another layer: the run keeps playing
        EXPECT_TRUE(anim->IsPlaying("run"));
        anim->Advance(0.1f);
        EXPECT_NEAR(x(hips), c.expectedX, 1e-5f) << "overlay weight " << c.overlayWeight;
    }
    // StopAll reaches every layer.
    anim->Play("run", PlayMode::StopAll);
    EXPECT_FALSE(anim->IsPlaying("wave"));
}

// Within a layer the result is the weighted mean. Weights 1 and 1 give (1 + 3) / 2 = 2; weights 1
// and 0.5 give (1 + 1.5) / 1.5 = 5/3, and halving both leaves the same 5/3.
TEST_F(AnimationTest, WeightsWithinALayerAreShared) {
    anim->AddClip(HoldX("a", 1));
    anim->AddClip(HoldX("b", 3));
    struct Case {
        float a, b;
        float expectedX;
    };
    // Over 1 in total they are scaled down; under 1 with nothing below, the clips still drive fully.
    const Case cases[] = {{1.0f, 1.0f, 2.0f}, {1.0f, 0.5f, 5.0f / 3.0f}, {0.5f, 0.25f, 5.0f / 3.0f}};
    for (const Case& c : cases) {
        // With a fade length of 0 the weight is in force by the next Advance. The clips are not
        // stopped between rows, so each call only gives them a new weight.
        anim->Blend("a", c.a, 0.0f);
        anim->Blend("b", c.b, 0.0f);
        anim->Advance(0.1f);
        EXPECT_NEAR(x(hips), c.expectedX, 1e-5f) << c.a << " and " << c.b;
    }
}

TEST_F(AnimationTest, BlendFadesOneClipAndLeavesTheOthers) {
    anim->AddClip(HoldX("run", 1));
    anim->AddClip(HoldX("lean", 3));
    anim->Play("run");
    anim->Blend("lean", 0.5f, 0.2f);
    anim->Advance(0.1f);
    // Going from 0 to 0.5 in 0.2 s, the weight is halfway, at 0.25, after 0.1 s.
    EXPECT_NEAR(weight("lean"), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(weight("run"), 1.0f);
    anim->Advance(0.1f);
    EXPECT_NEAR(weight("lean"), 0.5f, 1e-5f);
    // Both clips share layer 0 and their weights add up to 1.5, so the sum 1 + 1.5 is divided by
    // 1.5, about 1.667.
    EXPECT_NEAR(x(hips), (1.0f + 0.5f * 3.0f) / 1.5f, 1e-5f);
    anim->Blend("lean", 0.0f, 0.1f);  // faded out, yet still playing
    anim->Advance(0.1f);
    // Unlike a cross-fade, a blend down to 0 does not stop the clip; it keeps playing and adds
    // nothing to the pose.
    EXPECT_TRUE(anim->IsPlaying("lean"));
    EXPECT_FLOAT_EQ(x(hips), 1.0f);
}

TEST_F(AnimationTest, MixingTransformLimitsAClipToASubtree) {
    // Writes one constant to the x of all three bones, so each bone's x tells which clip drove it:
    // 1 for run, 5 for stumble.
    auto all = [](const std::string& name, float value) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        for (const char* path : {"Hips", "Hips/Spine", "Hips/Spine/Arm"})
            clip->SetCurve(path, ClipProperty::PositionX, AnimationCurve::Constant(0, 1, value));
        clip->SetWrapMode(WrapMode::Loop);
        return clip;
    };
    struct Case {
        bool recursive;
        float hipsX, spineX, armX;
    };
    // The hips lie above the mixing transform, so run keeps them in both rows. The arm is below
    // the spine and follows stumble only when the mix is recursive; otherwise it falls back to
    // run.
    const Case cases[] = {{true, 1, 5, 5}, {false, 1, 5, 1}};
    for (const Case& c : cases) {
        // Removing the clip also drops its state, so the mixing transform of the previous round
        // does not carry over. In the first round there is none to remove yet.
        anim->RemoveClip("stumble");
        anim->AddClip(all("run", 1));
        anim->AddClip(all("stumble", 5));
        engine::AnimationState* stumble = anim->GetState("stumble");
        // A layer of its own lets stumble override run where it applies, while the cross-fade
        // leaves run playing underneath.
        stumble->SetLayer(2);
        stumble->AddMixingTransform(spine, c.recursive);
        anim->Play("run");
        anim->CrossFade("stumble", 0.05f);
        anim->Advance(0.05f);
        anim->Advance(0.05f);
        EXPECT_FLOAT_EQ(x(hips), c.hipsX) << "recursive " << c.recursive;
        EXPECT_FLOAT_EQ(x(spine), c.spineX) << "recursive " << c.recursive;
        EXPECT_FLOAT_EQ(x(arm), c.armX) << "recursive " << c.recursive;
    }
}

// At 1.25 s a loop shows 1.25 - 1 = 0.25 and a ping-pong is on its way back at 2 - 1.25 = 0.75.
// Once and Default end, hold the last value and rewind the time to 0. The modes that play on
// report the unwrapped 1.25. A mode set on the state wins over the clip's own, and Default leaves
// the choice to the clip.
TEST_F(AnimationTest, WrapModesOfPlayback) {
    struct Case {
        WrapMode clipMode;
        WrapMode stateMode;
        float expectedX;
        bool playing;
        float time;
    };
    // A ramp x = t over one second, played for 1.25 s.
    const Case cases[] = {
        {WrapMode::Once, WrapMode::Default, 1.0f, false, 0.0f},
        {WrapMode::Default, WrapMode::Default, 1.0f, false, 0.0f},
        {WrapMode::Loop, WrapMode::Default, 0.25f, true, 1.25f},
        {WrapMode::PingPong, WrapMode::Default, 0.75f, true, 1.25f},
        {WrapMode::ClampForever, WrapMode::Default, 1.0f, true, 1.25f},
        {WrapMode::Once, WrapMode::Loop, 0.25f, true, 1.25f},
    };
    for (const Case& c : cases) {
        // Gives each row a new state, so neither the time nor the wrap mode of the row before is
        // left over.
        anim->RemoveClip("ramp");
        anim->AddClip(RampX("ramp", 1.0f, c.clipMode));
        anim->GetState("ramp")->SetWrapMode(c.stateMode);
        anim->Play("ramp");
        for (int i = 0; i < 5; ++i) anim->Advance(0.25f);
        const std::string what =
            std::string(engine::EnumName(c.clipMode)) + "/" + std::string(engine::EnumName(c.stateMode));
        EXPECT_NEAR(x(hips), c.expectedX, 1e-5f) << what;
        EXPECT_EQ(anim->IsPlaying("ramp"), c.playing) << what;
        EXPECT_NEAR(anim->GetState("ramp")->time(), c.time, 1e-5f) << what;
    }
}

TEST_F(AnimationTest, SpeedAndNormalizedTime) {
    anim->AddClip(RampX("ramp", 2.0f, WrapMode::Loop));
    engine::AnimationState* s = anim->GetState("ramp");
    s->SetSpeed(2.0f);
    anim->Play("ramp");
    anim->Advance(0.25f);
    // At speed 2 a step of 0.25 s moves the clip by 0.5 s, which is a quarter of its two seconds.
    EXPECT_FLOAT_EQ(x(hips), 0.5f);
    EXPECT_FLOAT_EQ(s->normalizedTime(), 0.25f);
    s->SetNormalizedTime(0.75f);
    EXPECT_FLOAT_EQ(s->time(), 1.5f);
    // Setting the time does not move the bones; Sample writes the pose for the new time without
    // advancing it.
    anim->Sample();
    EXPECT_FLOAT_EQ(x(hips), 1.5f);

    // Backwards, a clip that plays once ends at its start.
    anim->AddClip(RampX("rewind", 1.0f));
    engine::AnimationState* r = anim->GetState("rewind");
    r->SetSpeed(-1.0f);
    // Time runs down from here, so the clip has to be put at its end first, and Play keeps that
    // time. The steps then give 1 - 0.5 = 0.5 and 0.5 - 0.6 = -0.1, which is past the start.
    r->SetTime(1.0f);
    anim->Play("rewind");
    anim->Advance(0.5f);
    EXPECT_FLOAT_EQ(x(hips), 0.5f);
    anim->Advance(0.6f);
    EXPECT_FALSE(anim->IsPlaying("rewind"));
    EXPECT_FLOAT_EQ(x(hips), 0.0f);
}

TEST_F(AnimationTest, SampledPoseMatchesTheCurvesItIsMadeOf) {
    // Curves of one path with different key times, a step, and a curve that stops early: the player
    // merges them for speed, which must not change a value.
    AnimationCurve x({Keyframe(0, 0, 0, 3), Keyframe(0.3f, 1, -2, 1), Keyframe(1, -1, 0.5f, 0)});
    // The infinite out tangent makes the first segment a step: y holds 2 until the key at 0.5.
    AnimationCurve y({Keyframe(0, 2, 0, INFINITY), Keyframe(0.5f, -2, 1, 1), Keyframe(0.8f, 0, 4, -4)});
    // The keys cover only 0.2 to 0.45 s, so most samples fall before the first or after the last
    // of them. The merged form has to treat those times as Evaluate does.
    AnimationCurve z({Keyframe(0.2f, 5, 0, 0), Keyframe(0.45f, 7, 10, 10)});
    AnimationCurve scale;
    scale.AddKey(0.1f, 1.0f);
    scale.AddKey(0.6f, 2.0f);
    scale.AddKey(0.9f, 1.5f);
    auto clip = std::make_shared<engine::AnimationClip>("mixed");
    clip->SetCurve("Hips", ClipProperty::PositionX, x);
    clip->SetCurve("Hips", ClipProperty::PositionY, y);
    clip->SetCurve("Hips", ClipProperty::PositionZ, z);
    clip->SetCurve("Hips", ClipProperty::ScaleY, scale);
    // Keeps the sample at t = 1 on the end of the clip, where a loop would wrap back to its start.
    clip->SetWrapMode(WrapMode::ClampForever);
    anim->AddClip(clip);
    anim->Play("mixed");
    engine::AnimationState* s = anim->GetState("mixed");
    // The times lie on keys, between them, just after one (0.3001) and past the end of the shorter
    // curves. The last one jumps back from 1.0 to 0.4, so a segment search that only moves forward
    // would be caught.
    for (float t :
         {0.0f, 0.05f, 0.1f, 0.2f, 0.25f, 0.3f, 0.3001f, 0.45f, 0.5f, 0.62f, 0.8f, 0.9f, 0.95f, 1.0f, 0.4f}) {
        s->SetTime(t);
        anim->Sample();
        const glm::vec3 p = hips->localPosition();
        EXPECT_NEAR(p.x, x.Evaluate(t), 1e-5f) << t;
        EXPECT_NEAR(p.y, y.Evaluate(t), 1e-5f) << t;
        EXPECT_NEAR(p.z, z.Evaluate(t), 1e-5f) << t;
        EXPECT_NEAR(hips->localScale().y, scale.Evaluate(t), 1e-5f) << t;
    }
}

TEST_F(AnimationTest, RotationsBlendAlongTheShortWay) {
    auto turn = [](const std::string& name, float degrees) {
        return ClipOf(name, 1.0f, WrapMode::Loop, AnimationCurve::Constant(0, 1, degrees), "Hips/Spine",
                      ClipProperty::EulerY);
    };
    anim->AddClip(turn("left", 0.0f));
    anim->AddClip(turn("right", 90.0f));
    anim->Blend("left", 1.0f, 0.0f);
    anim->Blend("right", 1.0f, 0.0f);
    anim->Advance(0.1f);
    // Two equal weights meet halfway between 0 and 90 degrees.
    EXPECT_NEAR(spine->localEulerAngles().y, 45.0f, 1e-3f);

    // Quaternion curves: the components as written, normalised.
    auto clip = std::make_shared<engine::AnimationClip>("quat");
    const glm::quat q = engine::EulerToQuaternion(glm::vec3(0, 0, 30));
    // Each component is doubled, so the quaternion has length 2. Only after normalising does it
    // give the 30 degrees checked below.
    clip->SetCurve("Hips/Spine", ClipProperty::RotationX, AnimationCurve::Constant(0, 1, q.x * 2));
    clip->SetCurve("Hips/Spine", ClipProperty::RotationY, AnimationCurve::Constant(0, 1, q.y * 2));
    clip->SetCurve("Hips/Spine", ClipProperty::RotationZ, AnimationCurve::Constant(0, 1, q.z * 2));
    clip->SetCurve("Hips/Spine", ClipProperty::RotationW, AnimationCurve::Constant(0, 1, q.w * 2));
    anim->AddClip(clip);
    anim->Play("quat", PlayMode::StopAll);
    anim->Advance(0.1f);
    EXPECT_NEAR(spine->localEulerAngles().z, 30.0f, 1e-3f);
}

// An additive clip counts by its distance from its own first value. Breathe goes from 10 to 12, so
// at 0.5 s it is at 11 and adds 1, not 11.
TEST_F(AnimationTest, AdditiveClipAddsItsChangeOnTop) {
    anim->AddClip(HoldX("run", 1));
    anim->AddClip(ClipOf("breathe", 1.0f, WrapMode::Loop, AnimationCurve::Linear(0, 10, 1, 12)));
    anim->GetState("breathe")->SetBlendMode(AnimationBlendMode::Additive);
    // On the same layer, playing breathe would stop run, and there would be nothing left to add
    // to.
    anim->GetState("breathe")->SetLayer(1);
    anim->Play("run");
    anim->Play("breathe");
    anim->Advance(0.5f);
    EXPECT_NEAR(x(hips), 2.0f, 1e-5f);  // 1 + (11 - 10)
    anim->GetState("breathe")->SetWeight(0.5f);
    anim->Sample();
    // Half the weight adds half the change: 1 + 0.5 * 1.
    EXPECT_NEAR(x(hips), 1.5f, 1e-5f);
}

// The clip has a curve for x alone. The other position components and the scale start from unusual
// values, so any write to them would show.
TEST_F(AnimationTest, OnlyDrivenValuesAreWritten) {
    hips->SetLocalPosition(glm::vec3(9, 8, 7));
    hips->SetLocalScale(glm::vec3(2));
    anim->AddClip(HoldX("x", 1));
    anim->Play("x");
    anim->Advance(0.1f);
    EXPECT_EQ(hips->localPosition(), glm::vec3(1, 8, 7));
    EXPECT_EQ(hips->localScale(), glm::vec3(2));
    // A stopped clip leaves the last pose in place.
    anim->Stop();
    // Moved by hand after the stop. The next Advance has to leave this alone, which shows that a
    // stopped clip no longer writes its last pose.
    hips->SetLocalPosition(glm::vec3(4, 0, 0));
    anim->Advance(0.1f);
    EXPECT_FLOAT_EQ(x(hips), 4.0f);
}

// Names map to states and several names may share one clip, so removing by clip and removing by
// name differ.
TEST_F(AnimationTest, ClipsByName) {
    auto run = HoldX("run", 1);
    anim->AddClip(run);
    anim->AddClip(run, "sprint");  // the same clip under a second name
    EXPECT_EQ(anim->clipCount(), 2);
    EXPECT_EQ(anim->GetClip("sprint"), run);
    EXPECT_EQ((*anim)["sprint"], anim->GetState("sprint"));
    EXPECT_EQ(anim->GetState("missing"), nullptr);

    auto other = HoldX("other", 2);
    anim->AddClip(other, "run");  // a taken name gets the new clip
    EXPECT_EQ(anim->GetClip("run"), other);
    // Removes by clip, not by name. Only "sprint" still holds this clip, so it goes, while the
    // entry called "run" stays because it now holds the other one.
    anim->RemoveClip(*run);
    EXPECT_EQ(anim->clipCount(), 1);
    anim->RemoveClip("run");
    EXPECT_EQ(anim->clipCount(), 0);

    engine::LogCapture log;
    // The error below is expected. It is kept off the console but still reaches the capture.
    engine::Log::SetConsoleEnabled(false);
    EXPECT_FALSE(anim->Play("missing"));
    engine::Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot play \"missing\""));
}

// The frame advances and mixes the playing clips alone, however they started or stopped: switched on or
// off on their state, ended, or taken out of the player while playing.
TEST_F(AnimationTest, TheFrameTakesEveryPlayingClipAndNoOther) {
    auto walk = RampX("walk", 10.0f, WrapMode::Loop);
    anim->AddClip(walk);
    anim->AddClip(RampX("once", 0.5f, WrapMode::Once));
    anim->AddClip(HoldX("hold", 7.0f));
    engine::AnimationState* once = anim->GetState("once");
    engine::AnimationState* hold = anim->GetState("hold");
    // A layer of its own, so that its x = 7 is not averaged with the two ramps on layer 0.
    hold->SetLayer(1);

    hold->SetEnabled(true);  // on from outside the player
    anim->Advance(0.25f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FLOAT_EQ(hold->time(), 0.25f);
    EXPECT_FLOAT_EQ(x(hips), 7.0f);
    hold->SetEnabled(false);
    // Blend starts a clip that is not playing and leaves the rest alone, so both ramps run side by
    // side. They have the same value at the same time, and the mix is still x = t.
    anim->Blend("walk", 1.0f, 0.0f);
    anim->Blend("once", 1.0f, 0.0f);
    anim->Advance(0.25f);
    EXPECT_FLOAT_EQ(hold->time(), 0.25f);  // off: it keeps its time and drives nothing
    EXPECT_FLOAT_EQ(anim->GetState("walk")->time(), 0.25f);
    EXPECT_FLOAT_EQ(x(hips), 0.25f);
    // Brings "once" to its full 0.5 s, which ends it and clears its enabled flag.
    anim->Advance(0.25f);  // "once" ends, "walk" plays on alone
    EXPECT_FALSE(once->enabled());
    anim->Advance(0.25f);
    EXPECT_FLOAT_EQ(x(hips), 0.75f);

    anim->RemoveClip(*walk);  // playing when it goes
    anim->Advance(0.25f);
    EXPECT_FALSE(anim->isPlaying());
    // The removed clip no longer drives anything, so x stays where its last frame put it.
    EXPECT_FLOAT_EQ(x(hips), 0.75f);
    anim->Play("hold");
    // Removed before any frame has mixed it. If the player still held it, the next Advance would
    // put x at 7.
    anim->RemoveClip("hold");
    anim->Advance(0.25f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(x(hips), 0.75f);
}

TEST_F(AnimationTest, FloatChannelsAndComponentProperties) {
    struct Glow : engine::Behaviour {
        float intensity = 0.0f;
    };
    // Ties the property name to a setter. A curve for a component property takes effect only if
    // the name was registered for that type.
    engine::RegisterAnimatedFloat<Glow>("intensity", [](Glow& g, float v) { g.intensity = v; });
    auto* glow = world.CreateGameObject("Lamp", figure->transform())->AddComponent<Glow>();

    auto clip = std::make_shared<engine::AnimationClip>("pulse");
    // With no path and no component type the curve drives a named channel of the player, read back
    // with GetFloat.
    clip->SetFloatCurve("", "", "blink", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetFloatCurve("Lamp", "Glow", "intensity", AnimationCurve::Linear(0, 2, 1, 4));
    // Nothing is registered under this name. The curve is reported with a warning and skipped, and
    // the other two still play.
    clip->SetFloatCurve("Lamp", "Glow", "colour", AnimationCurve::Linear(0, 2, 1, 4));
    anim->AddClip(clip);
    // The channel has no value until a clip has driven it.
    EXPECT_FALSE(anim->GetFloat("", "blink"));
    engine::LogCapture log;
    anim->Play("pulse");
    anim->Advance(0.25f);
    EXPECT_NEAR(*anim->GetFloat("", "blink"), 0.25f, 1e-5f);
    // A quarter of the way from 2 to 4.
    EXPECT_NEAR(glow->intensity, 2.5f, 1e-5f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Glow.colour, which is not a registered animated property"));
}

TEST_F(AnimationTest, PlaysOnGameTimeInTheFrame) {
    anim->clip = RampX("idle", 4.0f, WrapMode::Loop);
    world.Step(0.25f);  // starts, plays the default clip and advances in the same frame
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(x(hips), 0.25f);
    // With game time standing still the step passes 0 s to the player, so the pose stays.
    world.time().timeScale = 0.0f;
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(x(hips), 0.25f);
    world.time().timeScale = 2.0f;
    world.Step(0.25f);
    // At time scale 2 the step counts as 0.5 s, which takes x from 0.25 to 0.75.
    EXPECT_FLOAT_EQ(x(hips), 0.75f);

    anim->playAutomatically = false;
    anim->SetEnabled(false);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(x(hips), 0.75f);  // a disabled player stands still
}

TEST_F(AnimationTest, InstantiatedCopyAnimatesItsOwnTree) {
    anim->AddClip(RampX("ramp", 1.0f, WrapMode::Loop));
    anim->playAutomatically = false;
    engine::GameObject* copy = world.Instantiate(*figure);
    auto* copyAnim = copy->GetComponent<engine::Animation>();
    ASSERT_TRUE(copyAnim);
    EXPECT_EQ(copyAnim->clipCount(), 1);
    copyAnim->Play("ramp");
    copyAnim->Advance(0.5f);
    // The copy binds its curves to the hips below itself. The original, which shares the clip but
    // was not played, keeps its x at 0.
    EXPECT_FLOAT_EQ(copy->transform()->Find("Hips")->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(x(hips), 0.0f);
}

}  // namespace
