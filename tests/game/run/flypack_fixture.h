#pragma once
// The flight state on a small world: a runner with its character controller and capsule, the camera rig,
// the on-foot state (for its camera values), a lane track whose jetpack laying returns a chosen distance,
// and recording stand-ins for the run controller, the attachments, the in-air coins, the spring state
// and the run's statistics. The flight's routine is stepped once per frame at a fixed frame time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/run/character_attachment_collection.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/track/in_air_coins_manager.h"
#include "game/track/track.h"
#include "tests/support/game_test_scene.h"
#include "tests/support/temp_folder.h"

namespace FlypackTesting {

class RecordingAttachments : public CharacterAttachmentCollection {
  public:
    std::vector<std::string> calls;
    void PauseInFlypackMode() override { calls.push_back("PauseInFlypackMode"); }
    void ResumeAll() override { calls.push_back("ResumeAll"); }
};

// The run controller with its phases off: speeds are plain values, state changes and the rest recorded.
class TestGame : public Game {
  public:
    float speed = 110.0f;
    float levelSpeed = 110.0f;
    float normalizedSpeed = 1.0f;
    int laid = 0;
    int controlsRead = 0;
    int metersUpdated = 0;
    std::vector<CharacterState*> changes;
    RecordingAttachments attachments;

    void Awake() override {}
    void Start() override {}
    void Update() override {}
    float CurrentSpeed() const override { return speed; }
    void SetCurrentSpeed(float value) override { speed = value; }
    float CurrentLevelSpeed() const override { return levelSpeed; }
    float NormalizedGameSpeed() const override { return normalizedSpeed; }
    void LayTrackChunks() override { ++laid; }
    void HandleControls() override { ++controlsRead; }
    void UpdateMeters() override { ++metersUpdated; }
    void ChangeState(CharacterState* state) override {
        changes.push_back(state);
        characterState_.Reset(state);
    }
    CharacterAttachmentCollection& Attachment() override { return attachments; }
    void UseStates(Running* onFoot) { running.Reset(onFoot); }
};

// Lays nothing: returns the distance to the landing chunk it is told, and reports the given jetpack chunk
// starts to the flight as the laying would.
class FixedJetpackTrack : public Track {
  public:
    float landingDistance = 2600.0f;
    std::vector<float> jetpackChunkStarts;
    std::vector<std::pair<float, float>> requests;  // runner z, planned length
    float LayJetpackPieces(float characterZ, float flyLength) override;
};

struct Trail {
    float startZ;
    float length;
    float height;
};

class RecordingInAirCoins : public InAirCoinsManager {
  public:
    std::vector<Trail> spawns;
    int releases = 0;
    void Spawn(float startZ, float length, float height) override {
        spawns.push_back({startZ, length, height});
    }
    void ReleaseCoins() override { ++releases; }
};

class RecordingSpring : public SpringJump {
  public:
    int stops = 0;
    void Awake() override {}
    void Stop() override {
        ++stops;
        isActive = false;
    }
};

class RecordingRunner : public Character {
  public:
    std::vector<std::pair<int, float>> changes;  // movement, duration
    void Initialize() override {}
    void Restart() override {}
    void ChangeTrack(int movement, float duration) override { changes.emplace_back(movement, duration); }
};

class FixedPowerupStats : public GameStats {
  public:
    float jetpackSeconds = 10.0f;
    std::vector<PropType> registered;
    std::shared_ptr<ActiveProp> RegisterPowerup(PropType type) override {
        registered.push_back(type);
        auto prop = std::make_shared<ActiveProp>();
        prop->type = type;
        prop->timeLeft = type == PropType::flypack ? jetpackSeconds : 0.0f;
        return prop;
    }
};

// Steps the flight's routine once per frame, where the run controller would.
class StateDriver : public engine::Behaviour {
  public:
    engine::Routine routine;
    void Update() override {
        if (routine.valid()) routine.MoveNext();
    }
};

struct FlypackSceneOptions {
    // A template path under the test's resources for the head-start group; empty: none.
    std::string headStartGroup;
    // Children of the head-start group written to that template, by pickup component name.
    std::vector<std::string> groupPickups;
};

class FlypackFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.02f;
    static constexpr float kAspect = 1.5f;

    void SetUp() override;
    void TearDown() override;

    // Builds the scene; the flight wakes with `options`.
    void MakeScene(const FlypackSceneOptions& options = {});
    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }

    // The run controller's two entry points, without its bookkeeping: the flight's first step runs in the
    // next frame.
    void StartJetpack();
    void StartHeadStart();
    void Frame();
    void Frames(int count);
    // Frames until the flight hands back to Running; false when it has not within `limit` frames.
    bool FlyUntilLanded(int limit = 2000);
    bool Landed() const;

    TestGame* game = nullptr;
    FixedJetpackTrack* track = nullptr;
    RecordingRunner* runner = nullptr;
    CharacterCamera* camera = nullptr;
    engine::Camera* lens = nullptr;
    Running* running = nullptr;
    Flypack* flypack = nullptr;
    RecordingSpring* spring = nullptr;
    RecordingInAirCoins* coins = nullptr;
    FixedPowerupStats* stats = nullptr;
    StateDriver* driver = nullptr;

  private:
    void WriteResources(const FlypackSceneOptions& options);

    std::optional<GameTesting::GameTestScene> scene_;
    std::optional<engine::test::TempFolder> resources_;
};

}  // namespace FlypackTesting
