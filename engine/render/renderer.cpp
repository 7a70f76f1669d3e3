/*
 * Keeps a renderer's material slots in step with a flag per slot that marks the material as the
 * renderer's own. Setters replace both and report the change to the render system; material() and
 * materials() go through OwnCopy, which clones a shared material on first access. Changes are
 * passed on only while systemIndex_ is not negative.
 */
#include "engine/render/renderer.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/world_bounds.h"

namespace engine {

Renderer& Renderer::operator=(const Renderer& other) {
    Behaviour::operator=(other);
    materials_ = other.materials_;
    // The other renderer's flags are not copied: even its own materials count as shared here, so
    // the next material() clones them and the two can be edited apart.
    own_.assign(materials_.size(), false);
    TellMaterialsChanged();
    return *this;
}

void Renderer::TellMaterialsChanged() {
    if (systemIndex_ < 0) return;
    if (auto* system = world().FindSystem<RenderSystem>()) system->MaterialsChanged(*this);
}

MaterialPtr Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        own_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        own_[0] = false;
    }
    TellMaterialsChanged();
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
    TellMaterialsChanged();
}

MaterialPtr Renderer::OwnCopy(std::size_t slot) {
    // Callers keep `slot` below the slot count. An empty slot stays empty and not owned.
    if (!materials_[slot]) return nullptr;
    if (!own_[slot]) {
        materials_[slot] =
            std::make_shared<Material>(*materials_[slot], materials_[slot]->name() + " (Instance)");
        own_[slot] = true;
        TellMaterialsChanged();
    }
    return materials_[slot];
}

MaterialPtr Renderer::material() {
    return materials_.empty() ? nullptr : OwnCopy(0);
}

void Renderer::SetMaterial(MaterialPtr material) {
    SetSharedMaterial(std::move(material));
    // Must follow the call above, which creates slot 0 if there was none and clears its flag.
    // material() then returns this very object instead of a clone.
    own_[0] = true;
}

std::vector<MaterialPtr> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), true);
    TellMaterialsChanged();
}

Bounds Renderer::bounds() const {
    return TransformBounds(transform()->localToWorldMatrix(), localBounds());
}

void Renderer::LocalBoundsChanged() {
    if (systemIndex_ < 0) return;
    if (auto* system = world().FindSystem<RenderSystem>()) system->PlaceAgain(*this);
}

void Renderer::OnEnable() {
    world().GetSystem<RenderSystem>().Register(*this);
}

void Renderer::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>()) system->Unregister(*this);
}

}  // namespace engine
