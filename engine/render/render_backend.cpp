/*
 * Empties a camera pass for refilling, its vectors keeping their capacity, and gives the render
 * queue that ForEachBlended merges batches and UI calls by.
 */
#include "engine/render/render_backend.h"

#include "engine/render/material.h"

namespace engine {

// The viewport, matrices, position, clear flags and background keep their old values; whoever
// refills the pass must set them.
void CameraPass::Clear() {
    camera = nullptr;
    target = nullptr;
    tint.reset();
    instances.clear();
    opaque.clear();
    blended.clear();
    ui = nullptr;
    particleVertices.clear();
    particles.clear();
}

int RenderQueueOf(const DrawBatch& batch) {
    return batch.material ? batch.material->renderQueue() : 0;
}

}  // namespace engine
