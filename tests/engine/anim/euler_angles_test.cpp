// The mixer's own Euler conversions skip work the shared ones do; they must still give the same bits,
// signed zeros, poles and angles past a turn included.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/euler_angles.h"
#include "engine/core/transform.h"

namespace {

std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

void ExpectSameRotation(const glm::vec3& degrees) {
    const glm::quat want = engine::EulerToQuaternion(degrees);
    const glm::quat got = engine::detail::RotationOfAngles(degrees);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Bits(got[i]), Bits(want[i]))
            << "component " << i << " of (" << degrees.x << ", " << degrees.y << ", " << degrees.z << ")";
}

void ExpectSameAngles(const glm::quat& q) {
    const glm::vec3 want = engine::QuaternionToEuler(q);
    for (std::uint32_t axes = 1; axes < 8; ++axes) {
        glm::vec3 got(-7.0f);
        engine::detail::AnglesOfRotation(q, axes, got);
        for (int a = 0; a < 3; ++a) {
            const float expected = (axes >> a) & 1u ? want[a] : -7.0f;
            EXPECT_EQ(Bits(got[a]), Bits(expected)) << "axis " << a << " of mask " << axes << " for (" << q.w
                                                    << ", " << q.x << ", " << q.y << ", " << q.z << ")";
        }
    }
}

TEST(EulerAngles, RotationOfAnglesMatchesTheSharedConversion) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<glm::vec3> cases = {
        {0, 0, 0},           {-0.0f, 0, 0},       {0, -0.0f, -0.0f},
        {-40, 0, 0},         {35, 0, 0},          {0, 90, 0},
        {0, 0, -180},        {90, 0, 0},          {-90, 45, 30},
        {720, -360, 1e-30f}, {1e-45f, 0, 0},      {12.5f, -0.0f, 3},
        {nan, 0, 0},         {1e30f, 0.0f, 5.0f}, {359.999f, 0.001f, -0.001f},
    };
    for (const glm::vec3& c : cases) ExpectSameRotation(c);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(-400.0f, 400.0f);
    std::bernoulli_distribution zero(0.4);
    for (int i = 0; i < 20000; ++i) {
        glm::vec3 d;
        for (int a = 0; a < 3; ++a) d[a] = zero(random) ? (zero(random) ? -0.0f : 0.0f) : angle(random);
        ExpectSameRotation(d);
    }
}

TEST(EulerAngles, AnglesOfRotationMatchTheSharedConversionAxisByAxis) {
    const std::vector<glm::quat> cases = {
        {1, 0, 0, 0},
        {0, 0, 0, 0},                          // no rotation at all: normalizing gives identity
        {-1, -0.0f, 0, -0.0f},                 // the far hemisphere, signed zeros
        {0.7071068f, 0.7071068f, 0, 0},        // pitched straight up
        {0.7071068f, -0.7071068f, 0, 0},       // and straight down
        {0.70710677f, 0.70710677f, 1e-4f, 0},  // close enough to the pole to lose z
        {3, 0, 0, 0},                          // not unit length
        {0.9f, 0.1f, -0.3f, 0.2f},
    };
    for (const glm::quat& q : cases) ExpectSameAngles(q);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> angle(-200.0f, 200.0f);
    std::bernoulli_distribution zero(0.5);
    for (int i = 0; i < 20000; ++i) {
        glm::vec3 d;
        for (int a = 0; a < 3; ++a) d[a] = zero(random) ? 0.0f : angle(random);
        ExpectSameAngles(engine::EulerToQuaternion(d));
    }
}

// A memo gives back its last conversion only for the same input bits: a value that differs by a zero's
// sign alone, a NaN, an input between two repeats, and axes asked for one by one must all convert afresh.
TEST(EulerAngles, MemoGivesTheBitsOfAFreshConversion) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<glm::vec3> angles = {
        {0, 30, 0},  {0, 30, 0},  {-0.0f, 30, 0}, {0, 30, 0},
        {nan, 0, 0}, {nan, 0, 0}, {10, 20, 30},   {0, 30, 0},
    };
    engine::detail::EulerMemo memo;
    for (const glm::vec3& d : angles) {
        const glm::quat want = engine::detail::RotationOfAngles(d);
        const glm::quat got = memo.Rotation(d);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Bits(got[i]), Bits(want[i])) << d.x << " " << d.y << " " << d.z;
    }
    struct Ask {
        glm::quat q;
        std::uint32_t axes;
    };
    const glm::quat a = engine::EulerToQuaternion({10, 20, 30});
    const glm::quat b = engine::EulerToQuaternion({-50, 5, 170});
    const std::vector<Ask> asks = {
        {a, 1},
        {a, 1},
        {a, 6},
        {a, 7},
        {b, 2},
        {b, 7},
        {a, 4},
        {glm::quat(-a.w, a.x, a.y, a.z), 7},
        {a, 3},
        {glm::quat(1, 0, 0, 0), 7},
        {glm::quat(1, -0.0f, -0.0f, 0), 7},
        {glm::quat(1, 0, 0, 0), 7},
    };
    for (const Ask& ask : asks) {
        glm::vec3 want(-7.0f), got(-7.0f);
        engine::detail::AnglesOfRotation(ask.q, ask.axes, want);
        memo.Angles(ask.q, ask.axes, got);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Bits(got[i]), Bits(want[i])) << "axis " << i << " of mask " << ask.axes;
    }
}

}  // namespace
