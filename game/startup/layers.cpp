#include "game/startup/layers.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"

namespace {

struct ProjectLayer {
    int id;
    std::string_view name;
};

// The game's layers beside the engine's built-in ones (0 "Default" .. 5 "UI"). Layer 16 is left free: the
// track gives the objects it must never hide that layer by number. The track's solid barriers, blocks and
// side walls lie on "Obstacle", so the runner's rules tell them from the walkable ground on "Default".
constexpr std::array<ProjectLayer, 7> kProjectLayers = {{
    {8, "HitBounceOnly"},
    {9, "KeepOnHelmet"},
    {10, "3DGUI"},
    {11, "CELEBRATION"},
    {12, "2DGUI"},
    {13, "2DOVERLAY"},
    {17, "Obstacle"},
}};

std::optional<Layers>& Table() {
    static std::optional<Layers> table;
    static const int resetHook = engine::Singletons::Register([] { table.reset(); });
    (void)resetHook;
    return table;
}

}  // namespace

void Layers::RegisterLayerNames() {
    // A name the engine already knows keeps its place.
    for (const ProjectLayer& layer : kProjectLayers)
        if (engine::LayerMask::NameToLayer(layer.name) < 0)
            engine::LayerMask::SetLayerName(layer.id, std::string(layer.name));
}

Layers::Layers()
    : Default(FindLayer("Default")),
      HitBounceOnly(FindLayer("HitBounceOnly")),
      KeepOnHelmet(FindLayer("KeepOnHelmet")),
      _3DGUI(FindLayer("3DGUI")),
      CELEBRATION(FindLayer("CELEBRATION")),
      _2DGUI(FindLayer("2DGUI")),
      _2DOVERLAY(FindLayer("2DOVERLAY")),
      Obstacle(FindLayer("Obstacle")) {}

void Layers::Init() {
    RegisterLayerNames();
    Table() = Layers();
}

const Layers& Layers::Instance() {
    if (!Table()) Init();
    return *Table();
}

int Layers::FindLayer(std::string_view name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0) engine::Log::Error("Could not find layer '" + std::string(name) + "'.");
    return layer;
}
