// The small clip helpers of the runner's effects: the scrolling jetpack cloud and the run clip's speed
// event, which changes one speed in the life of the process.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/runner/jet_pack_cloud.h"
#include "game/runner/runner_animation.h"
#include "still_game.h"
#include "tests/support/game_test_scene.h"

namespace {

constexpr float kFrame = 0.1f;

// Empties the list of profile resources that the options start with, and leaves the other options
// at their defaults.
GameTesting::GameTestSceneOptions QuietScene() {
    GameTesting::GameTestSceneOptions options;
    options.profileResources.clear();
    return options;
}

TEST(JetPackCloudTest, ItsOwnTextureScrollsAndWrapsKeepingTheSignOfTheScroll) {
    struct Case {
        float startOffset;
        float scrollSpeed;
        // Expected x offsets, written by hand so the test does not repeat the wrapping arithmetic
        // it checks.
        float after[3];  // x offset after each frame of 0.1 s
    };
    // A frame adds scrollSpeed * 0.1, so the first row goes from 0.9 to 0.95, reaches 1 and is
    // expected back at 0, then moves on to 0.05. The negative row mirrors this: after the wrap it
    // must read -0.05 and not 0.95. The zero row must hold its offset.
    const Case cases[] = {
        {0.9f, 0.5f, {0.95f, 0.0f, 0.05f}},
        {-0.9f, -0.5f, {-0.95f, 0.0f, -0.05f}},
        {0.25f, 0.0f, {0.25f, 0.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.startOffset << " at " << c.scrollSpeed);
        GameTesting::GameTestScene scene(QuietScene());
        engine::World& w = scene.world();
        // The object stays under construction until its shared material, start offset and speed
        // are set, so the cloud wakes with this row's values and not with its defaults.
        engine::GameObject* object = w.CreateUnderConstruction("JetpackCloud", nullptr);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        auto shared = std::make_shared<engine::Material>(engine::ShaderKind::Transparent, "Cloud");
        renderer->SetSharedMaterial(shared);
        auto* cloud = object->AddComponent<JetPackCloud>();
        cloud->startOffset = c.startOffset;
        cloud->scrollSpeed = c.scrollSpeed;
        w.FinishConstruction(*object);

        ASSERT_NE(cloud->material, nullptr);
        // The cloud must scroll a material of its own, and the renderer must draw with that same
        // one. Scrolling the shared material would move every other object that uses it.
        EXPECT_NE(cloud->material, shared);
        EXPECT_EQ(cloud->material, renderer->material());
        EXPECT_FLOAT_EQ(cloud->material->mainTextureOffset().x, c.startOffset);
        for (float expected : c.after) {
            w.Step(kFrame);
            const glm::vec2 offset = cloud->material->mainTextureOffset();
            // An absolute tolerance is needed at the wrap: where 0 is expected, EXPECT_FLOAT_EQ
            // would reject even a tiny rounding remainder.
            EXPECT_NEAR(offset.x, expected, 1e-5f);
            EXPECT_EQ(offset.y, 0.0f);
        }
        EXPECT_EQ(shared->mainTextureOffset(), glm::vec2(0.0f)) << "the shared material is left alone";
    }
}

using RunnerTesting::SpeedGame;

// A looping clip with the speed event early in every pass.
std::shared_ptr<engine::AnimationClip> RunClip(const char* name) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // The curve ends at 0.5 s, which makes a pass five frames of kFrame long at speed 1.
    clip->SetCurve("", engine::ClipProperty::PositionY, engine::AnimationCurve::Linear(0, 0, 0.5f, 1));
    clip->SetWrapMode(engine::WrapMode::Loop);
    engine::AnimationEvent event;
    event.time = 0.05f;
    event.functionName = "SetAnimationSpeedEvent";
    clip->SetEvents({event});
    return clip;
}

TEST(RunnerAnimationTest, OnlyTheFirstSpeedEventOfTheProcessSetsTheClipsSpeedFromTheGameSpeed) {
    // The rows fit 1 + (game speed - 1) * factor: 3 with 0.5 gives 1 + 2 * 0.5 = 2, and 0.5 with 2
    // gives 1 - 0.5 * 2 = 0, a clip that stands still.
    struct Case {
        float normalizedGameSpeed;
        float speedUpFactor;
        float speed;
    };
    // Each case starts from a clean process state, so each sees a first event of its own.
    const Case cases[] = {{3.0f, 0.5f, 2.0f}, {1.0f, 0.5f, 1.0f}, {2.0f, 1.0f, 2.0f}, {0.5f, 2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "game speed " << c.normalizedGameSpeed << ", factor " << c.speedUpFactor);
        GameTesting::GameTestScene scene(QuietScene());
        engine::World& w = scene.world();
        w.CreateGameObject("Game")->AddComponent<SpeedGame>()->normalizedSpeed = c.normalizedGameSpeed;
        engine::GameObject* model = w.CreateUnderConstruction("CharacterModel", nullptr);
        auto* clips = model->AddComponent<engine::Animation>();
        clips->clips = {RunClip("run"), RunClip("run2")};
        clips->playAutomatically = false;
        model->AddComponent<RunnerAnimation>()->AnimationSpeedUpFactor = c.speedUpFactor;
        w.FinishConstruction(*model);
        // The flag is read through the class and not the component. It must still be clear here,
        // since the first event sets it and waking the component does not.
        ASSERT_FALSE(RunnerAnimation::addedListeners());

        clips->Play("run");
        // One frame of 0.1 s carries the clip past its event at 0.05 s.
        w.Step(kFrame);
        EXPECT_TRUE(RunnerAnimation::addedListeners());
        EXPECT_FLOAT_EQ(clips->GetState("run")->speed(), c.speed);

        // Later passes and other clips keep the speed they have.
        clips->GetState("run")->SetSpeed(1.0f);
        // From 0.1 s, another 1.2 s at speed 1 crosses the event again at 0.55 s and 1.05 s. The
        // speed was put back to 1 first, so a second change would show, and the row that ended at
        // speed 0 can move again.
        for (int i = 0; i < 12; ++i) w.Step(kFrame);
        EXPECT_FLOAT_EQ(clips->GetState("run")->speed(), 1.0f);
        clips->Play("run2");
        // The second clip meets its own event in its first frame, yet must keep the speed of 1 it
        // started with.
        for (int i = 0; i < 6; ++i) w.Step(kFrame);
        EXPECT_FLOAT_EQ(clips->GetState("run2")->speed(), 1.0f);
    }
}

}  // namespace
