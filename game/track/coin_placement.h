#pragma once
// What every coin placer does with a coin it borrows or gives back.
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CoinPool;
class TrackObject;

namespace CoinPlacement {

// Takes a coin from the pool, puts it under `parent` (or leaves it under the pool when null) at world
// position `at` and raises its activation. Null when the pool cannot give one.
TrackObject* Place(CoinPool& pool, engine::Transform* parent, const glm::vec3& at);
// The same for a coin taken from the pool earlier.
TrackObject* Place(engine::GameObject& coin, engine::Transform* parent, const glm::vec3& at);
// Shows or hides every renderer of the coin; a collected coin is never shown again.
void SetCoinVisible(engine::GameObject& coin, bool visible);

}  // namespace CoinPlacement
