#pragma once
// The spring-shoe state in a small run scene: the real run controller (its chaser reset counted), a lane
// track, a runner with a character controller whose moves, rolls and lane changes are recorded, the
// camera rig, the coin pool with the bounce's coin manager, the real SpringJump with a box of named child
// pickups, and a flight stand-in that stops a bounce as the jetpack does. The upgrade table is the test's
// own, so the box's weights are known. Touches go through the real input system on a fixed frame.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "controller_fixture.h"
#include "engine/util/random.h"
#include "game/track/coin_pool.h"
#include "game/track/spring_jump_coins_manager.h"
#include "tests/support/temp_folder.h"

namespace SpringTesting {

class CountingGame : public Game {
  public:
    int enemyResets = 0;
    void ResetEnemy() override { ++enemyResets; }
};

class BouncingRunner : public Character {
  public:
    int rolls = 0;
    std::vector<std::pair<int, float>> changes;  // movement, duration
    void Initialize() override {}
    void Restart() override {}
    void Roll() override { ++rolls; }
    void ChangeTrack(int movement, float duration) override { changes.emplace_back(movement, duration); }
};

// Stops a bounce under way when it begins, as the jetpack's take-off does, then only reads the controls.
class FlightStandIn : public Flypack {
  public:
    void Awake() override {}
    engine::Routine Begin() override;
};

// Hands out the integers it was given, in order; 0 once they are used up.
class ScriptedRandom : public engine::IRandomSource {
  public:
    std::deque<int> ints;
    std::vector<std::pair<int, int>> ranges;  // every Range asked for
    float value() override { return 0.0f; }
    int Range(int min, int max) override;
};

class SpringJumpFixture : public ControllerTesting::ControllerFixture {
  protected:
    static constexpr float kSpeed = 120.0f;
    static constexpr float kTakeOffHeight = 10.0f;

    void SetUp() override;
    void TearDown() override;

    // Rows of the test's upgrade table, as power-up name and spawnProbability.
    void WriteUpgrades(const std::vector<std::pair<const char*, int>>& weights);
    // A box template whose children carry these names, each with a chest pickup.
    void WriteBox(std::initializer_list<const char*> childNames);
    // Builds the scene; `configure` sets the spring state's fields before it wakes.
    void MakeBounceScene(const std::function<void(SpringJump&)>& configure = {});
    // The runner on foot at the take-off height in the middle lane at `z`, then the spring-shoe pickup.
    void PickUpSpringShoes(bool willShowPickup = false, float z = 0.0f);
    // One mouse stroke of touch 0: press, one move, release, over three frames.
    void Stroke(glm::vec2 delta);
    // Steps until the controller's state is no longer the bounce (or `maxFrames` pass).
    int BounceToTheEnd(int maxFrames = 2000);

    CountingGame* bounceGame = nullptr;
    BouncingRunner* runner = nullptr;
    engine::CharacterController* body = nullptr;
    SpringJump* spring = nullptr;
    SpringJumpCoinsManager* coins = nullptr;
    ScriptedRandom random;

  private:
    engine::test::TempFolder resources_;
};

}  // namespace SpringTesting
