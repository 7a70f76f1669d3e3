#pragma once
// The on-foot state on a small world: a flat ground box, a runner with the real character controller, the
// camera rig, and recording stand-ins for the run controller and the race manager. The runner's own
// gravity and forward step are scripted here (a fixed forward speed, the gravity rule) so the state's
// camera and bookkeeping can be watched frame by frame at a fixed frame time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "game/race/race_manager.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/track/tunnel.h"
#include "tests/support/game_test_scene.h"

namespace RunningTesting {

// The run controller with its phases switched off: speeds are plain values, the rest is counted.
class TestGame : public Game {
  public:
    float speed = 110.0f;
    int laid = 0;
    int controlsRead = 0;
    int metersUpdated = 0;
    int deaths = 0;

    void Awake() override {}
    void Start() override {}
    void Update() override {}
    float CurrentSpeed() const override { return speed; }
    void SetCurrentSpeed(float value) override { speed = value; }
    float CurrentLevelSpeed() const override { return speed; }
    void LayTrackChunks() override { ++laid; }
    void HandleControls() override { ++controlsRead; }
    void UpdateMeters() override { ++metersUpdated; }
    void Die() override { ++deaths; }
    void UseRaceManager(RaceManager* race) { raceManager_.Reset(race); }
};

class RecordingRace : public RaceManager {
  public:
    std::vector<PClient::SingleRaceHandleData::Type> handles;
    void AddHandle(PClient::SingleRaceHandleData::Type type) override { handles.push_back(type); }
};

// The runner: the gravity rule and a forward step at a fixed speed on the real controller; jumps, rolls
// and lane changes are recorded.
class ScriptedRunner : public Character {
  public:
    float forwardSpeed = 100.0f;
    int jumps = 0;
    int rolls = 0;
    std::vector<std::pair<int, float>> changes;  // movement, duration

    void Initialize() override {}
    void Restart() override {}
    void ApplyGravity() override;
    void Jump() override;
    void Roll() override { ++rolls; }
    void ChangeTrack(int movement, float duration) override { changes.emplace_back(movement, duration); }
};

class RecordingCamera : public CharacterCamera {
  public:
    int shakes = 0;
    void Shake() override {
        ++shakes;
        CharacterCamera::Shake();
    }
};

// A stair whose height and camera delta are fixed values.
class FixedStair : public Tunnel {
  public:
    float deltaY = 0.0f;
    float slope = 0.5f;
    float GetYFromZ(float z) const override { return z * slope; }
    float GetDeltaY(float /*characterZ*/) const override { return deltaY; }
};

// Steps the state's routine once per frame, where the run controller would.
class StateDriver : public engine::Behaviour {
  public:
    engine::Routine routine;
    void Update() override {
        if (routine.valid()) routine.MoveNext();
    }
};

class RunningFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return scene_->world(); }
    // A solid box with its top face at `top`, over z from `zStart` to `zEnd`, across all lanes.
    engine::BoxCollider& AddSurface(const std::string& tag, float top, float zStart, float zEnd);
    // Puts the runner's feet at `feet` and lets the controller settle there.
    void PlaceRunner(const glm::vec3& feet);
    // Makes the on-foot state current: its routine's first step runs in the next frame.
    void BeginRunning();
    void Frame();
    void Frames(int count);
    // Steps until the runner's z reaches `z`.
    void RunTo(float z);

    TestGame* game = nullptr;
    ScriptedRunner* runner = nullptr;
    RecordingCamera* camera = nullptr;
    Running* running = nullptr;
    StateDriver* driver = nullptr;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
};

}  // namespace RunningTesting
