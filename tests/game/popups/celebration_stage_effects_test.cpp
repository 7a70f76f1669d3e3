// The celebration's decorations: the super box's glow and particles, the radial copies, the turning
// backdrop and the scene marker.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/util/mathf.h"
#include "game/popups/calc_circular_point.h"
#include "game/popups/celebration_background.h"
#include "game/popups/celebration_clone.h"
#include "game/popups/super_chest_effect.h"
#include "game/popups/ui_celebrate_controller.h"
#include "tests/game/popups/celebration_stage_fixture.h"

namespace CelebrationStageTesting {
namespace {

void ExpectNear(const glm::vec3& shown, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(shown.x, expected.x, tolerance);
    EXPECT_NEAR(shown.y, expected.y, tolerance);
    EXPECT_NEAR(shown.z, expected.z, tolerance);
}

void ExpectNear(const engine::Color& shown, const engine::Color& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(shown.r, expected.r, tolerance);
    EXPECT_NEAR(shown.g, expected.g, tolerance);
    EXPECT_NEAR(shown.b, expected.b, tolerance);
    EXPECT_NEAR(shown.a, expected.a, tolerance);
}

// The glow's brightness at factor f: 0 to 1 along half a cosine.
float GlowAt(float f) {
    // The shift by 1 starts the cosine at its lowest point: f = 0 gives 0.5 + 0.5 * cos(pi) = 0, f
    // = 0.25 gives about 0.146, f = 0.5 gives 0.5 and f = 1 gives 1.
    return 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * (f + 1));
}

// An effect with two emitters and two glow renderers, so the tests can see that each entry of both
// lists is handled and not just the first.
class SuperChestEffectTest : public CelebrationStageTest {
  protected:
    void SetUp() override {
        CelebrationStageTest::SetUp();
        shared = std::make_shared<engine::Material>(engine::ShaderKind::Additive, "Glow");
        shared->SetColor("_TintColor", kBase);
        root = Add("SuperChestEffect");
        // The root stays off while its parts are added, because the effect takes its materials and
        // quiets its emitters when first enabled and needs both lists filled by then.
        root->SetActive(false);
        effect = root->AddComponent<SuperChestEffect>();
        for (const char* name : {"Sparks", "Stars"}) {
            auto* emitter = Add(name, root)->AddComponent<engine::ParticleSystem>();
            // With this set, a false playOnAwake() later can only come from the effect.
            emitter->SetPlayOnAwake(true);
            emitter->SetEmissionRate(20);
            effect->particleSystems.emplace_back(emitter);
        }
        for (const char* name : {"GlowFront", "GlowBack"}) {
            auto* glow = Add(name, root)->AddComponent<engine::MeshRenderer>();
            glow->SetSharedMaterial(shared);
            effect->glowRenderers.emplace_back(glow);
        }
        root->SetActive(true);
    }
    engine::ParticleSystem& Emitter(int i) { return *effect->particleSystems[static_cast<std::size_t>(i)]; }
    engine::Color Tint(int i) {
        return effect->glowRenderers[static_cast<std::size_t>(i)]->sharedMaterial()->GetColor("_TintColor");
    }

    static constexpr engine::Color kBase{1, 0.8f, 0.2f, 0.9f};
    engine::MaterialPtr shared;
    engine::GameObject* root = nullptr;
    SuperChestEffect* effect = nullptr;
};

TEST_F(SuperChestEffectTest, FirstEnabledItTakesItsOwnGlowMaterialsDarkAndItsEmittersWait) {
    EXPECT_FALSE(effect->isRendering());
    EXPECT_FLOAT_EQ(effect->glowFactor(), 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Emitter(i).playOnAwake());
        EXPECT_NE(effect->glowRenderers[static_cast<std::size_t>(i)]->sharedMaterial(), shared);
        ExpectNear(Tint(i), engine::Color(0, 0, 0, 0));
    }
    // The template's material keeps its colour for the next box.
    EXPECT_EQ(shared->GetColor("_TintColor"), kBase);
}

// The factor moves by 0.5 a second in both directions and stays within 0 to 1, and the tint is the
// base colour times GlowAt of it.
TEST_F(SuperChestEffectTest, TheGlowFadesInAndOutOverTwoSecondsOfGameTime) {
    effect->StartEffect();
    EXPECT_TRUE(effect->isRendering());
    EXPECT_TRUE(Emitter(0).isPlaying());
    EXPECT_TRUE(Emitter(1).isPlaying());
    struct Step {
        float seconds;
        float factor;
    };
    // The seconds add to those already run: 0.5 s gives 0.25, 1 s gives 0.5, 2 s gives 1, and the
    // last second leaves it at 1, which shows the upper clamp.
    for (const Step& s : {Step{0.5f, 0.25f}, Step{0.5f, 0.5f}, Step{1, 1}, Step{1, 1}}) {
        Run(s.seconds);
        EXPECT_NEAR(effect->glowFactor(), s.factor, 1e-3f);
        ExpectNear(Tint(0), kBase * GlowAt(s.factor), 1e-3f);
        ExpectNear(Tint(1), kBase * GlowAt(s.factor), 1e-3f);
    }

    // A stop clears the rendering flag and stops the emitters at once, while the glow is left at
    // full and needs later frames to fade.
    effect->StopEffect();
    EXPECT_FALSE(effect->isRendering());
    EXPECT_FALSE(Emitter(0).isPlaying());
    // Time scale 0 holds the fade: three seconds of frames move nothing, which shows it counts
    // scaled time. The scale must go back to 1 before the next run.
    world.time().timeScale = 0;
    Run(3);
    EXPECT_FLOAT_EQ(effect->glowFactor(), 1);
    ExpectNear(Tint(0), kBase);
    world.time().timeScale = 1;
    // 1.5 s at 0.5 a second takes 0.75 off the full factor, leaving 0.25.
    Run(1.5f);
    EXPECT_NEAR(effect->glowFactor(), 0.25f, 1e-3f);
    ExpectNear(Tint(0), kBase * GlowAt(0.25f), 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(effect->glowFactor(), 0, 1e-3f);
    Run(1);
    EXPECT_FLOAT_EQ(effect->glowFactor(), 0);
    ExpectNear(Tint(1), engine::Color(0, 0, 0, 0));
}

// While the effect is running a further StartEffect changes nothing; StopEffect has to come
// between for the emitters to be played again.
TEST_F(SuperChestEffectTest, StartingTwicePlaysOnceAndAStopLetsItStartAgain) {
    effect->StartEffect();
    Run(0.5f);
    // An emitter that went quiet meanwhile is not restarted by a second start.
    Emitter(0).Stop();
    effect->StartEffect();
    EXPECT_FALSE(Emitter(0).isPlaying());
    EXPECT_TRUE(Emitter(1).isPlaying());
    // Emitter 1 still shows the time of the first start; a restart would have put it back near 0.
    EXPECT_NEAR(Emitter(1).time(), 0.5f, 0.02f);

    effect->StopEffect();
    effect->StartEffect();
    EXPECT_TRUE(Emitter(0).isPlaying());
    EXPECT_TRUE(Emitter(1).isPlaying());
}

TEST_F(SuperChestEffectTest, FastForwardAndVisibility) {
    // Fast-forwarding works without StartEffect before it: the emitters stand at three seconds
    // with particles already alive, before any frame has been stepped.
    effect->FastForwardEffect(3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(Emitter(i).time(), 3, 0.02f);
        EXPECT_GT(Emitter(i).particleCount(), 0);
    }
    effect->SetVisible(false);
    EXPECT_FALSE(root->activeSelf());
    // Switching the root on again enables the effect a second time, so this covers the path where
    // the materials are already its own.
    effect->SetVisible(true);
    EXPECT_TRUE(root->activeSelf());
    // Shown again, it keeps the materials it took the first time.
    EXPECT_NE(effect->glowRenderers[0]->sharedMaterial(), shared);
    EXPECT_EQ(Complaints(), "");
}

// The angle is 2 * pi * index / count. About Z the offset is (cos, sin, 0) times the radius, about
// Y (cos, 0, sin) and about X (0, cos, sin); so copy 1 of 4 about Z at radius 2 lies at 90
// degrees, (0, 2, 0). An axis outside the enum gives a zero offset.
TEST(CircularPointTest, OffsetsLieOnTheCircleAboutTheChosenAxis) {
    using Axis = CalcCircularPoint::Axis;
    struct Case {
        int count;
        Axis axis;
        float radius;
        int index;
        glm::vec3 offset;
    };
    const Case cases[] = {
        {4, Axis::Z, 2, 0, {2, 0, 0}},
        {4, Axis::Z, 2, 1, {0, 2, 0}},
        {4, Axis::Z, 2, 2, {-2, 0, 0}},
        {4, Axis::Y, 2, 1, {0, 0, 2}},
        {4, Axis::X, 2, 0, {0, 2, 0}},
        {4, Axis::X, 2, 1, {0, 0, 2}},
        {8, Axis::Z, 1, 1, {0.70710678f, 0.70710678f, 0}},
        {3, Axis::Y, 3, 0, {3, 0, 0}},
        {4, static_cast<Axis>(7), 2, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " copies, axis " + std::to_string(static_cast<int>(c.axis)) +
                     ", index " + std::to_string(c.index));
        ExpectNear(CalcCircularPoint(c.count, c.axis, c.radius).CalcCenterOffset(c.index), c.offset, 1e-5f);
    }
    // No copies, no circle.
    ExpectNear(CalcCircularPoint(0, Axis::Z, 2).CalcCenterOffset(0), {0, 0, 0});
}

// The copies are made as the cloner wakes, so each test sets its fields through MakeCloner and
// then looks at the children it finds.
class CloneTest : public CelebrationStageTest {
  protected:
    // A cloner at (10, 0, 0), its up along the depth axis as the backdrop stands, with a striped target
    // under it; `configure` sets its fields before it wakes.
    template <class Configure>
    CelebrationClone* MakeCloner(Configure configure) {
        cloner = Add("Cloner");
        cloner->SetActive(false);
        cloner->transform()->SetLocalPosition({10, 0, 0});
        cloner->transform()->SetLocalRotation(engine::Mathf::Euler(-90, 0, 0));
        // Scaled, so a copy placed under it keeps the target's local scale only when given it.
        cloner->transform()->SetLocalScale({2, 2, 2});
        target = Add("Stripe", cloner);
        target->transform()->SetLocalScale({2, 3, 1});
        target->transform()->SetLocalRotation(engine::Mathf::Euler(0, 0, 30));
        auto* clone = cloner->AddComponent<CelebrationClone>();
        clone->_targetObject = target;
        clone->_radius = 5;
        configure(*clone);
        cloner->SetActive(true);
        return clone;
    }
    std::vector<engine::GameObject*> Copies() const {
        std::vector<engine::GameObject*> out;
        // The original may still hang under the cloner after it was marked destroyed, so it is
        // left out by identity. The remaining children keep their order, which the tests use as
        // the copy index.
        for (engine::Transform* child : cloner->transform()->children())
            if (child->gameObject() != target && !child->gameObject()->destroyed())
                out.push_back(child->gameObject());
        return out;
    }

    engine::GameObject* cloner = nullptr;
    engine::GameObject* target = nullptr;
};

// No field is changed here, so this fixes the defaults: four copies, aligned, original destroyed.
// The circle lies in the world's XY plane although the cloner is turned and scaled: copy 1 stands
// at (10, 5, 0), exactly the radius away.
TEST_F(CloneTest, CopiesStandOnTheCircleFacingAlongTheClonersUpWithTheirUpToTheCentre) {
    CelebrationClone* clone = MakeCloner([](CelebrationClone&) {});
    const std::vector<engine::GameObject*> copies = Copies();
    ASSERT_EQ(copies.size(), 4u);
    const glm::vec3 places[] = {{15, 0, 0}, {10, 5, 0}, {5, 0, 0}, {10, -5, 0}};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Transform* t = copies[i]->transform();
        ExpectNear(t->position(), places[i]);
        ExpectNear(t->forward(), cloner->transform()->up());
        ExpectNear(t->up(), engine::Mathf::Normalize(glm::vec3(10, 0, 0) - places[i]));
        ExpectNear(t->localScale(), {2, 3, 1});
    }
    // The original is gone and forgotten.
    EXPECT_TRUE(target->destroyed());
    EXPECT_FALSE(clone->_targetObject);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(CloneTest, UnalignedCopiesKeepTheTargetsTurnAndTheOriginalMayStay) {
    MakeCloner([](CelebrationClone& c) {
        c._alignToCloner = false;
        c._destroyOriginal = false;
        c._copyCount = 3;
        c._axis = CalcCircularPoint::Axis::Y;
    });
    const std::vector<engine::GameObject*> copies = Copies();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_FALSE(target->destroyed());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        // Copy 1 of 3 stands at 120 degrees: x = 10 + 5 * -0.5 = 7.5 and z is about 4.33.
        const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 3;
        ExpectNear(copies[i]->transform()->position(), {10 + 5 * std::cos(theta), 0, 5 * std::sin(theta)});
        // The angle between the rotations is compared, as a quaternion and its negative describe
        // the same turn and would differ component by component.
        EXPECT_NEAR(engine::Mathf::Angle(copies[i]->transform()->rotation(), target->transform()->rotation()),
                    0, 0.05f);
        ExpectNear(copies[i]->transform()->localScale(), {2, 3, 1});
    }
}

TEST_F(CloneTest, WithoutATargetNothingIsMade) {
    MakeCloner([](CelebrationClone& c) { c._targetObject = nullptr; });
    EXPECT_TRUE(Copies().empty());
    EXPECT_FALSE(target->destroyed());
    EXPECT_EQ(Complaints(), "");
}

class BackdropTest : public CelebrationStageTest {
  protected:
    void SetUp() override {
        CelebrationStageTest::SetUp();
        engine::GameObject* go = Add("CelebrationBackground");
        backdrop = go->AddComponent<CelebrationBackground>();
        backdrop->backgroundRoot = Add("Stripes", go);
        backdrop->celebrationCloner = Add("Cloner", go);
        backdrop->_celebrationAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
        go->SetActive(false);
    }
    float Turn() const {
        // Euler angles may come back as 330 for a turn of -30; taking off 360 above 180 lets the
        // tests compare signed angles.
        float z = backdrop->backgroundRoot->transform()->localEulerAngles().z;
        while (z > 180) z -= 360;
        return z;
    }
    engine::Transform* Cloner() const { return backdrop->celebrationCloner->transform(); }

    CelebrationBackground* backdrop = nullptr;
};

// Show sets the starting turn and the frames add to it: 10 + 45 = 55 after one second, nothing
// during the paused second, and 55 + 90 = 145 after two more.
TEST_F(BackdropTest, ShownItTurnsFortyFiveDegreesASecondOfGameTime) {
    backdrop->Show(engine::Mathf::Euler(0, 0, 10), true, true);
    EXPECT_TRUE(backdrop->visible());
    EXPECT_TRUE(backdrop->celebrationCloner->activeSelf());
    EXPECT_NEAR(Turn(), 10, 0.01f);
    ExpectNear(Cloner()->localPosition(), {0, -20, 0});
    Run(1);
    EXPECT_NEAR(Turn(), 55, 0.05f);
    world.time().timeScale = 0;
    Run(1);
    EXPECT_NEAR(Turn(), 55, 0.05f);
    world.time().timeScale = 1;
    Run(2);
    EXPECT_NEAR(Turn(), 145, 0.1f);

    // Shown still, without stripes.
    backdrop->Show(engine::Mathf::Euler(0, 0, -30), false, false);
    EXPECT_FALSE(backdrop->celebrationCloner->activeSelf());
    Run(1);
    EXPECT_NEAR(Turn(), -30, 0.01f);
    backdrop->Hide();
    EXPECT_FALSE(backdrop->visible());
}

TEST_F(BackdropTest, InvertedTheStripesRunFromAboveTurnedHalfATurn) {
    backdrop->Show(glm::quat(1, 0, 0, 0), true, false);
    // The inversion is a separate call after Show because Show resets the cloner's place and turn;
    // made before it, it would be lost.
    backdrop->InvertParticlesDirection(true);
    ExpectNear(Cloner()->localPosition(), {0, 100, 0});
    EXPECT_NEAR(engine::Mathf::Angle(Cloner()->localRotation(), engine::Mathf::Euler(0, 0, 180)), 0, 0.05f);
    // Each show puts them back below.
    backdrop->Show(glm::quat(1, 0, 0, 0), true, false);
    ExpectNear(Cloner()->localPosition(), {0, -20, 0});
    EXPECT_NEAR(engine::Mathf::Angle(Cloner()->localRotation(), glm::quat(1, 0, 0, 0)), 0, 0.05f);
    EXPECT_FLOAT_EQ(backdrop->GetCelebrationAnimationCurveValue(0.25f), 0.5f);
}

TEST_F(BackdropTest, TheParticleSpeedReachesOnlyActiveEmitters) {
    backdrop->Show(glm::quat(1, 0, 0, 0), true, false);
    // Both emitters are added after Show, so the speed call has to look them up when it runs; the
    // one switched off keeps its default speed of 1.
    auto* shown = Add("Sparkles", backdrop->celebrationCloner.get())->AddComponent<engine::ParticleSystem>();
    auto* hidden = Add("Off", backdrop->celebrationCloner.get())->AddComponent<engine::ParticleSystem>();
    hidden->gameObject()->SetActive(false);
    backdrop->SetParticleAnimationSpeed(2.5f);
    EXPECT_FLOAT_EQ(shown->playbackSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(hidden->playbackSpeed(), 1);
}

TEST_F(CelebrationStageTest, TheFirstMarkerToWakeIsTheInstance) {
    EXPECT_EQ(UICelebrateController::Instance(), nullptr);
    auto* first = Add("Celebrate")->AddComponent<UICelebrateController>();
    auto* second = Add("Another")->AddComponent<UICelebrateController>();
    EXPECT_EQ(UICelebrateController::Instance(), first);
    // Destroying the instance leaves none: the second marker, though still alive, does not step
    // into its place.
    world.Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(UICelebrateController::Instance(), nullptr);
    (void)second;
}

}  // namespace
}  // namespace CelebrationStageTesting
