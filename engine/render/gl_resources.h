#pragma once
// GL copies of meshes and textures, made on first use and remade when their content changes; each lives
// in its mesh's or texture's GpuSlot. Internal to the GL back-end.
#include <epoxy/gl.h>

#include <memory>

#include "engine/render/gpu_resource.h"

namespace engine {

class Mesh;
class Texture;

// Whether the context that made a GPU object still exists; freeing after it is gone must not call GL.
struct GlContextLife {
    bool alive = true;
};

struct GlTexture final : GpuResource {
    std::shared_ptr<GlContextLife> context;
    GLuint texture = 0;
    GLuint framebuffer = 0;  // render textures only
    GLuint depth = 0;
    ~GlTexture() override;
};

struct GlMesh final : GpuResource {
    std::shared_ptr<GlContextLife> context;
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    ~GlMesh() override;
};

class GlResources {
  public:
    // `instanceBuffer` feeds the per-instance attributes 4..10 (model and normal matrices) of every mesh.
    GlResources(std::shared_ptr<GlContextLife> context, GLuint instanceBuffer)
        : context_(std::move(context)), instanceBuffer_(instanceBuffer) {}

    // Null when a render texture cannot be drawn into (logged).
    GlTexture* Prepare(const Texture& texture);
    GlMesh* Prepare(const Mesh& mesh);

  private:
    template <class T>
    T* Adopt(GpuSlot& slot);

    std::shared_ptr<GlContextLife> context_;
    GLuint instanceBuffer_;
};

}  // namespace engine
