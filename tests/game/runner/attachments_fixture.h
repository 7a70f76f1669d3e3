#pragma once
// The timed power-ups in a small run: a run controller that steps them (and counts the power-up timers
// down) every frame as it does while a runner state is current, the runner with its magnet volume, its
// pickup feedback and a model that records the helmet's show and hide, a recording clip player with the
// "hold_magnet" clip, the audio manager with its magnet loop, and the helmet, magnet and double score
// with sounds of their own names. Frames run at a fixed 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/recording_animation_player.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/audio/sound_manager.h"
#include "game/run/game_stats.h"
#include "game/runner/character.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/coin_magnet.h"
#include "game/runner/hhelmet.h"
#include "game/runner/score_multiplier.h"
#include "game/track/coin.h"
#include "game/track/pickup_particles.h"
#include "still_game.h"
#include "tests/support/game_test_scene.h"

namespace AttachmentTesting {

using Strings = std::vector<std::string>;

class SteppingGame : public RunnerTesting::SpeedGame {
  public:
    // False: no runner state is current (after a death), so nothing is stepped.
    bool stepping = true;
    bool flying = false;
    void Update() override;
    bool IsInFlypackMode() const override { return flying; }
};

class RecordingModel : public CharacterModel {
  public:
    Strings calls;
    void Awake() override {}
    void OnHHelmetStart() override { calls.push_back("OnHHelmetStart"); }
    void OnHHelmetEnd() override { calls.push_back("OnHHelmetEnd"); }
};

// Public throughout: the tables of cases drive it from outside.
class AttachmentsFixture : public ::testing::Test {
  public:
    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return scene_->world(); }
    void Step(int frames = 1);
    // Steps until `done` holds, at most `seconds` of frames; false when it never did.
    template <class F>
    bool StepUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The clips the audio manager's voices are busy with, in the order they were taken.
    Strings Busy() const;
    bool MagnetLoopPlaying() const;
    // A coin ready to be collected, its object at `at` (its collider 5 above that).
    Coin& MakeCoin(glm::vec3 at);
    void PlaceRunner(glm::vec3 at);
    CharacterAttachmentCollection& attachments() { return game->Attachment(); }
    float Duration(PropType type) const;

    static constexpr float kFrame = 1.0f / 60.0f;

    SteppingGame* game = nullptr;
    Character* runner = nullptr;
    RecordingModel* model = nullptr;
    engine::MeshRenderer* magnetMesh = nullptr;
    engine::Transform* coinFlash = nullptr;
    engine::BoxCollider* magnetVolume = nullptr;
    engine::ParticleSystem* crashEffect = nullptr;
    SoundManager* sound = nullptr;
    HHelmet* helmet = nullptr;
    CoinMagnet* magnet = nullptr;
    ScoreMultiplier* multiplier = nullptr;
    std::unique_ptr<engine::RecordingAnimationPlayer> clips;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
};

}  // namespace AttachmentTesting
