#pragma once
// The working lists of randomizer passes, kept by the track and handed out one set per running pass, so
// that passes allocate nothing once the track is warm. Several passes run at once (chunks laid close
// together, and end and start chunks laid from inside another pass's walk).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}
class SpawnUpgrade;

// An object to show and its world z, taken when the pair is made.
struct SceneObjectWrapper {
    engine::Ref<engine::GameObject> object;
    float z = 0.0f;
    float Z() const { return z; }
};

// A spawn point, its world z taken when the triple is made, and its spawn component.
struct SelectorWrapper {
    engine::Ref<engine::GameObject> object;
    float z = 0.0f;
    engine::Ref<SpawnUpgrade> Selector;
    float Z() const { return z; }
};

// An object the walk will show and its world z, taken when the walk meets it. Plain pointers: the walk and
// the ordering run in one call, and the handles are made only for the ordered list, so the walk writes no
// object's count of handles and the sort moves no handles.
struct WalkedObject {
    engine::GameObject* object = nullptr;
    float z = 0.0f;
    float Z() const { return z; }
};

// The entry of PassBuffers::parentWorldOf for an object whose parent's world pose is looked up at its visit.
inline constexpr std::uint32_t kParentWorldUnknown = UINT32_MAX;

struct PassBuffers {
    std::vector<engine::GameObject*> objectsToVisit;
    // During the walk, one per entry of objectsToVisit: where in parentWorlds its parent's world pose is,
    // when the object was listed by its parent's visit (a randomizer may list objects from elsewhere in
    // the chunk). A pose is kept once per parent rather than once per child.
    std::vector<std::uint32_t> parentWorldOf;
    std::vector<glm::mat4> parentWorlds;
    std::vector<WalkedObject> walked;  // in walk order, then the first rank once ordered
    std::vector<WalkedObject> secondRank;
    std::vector<SceneObjectWrapper> objectsToShow;
    std::vector<SelectorWrapper> spawnPoints;
};

class PassBufferPool {
  public:
    std::unique_ptr<PassBuffers> Acquire();
    void Release(std::unique_ptr<PassBuffers> buffers);
    std::size_t idle() const { return idle_.size(); }
    // Makes idle sets up to `sets`, and gives every set, idle now or made later, room for passes that list
    // up to `objects` objects.
    void Reserve(std::size_t sets, std::size_t objects);

  private:
    void ReserveIn(PassBuffers& buffers) const;

    std::vector<std::unique_ptr<PassBuffers>> idle_;
    std::size_t reserved_ = 0;
};

// One pass's set, returned to the pool when the pass ends or is stopped.
class PassLease {
  public:
    explicit PassLease(std::shared_ptr<PassBufferPool> pool);
    ~PassLease();
    PassLease(const PassLease&) = delete;
    PassLease& operator=(const PassLease&) = delete;

    PassBuffers& buffers() { return *buffers_; }

  private:
    std::shared_ptr<PassBufferPool> pool_;
    std::unique_ptr<PassBuffers> buffers_;
};
