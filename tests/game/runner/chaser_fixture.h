#pragma once
// The chaser behind a runner on flat ground: a run controller with its phases left out (speed, spring mode
// and death set by the test), the on-foot state (for stairs), the runner with its capsule controller, and
// the chaser with a guard and a dog model, a looping proximity sound and a recording clip player. The clock
// is stepped a frame at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/recording_animation_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "game/progression/task_target.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/runner/following_guard.h"
#include "game/track/tunnel.h"
#include "still_game.h"
#include "tests/support/game_test_scene.h"

namespace ChaserTesting {

using engine::AnimationVerb;
using Names = std::vector<std::string>;

class ChaserGame : public RunnerTesting::SpeedGame {
  public:
    ChaserGame() : SpeedGame(0.5f) {}
    float speed = 100.0f;
    bool bouncing = false;

    float CurrentSpeed() const override { return speed; }
    bool IsInSpringJumpMode() const override { return bouncing; }
};

// A straight ramp: height = slope x distance from its start.
class RampStair : public Tunnel {
  public:
    float slope = 0.5f;
    float GetYFromZ(float z) const override { return z * slope; }
};

class ChaserFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Where the dog stands beside the guard inside the chaser.
    static constexpr glm::vec3 kDogStart{4.0f, 0.0f, -2.0f};
    // The catch sets' play offsets: their approaches last 0.4 s and 0.8 s.
    static constexpr float kCatchOffsets[2] = {10.0f, 20.0f};

    void SetUp() override;
    void TearDown() override;
    // Changes the chaser's designer data before the run controller sets it up.
    virtual void Configure(FollowingGuard& /*chaser*/) {}

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }
    ChaserGame& game() { return *game_; }
    Running& running() { return *running_; }
    Character& runner() { return *runner_; }
    engine::CharacterController& body() { return *body_; }
    FollowingGuard& chaser() { return *chaser_; }
    engine::Transform& guardModel() { return *guardModel_; }
    engine::Transform& dogModel() { return *dogModel_; }
    engine::AudioSource& loop() { return *loop_; }
    engine::RecordingAnimationPlayer& clips() { return clips_; }
    // GuardJump reports sent to the missions.
    int guardJumpReports() const { return guardJumpReports_; }

    // Steps the world; the runner stays where the test put it.
    void Frames(int count);
    // Whole frames of game time.
    void Seconds(float seconds);
    // The runner's feet at this point, its track offset and distance following.
    void PlaceRunner(glm::vec3 feet);
    // Whether every renderer of the guard and the dog is shown.
    bool ModelsShown() const;
    // Names of the clips started by `verb`, in order.
    Names Started(AnimationVerb verb) const;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    engine::RecordingAnimationPlayer clips_;
    ChaserGame* game_ = nullptr;
    Running* running_ = nullptr;
    Character* runner_ = nullptr;
    engine::CharacterController* body_ = nullptr;
    FollowingGuard* chaser_ = nullptr;
    engine::Transform* guardModel_ = nullptr;
    engine::Transform* dogModel_ = nullptr;
    engine::AudioSource* loop_ = nullptr;
    std::vector<engine::Renderer*> looks_;
    int guardJumpReports_ = 0;
};

}  // namespace ChaserTesting
