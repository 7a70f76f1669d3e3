// Curves: Hermite evaluation against values worked out by hand, automatic tangents, wrap modes and
// key editing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/animation_curve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, EvaluatesHermiteSegments) {
    // h00 = 2s³-3s²+1, h10 = s³-2s²+s, h01 = -2s³+3s², h11 = s³-s²; v = h00 v0 + h10 dt m0 + h01 v1 + h11 dt
    // m1.
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    const AnimationCurve flat({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)});
    const AnimationCurve sloped({Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)});
    const AnimationCurve stepped({Keyframe(0, 3, 0, kInf), Keyframe(1, 7, 0, 0)});
    const Case cases[] = {
        {"flat tangents, middle", flat, 0.5f, 0.5f},
        {"flat tangents, quarter", flat, 0.25f, 0.15625f},
        {"sloped, s = 0.25 over dt = 2", sloped, 0.5f, 0.8125f},
        {"sloped, s = 0.75 over dt = 2", sloped, 1.5f, 1.3125f},
        {"exactly on the first key", sloped, 0.0f, 0.0f},
        {"exactly on the last key", sloped, 2.0f, 1.0f},
        {"infinite slope holds the value", stepped, 0.99f, 3.0f},
        {"infinite slope ends at the next key", stepped, 1.0f, 7.0f},
        {"one key is a constant", AnimationCurve({Keyframe(4, 2.5f)}), -10.0f, 2.5f},
        {"no keys read as 0", AnimationCurve(), 1.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, AutomaticTangentsFollowTheNeighbours) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 2), Keyframe(3, 0)});
    for (int i = 0; i < curve.length(); ++i) curve.SmoothTangents(i);
    // Inner key: (0 - 0) / (3 - 0); end keys: the slope of their one segment.
    EXPECT_FLOAT_EQ(curve[0].outTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 0.0f);
    EXPECT_FLOAT_EQ(curve[2].inTangent, -1.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.25f, 1e-5f);  // 0.125·1·2 + 0.5·2
    EXPECT_NEAR(curve.Evaluate(2.0f), 1.25f, 1e-5f);  // 0.5·2 + (-0.125)·2·(-1)

    // AddKey(time, value) smooths the new key against the neighbours it has when added.
    AnimationCurve added;
    added.AddKey(0, 0);
    added.AddKey(2, 4);
    EXPECT_FLOAT_EQ(added[0].outTangent, 0.0f);
    EXPECT_FLOAT_EQ(added[1].inTangent, 2.0f);
    EXPECT_NEAR(added.Evaluate(1.0f), 1.5f, 1e-5f);  // 0.5·4 + (-0.125)·2·2
}

TEST(AnimationCurveTest, WrapModesBeforeAndAfterTheKeys) {
    struct Case {
        WrapMode pre, post;
        float time;
        float expected;
    };
    // A straight line from (1, 1) to (3, 3): the value equals the wrapped time.
    const Case cases[] = {
        {WrapMode::ClampForever, WrapMode::ClampForever, 5.0f, 3.0f},
        {WrapMode::ClampForever, WrapMode::ClampForever, -5.0f, 1.0f},
        {WrapMode::Once, WrapMode::Once, 4.0f, 3.0f},
        {WrapMode::ClampForever, WrapMode::Loop, 3.5f, 1.5f},
        {WrapMode::ClampForever, WrapMode::Loop, 7.5f, 1.5f},
        {WrapMode::ClampForever, WrapMode::PingPong, 3.5f, 2.5f},
        {WrapMode::ClampForever, WrapMode::PingPong, 5.5f, 1.5f},
        {WrapMode::Loop, WrapMode::ClampForever, 0.5f, 2.5f},
        {WrapMode::PingPong, WrapMode::ClampForever, 0.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::ClampForever, -1.5f, 2.5f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1, 1, 3, 3);
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << engine::EnumName(c.pre) << "/" << engine::EnumName(c.post) << " at " << c.time;
    }
}

TEST(AnimationCurveTest, SearchHintGivesTheSameValuesInAnyOrder) {
    AnimationCurve curve;
    for (int i = 0; i <= 20; ++i) curve.AddKey(static_cast<float>(i) * 0.5f, std::sin(static_cast<float>(i)));
    const float times[] = {0.1f, 0.2f, 0.7f, 0.71f, 4.9f, 5.0f, 2.3f, 9.99f, 10.0f, 0.0f, 6.2f, 6.25f, 3.0f};
    int hint = 0;
    for (float t : times) EXPECT_FLOAT_EQ(curve.Evaluate(t, hint), curve.Evaluate(t)) << t;
    hint = 1000;  // a stale hint from a longer curve
    EXPECT_FLOAT_EQ(curve.Evaluate(1.2f, hint), curve.Evaluate(1.2f));
}

TEST(AnimationCurveTest, KeysAddedOneByOneGiveTheSameCurveAsAllAtOnce) {
    // Inserted out of order, so each lands between, before or after the others.
    const std::vector<Keyframe> keys = {Keyframe(0.5f, 1, 2, -1), Keyframe(0.1f, 0, 0, 3),
                                        Keyframe(0.9f, 2, 1, 1),  Keyframe(0.3f, -1, 0, kInf),
                                        Keyframe(0.0f, 4, 0, 0),  Keyframe(1.2f, 0, -2, 0)};
    AnimationCurve added;
    for (const Keyframe& k : keys) added.AddKey(k);
    const AnimationCurve whole(keys);
    ASSERT_EQ(added, whole);
    for (float t = -0.1f; t < 1.3f; t += 0.01f) EXPECT_FLOAT_EQ(added.Evaluate(t), whole.Evaluate(t)) << t;
    added.SmoothTangents(2);
    AnimationCurve rebuilt(added.keys());
    for (float t = -0.1f; t < 1.3f; t += 0.01f) EXPECT_FLOAT_EQ(added.Evaluate(t), rebuilt.Evaluate(t)) << t;
}

TEST(AnimationCurveTest, EditingKeys) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0, 5)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 20)), 2);
    // A second key at a time already taken is refused and the first stays.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), -1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve[1].value, 10.0f);

    // Moving past a neighbour re-sorts; onto a taken time the key keeps its own time.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_FLOAT_EQ(curve[2].time, 3.0f);
    EXPECT_FLOAT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 42)), 0);
    EXPECT_FLOAT_EQ(curve[0].time, 1.0f);
    EXPECT_FLOAT_EQ(curve[0].value, 42.0f);
    EXPECT_EQ(curve.MoveKey(7, Keyframe(9, 9)), -1);

    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.startTime(), 2.0f);
    curve.RemoveKey(5);  // out of range: nothing
    EXPECT_EQ(curve.length(), 2);

    // Unsorted keys with a repeated time: sorted, first of the pair kept.
    AnimationCurve built({Keyframe(2, 1), Keyframe(0, 0), Keyframe(2, 5)});
    ASSERT_EQ(built.length(), 2);
    EXPECT_FLOAT_EQ(built[1].value, 1.0f);
    // A key without a usable time is dropped rather than breaking the order.
    EXPECT_EQ(curve.AddKey(Keyframe(std::nanf(""), 1)), -1);
}

TEST(AnimationCurveTest, Factories) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 2, 4, 10);
    EXPECT_NEAR(linear.Evaluate(1), 4.0f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(3), 8.0f, 1e-5f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.15625f, 1e-5f);
    EXPECT_FLOAT_EQ(ease[0].outTangent, 0.0f);
    EXPECT_FLOAT_EQ(ease[1].inTangent, 0.0f);

    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 7);
    for (float t : {-1.0f, 0.3f, 0.9f, 2.0f}) EXPECT_FLOAT_EQ(constant.Evaluate(t), 7.0f);

    // Equal start and end times make one key instead of dividing by zero.
    const AnimationCurve point = AnimationCurve::Linear(1, 3, 1, 9);
    EXPECT_EQ(point.length(), 1);
    EXPECT_FLOAT_EQ(point.Evaluate(5), 3.0f);
}

}  // namespace
