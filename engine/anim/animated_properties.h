#pragma once
// Component properties that clips may drive with float curves, registered once per type:
//   engine::RegisterAnimatedFloat<Light>("intensity", [](Light& l, float v) { l.SetIntensity(v); });
// A clip names them by component type and property ("component: Light", "property: intensity").
#include <functional>
#include <string_view>

#include "engine/core/game_object.h"

namespace engine {

using AnimatedFloatSetter = std::function<void(Component&, float)>;

void RegisterAnimatedFloat(std::string_view componentType, std::string_view property,
                           AnimatedFloatSetter setter);
// Null when the pair was never registered.
const AnimatedFloatSetter* FindAnimatedFloat(std::string_view componentType, std::string_view property);

template <class T>
void RegisterAnimatedFloat(std::string_view property, void (*setter)(T&, float)) {
    RegisterAnimatedFloat(detail::TypeOf<T>()->name, property,
                          [setter](Component& c, float v) { setter(static_cast<T&>(c), v); });
}

}  // namespace engine
