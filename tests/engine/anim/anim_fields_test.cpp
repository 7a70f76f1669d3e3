// Designer fields: templates name clips by resource path and write curves and gradients inline.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_loader.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/scene/template.h"

namespace anim_fields_test {

// Loads templates from the test data folder and checks the components they produce: an animation
// player with clips named by path, and this behaviour, whose curves and gradient are written
// inline. The field list below the struct makes its members settable from a template. The fixture
// points resource loading at the test folder and empties the template and clip caches around each
// test; the last test covers templates that must fail to load.
struct Pulse : engine::Behaviour {
    engine::AnimationCurve curve;
    engine::AnimationCurve steps;
    engine::Gradient tint;
};
ENGINE_FIELDS(Pulse, curve, steps, tint);

namespace {

using engine::LogLevel;

class AnimFieldsTest : public ::testing::Test {
  protected:
    // The caches are emptied as well as the folder switched, since an entry kept from an earlier
    // test could otherwise answer for the same path.
    void SetUp() override {
        engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "anim" / "Resources");
        engine::Template::ClearCache();
        engine::ClearAnimationClipCache();
    }
    void TearDown() override {
        engine::Template::ClearCache();
        engine::ClearAnimationClipCache();
        engine::Resources::SetFolder({});
    }
    // As a fixture member the world outlives TearDown, so its objects still exist while the caches
    // are cleared.
    engine::World world;
};

TEST_F(AnimFieldsTest, TemplateSetsClipsCurvesAndGradients) {
    auto source = engine::Template::Load("Prefabs/AnimatedFigure");
    ASSERT_TRUE(source);
    engine::GameObject* figure = engine::InstantiateTemplate(world, *source);
    auto* anim = figure->GetComponent<engine::Animation>();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->clipCount(), 2);
    ASSERT_TRUE(anim->clip);
    EXPECT_EQ(anim->clip->name(), "idle");
    // Two objects' players share one clip per file.
    engine::GameObject* second = engine::InstantiateTemplate(world, *source);
    EXPECT_EQ(second->GetComponent<engine::Animation>()->GetClip("wave"), anim->GetClip("wave"));

    // A quarter of a second is s = 0.25 on a one-second segment, which gives the Hermite weights
    // 0.140625 for the first slope and 0.15625 for the second key's value.
    world.Step(0.25f);  // the default clip plays by itself
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // Automatic slopes 0.1 and 0 at the first two keys: 0.140625 * 0.1 + 0.15625 * 0.1.
    EXPECT_NEAR(figure->transform()->Find("Body")->localPosition().y, 0.0296875f, 1e-6f);

    auto* pulse = figure->GetComponent<Pulse>();
    ASSERT_TRUE(pulse);
    EXPECT_NEAR(pulse->curve.Evaluate(1.5f), 1.0f, 1e-5f);  // automatic tangents: a line; loops after
    // The value holds right up to the next key and changes exactly at that key's time.
    EXPECT_FLOAT_EQ(pulse->steps.Evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(pulse->steps.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(pulse->tint.mode(), engine::GradientMode::Fixed);
    const engine::Color c = pulse->tint.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(AnimFieldsTest, BadFieldValuesFailTheTemplateWithFileAndField) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Prefabs/MissingClip", "missing clip 'Animations/Figure/nope'"},
        {"Prefabs/BadCurve", "curve.keys[1].time: expected a number, not 'zero'"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps one case's message from satisfying the next.
        engine::LogCapture log;
        engine::Log::SetConsoleEnabled(false);
        EXPECT_FALSE(engine::Template::Load(c.path)) << c.path;
        engine::Log::SetConsoleEnabled(true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.path;
        // Dropping the 8 characters of "Prefabs/" leaves the bare name, such as "BadCurve".
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(c.path).substr(8)))
            << "names the file: " << c.path;
    }
}

}  // namespace
}  // namespace anim_fields_test
