/*
 * Uploads textures and meshes to GL on demand and keeps the result in the slot of the object it
 * was made from. Each Prepare asks Adopt for an object belonging to this context, returns at once
 * if its version matches the source, and otherwise refills the same GL names. The shared context
 * block ties the objects to their context, so their destructors can tell whether GL may still be
 * called. Uploading changes GL bindings, while a version match changes none, so callers cannot
 * rely on what is bound afterwards.
 */
#include "engine/render/gl_resources.h"

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/log.h"
#include "engine/render/gl_program.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// Interleaved layout of the vertex buffer; the attribute offsets and stride in Prepare are taken
// from it.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};
}  // namespace

// Once the context is gone its names went with it, so there is nothing left to delete. A plain
// texture has no framebuffer or depth buffer, and those stay 0.
GlTexture::~GlTexture() {
    if (!context->alive) return;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depth) glDeleteRenderbuffers(1, &depth);
    if (texture) glDeleteTextures(1, &texture);
}

GlMesh::~GlMesh() {
    if (!context->alive) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

template <class T>
T* GlResources::Adopt(GpuSlot& slot) {
    // The context block, not the back-end's address, tells ours apart: a later back-end may reuse the
    // address of one that is gone, but never its context block while that block's objects exist.
    auto* existing = dynamic_cast<T*>(slot.resource.get());
    // An empty slot, another resource type or another context's object all fall through and are
    // replaced; the assignment below destroys the old object.
    if (existing && existing->context == context_) return existing;
    auto fresh = std::make_unique<T>();
    // Together with the zero GL names this marks the object as not yet filled: the caller sees a
    // version mismatch and uploads, as long as the source's own version is not 0.
    fresh->version = 0;
    fresh->context = context_;
    T* raw = fresh.get();
    slot.resource = std::move(fresh);
    return raw;
}

GlTexture* GlResources::Prepare(const Texture& texture) {
    GlTexture* t = Adopt<GlTexture>(texture.gpu());
    // Filter and wrap are applied only past this test, so changing them reaches GL only if the
    // version changes too.
    if (t->version == texture.version()) return t;
    if (!t->texture) glGenTextures(1, &t->texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t->texture);
    GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture.wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (auto* image = dynamic_cast<const Texture2D*>(&texture)) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image->GetPixels32().data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // The current framebuffer is remembered and bound again below, so preparing a render
        // texture in the middle of a pass does not redirect the draws that follow.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        if (!t->framebuffer) glGenFramebuffers(1, &t->framebuffer);
        if (!t->depth) glGenRenderbuffers(1, &t->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
        glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t->depth);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Storage allocated from a null pointer has undefined contents, so the target is cleared
        // before anything can sample it.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        if (!complete) {
            Log::Error("Render texture " + texture.name() + " cannot be drawn into");
            // This destroys t and its GL names. The slot is empty again, so the next call starts
            // afresh and logs again if it fails.
            texture.gpu().resource.reset();
            return nullptr;
        }
    }
    t->version = texture.version();
    return t;
}

GlMesh* GlResources::Prepare(const Mesh& mesh) {
    GlMesh* m = Adopt<GlMesh>(mesh.gpu());
    if (m->version == mesh.version()) return m;
    if (!m->vao) {
        glGenVertexArrays(1, &m->vao);
        glGenBuffers(1, &m->vertices);
        glGenBuffers(1, &m->indices);
    }
    const auto& positions = mesh.vertices();
    std::vector<MeshVertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        vertices[i].position = positions[i];
        // Missing normals or uvs become zeros, keeping one full entry per position. With 4
        // positions and 2 uvs, vertices 2 and 3 get uv (0, 0).
        vertices[i].normal = i < mesh.normals().size() ? mesh.normals()[i] : glm::vec3(0);
        vertices[i].uv = i < mesh.uv().size() ? mesh.uv()[i] : glm::vec2(0);
    }
    glBindVertexArray(m->vao);
    glBindBuffer(GL_ARRAY_BUFFER, m->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    FloatAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    // The index buffer binding is stored in the vertex array, so it has to be made while m->vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    // Per-instance model and normal matrices; their pointers move with each batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A divisor of 1 advances these attributes once per instance instead of once per vertex. They
    // are enabled without pointers here, so a draw has to set those first.
    for (GLuint a = 4; a <= 10; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    // Unbound so that a later index buffer binding cannot alter this mesh's vertex array.
    glBindVertexArray(0);
    m->indexCount = static_cast<GLsizei>(mesh.triangles().size());
    m->version = mesh.version();
    return m;
}

}  // namespace engine
