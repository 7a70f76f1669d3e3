// Designer fields of the drawing components, so templates and scenes can add and set them by name. The
// components keep their values behind setters, so each field reads through the getter and writes through
// the setter.
#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material_field.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_field.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen_tint.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Makes one field from a getter and setter. Both are template arguments, so the lambda captures
// nothing and each pair gets a reader of its own.
template <class Owner, class Value, auto Get, auto Set>
FieldInfo Property(std::string_view name) {
    // The object arrives without its type, and a cast from void* adjusts no address: it must point
    // to exactly an Owner, not to one of its bases.
    return {name, [](void* object, const FieldNode& node, FieldContext& context) {
                Owner& owner = *static_cast<Owner*>(object);
                // A copy of the present value: parts the reader leaves alone keep it, and a failed
                // read never reaches the component.
                Value value = (owner.*Get)();
                if (!FieldReader<Value>::Read(node, value, context)) return false;
                (owner.*Set)(value);
                return true;
            }};
}

}  // namespace

// The getter's name is also the field's name, so renaming a getter renames the field for the
// scenes and templates that set it. `depth` with SetDepth becomes Property<Camera, float,
// &Camera::depth, &Camera::SetDepth>("depth"). Where the two names differ, as for `material`,
// Property is written out.
#define ENGINE_RENDER_PROPERTY(Owner, Value, name, Setter) \
    Property<Owner, Value, &Owner::name, &Owner::Setter>(#name)

// The pointer only picks the overload by its type and is never read, so a null one will do.
[[maybe_unused]] const FieldTable& EngineFieldTable(Camera*) {
    // Built on the first call; later calls return the same table, so references to it stay valid.
    static const FieldTable table = detail::MakeFieldTable<Camera>({
        ENGINE_RENDER_PROPERTY(Camera, float, fieldOfView, SetFieldOfView),
        ENGINE_RENDER_PROPERTY(Camera, float, nearClipPlane, SetNearClipPlane),
        ENGINE_RENDER_PROPERTY(Camera, float, farClipPlane, SetFarClipPlane),
        ENGINE_RENDER_PROPERTY(Camera, bool, orthographic, SetOrthographic),
        ENGINE_RENDER_PROPERTY(Camera, float, orthographicSize, SetOrthographicSize),
        ENGINE_RENDER_PROPERTY(Camera, float, depth, SetDepth),
        ENGINE_RENDER_PROPERTY(Camera, int, cullingMask, SetCullingMask),
        ENGINE_RENDER_PROPERTY(Camera, CameraClearFlags, clearFlags, SetClearFlags),
        ENGINE_RENDER_PROPERTY(Camera, Color, backgroundColor, SetBackgroundColor),
    });
    return table;
}

[[maybe_unused]] const FieldTable& EngineFieldTable(Light*) {
    static const FieldTable table = detail::MakeFieldTable<Light>({
        ENGINE_RENDER_PROPERTY(Light, Color, color, SetColor),
        ENGINE_RENDER_PROPERTY(Light, float, intensity, SetIntensity),
    });
    return table;
}

// Unlike the other fields here, `material` is read by the getter sharedMaterial, so it cannot go
// through the macro.
[[maybe_unused]] const FieldTable& EngineFieldTable(ParticleSystem*) {
    static const FieldTable table = detail::MakeFieldTable<ParticleSystem>({
        ENGINE_RENDER_PROPERTY(ParticleSystem, float, emissionRate, SetEmissionRate),
        ENGINE_RENDER_PROPERTY(ParticleSystem, float, startSpeed, SetStartSpeed),
        ENGINE_RENDER_PROPERTY(ParticleSystem, Color, startColor, SetStartColor),
        ENGINE_RENDER_PROPERTY(ParticleSystem, float, startSize, SetStartSize),
        ENGINE_RENDER_PROPERTY(ParticleSystem, float, startLifetime, SetStartLifetime),
        ENGINE_RENDER_PROPERTY(ParticleSystem, int, maxParticles, SetMaxParticles),
        ENGINE_RENDER_PROPERTY(ParticleSystem, float, playbackSpeed, SetPlaybackSpeed),
        ENGINE_RENDER_PROPERTY(ParticleSystem, bool, playOnAwake, SetPlayOnAwake),
        // `material`: a material's resource path, shared like a renderer's; null or "" draws nothing.
        Property<ParticleSystem, MaterialPtr, &ParticleSystem::sharedMaterial,
                 &ParticleSystem::SetSharedMaterial>("material"),
    });
    return table;
}

[[maybe_unused]] const FieldTable& EngineFieldTable(ScreenTint*) {
    static const FieldTable table = detail::MakeFieldTable<ScreenTint>({
        ENGINE_RENDER_PROPERTY(ScreenTint, Color, color, SetColor),
    });
    return table;
}

#undef ENGINE_RENDER_PROPERTY

namespace {

// `mesh`: a built-in shape by name or a mesh file by resource path, shared by every filter that names it;
// null for none.
bool ReadSharedMesh(void* object, const FieldNode& node, FieldContext& context) {
    // As in Property, the pointer must be to exactly a MeshFilter.
    auto& filter = *static_cast<MeshFilter*>(object);
    // Starts empty instead of from the filter's present mesh, so what the setter gets comes from
    // the node alone.
    std::shared_ptr<Mesh> mesh;
    // On failure the filter keeps the mesh it had.
    if (!FieldReader<std::shared_ptr<Mesh>>::Read(node, mesh, context)) return false;
    filter.SetSharedMesh(std::move(mesh));
    return true;
}

}  // namespace

[[maybe_unused]] const FieldTable& EngineFieldTable(MeshFilter*) {
    static const FieldTable table = detail::MakeFieldTable<MeshFilter>({{"mesh", &ReadSharedMesh}});
    return table;
}

// `materials`: resource paths, one material per slot, shared with every renderer that names the same file.
[[maybe_unused]] const FieldTable& EngineFieldTable(MeshRenderer*) {
    // The getter and setter belong to Renderer, but the owner is named as MeshRenderer because
    // that is the type the untyped pointer is cast back to.
    static const FieldTable table = detail::MakeFieldTable<MeshRenderer>({
        Property<MeshRenderer, std::vector<MaterialPtr>, &Renderer::sharedMaterials,
                 &Renderer::SetSharedMaterials>("materials"),
    });
    return table;
}

namespace {
// The array exists for its initialisers: they run during static initialisation, from top to
// bottom, building each table and registering it. A new component's table needs a line here as
// well as its own EngineFieldTable overload.
[[maybe_unused]] const bool kRenderFieldsRegistered[] = {
    detail::RegisterFieldTable(EngineFieldTable(static_cast<Camera*>(nullptr))),
    detail::RegisterFieldTable(EngineFieldTable(static_cast<Light*>(nullptr))),
    detail::RegisterFieldTable(EngineFieldTable(static_cast<ParticleSystem*>(nullptr))),
    detail::RegisterFieldTable(EngineFieldTable(static_cast<ScreenTint*>(nullptr))),
    detail::RegisterFieldTable(EngineFieldTable(static_cast<MeshFilter*>(nullptr))),
    detail::RegisterFieldTable(EngineFieldTable(static_cast<MeshRenderer*>(nullptr))),
};
}  // namespace

}  // namespace engine
