// The tutorial chunk's trigger volumes, met by the runner's body as it runs through them: each fires once,
// when the runner leaves it, and only for the runner's own body outside a move back to a checkpoint; the
// end volume ends the tutorial; once the tutorial is done no volume fires and each switches itself off;
// the guiding arrow slides under the main camera and hides again, and a camera without one is told once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/headless.h"
#include "engine/util/mathf.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/tutorial.h"
#include "game/runner/character.h"
#include "game/track/track.h"
#include "tests/support/game_test_scene.h"

namespace {

// A run controller without frame work: the volumes only read its runner, track and run flag.
class QuietGame : public Game {
  public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

GameTesting::GameTestSceneOptions FirstRun() {
    GameTesting::GameTestSceneOptions options;
    options.tutorialCompleted = false;
    return options;
}

class TutorialVolumeTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        scene_.emplace(FirstRun());
        engine::World& w = world();
        track = &GameTesting::MakeLaneTrack(w);
        track->tutorial = true;
        track->SetIsRunningOnTutorialTrack(true);

        engine::GameObject* body = w.CreateUnderConstruction("Runner", nullptr);
        controller = body->AddComponent<engine::CharacterController>();
        controller->height = 20.0f;
        controller->radius = 2.0f;
        controller->center = {0.0f, 10.0f, 0.0f};
        runner = body->AddComponent<Character>();
        engine::GameObject* hitVolume = w.CreateUnderConstruction("HitVolume", body->transform());
        auto* capsule = hitVolume->AddComponent<engine::CapsuleCollider>();
        capsule->isTrigger = true;
        capsule->center = {0.0f, 10.0f, 1.5f};
        capsule->radius = 2.0f;
        capsule->height = 20.0f;
        w.FinishConstruction(*body);
        Place(*body, -40.0f);

        slider = w.CreateGameObject("Slide-in Notices")->AddComponent<UISliderInController>();
        engine::GameObject* cameraObject = w.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0.0f, 34.0f, -33.0f});
        cameraObject->AddComponent<engine::Camera>();
        cameraTransform = cameraObject->transform();

        game = w.CreateGameObject("Game")->AddComponent<QuietGame>();
        game->character.Reset(runner);
        game->track.Reset(track);
        game->IsInGame.SetValue(true);
        headless_.emplace(w, engine::HeadlessOptions{kFrame});
    }

    void TearDown() override {
        headless_.reset();
        scene_.reset();
    }

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }
    void Frame(int frames = 1) { headless_->Step(frames); }

    // The main camera's arrow: a quad turned half about y with its own material.
    engine::GameObject* MakeArrow() {
        engine::GameObject* arrow = world().CreateGameObject("Arrow", cameraTransform);
        arrow->transform()->SetLocalPosition({0.0f, 0.0f, Tutorial::kArrowDepth});
        engine::GameObject* quad = engine::CreatePrimitive(world(), engine::PrimitiveType::Quad, "Quad");
        quad->transform()->SetParent(arrow->transform(), false);
        quad->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        arrowRenderer = quad->GetComponent<engine::MeshRenderer>();
        arrowMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Transparent, "Arrow");
        arrowRenderer->SetSharedMaterial(arrowMaterial);
        arrow->SetActive(false);
        return arrow;
    }

    // A volume across the track from z to z + 10, as the tutorial chunk lays them.
    Tutorial* MakeVolume(const std::string& name, float z) {
        engine::GameObject* object = world().CreateUnderConstruction(name, nullptr);
        object->transform()->SetPosition({0.0f, 0.0f, z});
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->center = {0.0f, 20.0f, 5.0f};
        box->size = {60.0f, 40.0f, 10.0f};
        Tutorial* volume = object->AddComponent<Tutorial>();
        volume->displayText = true;
        volume->text = name;
        objects_.push_back(object);
        return volume;
    }
    // Wakes the volumes made so far and lets them start.
    void WakeVolumes() {
        for (engine::GameObject* object : objects_) world().FinishConstruction(*object);
        objects_.clear();
        Frame();
    }

    static void Place(engine::GameObject& object, float z) {
        object.transform()->SetPosition({0.0f, 0.0f, z});
    }
    // Moves `object` along z in steps of 2 a frame.
    void Run(engine::GameObject& object, float from, float to) {
        const float step = to > from ? 2.0f : -2.0f;
        for (float z = from; step > 0 ? z <= to : z >= to; z += step) {
            Place(object, z);
            Frame();
        }
    }
    void RunnerRuns(float from, float to) { Run(*runner->gameObject(), from, to); }
    // Runs the runner on from `from` until `volume` has fired.
    void RunnerRunsOutOf(const Tutorial& volume, float from) {
        for (float z = from; volume.armed() && z < from + 200.0f; z += 2.0f) {
            Place(*runner->gameObject(), z);
            Frame();
        }
        ASSERT_FALSE(volume.armed()) << "the runner never left it";
    }

    const std::vector<std::string>& Messages() const { return slider->queuedMessages(); }

    Track* track = nullptr;
    engine::CharacterController* controller = nullptr;
    Character* runner = nullptr;
    UISliderInController* slider = nullptr;
    engine::Transform* cameraTransform = nullptr;
    engine::MeshRenderer* arrowRenderer = nullptr;
    engine::MaterialPtr arrowMaterial;  // the arrow's shared material
    QuietGame* game = nullptr;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    std::optional<engine::Headless> headless_;
    std::vector<engine::GameObject*> objects_;
};

TEST_F(TutorialVolumeTest, FiresOnceWhenTheRunnerLeavesIt) {
    Tutorial* volume = MakeVolume("Swipe up to jump!", 100.0f);
    WakeVolumes();
    ASSERT_TRUE(volume->armed());

    RunnerRuns(-40.0f, 104.0f);
    EXPECT_TRUE(Messages().empty()) << "inside the volume: nothing yet";
    RunnerRuns(104.0f, 140.0f);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Swipe up to jump!"});
    EXPECT_FALSE(volume->armed());

    // Back through it and out again, as a move back and a second pass would take the runner.
    RunnerRuns(140.0f, 60.0f);
    RunnerRuns(60.0f, 140.0f);
    EXPECT_EQ(Messages().size(), 1u);
}

// The runner's hit volume, the chaser's body and an object only named like the runner leave the volume
// too; none of them is the runner's own body.
TEST_F(TutorialVolumeTest, OnlyTheRunnersOwnBodyFiresIt) {
    MakeVolume("Swipe left!", 100.0f);
    WakeVolumes();
    engine::GameObject* chaser = world().CreateGameObject("Enemies");
    auto* chaserBody = chaser->AddComponent<engine::CharacterController>();
    chaserBody->height = 20.0f;
    chaserBody->center = {0.0f, 10.0f, 0.0f};
    engine::GameObject* stranger = world().CreateGameObject("Character");
    stranger->AddComponent<engine::BoxCollider>()->size = {4.0f, 20.0f, 4.0f};
    // The runner's body stays far off while its hit volume alone passes through.
    controller->set_enabled(false);

    RunnerRuns(60.0f, 140.0f);
    Run(*chaser, 60.0f, 140.0f);
    Run(*stranger, 60.0f, 140.0f);
    EXPECT_TRUE(Messages().empty());

    controller->set_enabled(true);
    Place(*runner->gameObject(), 90.0f);
    Frame();
    RunnerRuns(90.0f, 140.0f);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Swipe left!"});
}

// While the runner is carried back to a checkpoint it passes volumes without their lessons; they stay
// armed for its next pass.
TEST_F(TutorialVolumeTest, NotWhileTheRunnerIsCarriedBackToACheckpoint) {
    Tutorial* volume = MakeVolume("Swipe down to roll!", 100.0f);
    WakeVolumes();
    runner->stopColliding = true;
    RunnerRuns(60.0f, 140.0f);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(volume->armed());

    runner->stopColliding = false;
    RunnerRuns(60.0f, 140.0f);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Swipe down to roll!"});
}

TEST_F(TutorialVolumeTest, TheEndVolumeEndsTheTutorial) {
    Tutorial* end = MakeVolume("Well done!", 100.0f);
    end->endTutorial = true;
    WakeVolumes();
    RunnerRuns(60.0f, 110.0f);
    ASSERT_TRUE(track->IsRunningOnTutorialTrack()) << "not before the runner leaves it";

    RunnerRuns(110.0f, 140.0f);
    EXPECT_FALSE(track->IsRunningOnTutorialTrack());
    EXPECT_FALSE(track->tutorial) << "the next run lays no tutorial";
    EXPECT_TRUE(PlayerInfo::Instance().tutorialCompleted());
    EXPECT_TRUE(PlayerInfo::Instance().dirty()) << "saved at the next save point";
    EXPECT_EQ(Messages(), std::vector<std::string>{"Well done!"});
}

// The tutorial done, every volume switches itself off on its next frame; a switched-off volume still
// hears its trigger, and must not teach again.
TEST_F(TutorialVolumeTest, OnceTheTutorialIsDoneNoVolumeFiresAndEachSwitchesItselfOff) {
    Tutorial* end = MakeVolume("End", 100.0f);
    end->endTutorial = true;
    end->displayText = false;
    Tutorial* later = MakeVolume("Swipe right!", 300.0f);
    Tutorial* further = MakeVolume("Roll!", 500.0f);
    WakeVolumes();
    RunnerRuns(60.0f, 300.0f);
    ASSERT_TRUE(PlayerInfo::Instance().tutorialCompleted());
    EXPECT_FALSE(later->enabled());
    EXPECT_FALSE(further->enabled());
    EXPECT_TRUE(later->armed()) << "switched off, not fired";

    // Leaving `later` within the first frame of the tutorial's end would do the same.
    RunnerRuns(300.0f, 560.0f);
    EXPECT_TRUE(Messages().empty());
}

// Each arrow lesson turns the arrow to its angle, slides it along its up direction over `time` seconds
// while its texture scrolls, then hides it.
TEST_F(TutorialVolumeTest, TheArrowSlidesAlongItsAngleThenHides) {
    engine::GameObject* arrow = MakeArrow();
    Tutorial* volume = MakeVolume("Swipe left!", 100.0f);
    volume->displayMesh = true;
    volume->meshDir = 90.0f;
    volume->time = 1.0f;
    WakeVolumes();
    RunnerRunsOutOf(*volume, 60.0f);
    ASSERT_TRUE(arrow->activeSelf());

    const glm::quat expected =
        engine::Mathf::AngleAxis(90.0f, {0.0f, 0.0f, 1.0f}) * engine::Mathf::Euler(0.0f, 180.0f, 0.0f);
    EXPECT_NEAR(std::abs(glm::dot(arrow->transform()->rotation(), expected)), 1.0f, 1e-4f);
    const glm::vec3 up = arrow->transform()->up();
    EXPECT_NEAR(up.x, -1.0f, 1e-4f) << "90 degrees turns the arrow's up to the left";

    std::vector<float> along;  // the arrow's place along its up direction, from the resting point
    float lastScroll = 0.0f;
    for (int frame = 0; frame < 120 && arrow->activeSelf(); ++frame) {
        const glm::vec3 offset =
            arrow->transform()->localPosition() - glm::vec3(0.0f, 0.0f, Tutorial::kArrowDepth);
        along.push_back(glm::dot(offset, up));
        lastScroll = arrowRenderer->material()->mainTextureOffset().y;
        Frame();
    }
    EXPECT_FALSE(arrow->activeSelf()) << "hidden once its time is up";
    ASSERT_GE(along.size(), 55u);
    EXPECT_LE(along.size(), 65u) << "about a second of frames";
    EXPECT_NEAR(along.front(), -Tutorial::kArrowTravel, 0.5f);
    EXPECT_NEAR(along.back(), Tutorial::kArrowTravel, 0.5f);
    EXPECT_TRUE(std::is_sorted(along.begin(), along.end()));
    EXPECT_NEAR(lastScroll, Tutorial::kArrowScroll, 0.002f);
    EXPECT_EQ(arrowMaterial->mainTextureOffset(), glm::vec2(0.0f)) << "its own copy scrolls";
}

TEST_F(TutorialVolumeTest, TheArrowStaysOutOfSightWhenTheRunIsOver) {
    engine::GameObject* arrow = MakeArrow();
    Tutorial* volume = MakeVolume("Swipe up!", 100.0f);
    volume->displayMesh = true;
    WakeVolumes();
    RunnerRuns(60.0f, 140.0f);
    game->IsInGame.SetValue(false);
    Frame(2);
    ASSERT_TRUE(arrow->activeSelf());
    EXPECT_EQ(arrow->transform()->localPosition(), glm::vec3(1000.0f, 1000.0f, 0.0f));
}

// Without the arrow an arrow lesson still queues its text and the rest of the tutorial goes on; the
// missing arrow gets one line.
TEST_F(TutorialVolumeTest, AMissingArrowIsToldAndTheLessonGoesOn) {
    Tutorial* volume = MakeVolume("Swipe left!", 100.0f);
    volume->displayMesh = true;
    Tutorial* end = MakeVolume("End", 300.0f);
    end->endTutorial = true;
    WakeVolumes();
    RunnerRuns(60.0f, 340.0f);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Swipe left!", "End"}));
    EXPECT_TRUE(PlayerInfo::Instance().tutorialCompleted());
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no child \"Arrow\""));
}

}  // namespace
