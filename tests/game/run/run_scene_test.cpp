// The main scene's run content: the controller, the runner, the chaser, the camera rig and the menu
// animations placed so that each finds the others, with the values the run is tuned with; the runner's
// body and hit volume against the shipped barriers; and a run started by the front screen's start button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "content_fixture.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/progression/tasks_manager.h"
#include "game/race/race_manager.h"
#include "game/run/character_stats.h"
#include "game/run/endless_manager.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/run/running.h"
#include "game/run/speed.h"
#include "game/run/speed_manager.h"
#include "game/run/spring_jump.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/following_guard.h"
#include "game/track/on_trigger_object.h"
#include "game/track/pickup_particles.h"
#include "game/track/track.h"
#include "game/ui/top_menu_animations.h"

namespace ContentTesting {
namespace {

using RunSceneTest = ContentFixture;

TEST_F(RunSceneTest, MergeHoldsTheRunAndEachPartFindsTheOthers) {
    ASSERT_TRUE(LoadMerge());
    EXPECT_EQ(Complaints(), "");

    // The lookups the controller, the runner and the states make when they wake.
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    Character* runner = Character::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_NE(Running::Instance(), nullptr);
    EXPECT_NE(Flypack::Instance(), nullptr);
    EXPECT_NE(SpringJump::Instance(), nullptr);
    EXPECT_NE(Revive::Instance(), nullptr);
    EXPECT_NE(EndlessManager::Instance(), nullptr);
    EXPECT_NE(RaceManager::Instance(), nullptr);
    EXPECT_NE(FollowingGuard::Instance(), nullptr);
    EXPECT_EQ(CharacterRendering::Instance(), runner->GetComponent<CharacterRendering>());
    Track* track = Track::Instance();
    ASSERT_NE(track, nullptr);
    EXPECT_NE(track->gameObject()->GetComponentInChildren<TopMenuAnimations>(true), nullptr);

    // The controller's designer values.
    EXPECT_EQ(game->springLevel, 0);
    ASSERT_NE(game->DieSound.Clip, nullptr);
    SpeedManager* speeds = SpeedManager::Instance();
    ASSERT_NE(speeds, nullptr);
    EXPECT_EQ(speeds->normalSpeed.min, 110.0f);
    EXPECT_EQ(speeds->normalSpeed.max, 220.0f);
    EXPECT_EQ(speeds->normalSpeed.rampUpDuration, 200.0f);
    const SpeedManager::SpeedInfo defaults;
    EXPECT_EQ(speeds->raceSpeed.min, defaults.min);
    EXPECT_EQ(speeds->raceSpeed.max, defaults.max);
    EXPECT_EQ(speeds->sprintSpeed.rampUpDuration, defaults.rampUpDuration);

    // The runner's parts: body, hit volume with its relay, speed, statistics, pickup feedback.
    ASSERT_NE(runner->GetComponent<engine::CharacterController>(), nullptr);
    EXPECT_EQ(Game::Charactercontroller(), runner->GetComponent<engine::CharacterController>());
    ASSERT_NE(runner->characterCollider.get(), nullptr);
    EXPECT_TRUE(runner->characterCollider->isTrigger);
    EXPECT_NE(runner->characterCollider->GetComponent<OnTriggerObject>(), nullptr);
    EXPECT_EQ(runner->speed.get(), runner->GetComponent<Speed>());
    EXPECT_NE(runner->GetComponent<CharacterStats>(), nullptr);
    EXPECT_NE(runner->GetComponentInChildren<PickupParticles>(true), nullptr);

    // The camera rig: the running camera on the main camera, the pan and the menu pose on its parent.
    CharacterCamera* rig = CharacterCamera::Instance();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->GetComponent<engine::Camera>(), engine::Camera::main());
    ASSERT_NE(rig->transform()->parent(), nullptr);
    engine::Animation* pan = rig->transform()->parent()->gameObject()->GetComponent<engine::Animation>();
    ASSERT_NE(pan, nullptr);
    EXPECT_NE(pan->GetClip("startPan"), nullptr);
    EXPECT_NE(pan->GetClip("menuIdle"), nullptr);
}

// Records the trigger contacts of its object.
class ContactRecorder : public engine::Behaviour {
  public:
    std::function<void(engine::Collider&)> onEnter;
    void OnTriggerEnter(engine::Collider& other) override {
        if (onEnter) onEnter(other);
    }
};

// The runner's body and hit volume, moved forward by the real controller into a shipped roll barrier.
class RunnerAgainstBarrierTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        ground_ = world().CreateGameObject("Ground");
        ground_->AddComponent<engine::BoxCollider>()->SetSize({60.0f, 2.0f, 400.0f});
        ground_->transform()->SetPosition({0.0f, -1.0f, 100.0f});
        auto barrier = engine::Template::Load("Prefabs/Track/RollBarrier");
        ASSERT_TRUE(barrier);
        engine::GameObject* placed = engine::InstantiateTemplate(world(), *barrier);
        placed->transform()->SetPosition({0.0f, 0.0f, 50.0f});
        body_ = placed->transform()->Find("Body")->gameObject()->GetComponent<engine::BoxCollider>();

        auto runner = engine::Template::Load("Prefabs/Run/Runner");
        ASSERT_TRUE(runner);
        engine::GameObject* placedRunner = engine::InstantiateTemplate(world(), *runner);
        ASSERT_NE(placedRunner, nullptr);
        character_ = placedRunner->GetComponent<Character>();
        controller_ = placedRunner->GetComponent<engine::CharacterController>();
        ASSERT_NE(controller_, nullptr);
        hitVolume_ = character_->characterCollider.get();
        ASSERT_NE(hitVolume_, nullptr);
        ASSERT_NE(hitVolume_->GetComponent<OnTriggerObject>(), nullptr);
        // Hears what the relay hears, with the moment's geometry.
        hitVolume_->gameObject()->AddComponent<ContactRecorder>()->onEnter = [this](engine::Collider& other) {
            Entered(other);
        };
        Frames(1);
    }

    // The rolling runner's geometry, as the squeeze sets it.
    void Squeeze() {
        controller_->SetHeight(4.0f);
        controller_->SetCenter({0.0f, 2.0f, controller_->center.z});
        hitVolume_->SetHeight(4.0f);
        hitVolume_->SetCenter({0.0f, 4.0f, hitVolume_->center.z});
    }

    void Entered(engine::Collider& other) {
        if (&other != body_) return;
        ++bodyReports_;
        volumeMiddleZAtReport_ = hitVolume_->bounds().center.z;
        bodyZAtReport_ = controller_->transform()->position().z;
    }

    // Runs forward at 220 units a second (the top speed) for two seconds.
    void RunForward() {
        for (int i = 0; i < 120; ++i) {
            controller_->Move({0.0f, -1.0f, 220.0f * kFrame});
            Frames(1);
        }
    }

    engine::GameObject* ground_ = nullptr;
    engine::BoxCollider* body_ = nullptr;
    Character* character_ = nullptr;
    engine::CharacterController* controller_ = nullptr;
    engine::CapsuleCollider* hitVolume_ = nullptr;
    int bodyReports_ = 0;
    float volumeMiddleZAtReport_ = 0.0f;
    float bodyZAtReport_ = 0.0f;
};

TEST_F(RunnerAgainstBarrierTest, AStandingRunnerIsStoppedAndReportedHeadOn) {
    RunForward();
    const float front = body_->bounds().min().z;
    // Stopped at the board's front face, the body no further than its radius and skin from it.
    EXPECT_LT(controller_->transform()->position().z, front);
    EXPECT_GT(controller_->transform()->position().z, front - 3.0f);
    // The hit volume reported the board, while its middle was still short of the board's front: a head-on
    // hit, not a side hit.
    EXPECT_EQ(bodyReports_, 1);
    EXPECT_LT(volumeMiddleZAtReport_, front);
    EXPECT_LT(bodyZAtReport_, front);
}

TEST_F(RunnerAgainstBarrierTest, ARollingRunnerPassesUnder) {
    Squeeze();
    RunForward();
    EXPECT_GT(controller_->transform()->position().z, body_->bounds().max().z + 100.0f);
    EXPECT_EQ(bodyReports_, 0);
}

TEST_F(RunSceneTest, TheFrontScreensStartButtonStartsARunCountedByTheMissions) {
    ASSERT_TRUE(LoadMerge());
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    // The front screen shows after the camera's intro pan.
    std::optional<glm::vec2> start;
    for (int frame = 0; frame < 900 && !(start = FrontScreenStartButtonPoint()); ++frame) Frames(1);
    ASSERT_TRUE(start) << "the front screen never showed";
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_FALSE(game->IsInGame.Value());
    EXPECT_FALSE(TasksManager::Instance().inRun());

    Touch(*start, *start);
    EXPECT_TRUE(game->IsInGame.Value());
    EXPECT_FALSE(game->IsInTopMenu.Value());
    EXPECT_TRUE(TasksManager::Instance().inRun());
}

// The runner's rendering with the real template and clip player: the model under the runner, and a roll
// that lasts as long as the roll clip and ends only through the rendering.
class RunnerRenderingTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto runner = engine::Template::Load("Prefabs/Run/Runner");
        ASSERT_TRUE(runner);
        engine::GameObject* placed = engine::InstantiateTemplate(world(), *runner);
        ASSERT_NE(placed, nullptr);
        character_ = placed->GetComponent<Character>();
        rendering_ = placed->GetComponent<CharacterRendering>();
        ASSERT_NE(rendering_, nullptr);
        // As the runner's own set-up does when the run controller wakes.
        rendering_->Initialize();
        ASSERT_NE(rendering_->CharacterModel(), nullptr);
        hips_ = rendering_->CharacterModel()->transform()->Find("Skeleton/hips");
        ASSERT_NE(hips_, nullptr);
    }
    Character* character_ = nullptr;
    CharacterRendering* rendering_ = nullptr;
    engine::Transform* hips_ = nullptr;  // 9.8 above the feet standing
};

TEST_F(RunnerRenderingTest, TheModelIsSetUpOnceUnderTheRunner) {
    CharacterModel* model = rendering_->CharacterModel();
    EXPECT_EQ(model->transform()->parent(), character_->transform());
    EXPECT_EQ(model->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(rendering_->characterAnimation.get(), model->GetAnimation());
    rendering_->Initialize();
    EXPECT_EQ(character_->gameObject()->GetComponentsInChildren<CharacterModel>(true).size(), 1u);
}

TEST_F(RunnerRenderingTest, ARollDucksForTheClipsLengthAndEndsThroughTheRendering) {
    character_->NotifyOnRoll();
    EXPECT_TRUE(rendering_->isRolling);
    Frames(18);  // 0.3 s: tucked, the hips near the ground
    EXPECT_TRUE(rendering_->isRolling);
    EXPECT_LT(hips_->localPosition().y, 4.0f);
    Frames(24);  // 0.7 s: the clip is done and so is the roll
    EXPECT_FALSE(rendering_->isRolling);
    EXPECT_GT(hips_->localPosition().y, 8.5f);
}

TEST_F(RunnerRenderingTest, StoppingTheRenderingsRoutinesLeavesTheRollUnended) {
    character_->NotifyOnRoll();
    Frames(6);
    rendering_->StopAllCoroutines();
    Frames(60);
    EXPECT_TRUE(rendering_->isRolling);
}

}  // namespace
}  // namespace ContentTesting
