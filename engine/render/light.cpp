/*
 * Enabling registers the light with the world's RenderSystem; disabling tolerates that system
 * being absent.
 */
#include "engine/render/light.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

void Light::OnEnable() {
    world().GetSystem<RenderSystem>().Register(*this);
}

void Light::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>()) system->Unregister(*this);
}

}  // namespace engine
