// The snow emitter chosen by the device's class, travelling ahead of the runner and silent inside the
// covered section, and the star field travelling with the runner.
#include <gtest/gtest.h>

#include "tests/game/runner/effects_fixture.h"

namespace {

using EffectsTesting::EffectsFixture;
using EffectsTesting::EffectsOptions;

// One device class with the expected outcome. currentIsLow is separate from the shown flags
// because an emitter can be the current one while it is hidden.
struct SnowCase {
    const char* level;
    bool showSnow;
    bool snowShown;
    bool snowLowShown;
    bool currentIsLow;
};

// Lets gtest print a failing row in words. It is found through the argument's type, so it must
// stay in the namespace of SnowCase.
std::ostream& operator<<(std::ostream& out, const SnowCase& c) {
    return out << c.level << (c.showSnow ? " with snow" : " without snow");
}

class EffectsSnowTableTest : public EffectsFixture, public ::testing::WithParamInterface<SnowCase> {};

// Checks the object straight after the wake, without Initialize, so the choice must already be
// made by then.
TEST_P(EffectsSnowTableTest, TheDeviceClassPicksTheEmitterAndHidesTheOthers) {
    const SnowCase& c = GetParam();
    EffectsOptions options;
    options.performanceLevel = c.level;
    options.showSnow = c.showSnow;
    CharacterRenderingEffects& fx = MakeEffects(options);
    EXPECT_EQ(snow->gameObject()->activeSelf(), c.snowShown);
    EXPECT_EQ(snowLow->gameObject()->activeSelf(), c.snowLowShown);
    engine::ParticleSystem* current = c.currentIsLow ? snowLow : snow;
    EXPECT_EQ(fx._currentSnow.get(), current);
    // Reads 80 for the normal emitter and 20 for the low one. This is the rate that has to come
    // back after the covered section.
    EXPECT_FLOAT_EQ(fx._originalEmissionRate, current->emissionRate());
}

// "Medium" hides both emitters yet keeps the low one as current. With snow turned off the low one
// is current even for "High".
INSTANTIATE_TEST_SUITE_P(DeviceClasses, EffectsSnowTableTest,
                         ::testing::Values(SnowCase{"Low", true, false, true, true},
                                           SnowCase{"High", true, true, false, false},
                                           SnowCase{"Medium", true, false, false, true},
                                           SnowCase{"Low", false, false, false, true},
                                           SnowCase{"High", false, false, false, true}));

class EffectsSnowTest : public EffectsFixture {};

TEST_F(EffectsSnowTest, SnowFallsAheadOfTheRunnerFromTheIntroToTheMenuAndNotInsideTheCoveredSection) {
    CharacterRenderingEffects& fx = MakeEffects();
    fx.Initialize(model);
    const glm::vec3 rest = snow->transform()->position();
    EXPECT_EQ(fx._snowTransform.get(), snow->transform());

    PlaceRunner({5.0f, 0.0f, 100.0f});
    Frame();
    EXPECT_EQ(snow->transform()->position(), rest) << "no snow before the run intro";

    game->OnIntroRun.Invoke();
    EXPECT_TRUE(snow->isPlaying());
    Frame();
    // Only z follows the runner, 100 + 25 = 125. The runner's x of 5 must not carry over, so x and
    // y stay at rest.
    EXPECT_EQ(snow->transform()->position(), glm::vec3(rest.x, rest.y, 125.0f));
    EXPECT_FLOAT_EQ(snow->emissionRate(), 80.0f);

    runner->isInsideCavelane = true;
    PlaceRunner({5.0f, 0.0f, 200.0f});
    Frame();
    // The emitter is silenced through its rate and not by halting its movement, so it is in the
    // right place, 200 + 25 = 225, when the snow resumes.
    EXPECT_EQ(snow->emissionRate(), 0.0f);
    EXPECT_EQ(snow->transform()->position(), glm::vec3(rest.x, rest.y, 225.0f)) << "it keeps moving";

    runner->isInsideCavelane = false;
    Frame();
    EXPECT_FLOAT_EQ(snow->emissionRate(), 80.0f);

    game->OnStageMenuSequence.Invoke();
    EXPECT_FALSE(snow->isPlaying());
    // A snow emitter that still followed would go to z 25.
    PlaceRunner({5.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(snow->transform()->position(), glm::vec3(rest.x, rest.y, 225.0f)) << "it stays put in the menu";
}

TEST_F(EffectsSnowTest, TheStarFieldKeepsItsDistanceAheadOfTheRunnerOrStaysHidden) {
    CharacterRenderingEffects& fx = MakeEffects();
    fx.Initialize(model);
    engine::Transform* field = fx._stars.get();
    EXPECT_TRUE(field->gameObject()->activeSelf());
    EXPECT_EQ(fx._starsOriginalPosition, glm::vec3(1.0f, 50.0f, 300.0f));
    PlaceRunner({-20.0f, 3.0f, 1000.0f});
    Frame();
    // The field adds the runner's z to its own starting z, 300 + 1000 = 1300, and ignores the
    // runner's x and y.
    EXPECT_EQ(field->position(), glm::vec3(1.0f, 50.0f, 1300.0f));

    EffectsOptions without;
    without.showStars = false;
    // A second effects object in the same scene. The runner is still at z 1000, so a hidden field
    // that moved would leave its starting z of 300.
    CharacterRenderingEffects& dark = MakeEffects(without);
    dark.Initialize(model);
    Frame();
    EXPECT_FALSE(dark._stars->gameObject()->activeSelf());
    EXPECT_EQ(dark._stars->position(), glm::vec3(1.0f, 50.0f, 300.0f));
}

}  // namespace
