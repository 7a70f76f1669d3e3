/*
 * Chains renderers into a singly linked list per transform, newest first, and counts the
 * transforms whose list is not empty. The links live in the transforms and renderers, so the table
 * itself holds just the count.
 */
#include "engine/render/renderer_table.h"

#include "engine/core/transform.h"
#include "engine/render/renderer.h"

namespace engine {

void RendererTable::Add(Renderer& renderer) {
    Transform& transform = *renderer.transform();
    if (!transform.firstRenderer_) ++used_;
    renderer.nextOnTransform_ = transform.firstRenderer_;
    transform.firstRenderer_ = &renderer;
}

void RendererTable::Remove(Renderer& renderer) {
    Transform& transform = *renderer.transform();
    // `link` points at the pointer to change, so the head and later entries unlink alike: removing
    // B from A, B, C makes A point to C.
    Renderer** link = &transform.firstRenderer_;
    while (*link && *link != &renderer) link = &(*link)->nextOnTransform_;
    if (!*link) return;
    *link = renderer.nextOnTransform_;
    renderer.nextOnTransform_ = nullptr;
    if (!transform.firstRenderer_) --used_;
}

Renderer* RendererTable::First(const Transform* transform) {
    return transform ? transform->firstRenderer_ : nullptr;
}

Renderer* RendererTable::NextOnTransform(const Renderer& renderer) {
    return renderer.nextOnTransform_;
}

}  // namespace engine
