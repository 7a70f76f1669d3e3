#pragma once
// A run scene for the pickup and coin tests: a recording run controller, the runner with its feedback,
// the flight and spring-jump states, a coin pool with idle coins made in code, the line manager and the
// track; and recording stand-ins for the run's statistics and attachments.
#include <string>
#include <vector>

#include "game/progression/prop_type.h"
#include "game/run/character_attachment_collection.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/track/coin.h"
#include "game/track/coin_line_manager.h"
#include "game/track/coin_pool.h"
#include "game/track/pickup_particles.h"
#include "track_fixture.h"

namespace PickupTesting {

class RecordingAttachments : public CharacterAttachmentCollection {
  public:
    std::vector<std::string> added;
    void Add(CharacterAttachment& attachment) override { added.push_back(attachment.typeName()); }
};

class RecordingGame : public Game {
  public:
    float levelSpeed = 0.0f;
    float currentSpeed = 0.0f;
    bool flying = false;
    int flypackPickups = 0;
    std::vector<bool> pogostickPickups;
    RecordingAttachments attachments;

    float CurrentSpeed() const override { return currentSpeed; }
    float CurrentLevelSpeed() const override { return levelSpeed; }
    bool IsInFlypackMode() const override { return flying; }
    void PickupFlypack() override { ++flypackPickups; }
    void PickupPogostick(bool willShowPickup) override { pogostickPickups.push_back(willShowPickup); }
    CharacterAttachmentCollection& Attachment() override { return attachments; }
};

class RecordingStats : public GameStats {
  public:
    std::vector<PropType> scored;
    void AddScoreForPickup(PropType type) override { scored.push_back(type); }
};

class PickupFixture : public TrackTesting::TrackFixture {
  protected:
    void SetUp() override;

    // Builds the scene with `idleCoins` coins under the pool.
    void MakeScene(int idleCoins = 0);
    // A coin made in code under `parent` (a root when null): a pivot with the model, a glow under it. Woken
    // at once unless it is built inside a tree still under construction (`wake` false).
    Coin& MakeCoin(engine::Transform* parent, bool wake = true);
    void SetRunner(glm::vec3 position) { character->transform()->SetPosition(position); }

    RecordingStats& stats() { return *stats_; }

    RecordingGame* game = nullptr;
    Character* character = nullptr;
    Flypack* flypack = nullptr;
    SpringJump* springJump = nullptr;
    PickupParticles* particles = nullptr;
    CoinPool* pool = nullptr;
    CoinLineManager* lines = nullptr;
    Track* track = nullptr;

  private:
    RecordingStats* stats_ = nullptr;
};

}  // namespace PickupTesting
