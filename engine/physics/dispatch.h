#pragma once
// Delivery of physics callbacks to the components of an object, safe against what the callbacks do.
#include <cstddef>
#include <memory>

#include "engine/core/game_object.h"

namespace engine::detail {

// Calls fn(component) for each live component of an active object, including disabled behaviours. Stops
// once a call destroys or deactivates the object, or frees the object that `argument` tracks.
template <class Fn>
void ForEachReceiver(GameObject& go, const std::shared_ptr<Life>& argument, Fn&& fn) {
    if (go.destroyed() || !go.activeInHierarchy()) return;
    std::shared_ptr<Life> life = go.life();
    const auto& components = go.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->destroyed()) fn(*c);
        if (!life->alive || !go.activeInHierarchy() || (argument && !argument->object)) return;
    }
}

}  // namespace engine::detail
