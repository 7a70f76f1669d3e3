/*
 * Maps a component type and property name to the setter that applies a clip's float value, for the
 * whole process.
 */
#include "engine/anim/animated_properties.h"

#include <map>
#include <string>
#include <utility>

namespace engine {
namespace {

using Key = std::pair<std::string, std::string>;

// Type-level registrations (like component types), so singleton resets leave them alone.
std::map<Key, AnimatedFloatSetter, std::less<>>& Registry() {
    static std::map<Key, AnimatedFloatSetter, std::less<>> registry;
    return registry;
}

}  // namespace

void RegisterAnimatedFloat(std::string_view componentType, std::string_view property,
                           AnimatedFloatSetter setter) {
    // A second registration of the same pair replaces the first.
    Registry()[Key(componentType, property)] = std::move(setter);
}

const AnimatedFloatSetter* FindAnimatedFloat(std::string_view componentType, std::string_view property) {
    auto& registry = Registry();
    auto it = registry.find(Key(componentType, property));
    // Map entries do not move, so the pointer outlives later registrations of other pairs.
    return it == registry.end() ? nullptr : &it->second;
}

}  // namespace engine
