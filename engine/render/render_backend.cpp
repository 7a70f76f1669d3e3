#include "engine/render/render_backend.h"

namespace engine {

void CameraPass::Clear() {
    camera = nullptr;
    target = nullptr;
    tint.reset();
    instances.clear();
    opaque.clear();
    blended.clear();
    particleVertices.clear();
    particles.clear();
}

}  // namespace engine
