#pragma once
// A magnet's pull of one coin: the moved transform goes from where it was toward a moving target, by the
// square of the tween's progress, over its distance at the pull speed. Something else taking it away
// meanwhile (its pool parks a coin given back, as a landing does with the flight's coins) ends the pull:
// the coin is then neither moved again nor collected.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Transform;
}

class Coin;

namespace MagnetPull {

struct Pulled {
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> glow;  // may be none
    engine::Ref<Coin> coin;               // what is collected on arrival
};

// Seconds of a pull over `distance` at `speed` units per second; 0 without a positive speed.
float Duration(float distance, float speed);

// Runs the pull; `target` is asked each frame, `arrived` is called once at the end when the coin is
// still there and where the pull left it. Both callbacks are kept small enough not to need the heap.
engine::Routine Run(Pulled pulled, float duration, std::function<glm::vec3()> target,
                    std::function<void(Coin&)> arrived);

}  // namespace MagnetPull
