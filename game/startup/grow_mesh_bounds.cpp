/*
 * Recomputes a mesh's bounds on Awake, scales their extents about the same center and records the
 * mesh in a set shared by all instances. The first object to wake decides the growth; later ones
 * with the same mesh leave it alone, whatever their own growFactor.
 */
#include "game/startup/grow_mesh_bounds.h"

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(GrowMeshBounds, growFactor);

// Weak entries ordered by owner do not keep a mesh alive, and their order holds after it is gone.
GrowMeshBounds::MeshSet& GrowMeshBounds::grownMeshes() {
    static MeshSet meshes;
    static const int resetHook = engine::Singletons::Register([] { meshes.clear(); });
    (void)resetHook;
    return meshes;
}

void GrowMeshBounds::Awake() {
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    const std::shared_ptr<engine::Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) {
        engine::Log::Warning("GrowMeshBounds: no mesh to grow", this);
        return;
    }
    // Checked before the bounds are recomputed: recomputing would shrink a grown mesh back.
    if (grownMeshes().contains(mesh)) {
        engine::Log::Info(mesh->name() + " allready grown.", this);
        return;
    }
    mesh->RecalculateBounds();
    const engine::Bounds bounds = mesh->bounds();
    mesh->SetBounds(engine::Bounds(bounds.center, bounds.extents * growFactor));
    grownMeshes().insert(mesh);
}
