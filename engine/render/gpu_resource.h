#pragma once
// What a drawing back-end keeps beside a mesh or a texture (buffers, texture names). The mesh or texture
// holds it and frees it with itself; each back-end recognises its own and replaces anyone else's.
#include <cstdint>
#include <memory>

namespace engine {

class GpuResource {
  public:
    virtual ~GpuResource() = default;
    std::uint64_t version = 0;  // the content version it was made from
};

// Held by meshes and textures. Copies of the owner start without one.
class GpuSlot {
  public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        resource.reset();
        return *this;
    }
    GpuSlot(GpuSlot&&) = default;
    GpuSlot& operator=(GpuSlot&&) = default;

    mutable std::unique_ptr<GpuResource> resource;
};

}  // namespace engine
