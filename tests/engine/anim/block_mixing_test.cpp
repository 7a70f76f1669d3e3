// Whole-block mixing: the paths of a clip that share their key times are sampled and added many bones
// at a time. The pose must follow the curves and must not depend on which way the mixer took.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/block_mixing.h"
#include "engine/anim/track_packing.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::ClipProperty;
using engine::WrapMode;
using P = ClipProperty;

// Checks the mixer that samples many bones at once against curves evaluated one by one, against a
// path-by-path mix and against its own narrower kernel. The helpers build a chain of bones and
// clips whose curves all share the same eleven key times, which is what lets the paths of a clip
// be packed into one block. The first two tests compare the pose with the curves within a small
// tolerance. The last two compare two ways of computing the same thing and demand equal floats, so
// the order of operations in the mixer is part of what they protect.
constexpr int kBones = 11;  // a full group of eight bones and part of the next

const std::vector<P> kPositionRotation = {P::PositionX, P::PositionY, P::PositionZ, P::RotationX,
                                          P::RotationY, P::RotationZ, P::RotationW};

// A chain "B0", "B0/B1", ... under its own root, with an animation player on the root.
struct Chain {
    // The paths start at the first bone and leave out the root, because clip paths are relative to
    // the object that carries the player. paths[b] and bones[b] always name the same bone; the
    // tests index both with one number.
    Chain(engine::World& world, const std::string& name) {
        root = world.CreateGameObject(name);
        engine::Transform* parent = root->transform();
        std::string path;
        for (int b = 0; b < kBones; ++b) {
            const std::string bone = "B" + std::to_string(b);
            parent = world.CreateGameObject(bone, parent)->transform();
            path = path.empty() ? bone : path + "/" + bone;
            paths.push_back(path);
            bones.push_back(parent);
        }
        anim = root->AddComponent<engine::Animation>();
    }
    engine::GameObject* root = nullptr;
    engine::Animation* anim = nullptr;
    std::vector<std::string> paths;
    std::vector<engine::Transform*> bones;
};

// Eleven smooth keys over a second; `seed` tells the curves apart.
AnimationCurve Wave(int seed, float offset = 0.0f) {
    // The key times do not depend on the seed, only the values do. Curves with other key times
    // could not share a block, and the tests would no longer reach the code they are meant for.
    AnimationCurve curve;
    for (int k = 0; k <= 10; ++k) {
        const float t = 0.1f * static_cast<float>(k);
        // Each seed shifts the phase by 0.7, so neighbouring seeds differ clearly: at t = 0 seed 0
        // gives 0 and seed 1 gives 0.6 * sin(0.7), about 0.39. A mix-up between bones or
        // properties therefore shows as a wrong value.
        curve.AddKey(t, offset + 0.6f * std::sin(4.0f * t + 0.7f * static_cast<float>(seed)));
    }
    return curve;
}

// Every bone of the chain gets the properties, in the given bone order; `sign` flips the rotation
// curves (the same rotation from the other hemisphere).
std::shared_ptr<AnimationClip> ClipFor(const std::string& name, const std::vector<std::string>& paths,
                                       const std::vector<P>& properties, int seed, bool reversed = false,
                                       float sign = 1.0f) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetWrapMode(WrapMode::Loop);
    for (int i = 0; i < kBones; ++i) {
        // Reversing changes only the order in which the paths enter the clip: i = 0 becomes bone
        // 10. The seed below uses b and not i, so a bone gets the same curves either way.
        const int b = reversed ? kBones - 1 - i : i;
        for (P p : properties) {
            const int n = static_cast<int>(p);
            // Relies on the order of the enum: the four rotation components follow one another,
            // and the scale components come after them.
            const bool rotation = p >= P::RotationX && p <= P::RotationW;
            const bool scale = p >= P::ScaleX;
            // The offset of 1.2 keeps the W keys at 0.6 or more, so the quaternion never comes
            // near zero length, and the offset of 1 keeps the scale keys positive.
            AnimationCurve curve =
                Wave(seed * 31 + b * 7 + n, p == P::RotationW ? 1.2f : (scale ? 1.0f : 0.0f));
            if (rotation && sign < 0.0f) {
                // The tangents are negated along with the values. That mirrors the curve between
                // its keys too, so at every time the four components are exactly the negated
                // quaternion, which is the same rotation.
                std::vector<engine::Keyframe> keys = curve.keys();
                for (auto& k : keys) {
                    k.value = -k.value;
                    k.inTangent = -k.inTangent;
                    k.outTangent = -k.outTangent;
                }
                curve.SetKeys(keys);
            }
            clip->SetCurve(paths[static_cast<std::size_t>(b)], p, std::move(curve));
        }
    }
    return clip;
}

// A linear search, which is fine for clips this small. A property the clip lacks gives a shared
// empty curve, so callers test length() to see whether it is there. The reference points into the
// clip and must not be kept across a change to it.
const AnimationCurve& CurveOf(const AnimationClip& clip, const std::string& path, P property) {
    for (const auto& c : clip.transformCurves())
        if (c.path == path && c.property == property) return c.curve;
    static const AnimationCurve none;
    return none;
}

struct LayoutCase {
    const char* name;
    std::vector<P> properties;
};

// Each layout is a set of properties that every bone has. With eleven bones a sample passes
// through one full group and one with only three bones in use, so both the main path and the
// remainder are checked.
TEST(BlockMixingTest, ASampledClipFollowsItsCurvesInEveryUsualLayout) {
    const std::vector<LayoutCase> cases = {
        {"position", {P::PositionX, P::PositionY, P::PositionZ}},
        {"rotation", {P::RotationX, P::RotationY, P::RotationZ, P::RotationW}},
        {"position and rotation", kPositionRotation},
        {"position, rotation and scale",
         {P::PositionX, P::PositionY, P::PositionZ, P::RotationX, P::RotationY, P::RotationZ, P::RotationW,
          P::ScaleX, P::ScaleY, P::ScaleZ}},
    };
    for (const LayoutCase& c : cases) {
        engine::World world;
        Chain chain(world, "Figure");
        auto clip = ClipFor("clip", chain.paths, c.properties, 3);
        chain.anim->AddClip(clip);
        chain.anim->Play("clip");
        // Some times lie on keys and some between them. The last stays just below 1, because the
        // clip loops and 1.0 could wrap to its start.
        for (float t : {0.0f, 0.03f, 0.1f, 0.37f, 0.5f, 0.81f, 0.999f}) {
            chain.anim->GetState("clip")->SetTime(t);
            chain.anim->Sample();
            for (int b = 0; b < kBones; ++b) {
                const std::string& path = chain.paths[static_cast<std::size_t>(b)];
                const engine::Transform* bone = chain.bones[static_cast<std::size_t>(b)];
                auto value = [&](P p) { return CurveOf(*clip, path, p).Evaluate(t); };
                const std::string where =
                    std::string(c.name) + ", bone " + std::to_string(b) + " at " + std::to_string(t);
                // An empty curve means this layout does not drive the property, so there is
                // nothing to compare.
                if (CurveOf(*clip, path, P::PositionX).length() > 0) {
                    EXPECT_NEAR(bone->localPosition().x, value(P::PositionX), 1e-5f) << where;
                    EXPECT_NEAR(bone->localPosition().z, value(P::PositionZ), 1e-5f) << where;
                }
                if (CurveOf(*clip, path, P::RotationW).length() > 0) {
                    // The glm constructor takes W first. The sampled components are not of unit
                    // length, so the expected rotation is normalised as the pose is.
                    const glm::quat expected = glm::normalize(glm::quat(
                        value(P::RotationW), value(P::RotationX), value(P::RotationY), value(P::RotationZ)));
                    const glm::quat q = bone->localRotation();
                    EXPECT_NEAR(q.w, expected.w, 1e-5f) << where;
                    EXPECT_NEAR(q.x, expected.x, 1e-5f) << where;
                    EXPECT_NEAR(q.z, expected.z, 1e-5f) << where;
                }
                if (CurveOf(*clip, path, P::ScaleY).length() > 0) {
                    EXPECT_NEAR(bone->localScale().y, value(P::ScaleY), 1e-5f) << where;
                }
            }
        }
    }
}

// Run has the seed of walk with its rotations negated, so both describe the same rotation at any
// time. Added as written they would work against each other: 0.25q - 0.75q = -0.5q, which comes
// out with the wrong sign.
TEST(BlockMixingTest, ACrossFadeIsTheWeightedBlendTheShortWayRound) {
    engine::World world;
    Chain chain(world, "Figure");
    auto walk = ClipFor("walk", chain.paths, kPositionRotation, 1);
    // The run's rotations are written from the other hemisphere; blended they must not cancel out.
    auto run = ClipFor("run", chain.paths, kPositionRotation, 1, false, -1.0f);
    // Replaces the y curve with a constant 2, keyed only at 0 and 1, so the position blend has a
    // known part and the y curves of the two clips differ.
    for (const std::string& path : chain.paths)
        run->SetCurve(path, P::PositionY, AnimationCurve::Constant(0, 1, 2.0f));
    chain.anim->AddClip(walk);
    chain.anim->AddClip(run);
    chain.anim->Blend("walk", 0.25f, 0.0f);
    chain.anim->Blend("run", 0.75f, 0.0f);
    // Both clips start at 0 and run at speed 1, so a single t serves for evaluating either of them
    // below.
    chain.anim->Advance(0.2f);
    const float t = 0.2f;
    for (int b = 0; b < kBones; ++b) {
        const std::string& path = chain.paths[static_cast<std::size_t>(b)];
        const engine::Transform* bone = chain.bones[static_cast<std::size_t>(b)];
        auto unit = [&](const AnimationClip& clip) {
            return glm::normalize(glm::quat(CurveOf(clip, path, P::RotationW).Evaluate(t),
                                            CurveOf(clip, path, P::RotationX).Evaluate(t),
                                            CurveOf(clip, path, P::RotationY).Evaluate(t),
                                            CurveOf(clip, path, P::RotationZ).Evaluate(t)));
        };
        // The minus turns run's quaternion into walk's hemisphere before the weighted sum, which
        // is the short way round.
        const glm::quat expected = glm::normalize(unit(*walk) * 0.25f - unit(*run) * 0.75f);
        const glm::quat q = bone->localRotation();
        EXPECT_NEAR(q.w, expected.w, 1e-5f) << "bone " << b;
        EXPECT_NEAR(q.y, expected.y, 1e-5f) << "bone " << b;
        // The weights add up to 1, so no scaling comes in: y is a quarter of walk plus 0.75 * 2 =
        // 1.5.
        const float y = 0.25f * CurveOf(*walk, path, P::PositionY).Evaluate(t) + 0.75f * 2.0f;
        EXPECT_NEAR(bone->localPosition().y, y, 1e-5f) << "bone " << b;
    }
}

// Two figures play the same clips on layers, one of them overfull; on the second figure some clips
// list their paths the other way round, so their bones are not consecutive and are mixed path by
// path. The poses must agree to the bit.
TEST(BlockMixingTest, ThePoseDoesNotDependOnTheOrderOfAClipsPaths) {
    // Both figures live in one world and get equal clips, layers, speeds and weights. Only the
    // path order of some clips differs.
    engine::World world;
    Chain wholeBlocks(world, "Whole");
    Chain pathByPath(world, "ByPath");
    const std::vector<P> withScale = {P::PositionX, P::PositionY, P::PositionZ, P::RotationX, P::RotationY,
                                      P::RotationZ, P::RotationW, P::ScaleX,    P::ScaleY,    P::ScaleZ};
    struct Play {
        const char* name;
        std::vector<P> properties;
        int layer;
        float weight;
        float sign;
    };
    // Layer 1 uses 0.3 + 0.2 = 0.5 of the weight and leaves the rest to layer 0, whose clips ask
    // for 0.6 + 0.7 = 1.3. The signs are mixed so that the hemisphere choice also matters in both
    // ways of mixing.
    const std::vector<Play> plays = {
        {"lean", kPositionRotation, 1, 0.3f, 1.0f},
        {"wave", {P::RotationX, P::RotationY, P::RotationZ, P::RotationW}, 1, 0.2f, -1.0f},
        {"walk", withScale, 0, 0.6f, 1.0f},
        {"run", kPositionRotation, 0, 0.7f, -1.0f},  // with the walk, more than 1: scaled down per bone
    };
    for (Chain* chain : {&wholeBlocks, &pathByPath}) {
        for (std::size_t i = 0; i < plays.size(); ++i) {
            const Play& p = plays[i];
            // On the second figure the clips with an odd index, wave and run, are reversed. The
            // other two keep their order, so that figure mixes both kinds in the same frame.
            const bool reversed = chain == &pathByPath && i % 2 == 1;
            auto clip = ClipFor(p.name, chain->paths, p.properties, static_cast<int>(i), reversed, p.sign);
            if (i == 1) {
                // A rotation without length adds nothing: the other clips decide that bone. Keyed like
                // the rest, so that it stays in their block.
                AnimationCurve zero;
                // Eleven keys at the times Wave uses. A constant with two keys would take this
                // path out of the block and leave the zero-length case untested there.
                for (int k = 0; k <= 10; ++k) zero.AddKey(0.1f * static_cast<float>(k), 0.0f);
                for (P r : {P::RotationX, P::RotationY, P::RotationZ, P::RotationW})
                    clip->SetCurve(chain->paths[4], r, zero);
            }
            chain->anim->AddClip(clip);
            engine::AnimationState* s = chain->anim->GetState(p.name);
            s->SetLayer(p.layer);
            // Speeds of 0.8, 0.95, 1.1 and 1.25 keep the clips at different times, so they are
            // sampled in different segments.
            s->SetSpeed(0.8f + 0.15f * static_cast<float>(i));
            chain->anim->Blend(p.name, p.weight, 0.0f);
        }
    }
    // Forty frames are about 1.33 s. Even the slowest clip covers 0.8 * 1.33, about 1.07 s, so
    // each one goes through its wrap once.
    for (int frame = 0; frame < 40; ++frame) {
        wholeBlocks.anim->Advance(1.0f / 30.0f);
        pathByPath.anim->Advance(1.0f / 30.0f);
        for (int b = 0; b < kBones; ++b) {
            const engine::Transform* a = wholeBlocks.bones[static_cast<std::size_t>(b)];
            const engine::Transform* c = pathByPath.bones[static_cast<std::size_t>(b)];
            for (int k = 0; k < 3; ++k) {
                // Equal, not near: sums of floats depend on their order, so both ways have to add
                // the clips of a bone in the same sequence. A NaN would fail here as well, since
                // it is not equal to itself.
                EXPECT_EQ(a->localPosition()[k], c->localPosition()[k])
                    << "frame " << frame << ", bone " << b;
                EXPECT_EQ(a->localScale()[k], c->localScale()[k]) << "frame " << frame << ", bone " << b;
            }
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(a->localRotation()[k], c->localRotation()[k])
                    << "frame " << frame << ", bone " << b;
        }
    }
}

TEST(BlockMixingTest, TheFourAndEightLaneKernelsGiveTheSameSums) {
    // The eight-wide kernel uses AVX2 instructions, which would crash on a processor without them,
    // so the check has to come before the call.
    if (!engine::detail::HasWideBlockKernel()) GTEST_SKIP() << "no AVX2 on this processor";
    using engine::detail::BoneSums;
    std::vector<std::string> paths;
    for (int b = 0; b < kBones; ++b) paths.push_back("B" + std::to_string(b));
    // No world is needed. The kernels work on packed curves and plain sums, and the paths serve
    // only as names.
    auto clip = ClipFor("clip", paths, kPositionRotation, 5, false);
    const engine::detail::PackedTracks& packed = clip->packedTracks();
    // The rest of the test looks at the first block alone. This makes sure that it holds all the
    // curves; a second block would otherwise go unchecked.
    ASSERT_EQ(packed.blocks.size(), 1u);
    const engine::detail::PackedBlock& block = packed.blocks.front();

    for (bool overfull : {false, true}) {
        BoneSums four, eight;
        for (BoneSums* sums : {&four, &eight}) {
            // Sixteen is eleven bones rounded up to two groups of eight. The five spare lanes are
            // filled and compared as well, so the kernels have to agree on them too.
            sums->Fit(16);
            for (std::size_t b = 0; b < 16; ++b) {
                sums->Reset(b);
                // Weight left from above, some of it none, and sums from a clip before this one.
                sums->at(BoneSums::kRemaining, b) = static_cast<float>(b % 4) / 3.0f;
                sums->at(BoneSums::kLayerSum, b) = 0.5f + 0.25f * static_cast<float>(b % 5);
                // Every third bone starts with a negative W while the clip's W curves are
                // positive. Lanes that flip the sign and lanes that do not thus occur side by
                // side.
                sums->at(BoneSums::kRotW, b) = b % 3 == 0 ? -0.4f : 0.4f;
                sums->at(BoneSums::kRotWeight, b) = 0.4f;
            }
        }
        int hint = 0;
        // The time 0.43 lies between the keys at 0.4 and 0.5. The kernel gets the time since the
        // first of them, about 0.03, as x.
        const int segment = block.Segment(0.43f, hint);
        engine::detail::BlockPass pass;
        // The coefficients are stored one segment after another, so the segment's index times the
        // segment size gives where its data begins.
        pass.coefficients =
            block.coefficients.data() + static_cast<std::size_t>(segment) * block.segmentSize();
        pass.x = 0.43f - block.times[static_cast<std::size_t>(segment)];
        pass.weight = 0.7f;
        pass.paths = block.paths;
        pass.groups = block.groups;
        pass.layout = block.layout;
        pass.overfull = overfull;
        // The two flags are set opposite to each other, so the two rounds run each of them both on
        // and off.
        pass.countWeight = !overfull;
        // Only the target of the sums changes between the two calls. A pass adds to what is
        // already there, so each kernel needs its own copy with the same starting values.
        pass.sums = four.group(0);
        engine::detail::RunBlockPassFourWide(pass);
        pass.sums = eight.group(0);
        engine::detail::RunBlockPassEightWide(pass);
        for (std::size_t b = 0; b < 16; ++b)
            for (int f = 0; f < BoneSums::kFieldCount; ++f) {
                const auto field = static_cast<BoneSums::Field>(f);
                // Compares every field, including those this layout does not drive, so a stray
                // write by either kernel is noticed. The results must be equal floats, because
                // which kernel runs depends on the processor and the pose should not.
                EXPECT_EQ(four.at(field, b), eight.at(field, b)) << "bone " << b << ", field " << f;
            }
    }
}

}  // namespace
