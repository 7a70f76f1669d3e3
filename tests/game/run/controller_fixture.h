#pragma once
// A run scene for the run controller's tests: the real Game and EndlessManager, recording stand-ins for
// the runner, its model, speed, the chaser, the on-foot state and the run's statistics, a camera rig with
// the main camera, and a fixed-frame headless runner driving the real input system.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/headless.h"
#include "game/run/endless_manager.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"
#include "game/run/speed.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/following_guard.h"
#include "game/track/track.h"
#include "tests/support/game_test_scene.h"

namespace ControllerTesting {

// Reads the controls every step, as the runner states do, and records what reaches it.
template <class Base>
class ReadingState : public Base {
  public:
    std::vector<SwipeDir> swipes;
    std::vector<BasePlayer::CriticalHitType> hits;
    int steps = 0;

    engine::Routine Begin() override {
        for (;;) {
            ++steps;
            if (Game* game = Game::Instance()) game->HandleControls();
            co_await engine::NextFrame();
        }
    }
    void HandleSwipe(SwipeDir direction) override { swipes.push_back(direction); }
    void HandleCriticalHit(BasePlayer::CriticalHitType type) override { hits.push_back(type); }
    using CharacterState::HandleCriticalHit;
};

class RecordingRunning : public ReadingState<Running> {
  public:
    void Awake() override {}
};

class RecordingCharacter : public Character {
  public:
    int initializes = 0;
    int restarts = 0;
    void Initialize() override { ++initializes; }
    void Restart() override { ++restarts; }
};

class RecordingSpeed : public Speed {
  public:
    int updates = 0;
    void Awake() override {}
    void OnUpdate() override { ++updates; }
};

class RecordingModel : public CharacterModel {
  public:
    std::vector<std::pair<std::string, bool>> rotations;
    std::vector<float> rotationSpeeds;
    void ControllRotateAnimation(const std::string& ride, bool play) override {
        rotations.emplace_back(ride, play);
    }
    void ControllRotateAnimationSpeed(const std::string& /*ride*/, float speed) override {
        rotationSpeeds.push_back(speed);
    }
};

class RecordingGuard : public FollowingGuard {
  public:
    std::vector<std::string> calls;
    void Initialize() override { calls.push_back("Initialize"); }
    void ShowEnemies(bool visible) override { calls.push_back(visible ? "Show" : "Hide"); }
    void PlayIntro() override { calls.push_back("PlayIntro"); }
    void MuteProximityLoop() override { calls.push_back("Mute"); }
};

class RecordingStats : public GameStats {
  public:
    int resets = 0;
    std::vector<float> powerupTimeSteps;
    void Reset() override {
        ++resets;
        GameStats::Reset();
    }
    void UpdatePowerupTimes(float deltaTime) override { powerupTimeSteps.push_back(deltaTime); }
};

class ControllerFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kIntroLength = 2.5f;
    static constexpr float kAspect = 1.5f;

    void SetUp() override {
        scene_.emplace();
        auto recording = std::make_unique<RecordingStats>();
        stats = recording.get();
        GameStats::Replace(std::move(recording));
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
        headless_ = std::make_unique<engine::Headless>(world(), engine::HeadlessOptions{kFrame});
    }

    void TearDown() override {
        headless_.reset();
        scene_.reset();
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
        engine::Time::SetTimeScale(1.0f);
    }

    // The runner's model under `runner`: the intro clip and the blob shadow.
    RecordingModel* MakeModel(engine::GameObject& runner) {
        engine::GameObject* modelObject = world().CreateGameObject("Model", runner.transform());
        model = modelObject->AddComponent<RecordingModel>();
        engine::Animation* animation = modelObject->AddComponent<engine::Animation>();
        auto intro = std::make_shared<engine::AnimationClip>("introRun");
        intro->SetLength(kIntroLength);
        animation->AddClip(intro, "introRun");
        model->characterAnimation.Reset(animation);
        model->meshBlobShadow.Reset(world()
                                        .CreateGameObject("BlobShadow", modelObject->transform())
                                        ->AddComponent<engine::MeshRenderer>());
        return model;
    }

    // The camera rig with the main camera and its character camera.
    void MakeCameraRig() {
        engine::GameObject* rig = world().CreateGameObject("CameraRig");
        engine::GameObject* cameraObject = world().CreateGameObject("Main Camera", rig->transform());
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetAspect(kAspect);
        characterCamera = cameraObject->AddComponent<CharacterCamera>();
    }

    // The neighbours first, the controller last, so everything it looks up when it wakes is there. A test
    // that records more of the runner or the chaser hands in its own kinds of them.
    template <class Runner = RecordingCharacter, class Guard = RecordingGuard>
    void MakeScene(bool withChaser = true) {
        engine::GameObject* runner = world().CreateGameObject("Character");
        speed = runner->AddComponent<RecordingSpeed>();
        character = runner->AddComponent<Runner>();
        character->speed.Reset(speed);
        character->characterModel.Reset(MakeModel(*runner));
        MakeCameraRig();

        if (withChaser) guard = world().CreateGameObject("Enemies")->AddComponent<Guard>();
        engine::GameObject* states = world().CreateGameObject("States");
        running = states->AddComponent<RecordingRunning>();
        flypack = states->AddComponent<Flypack>();
        springJump = states->AddComponent<SpringJump>();

        engine::GameObject* controller = world().CreateGameObject("Game");
        endless = controller->AddComponent<EndlessManager>();
        game = controller->AddComponent<Game>();
    }

    // A track with its lane markers at x -20 and 20 and no chunks, made before the scene so the
    // controller finds it.
    Track* MakeTrack() { return &GameTesting::MakeLaneTrack(world()); }

    void Frame(int frames = 1) { headless_->Step(frames); }
    engine::Headless& headless() { return *headless_; }
    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }

    // Mouse events of touch 0, handed to the input system when frame `frame` (counted from 1) begins.
    void Pointer(std::int64_t frame, engine::InputEvent::Kind kind, glm::vec2 position) {
        engine::InputEvent event;
        event.kind = kind;
        event.position = position;
        headless_->ScheduleInput(frame, event);
    }
    std::int64_t NextFrameNumber() const { return headless_->framesRun() + 1; }

    // Runs until the menu is staged and the run's intro has handed over to Running.
    void StartRunAndFinishIntro() {
        Frame(2);
        game->StartNewRun();
        headless_->RunUntil([this] { return game->GetCharacterState() == running; }, 400);
        ASSERT_EQ(game->GetCharacterState(), running);
    }

    Game* game = nullptr;
    EndlessManager* endless = nullptr;
    RecordingCharacter* character = nullptr;
    RecordingSpeed* speed = nullptr;
    RecordingModel* model = nullptr;
    engine::Camera* camera = nullptr;
    CharacterCamera* characterCamera = nullptr;
    RecordingGuard* guard = nullptr;
    RecordingRunning* running = nullptr;
    Flypack* flypack = nullptr;
    SpringJump* springJump = nullptr;
    RecordingStats* stats = nullptr;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    std::unique_ptr<engine::Headless> headless_;
};

}  // namespace ControllerTesting
