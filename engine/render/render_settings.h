#pragma once
// Scene-wide look: fog and ambient light. Defaults follow common engines (fog off, grey, squared
// exponential at density 0.01, linear from 0 to 300).
#include "engine/util/color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
  public:
    RenderSettings() = delete;

    static bool fog();
    static void SetFog(bool enabled);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);

    // How much of a surface's own colour is left at `distance` from the camera: 1 clear, 0 all fog.
    static float FogFactor(float distance);
    // Back to the defaults (also done by Singletons::ResetAll).
    static void Reset();
};

}  // namespace engine
