#pragma once
// Values handed to every shader by name ("_SkyGradientTopColor", "_SkyGradientOffset", ...).
#include <string_view>

#include "engine/util/color.h"

namespace engine {

class Shader {
  public:
    Shader() = delete;

    static void SetGlobalColor(std::string_view name, const Color& value);
    // (0, 0, 0, 0) when never set.
    static Color GetGlobalColor(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    // 0 when never set.
    static float GetGlobalFloat(std::string_view name);
    static bool HasGlobalColor(std::string_view name);
    static bool HasGlobalFloat(std::string_view name);
    // Forgets every global (also done by Singletons::ResetAll).
    static void ClearGlobals();
};

}  // namespace engine
