/*
 * Stores global shader values in two maps, one for colours and one for floats, so the same name
 * can hold one of each. Setters overwrite or insert, and getters return a fallback without adding
 * an entry. Both maps are emptied together.
 */
#include "engine/render/shader.h"

#include <map>
#include <string>

#include "engine/core/singletons.h"

namespace engine {
namespace {
struct Globals {
    // std::less<> lets find and contains compare a string_view directly; a std::string is built
    // only when a new name is inserted.
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
};
Globals& State() {
    static Globals globals;
    static const int resetHook = Singletons::Register([] { globals = Globals{}; });
    (void)resetHook;
    return globals;
}
}  // namespace

void Shader::SetGlobalColor(std::string_view name, const Color& value) {
    auto& colors = State().colors;
    auto it = colors.find(name);
    if (it != colors.end())
        it->second = value;
    else
        colors.emplace(std::string(name), value);
}

Color Shader::GetGlobalColor(std::string_view name) {
    auto& colors = State().colors;
    auto it = colors.find(name);
    // A stored clear colour looks the same as a missing one; HasGlobalColor tells them apart.
    return it == colors.end() ? Color::clear : it->second;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    auto& floats = State().floats;
    auto it = floats.find(name);
    if (it != floats.end())
        it->second = value;
    else
        floats.emplace(std::string(name), value);
}

float Shader::GetGlobalFloat(std::string_view name) {
    auto& floats = State().floats;
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

bool Shader::HasGlobalColor(std::string_view name) {
    return State().colors.contains(name);
}
bool Shader::HasGlobalFloat(std::string_view name) {
    return State().floats.contains(name);
}
void Shader::ClearGlobals() {
    State() = Globals{};
}

}  // namespace engine
