// Gradients: colour and alpha keys blended or held.
#include <gtest/gtest.h>

#include "engine/anim/gradient.h"

namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST(GradientTest, EvaluatesColourAndAlphaKeysApart) {
    // Keys given out of order; colour keys' own alpha is ignored.
    const Gradient blend({{Color(0, 0, 1, 0.2f), 1.0f}, {Color(1, 0, 0, 0.3f), 0.0f}, {Color(0, 1, 0), 0.5f}},
                         {{1.0f, 0.0f}, {0.0f, 0.8f}});
    // A copy with the same keys, so the cases below differ by mode alone.
    Gradient fixed = blend;
    fixed.SetMode(GradientMode::Fixed);
    struct Case {
        const char* what;
        // Refers to one of the two gradients above, which outlive the table.
        const Gradient& gradient;
        float time;
        Color expected;
    };
    // Alpha keys are written value first: 1 at time 0 and 0 at time 0.8. At 0.25 the blend gives
    // alpha 1 - 0.25 / 0.8 = 0.6875 and a colour halfway from red at 0 to green at 0.5. Fixed mode
    // at 0.25 takes green from 0.5 and alpha 0 from 0.8, each from its own next key.
    const Case cases[] = {
        {"blend at a key", blend, 0.5f, Color(0, 1, 0, 0.375f)},
        {"blend between keys", blend, 0.25f, Color(0.5f, 0.5f, 0, 0.6875f)},
        {"blend after the last alpha key", blend, 0.9f, Color(0, 0.2f, 0.8f, 0.0f)},
        {"time below 0 is clamped", blend, -1.0f, Color(1, 0, 0, 1)},
        {"time above 1 is clamped", blend, 3.0f, Color(0, 0, 1, 0)},
        {"fixed takes the key at or after the time", fixed, 0.25f, Color(0, 1, 0, 0)},
        {"fixed exactly on a key", fixed, 0.5f, Color(0, 1, 0, 0)},
        {"fixed before every alpha key", fixed, 0.0f, Color(1, 0, 0, 1)},
    };
    for (const Case& c : cases) ExpectColor(c.gradient.Evaluate(c.time), c.expected, c.what);
}

TEST(GradientTest, WithoutKeysIsOpaqueWhite) {
    ExpectColor(Gradient().Evaluate(0.4f), Color::white, "no keys");
    // One alpha key of 0.5 at time 0 holds for all later times, and the missing colour keys leave
    // white.
    const Gradient onlyAlpha({}, {{0.5f, 0.0f}});
    ExpectColor(onlyAlpha.Evaluate(0.7f), Color(1, 1, 1, 0.5f), "alpha keys only");
}

}  // namespace
