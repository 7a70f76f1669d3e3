#pragma once
// What draws an object: its materials and its world bounds. A renderer is visible while any enabled
// camera sees its bounds; the change is sent to every component of its object as OnBecameVisible or
// OnBecameInvisible after each frame's drawing (the null back-end runs the same test).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/util/bounds.h"

namespace engine {

class Mesh;
class Transform;

class Renderer : public Behaviour {
  public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    // Copies the shared materials; a copy makes its own private materials when asked again.
    Renderer& operator=(const Renderer& other);
    static constexpr bool kCopiesDesignerState = true;

    // The first material slot; null when there is none.
    MaterialPtr sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    // This renderer's own copy of the first material, made on first access and named "<name> (Instance)";
    // later calls return the same copy. Null when there is no material.
    MaterialPtr material();
    // Sets the first slot; the material counts as this renderer's own from then on.
    void SetMaterial(MaterialPtr material);
    // Own copies of every slot, as material() does for the first.
    std::vector<MaterialPtr> materials();
    void SetMaterials(std::vector<MaterialPtr> materials);

    // World-space box around what it draws.
    Bounds bounds() const;
    virtual Bounds localBounds() const = 0;
    // The mesh to draw; null draws nothing (particle systems draw themselves).
    virtual const Mesh* drawMesh() const = 0;
    bool isVisible() const { return visible_; }
    // What it draws changed its box (another mesh): the next frame works its world box out again.
    void LocalBoundsChanged();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RenderSystem;
    friend class RendererTable;
    MaterialPtr OwnCopy(std::size_t slot);
    // The render system keeps what a registered renderer draws with.
    void TellMaterialsChanged();

    std::vector<MaterialPtr> materials_;
    std::vector<bool> own_;  // per slot: the material is this renderer's own copy
    bool visible_ = false;
    // Kept by the render system. What placing reads first sits together, ahead of the matrix it writes.
    Transform* placedTransform_ = nullptr;  // its transform, kept while registered
    int systemIndex_ = -1;
    // Queued to be placed again at the next frame (registered, moved, or its box changed).
    bool dirty_ = false;
    // The local box is read again at the next placing (what it draws changed; registering reads it at
    // once); a renderer placed again only because it moved keeps placedLocal_.
    bool localStale_ = true;
    bool normalStale_ = false;
    bool visibleThisFrame_ = false;  // seen this frame out of view: it enters the view after the drawing
    std::uint32_t dirtySlot_ = 0;
    std::uint32_t shownSlot_ = 0;          // index in the render system's renderers in view
    Renderer* nextOnTransform_ = nullptr;  // the next renderer on this transform (RendererTable)
    glm::mat4 worldMatrix_{1.0f};
    glm::mat3 normalMatrix_{1.0f};      // inverse transpose of worldMatrix_'s 3x3 part, unless stale
    Bounds placedLocal_;                // the local box the world box was worked out from
    const Mesh* placedMesh_ = nullptr;  // drawMesh() when placedLocal_ was read; kept while !localStale_
};

}  // namespace engine
