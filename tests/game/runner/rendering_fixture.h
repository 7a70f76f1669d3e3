#pragma once
// The player's runner with its rendering wired to a recording clip player: a run controller whose modes
// and speed the tests set, the flight, spring-shoe and revive states, a camera rig, a model and an
// effects object that record what the rendering asks of them, and a runner with a real character
// controller on a flat ground. Every designer list holds clips of its own name (the run list holds the
// run clip twice, and a few lists share clips), so each draw is known. Frames run at a fixed 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/recording_animation_player.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "game/run/flypack.h"
#include "game/run/revive.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/character_rendering_effects.h"
#include "game/runner/coin_magnet.h"
#include "game/runner/hhelmet.h"
#include "game/runner/moto_customize.h"
#include "game/track/track.h"
#include "still_game.h"
#include "tests/support/game_test_scene.h"

namespace RenderingTesting {

using Strings = std::vector<std::string>;
using Direction = BasePlayer::OnChangeTrackDirection;

class RecordingGame : public RunnerTesting::SpeedGame {
  public:
    RecordingGame() : SpeedGame(1.5f) {}
    bool flying = false;
    bool bouncing = false;
    bool IsInFlypackMode() const override { return flying; }
    bool IsInSpringJumpMode() const override { return bouncing; }
};

// What the rendering asks of the model, in order.
class RecordingModel : public CharacterModel {
  public:
    std::vector<std::string> calls;
    void Awake() override {}
    void HideMoto() override { calls.push_back("HideMoto"); }
    void ChangeMotoOfPlayByPlayerInfo() override { calls.push_back("ChangeMotoOfPlayByPlayerInfo"); }
    void OnHHelmetStart() override { calls.push_back("OnHHelmetStart"); }
};

// What the rendering asks of the effects object, in order ("jetpack on", "spring off", "stars on").
class RecordingEffects : public CharacterRenderingEffects {
  public:
    std::vector<std::string> calls;
    CharacterModel* initializedWith = nullptr;
    int initializations = 0;
    void Awake() override {}
    void Update() override {}
    void Initialize(CharacterModel* model) override {
        initializedWith = model;
        ++initializations;
    }
    void SetRightAndLeftParticlesActive(bool active) override { Record("jetpack", active); }
    void SetSpringJumpParticlesActive(bool active) override { Record("spring", active); }
    void SetStumbleActive(bool active) override { Record("stars", active); }

  private:
    void Record(const char* what, bool on) { calls.push_back(std::string(what) + (on ? " on" : " off")); }
};

// Stays where the test puts it and records the pulses and shakes it is asked for.
class RecordingCamera : public CharacterCamera {
  public:
    struct Pulse {
        float duration;
        float scale;
    };
    std::vector<Pulse> pulses;
    std::vector<float> shakes;
    using CharacterCamera::Shake;
    void Awake() override {}
    void LateUpdate() override {}
    void FOVGip(float duration, float scale) override { pulses.push_back({duration, scale}); }
    void Shake(float intensity) override { shakes.push_back(intensity); }
};

struct RenderingOptions {
    // Designer lists left empty, by field name ("hitMid", "jetpackAnimations.run", ...).
    std::vector<std::string> emptyLists;
};

class RenderingFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kRollLength = 0.5f;
    static constexpr int kRides = 3;

    void SetUp() override { Build({}); }
    void TearDown() override;
    // Builds the scene and wires the rendering (SetUp does it with every list filled).
    void Build(const RenderingOptions& options);

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }
    engine::RecordingAnimationPlayer& clips() { return *clips_; }
    CharacterRendering& rendering() { return *rendering_; }
    Character& runner() { return *runner_; }
    RecordingGame& game() { return *game_; }
    RecordingModel& model() { return *model_; }
    RecordingEffects& effects() { return *effects_; }
    RecordingCamera& camera() { return *camera_; }
    Flypack& flypack() { return *flypack_; }
    SpringJump& springJump() { return *springJump_; }
    Revive& revive() { return *revive_; }
    Track& track() { return *track_; }
    MotoCustomize& rides() { return *rides_; }
    engine::CharacterController& body() { return *body_; }
    engine::Transform& flypackParticles() { return *flypackParticles_; }

    // The clip calls since the last ClearCalls, as "CrossFade run 0.3", "PlayQueued run", "Stop",
    // registrations left out.
    std::vector<std::string> Calls() const;
    // The names registered with the clip player during the set-up, in order.
    const std::vector<std::string>& Registered() const { return registered_; }
    // On the ground (a move onto it) or in the air (lifted off it).
    void SetGrounded(bool grounded);
    void Step(int frames = 1);
    // Steps until `done` holds; the frames run, or -1 when `maxFrames` ran out.
    int StepUntil(const std::function<bool()>& done, int maxFrames = 600);

  private:
    std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length = 1.0f);
    RacePlayerRendering::ClipList List(const std::string& field, std::vector<std::string> names,
                                       const RenderingOptions& options);

    std::optional<GameTesting::GameTestScene> scene_;
    std::unique_ptr<engine::RecordingAnimationPlayer> clips_;
    // Makes the designer's clip objects.
    std::unique_ptr<engine::RecordingAnimationPlayer> clipSource_;
    CharacterRendering* rendering_ = nullptr;
    Character* runner_ = nullptr;
    RecordingGame* game_ = nullptr;
    RecordingModel* model_ = nullptr;
    RecordingEffects* effects_ = nullptr;
    RecordingCamera* camera_ = nullptr;
    Flypack* flypack_ = nullptr;
    SpringJump* springJump_ = nullptr;
    Revive* revive_ = nullptr;
    Track* track_ = nullptr;
    MotoCustomize* rides_ = nullptr;
    engine::CharacterController* body_ = nullptr;
    engine::Transform* flypackParticles_ = nullptr;
    std::vector<std::string> registered_;
};

}  // namespace RenderingTesting
