#pragma once
// Drawing with OpenGL 3.3 core (libepoxy) into a window's context: instanced draws per material and mesh,
// one uniform block per camera, streamed particle and overlay vertices.
#include <memory>

#include "engine/render/render_backend.h"

namespace engine {

class Window;

// Null, with the reason logged, when the context cannot run the built-in shaders. The window must
// outlive the back-end.
std::unique_ptr<RenderBackend> CreateGlBackend(Window& window);

}  // namespace engine
