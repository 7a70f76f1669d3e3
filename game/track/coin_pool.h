#pragma once
// The scene's one pool of coin objects: placers borrow coins when their chunk is laid and return them when
// it is released. Idle coins are parked below the track; the pool trims them a few at a time and, once per
// frame, turns every enabled spinner a drawn frame can show. A trimmed coin leaves the idle list switched off
// and is kept aside: when the pool runs dry it makes its next coin from those before it instantiates the
// template, so a long run does not build coins frame after frame.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/asset_ref.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

class PickupRotate;
class TrackObject;

class CoinPool : public engine::Behaviour {
  public:
    // The scene's pool, found by type on first use and kept; null while there is none.
    static CoinPool* Instance();

    engine::AssetRef<engine::Template> coinPrefab;
    int numDeletedPerCleanup = 4;
    float cleanupIntervalInSeconds = 5.0f;
    glm::vec3 spawnPoint{0.0f, -1000.0f, 0.0f};
    glm::vec3 spawnSpacing{-20.0f, 0.0f, 0.0f};

    // An idle coin, made when none is idle (from a trimmed coin, else from the template), switched on.
    engine::GameObject* GetCoin();
    // Back to the idle list, parked under the pool, its spin stopped. No deactivation is raised: callers
    // raise it first.
    void Put(engine::GameObject& coin);
    void Put(TrackObject& coin);
    void Put(const std::vector<engine::Ref<engine::GameObject>>& coins);
    void Put(const std::vector<engine::Ref<TrackObject>>& coins);
    // Makes coins, switched off and kept aside, until `count` are ready besides those out on the track, and
    // makes room in its lists for them all: a flight takes its whole trail in one frame.
    void KeepReady(int count);

    const std::vector<PickupRotate*>& ActiveRotatingPickups() const { return activeRotatePickups_; }
    void AddRotatingPickup(PickupRotate& pickup);
    // Room for `others` spinners besides the pool's own coins, so that switching them on allocates nothing.
    void ReserveRotatingPickups(std::size_t others);
    void RemoveRotatingPickup(PickupRotate& pickup);

    int NumberOfActiveCoins() const { return numberOfActiveCoins_; }
    int NumberOfActiveCoinsHigh() const { return numberOfActiveCoinsHigh_; }
    int NumberOfIdleCoins() const { return static_cast<int>(coins_.size()); }
    // Trimmed coins, switched off, that the pool makes its next coins from.
    int NumberOfCoinsKeptAside() const { return static_cast<int>(keptAside_.size()); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    engine::Routine Cleanup();
    // A coin as the template makes it: under the pool at the spawn point, unturned, idle.
    engine::GameObject* MakeCoin();
    // Room in both lists for every coin the pool holds, `made` just made and not yet listed among them.
    void KeepRoomForEveryCoin(std::size_t made);
    // Idle, kept aside and laid: every coin the pool made.
    std::size_t CoinsHeld() const;

    std::vector<PickupRotate*> activeRotatePickups_;
    // Update's list of the spinners turned this frame, with their live targets.
    struct Spinning {
        PickupRotate* pickup;
        engine::Transform* model;
    };
    std::vector<Spinning> spinning_;
    std::vector<engine::Ref<engine::GameObject>> coins_;
    std::vector<engine::Ref<engine::GameObject>> keptAside_;
    int numberOfActiveCoins_ = 0;
    int numberOfActiveCoinsHigh_ = 0;
};
