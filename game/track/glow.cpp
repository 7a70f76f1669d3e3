/*
 * Finds the glow's renderer on waking and switches it together with the component. On a
 * low-performance device, a glow whose parent or grandparent is named as a coin is torn down
 * instead.
 */
#include "game/track/glow.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/startup/device_info.h"

ENGINE_FIELDS(Glow);

namespace {

bool NamedCoin(const engine::GameObject* object) {
    // The match is case-sensitive and finds the word anywhere: "supercoins" counts, "Coin" does
    // not.
    return object && object->name().find("coin") != std::string::npos;
}

}  // namespace

void Glow::Awake() {
    engine::GameObject* parent = gameObject()->parentObject();
    engine::GameObject* grandparent = parent ? parent->parentObject() : nullptr;
    const bool weakDevice = DeviceInfo::Instance().performanceLevel == DeviceInfo::PerformanceLevel::Low;
    if (weakDevice && (NamedCoin(parent) || NamedCoin(grandparent))) {
        const auto& children = transform()->children();
        // Loops over a copy of the child list, so destroying children cannot disturb the
        // iteration.
        for (engine::Transform* child : std::vector<engine::Transform*>(children.begin(), children.end()))
            world().Destroy(child->gameObject());
        if (engine::MeshRenderer* renderer = GetComponentInChildren<engine::MeshRenderer>(true)) {
            renderer->SetEnabled(false);
            SetEnabled(false);
            world().Destroy(renderer);
        }
        // The empty reference is what makes SetVisible return early from now on, so the removed
        // glow cannot be switched back on.
        meshRenderer.Reset();
        return;
    }
    meshRenderer.Reset(GetComponentInChildren<engine::MeshRenderer>(true));
}

void Glow::SetVisible(bool visible) {
    engine::MeshRenderer* renderer = meshRenderer.get();
    if (!renderer) return;
    renderer->SetEnabled(visible);
    SetEnabled(visible);
}
