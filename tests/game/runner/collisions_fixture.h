#pragma once
// A runner on a flat three-lane ground for the collision tests: a Track with lanes at x -20/0/20, a
// recording run controller and chaser, the on-foot state, and the runner (capsule controller, a trigger
// capsule with its relay reaching a little beyond the controller, Speed, Character). Obstacles are boxes
// with real colliders; contacts come from the physics step through the relay.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/util/random.h"
#include "game/race/race_manager.h"
#include "game/run/running.h"
#include "game/run/speed.h"
#include "game/runner/character.h"
#include "game/runner/following_guard.h"
#include "game/track/on_trigger_object.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "still_game.h"
#include "tests/support/game_test_scene.h"

namespace CollisionsTesting {

// The run controller with its phases left out: the tests set the mode and the flags themselves.
class RecordingGame : public RunnerTesting::StillGame {
  public:
    bool flying = false;
    bool bouncing = false;
    int dieCalls = 0;
    std::vector<CharacterState*> states;

    bool IsInFlypackMode() const override { return flying; }
    bool IsInSpringJumpMode() const override { return bouncing; }
    void Die() override { ++dieCalls; }
    void ChangeState(CharacterState* state) override { states.push_back(state); }
};

class RecordingGuard : public FollowingGuard {
  public:
    int catchUps = 0;
    int resets = 0;
    std::vector<bool> restarts;
    void CatchUp() override { ++catchUps; }
    void ResetCatchUp() override { ++resets; }
    void Restart(bool closeToCharacter) override { restarts.push_back(closeToCharacter); }
};

class RecordingRaceManager : public RaceManager {
  public:
    std::vector<PClient::SingleRaceHandleData::Type> handles;
    int finishes = 0;
    void Awake() override {}
    void AddHandle(PClient::SingleRaceHandleData::Type type) override { handles.push_back(type); }
    void HandleFinishRace() override { ++finishes; }
};

class RecordingSpeed : public Speed {
  public:
    std::vector<std::string> calls;
    void Awake() override {}
    void Intro() override { calls.push_back("Intro"); }
    void SetCurrentSpeedToLevelSpeed() override {}
    void ActivateHalo() override { calls.push_back("ActivateHalo"); }
    void DeactivateHalo() override { calls.push_back("DeactivateHalo"); }
    void ActivateHighSpeedInfo(bool) override { calls.push_back("ActivateHighSpeedInfo"); }
    void DeactivateHighSpeedInfo(std::function<void()> end) override {
        calls.push_back("DeactivateHighSpeedInfo");
        if (end) end();
    }
    // The sprint's easing back ends when the test calls `sprintEnd`.
    void ActivateSprintSpeed() override { calls.push_back("ActivateSprintSpeed"); }
    void DeactivateSprintSpeed(std::function<void()> end) override {
        calls.push_back("DeactivateSprintSpeed");
        sprintEnd = std::move(end);
    }
    std::function<void()> sprintEnd;
    void ActivateLowSpeedInfo() override { calls.push_back("ActivateLowSpeedInfo"); }
    void DeactivateLowSpeedInfo() override { calls.push_back("DeactivateLowSpeedInfo"); }
};

// What the runner reported, in order, as text ("Stumble Normal Center Lower bush", "Critical HitObstacle").
class RunnerLog {
  public:
    void Attach(Character& runner);
    std::vector<std::string> lines;
    // Directions of the lane changes started, kept apart: the side hits' bounces show here once the base
    // changes lanes.
    std::vector<std::string> laneChanges;
    // isStumbling as each OnStumble listener saw it.
    std::vector<bool> stumblingSeen;
};

class CollisionsFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // The runner's controller: radius 3, 10 high, feet at the transform; the hit volume reaches 1 further.
    static constexpr float kBodyRadius = 3.0f;
    static constexpr float kHitRadius = 4.0f;

    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }
    Character& runner() { return *runner_; }
    RecordingGame& game() { return *game_; }
    RecordingGuard& guard() { return *guard_; }
    Running& running() { return *running_; }
    RecordingSpeed& speed() { return *speed_; }
    Track& track() { return *track_; }
    engine::CharacterController& body() { return *body_; }
    RunnerLog& events() { return events_; }

    // A box obstacle of this size whose front face (min z), left-right middle and bottom are given.
    engine::BoxCollider& AddObstacle(const std::string& name, const std::string& tag,
                                     const std::string& layer, glm::vec3 size, float frontZ,
                                     float middleX = 0.0f, float bottomY = 0.0f, bool trigger = false);
    // Puts the runner's feet at this point.
    void Place(glm::vec3 feet);
    // Moves the runner by its controller, `step` a frame, until something was reported or `frames` have
    // passed; the runner's lane offset and distance follow its body, as the forward step keeps them.
    void Approach(glm::vec3 step, int frames = 200);
    void Sync();
    // One frame of the run: the state's gravity and forward step (once the base has them), then the world.
    void Frame();
    void Frames(int count);

    // Whether the base's impact classifiers and lane change are in (tests that need them skip until then).
    bool BaseClassifiesImpacts();
    bool BaseChangesLanes();

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    engine::RandomGenerator random_{7};
    RecordingGame* game_ = nullptr;
    RecordingGuard* guard_ = nullptr;
    Running* running_ = nullptr;
    RecordingSpeed* speed_ = nullptr;
    Track* track_ = nullptr;
    Character* runner_ = nullptr;
    engine::CharacterController* body_ = nullptr;
    RunnerLog events_;
};

}  // namespace CollisionsTesting
