/*
 * Stores a material's named values in short lists searched by name. Setters overwrite the entry
 * they find or append one, while getters fall back to a default without adding anything, so
 * reading never changes a material. Texture, offset and scale share one slot per name and may be
 * set in any order. DefaultMaterial hands out one shared instance, so a change made through it
 * shows everywhere it is used.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/singletons.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
bool IsTintName(std::string_view name) {
    return name == "_Color" || name == "_MainColor" || name == "_TintColor";
}

template <class List>
auto* FindIn(List& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [name](const auto& e) { return e.first == name; });
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

Material::Material(ShaderKind shader, std::string name) : name_(std::move(name)), shader_(shader) {}

// The delegated copy takes everything, queue override included, but textures are shared pointers,
// so both materials refer to the same images.
Material::Material(const Material& other, std::string name) : Material(other) {
    name_ = std::move(name);
}

void Material::SetColor(std::string_view name, const Color& color) {
    if (auto* e = FindIn(colors_, name))
        e->second = color;
    else
        colors_.emplace_back(std::string(name), color);
}

Color Material::GetColor(std::string_view name) const {
    if (auto* e = FindIn(colors_, name)) return e->second;
    return IsTintName(name) ? Color::white : Color::clear;
}

bool Material::HasColor(std::string_view name) const {
    return FindIn(colors_, name) != nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    if (auto* e = FindIn(floats_, name))
        e->second = value;
    else
        floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    auto* e = FindIn(floats_, name);
    return e ? e->second : 0.0f;
}

bool Material::HasFloat(std::string_view name) const {
    return FindIn(floats_, name) != nullptr;
}

Material::TextureSlot* Material::FindSlot(std::string_view name) {
    auto it =
        std::find_if(textures_.begin(), textures_.end(), [name](const auto& t) { return t.name == name; });
    return it == textures_.end() ? nullptr : &*it;
}

const Material::TextureSlot* Material::FindSlot(std::string_view name) const {
    // The cast only reuses the search above: nothing is written, and the result becomes const
    // again.
    return const_cast<Material*>(this)->FindSlot(name);
}

Material::TextureSlot& Material::Slot(std::string_view name) {
    if (TextureSlot* slot = FindSlot(name)) return *slot;
    // Growing the list invalidates slot pointers and references taken earlier.
    textures_.push_back({std::string(name), nullptr});
    return textures_.back();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(name).texture = std::move(texture);
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const {
    // The getter returns a reference, so an unset name needs an empty pointer that outlives the
    // call.
    static const std::shared_ptr<Texture> kNone;
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->texture : kNone;
}

void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) {
    Slot(name).offset = offset;
}
glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->offset : glm::vec2(0.0f);
}
void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) {
    Slot(name).scale = scale;
}
glm::vec2 Material::GetTextureScale(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->scale : glm::vec2(1.0f);
}

Color Material::drawColor() const {
    // Unset tints are white and drop out: _Color (1, 0.5, 0) with _TintColor (0.5, 0.5, 0.5) gives
    // (0.5, 0.25, 0).
    return GetColor("_Color") * GetColor("_MainColor") * GetColor("_TintColor");
}

MaterialPtr DefaultMaterial() {
    static MaterialPtr shared;
    // The hook drops the shared material, and the next call builds a fresh one; holders of the old
    // one keep it.
    static const int resetHook = Singletons::Register([] { shared.reset(); });
    (void)resetHook;
    if (!shared) shared = std::make_shared<Material>(ShaderKind::Lit, "Default-Material");
    return shared;
}

}  // namespace engine
