/*
 * Keeps the scene's fog and ambient light in one shared record and works out how much fog covers a
 * surface. The accessors and FogFactor all reach the record through State(), which creates it on
 * first use, so no set-up call is needed. Setters store values as given; only FogFactor's result
 * is limited.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/singletons.h"

namespace engine {
namespace {
struct Settings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode mode = FogMode::ExponentialSquared;
    float density = 0.01f;
    float start = 0;
    float end = 300;
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
};
Settings& State() {
    static Settings settings;
    // Registered once, with the first access. Resetting assigns over the record, so references to
    // it stay valid.
    static const int resetHook = Singletons::Register([] { settings = Settings{}; });
    (void)resetHook;
    return settings;
}
}  // namespace

bool RenderSettings::fog() {
    return State().fog;
}
void RenderSettings::SetFog(bool enabled) {
    State().fog = enabled;
}
Color RenderSettings::fogColor() {
    return State().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    State().fogColor = color;
}
FogMode RenderSettings::fogMode() {
    return State().mode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    State().mode = mode;
}
float RenderSettings::fogDensity() {
    return State().density;
}
void RenderSettings::SetFogDensity(float density) {
    State().density = density;
}
float RenderSettings::fogStartDistance() {
    return State().start;
}
void RenderSettings::SetFogStartDistance(float distance) {
    State().start = distance;
}
float RenderSettings::fogEndDistance() {
    return State().end;
}
void RenderSettings::SetFogEndDistance(float distance) {
    State().end = distance;
}
Color RenderSettings::ambientLight() {
    return State().ambient;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    State().ambient = color;
}
void RenderSettings::Reset() {
    State() = Settings{};
}

float RenderSettings::FogFactor(float distance) {
    const Settings& s = State();
    if (!s.fog) return 1.0f;
    // Stays clear if the mode is none of the enumerators.
    float f = 1.0f;
    switch (s.mode) {
        case FogMode::Linear:
            // Start and end at the same place: everything beyond it is fog.
            f = s.end > s.start ? (s.end - distance) / (s.end - s.start) : (distance < s.end ? 1.0f : 0.0f);
            break;
        case FogMode::Exponential:
            // At density 0.01, a distance of 100 leaves exp(-1), about 0.37, and 200 about 0.14.
            f = std::exp(-s.density * distance);
            break;
        case FogMode::ExponentialSquared:
            // Thinner near the camera and thicker far off: at density 0.01, 50 leaves about 0.78,
            // 100 about 0.37 and 200 about 0.02.
            f = std::exp(-(s.density * distance) * (s.density * distance));
            break;
    }
    // Linear fog leaves the range outside its two distances: from 0 to 300, a distance of 450
    // gives -0.5, which becomes 0.
    return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace engine
