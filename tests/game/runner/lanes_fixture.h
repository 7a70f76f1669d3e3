#pragma once
// A run scene for the lane, jump and physics tests of the runner base: a flat ground box wide enough for
// lanes at world x -20/0/20, the track's lane markers, a quiet run controller, and a runner object with a
// real character controller, a trigger hit volume with its relay, a model, pickup feedback and a
// recording speed. Frames run at a fixed 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "game/run/speed.h"
#include "game/runner/base_player.h"
#include "game/runner/character_model.h"
#include "game/track/on_trigger_object.h"
#include "game/track/pickup_particles.h"
#include "game/track/track.h"
#include "still_game.h"
#include "tests/support/game_test_scene.h"

namespace LanesTesting {

// The runner state's per-frame calls (while `driving`), and a record of what the base hands to the
// derived runner.
class TestRunner : public BasePlayer {
  public:
    struct Stumble {
        StumbleType type;
        StumbleHorizontalHit horizontal;
        StumbleVerticalHit vertical;
        std::string colliderName;
    };
    std::vector<Stumble> stumbles;
    std::vector<std::string> contacts;  // "enter <name>" / "exit <name>"
    bool driving = true;

    void Update() override;
    void HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                       const std::string& colliderName) override;
    void OnCharacterColliderEnter(engine::Collider& collider) override;
    void OnCharacterColliderExit(engine::Collider& collider) override;
};

// Counts what the runner asks of its speed; the ramp itself stays still.
class RecordingSpeed : public Speed {
  public:
    int intros = 0;
    int haloEnds = 0;
    void Awake() override {}
    void Intro() override { ++intros; }
    void DeactivateHalo() override { ++haloEnds; }
};

// A run controller that only hosts routines and the in-game flag.
using QuietGame = RunnerTesting::StillGame;

class LanesFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kLaneTime = 0.3f;  // seconds per lane in the lane-change tests
    static constexpr float kForwardSpeed = 110.0f;
    // Runner geometry; the centres sit off the axis in z so the squeeze shows it keeps them.
    static constexpr glm::vec3 kControllerCenter{0.0f, 5.0f, 1.0f};
    static constexpr float kControllerHeight = 10.0f;
    static constexpr glm::vec3 kHitVolumeCenter{0.0f, 6.0f, 3.0f};
    static constexpr float kHitVolumeHeight = 12.0f;

    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return scene_->world(); }
    const engine::World& world() const { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }
    TestRunner& runner() { return *runner_; }
    RecordingSpeed& speed() { return *speed_; }
    QuietGame& game() { return *game_; }
    engine::CharacterController& controller() { return *controller_; }
    engine::CapsuleCollider& hitVolume() { return *hitVolume_; }
    engine::Transform& modelRoot() { return *model_->transform(); }
    PickupParticles& particles() { return *particles_; }

    // A solid box of world size `size` centred at `center`.
    engine::BoxCollider& AddBox(const std::string& name, const glm::vec3& center, const glm::vec3& size);
    // Replaces the ground by a ledge ending at `edgeZ` with a floor `drop` lower beyond it.
    void MakeLedge(float edgeZ, float drop);

    void Step(int frames = 1);
    // Steps until `done` holds after a frame; returns the frames run, or -1 when `maxFrames` ran out.
    int StepUntil(const std::function<bool()>& done, int maxFrames = 600);
    float Now() const;
    // The runner's feet in world space.
    glm::vec3 Feet() const;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    engine::GameObject* ground_ = nullptr;
    QuietGame* game_ = nullptr;
    TestRunner* runner_ = nullptr;
    RecordingSpeed* speed_ = nullptr;
    engine::CharacterController* controller_ = nullptr;
    engine::CapsuleCollider* hitVolume_ = nullptr;
    CharacterModel* model_ = nullptr;
    PickupParticles* particles_ = nullptr;
};

}  // namespace LanesTesting
