#pragma once
// The working lists of randomizer passes, kept by the track and handed out one set per running pass, so
// that passes allocate nothing once the track is warm. Several passes run at once (chunks laid close
// together, and end and start chunks laid from inside another pass's walk).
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

// What the walk knows of an object still to visit: its parent's world pose, when the object was listed by
// its parent's visit (a randomizer may list objects from elsewhere in the chunk).
struct VisitFrame {
    glm::mat4 parentWorld{1.0f};
    bool parentKnown = false;
};

struct PassBuffers {
    std::vector<engine::GameObject*> objectsToVisit;
    std::vector<VisitFrame> visitFrames;  // one per entry of objectsToVisit, during the walk
    std::vector<SceneObjectWrapper> objectsToShow;
    std::vector<SceneObjectWrapper> secondRank;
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
