#include "engine/render/render_system.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/component_kinds.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_tint.h"
#include "engine/render/texture.h"
#include "engine/render/world_bounds.h"

namespace engine {

struct RenderSystem::Item {
    // High half: opaque, the blended flag, the queue and the material's address (user-space addresses fit
    // in 47 bits); blended, the flag, the queue and the depth, farthest first. Low half: the mesh's
    // address for opaque draws, nothing for blended ones, which keep the order they were found in when
    // equally deep. One comparison of integers orders two items.
    __extension__ using Key = unsigned __int128;
    Key key;
    const Material* material;
    Renderer* renderer;

    bool blended() const { return static_cast<std::uint64_t>(key >> 64) >> 63; }
};

namespace {

std::uint64_t SortKey(bool blended, int queue, float depth, const Material* material) {
    const auto queueBits = static_cast<std::uint64_t>(std::clamp(queue, 0, 0xffff));
    std::uint64_t key = (static_cast<std::uint64_t>(blended) << 63) | (queueBits << 47);
    if (!blended) return key | (reinterpret_cast<std::uintptr_t>(material) & ((std::uint64_t{1} << 47) - 1));
    // The float's bits ordered as its value, then flipped: farther sorts first.
    std::uint32_t bits;
    std::memcpy(&bits, &depth, sizeof bits);
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return key | (static_cast<std::uint64_t>(~bits) << 15);
}

std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? std::uint32_t{1} << layer : 0;
}

glm::mat3 NormalMatrix(const glm::mat4& model) {
    glm::mat3 m(model);
    float det = glm::determinant(m);
    if (std::abs(det) < 1e-12f) return m;  // flattened: any normal will do
    return glm::inverseTranspose(m);
}

// `targets` is a buffer the caller keeps between calls.
void Deliver(GameObject* go, bool visible, std::vector<Ref<Component>>& targets) {
    targets.clear();
    for (const auto& c : go->components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c) continue;
        if (visible)
            c->OnBecameVisible();
        else
            c->OnBecameInvisible();
    }
    targets.clear();
}

}  // namespace

RenderSystem::RenderSystem(World&)
    : backend_(std::make_unique<NullRenderBackend>()), parents_(std::make_unique<ParentMatrices>()) {}

// The transforms hold their renderers' chains: a system gone before its renderers leaves none behind.
RenderSystem::~RenderSystem() {
    for (Renderer* renderer : renderers_) byTransform_.Remove(*renderer);
}

RenderSystem* RenderSystem::Find() {
    World* world = World::Current();
    return world ? world->FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    presentPending_ = false;
}

// ---- registration
// ------------------------------------------------------------------------------------------

void RenderSystem::Register(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}
void RenderSystem::Unregister(Camera& camera) {
    std::erase(cameras_, &camera);
}

void RenderSystem::Register(Light& light) {
    if (std::find(lights_.begin(), lights_.end(), &light) == lights_.end()) lights_.push_back(&light);
}
void RenderSystem::Unregister(Light& light) {
    std::erase(lights_, &light);
}

void RenderSystem::Register(ParticleSystem& particles) {
    if (std::find(particles_.begin(), particles_.end(), &particles) == particles_.end())
        particles_.push_back(&particles);
}
void RenderSystem::Unregister(ParticleSystem& particles) {
    std::erase(particles_, &particles);
}

// A registered renderer's transform is watched, so the frame visits only renderers under transforms that
// moved, besides those queued here for their own changes.
void RenderSystem::Register(Renderer& renderer) {
    if (renderer.systemIndex_ >= 0) return;
    renderer.systemIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
    draws_.push_back(DrawOf(renderer));
    culling_.Add(Bounds{}, LayerBit(renderer.gameObject()->layer()));
    byTransform_.Add(renderer);
    renderer.placedTransform_ = renderer.transform();
    renderer.placedTransform_->Watch(MoveWatcher::Drawing);
    // Its local box is read now, while the object being switched on has its components at hand: read at
    // the placing, a whole chunk's filters and meshes had gone cold again. Whatever changes the box before
    // then queues it to be read anew, as for a placed renderer.
    renderer.placedLocal_ = renderer.localBounds();
    renderer.placedMesh_ = renderer.drawMesh();
    renderer.localStale_ = false;
    QueuePlacing(renderer);
}

void RenderSystem::ReserveRoom(std::span<GameObject* const> roots) {
    // Whole tracks are walked: each component type is told a renderer or not once, the cast across the
    // libraries comparing type names being the walk's main cost.
    ComponentKinds<Renderer> kinds;
    std::size_t added = 0;
    auto count = [&](auto& self, const GameObject& object) -> void {
        for (const auto& component : object.components())
            if (Renderer* r = kinds.Of(*component); r && !r->destroyed() && r->systemIndex_ < 0) ++added;
        for (Transform* child : object.transform()->children()) self(self, *child->gameObject());
    };
    for (GameObject* root : roots)
        if (root) count(count, *root);
    const std::size_t renderers = renderers_.size() + added;
    renderers_.reserve(renderers);
    draws_.reserve(renderers);
    culling_.Reserve(renderers);
    // Each registered renderer waits to be placed at most once.
    unplaced_.reserve(renderers);
}

void RenderSystem::PlaceAgain(Renderer& renderer) {
    renderer.localStale_ = true;
    QueuePlacing(renderer);
}

RenderSystem::Draw RenderSystem::DrawOf(const Renderer& renderer) {
    const auto& slots = renderer.materials_;
    return {slots.size() == 1 ? slots.front().get() : nullptr, static_cast<std::uint32_t>(slots.size())};
}

void RenderSystem::MaterialsChanged(Renderer& renderer) {
    if (renderer.systemIndex_ >= 0)
        draws_[static_cast<std::size_t>(renderer.systemIndex_)] = DrawOf(renderer);
}

void RenderSystem::QueuePlacing(Renderer& renderer) {
    if (renderer.systemIndex_ < 0 || renderer.dirty_) return;
    renderer.dirty_ = true;
    renderer.dirtySlot_ = static_cast<std::uint32_t>(unplaced_.size());
    unplaced_.push_back(&renderer);
}

void RenderSystem::Unregister(Renderer& renderer) {
    int index = renderer.systemIndex_;
    if (index < 0) return;
    Renderer* last = renderers_.back();
    renderers_[static_cast<std::size_t>(index)] = last;
    draws_[static_cast<std::size_t>(index)] = draws_.back();
    draws_.pop_back();
    culling_.Remove(static_cast<std::size_t>(index));
    last->systemIndex_ = index;
    renderers_.pop_back();
    renderer.systemIndex_ = -1;
    byTransform_.Remove(renderer);
    if (renderer.visibleThisFrame_) {
        renderer.visibleThisFrame_ = false;
        std::erase(seen_, &renderer);
    }
    renderer.transform()->Unwatch(MoveWatcher::Drawing);
    if (renderer.dirty_) {
        renderer.dirty_ = false;
        Renderer* lastUnplaced = unplaced_.back();
        unplaced_[renderer.dirtySlot_] = lastUnplaced;
        lastUnplaced->dirtySlot_ = renderer.dirtySlot_;
        unplaced_.pop_back();
    }
    if (renderer.visible_) {
        Hide(renderer);
        if (!renderer.destroyed()) leftView_.emplace_back(renderer.gameObject());
    }
}

void RenderSystem::OnComponentGone(Component& component) {
    if (auto* renderer = dynamic_cast<Renderer*>(&component)) {
        Hide(*renderer);  // a freed renderer leaves the view unheard
        Unregister(*renderer);
    } else if (auto* camera = dynamic_cast<Camera*>(&component)) {
        Unregister(*camera);
        std::erase_if(uiLists_, [camera](const auto& entry) { return entry.first == camera; });
    } else if (auto* light = dynamic_cast<Light*>(&component)) {
        Unregister(*light);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
        Unregister(*particles);
    } else if (dynamic_cast<MeshFilter*>(&component)) {
        // Its renderer draws nothing from now on, or another filter's mesh.
        if (auto* renderer = component.GetComponent<MeshRenderer>()) PlaceAgain(*renderer);
    }
}

// ---- frame
// -------------------------------------------------------------------------------------------------

void RenderSystem::OnLateFrame(World& world) {
    const float dt = world.time().deltaTime;
    for (ParticleSystem* ps : particles_) ps->Advance(dt);
}

namespace {
// Translation * rotation * scale, written out: the rotation's columns scaled, the position as the last one.
glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::mat4_cast(t.localRotation());
    const glm::vec3& scale = t.localScale();
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(t.localPosition(), 1.0f);
    return m;
}
}  // namespace

// World matrices of transforms, each built from its parent's; an entry is overwritten by any other
// transform that falls on its place. Entries of an earlier placing are told apart by their number, so
// forgetting them all writes nothing: clearing the whole table each frame took the processor's nearest cache
// from the renderers about to be placed.
class RenderSystem::ParentMatrices {
  public:
    void Forget() { ++placing_; }
    const glm::mat4& Of(const Transform& t) {
        Entry& entry = entries_[Slot(t)];
        if (entry.transform == &t && entry.placing == placing_) return entry.matrix;
        const glm::mat4 world = t.parent() ? Of(*t.parent()) * LocalMatrix(t) : LocalMatrix(t);
        // Looked up again: the parent's lookup may have taken this place.
        Entry& place = entries_[Slot(t)];
        place = {&t, placing_, world};
        return place.matrix;
    }

  private:
    struct Entry {
        const Transform* transform = nullptr;
        std::uint64_t placing = 0;
        glm::mat4 matrix{1.0f};
    };
    std::size_t Slot(const Transform& t) const {
        return (reinterpret_cast<std::uintptr_t>(&t) >> 4) % entries_.size();
    }
    std::array<Entry, 128> entries_{};
    std::uint64_t placing_ = 1;  // entries start at 0: none is current
};

void RenderSystem::UpdateRenderers(World& world) {
    // Most renderers stand still (a parked chunk holds thousands): only those whose transform or an
    // ancestor moved, or that were queued for their own changes, are placed again.
    world.TakeMovedTransforms(MoveWatcher::Drawing, moved_);
    for (const Transform* t : moved_)
        for (Renderer* r = RendererTable::First(t); r; r = RendererTable::NextOnTransform(*r))
            QueuePlacing(*r);
    // A mesh changed its box in place (grown for culling, say): whoever draws it is placed again. Only a
    // renderer whose mesh changed its box since the last look is asked for its box: meshes are made in the
    // middle of a run too, and asking all took hundreds of microseconds. A renderer given another mesh is
    // queued to read its box anew, so the mesh it was placed with lives while it is looked at here.
    if (Mesh::boundsChanges() != meshBoundsSeen_) {
        const std::uint64_t seen = meshBoundsSeen_;
        meshBoundsSeen_ = Mesh::boundsChanges();
        for (Renderer* r : renderers_) {
            if (r->localStale_ || (r->placedMesh_ && r->placedMesh_->boundsStamp() <= seen)) continue;
            const Bounds local = r->localBounds();
            if (local.center != r->placedLocal_.center || local.extents != r->placedLocal_.extents)
                PlaceAgain(*r);
        }
    }
    if (GameObject::layerChanges() != layersSeen_) {
        layersSeen_ = GameObject::layerChanges();
        for (std::size_t i = 0; i < renderers_.size(); ++i)
            culling_.SetLayerBit(i, LayerBit(renderers_[i]->gameObject()->layer()));
    }
    // Renderers that moved often share parents (the parts of a spinning pickup, a whole chunk laid): the
    // ancestors' matrices are kept for this call in a small table by address. Nothing moves while this runs.
    ParentMatrices& parents = *parents_;
    parents.Forget();
    // The renderers, their transforms and the parents lie all over the heap: each is asked for a few turns
    // ahead, a renderer first, its transform once the renderer has arrived, then the parent.
    constexpr std::size_t kFetchAhead = 8;
    const std::size_t count = unplaced_.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k + kFetchAhead < count) __builtin_prefetch(&unplaced_[k + kFetchAhead]->placedTransform_);
        if (k + kFetchAhead / 2 < count) {
            const Renderer& ahead = *unplaced_[k + kFetchAhead / 2];
            ahead.placedTransform_->FetchPose();
            __builtin_prefetch(&culling_.box(static_cast<std::size_t>(ahead.systemIndex_)));
        }
        if (k + kFetchAhead / 4 < count)
            if (const Transform* parent = unplaced_[k + kFetchAhead / 4]->placedTransform_->parent())
                parent->FetchPose();
        Renderer* r = unplaced_[k];
        const Transform& t = *r->placedTransform_;
        r->worldMatrix_ = t.parent() ? parents.Of(*t.parent()) * LocalMatrix(t) : LocalMatrix(t);
        r->normalStale_ = true;
        if (r->localStale_) {
            r->placedLocal_ = r->localBounds();
            r->placedMesh_ = r->drawMesh();
            r->localStale_ = false;
        }
        culling_.Set(static_cast<std::size_t>(r->systemIndex_),
                     TransformBounds(r->worldMatrix_, r->placedLocal_));
        r->dirty_ = false;
    }
    unplaced_.clear();
    culling_.TightenSome();
}

const std::vector<Camera*>& RenderSystem::DrawOrder() {
    // Cameras that draw into textures go first, so the screen's cameras can show their results. Ties keep
    // the order of enabling (an insertion sort: stable without a buffer, and the list is short).
    drawOrder_.assign(cameras_.begin(), cameras_.end());
    auto before = [](const Camera* a, const Camera* b) {
        bool at = a->targetTexture() != nullptr, bt = b->targetTexture() != nullptr;
        if (at != bt) return at;
        return a->depth() < b->depth();
    };
    for (std::size_t i = 1; i < drawOrder_.size(); ++i)
        for (std::size_t j = i; j > 0 && before(drawOrder_[j], drawOrder_[j - 1]); --j)
            std::swap(drawOrder_[j], drawOrder_[j - 1]);
    return drawOrder_;
}

UiDrawList& RenderSystem::uiDrawList(const Camera& camera) {
    for (auto& [owner, list] : uiLists_)
        if (owner == &camera) return *list;
    return *uiLists_.emplace_back(&camera, std::make_shared<UiDrawList>()).second;
}

SceneLighting RenderSystem::Lighting() const {
    SceneLighting l;
    if (Light* light = this->light()) {
        l.hasLight = true;
        l.towardLight = -glm::normalize(light->transform()->forward());
        l.light = light->color() * light->intensity();
        l.light.a = 1;
    }
    l.ambient = RenderSettings::ambientLight();
    l.fog = RenderSettings::fog();
    l.fogMode = RenderSettings::fogMode();
    l.fogColor = RenderSettings::fogColor();
    l.fogStart = RenderSettings::fogStartDistance();
    l.fogEnd = RenderSettings::fogEndDistance();
    l.fogDensity = RenderSettings::fogDensity();
    return l;
}

// As GetComponent<ScreenTint>, without a cast across the libraries for each of the camera's components.
const ScreenTint* RenderSystem::TintOf(const Camera& camera) {
    for (const auto& component : camera.gameObject()->components())
        if (const ScreenTint* tint = tints_.Of(*component); tint && !tint->destroyed()) return tint;
    return nullptr;
}

inline void RenderSystem::NoteSeen(Draw& draw, Renderer& renderer) {
    if (draw.seenInDraw == frames_) return;
    draw.seenInDraw = frames_;
    ++seenCount_;
    if (renderer.visible_) {
        shownSeen_[renderer.shownSlot_ / 64] |= std::uint64_t{1} << (renderer.shownSlot_ % 64);
    } else {
        renderer.visibleThisFrame_ = true;
        seen_.push_back(&renderer);
    }
}

void RenderSystem::BuildPass(Camera& camera, float scale) {
    CameraPass& pass = pass_;
    pass.Clear();
    pass.camera = &camera;
    pass.target = camera.targetTexture().get();
    Rect pr = camera.pixelRect();
    pass.viewport = {pr.x * scale, pr.y * scale, pr.width * scale, pr.height * scale};
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    const Transform& eye = *camera.transform();
    pass.position = eye.position();
    // Its directions from one walk up its parents (as forward(), right() and up() each take one).
    const glm::quat turn = eye.rotation();
    pass.clearFlags = camera.clearFlags();
    pass.background = camera.backgroundColor();
    if (const ScreenTint* tint = TintOf(camera); tint && tint->isActiveAndEnabled())
        pass.tint = tint->color();
    for (const auto& [owner, list] : uiLists_)
        if (owner == &camera && !list->empty()) pass.ui = list;

    const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
    const auto planes = FrustumPlanes(pass.projection * pass.view);
    const auto mask = static_cast<std::uint32_t>(camera.cullingMask());
    items_.clear();
    itemOrder_.Clear();
    // Most renderers lie outside the view (a parked chunk holds thousands) or on layers the camera does
    // not draw (the UI's cameras): layers and boxes are swept first, and only the renderers of boxes in
    // view are read, fetched a few ahead of their turn.
    inView_.clear();
    culling_.Sweep(planes, mask, inView_);
    // A renderer is read for its seen flag and the mesh it was placed with: those are fetched a few turns
    // ahead. Its material, when it has one slot, comes from draws_.
    constexpr std::size_t kFetchAhead = 8;
    auto FetchForDrawing = [](const Renderer& r) {
        __builtin_prefetch(&r.visibleThisFrame_);
        __builtin_prefetch(&r.placedMesh_);
    };
    const std::size_t inView = inView_.size();
    // By the layer bit's place; the last for a renderer on no layer of a mask.
    std::array<float, Camera::kLayerCount + 1> farByLayer;
    for (std::size_t layer = 0; layer < farByLayer.size(); ++layer)
        farByLayer[layer] = camera.LayerFarDistance(static_cast<int>(layer));
    for (std::size_t k = 0; k < inView; ++k) {
        if (k + kFetchAhead < inView) FetchForDrawing(*renderers_[inView_[k + kFetchAhead]]);
        const std::size_t i = inView_[k];
        const Bounds& box = culling_.box(i);
        Renderer* r = renderers_[i];
        // Per-layer distance: the whole box must lie beyond it to be dropped.
        float nearest =
            glm::dot(box.center - pass.position, forward) - glm::dot(glm::abs(forward), box.extents);
        if (nearest > farByLayer[static_cast<std::size_t>(std::countr_zero(culling_.layerBit(i)))]) continue;
        Draw& draw = draws_[i];
        NoteSeen(draw, *r);
        // What it was last placed with: a renderer given another mesh, or losing its filter, is placed
        // again before the drawing.
        const Mesh* mesh = r->placedMesh_;
        if (!mesh || mesh->triangles().empty()) continue;
        const float depth = glm::dot(box.center - pass.position, forward);
        // Inlined in both places: a call would spill the loop's state.
        auto add = [&](const Material* m) __attribute__((always_inline)) {
            const int queue = m->renderQueue();
            const bool blended = queue > RenderQueue::kAlphaTest;  // as Material::blended()
            const Item::Key key = Item::Key{SortKey(blended, queue, depth, m)} << 64 |
                                  (blended ? 0 : reinterpret_cast<std::uintptr_t>(mesh));
            items_.push_back({key, m, r});
            itemOrder_.Add(key);
        };
        if (draw.slots == 1) {
            if (draw.material) add(draw.material);
        } else {
            for (const MaterialPtr& material : r->materials_)
                if (material) add(material.get());
        }
    }
    // Opaque: by queue, then grouped by material and mesh so each group is one instanced draw. Blended:
    // by queue, then back to front. Equal keys keep the order they were found in.
    const std::span<const std::uint32_t> sorted = itemOrder_.Sort();
    pass.instances.reserve(items_.size());
    // The sorted items visit renderers out of order: their matrices are asked for a few turns ahead.
    constexpr std::size_t kMatricesAhead = 4;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        if (k + kMatricesAhead < sorted.size()) {
            const Renderer& ahead = *items_[sorted[k + kMatricesAhead]].renderer;
            __builtin_prefetch(&ahead.worldMatrix_);
            __builtin_prefetch(reinterpret_cast<const char*>(&ahead.normalMatrix_ + 1) - 1);
        }
        const Item& item = items_[sorted[k]];
        Renderer& r = *item.renderer;
        const Material* material = item.material;
        const Mesh* mesh = item.blended()
                               ? r.placedMesh_
                               : reinterpret_cast<const Mesh*>(static_cast<std::uintptr_t>(item.key));
        // Worked out when drawn: a renderer placed again (a pickup spinning far ahead) may not be in view.
        if (r.normalStale_) {
            r.normalMatrix_ = NormalMatrix(r.worldMatrix_);
            r.normalStale_ = false;
        }
        auto& batches = item.blended() ? pass.blended : pass.opaque;
        if (!batches.empty() && batches.back().mesh == mesh && batches.back().material == material &&
            batches.back().first + batches.back().count == pass.instances.size()) {
            ++batches.back().count;
        } else {
            batches.push_back({mesh, material, static_cast<std::uint32_t>(pass.instances.size()), 1});
        }
        pass.instances.push_back({r.worldMatrix_, r.normalMatrix_});
    }

    // Particles face the camera.
    const glm::vec3 right = turn * glm::vec3(1, 0, 0), up = turn * glm::vec3(0, 1, 0);
    for (ParticleSystem* ps : particles_) {
        if (ps->particles().empty() || !ps->sharedMaterial()) continue;
        if (!(mask & LayerBit(ps->gameObject()->layer()))) continue;
        auto first = static_cast<std::uint32_t>(pass.particleVertices.size());
        pass.particleVertices.resize(first + ps->particles().size() * 6);
        ParticleVertex* out = pass.particleVertices.data() + first;
        for (const ParticleSystem::Particle& p : ps->particles()) {
            glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            const ParticleVertex bl{p.position - r - u, {0, 0}, p.color},
                tr{p.position + r + u, {1, 1}, p.color};
            *out++ = bl;
            *out++ = {p.position + r - u, {1, 0}, p.color};
            *out++ = tr;
            *out++ = bl;
            *out++ = tr;
            *out++ = {p.position - r + u, {0, 1}, p.color};
        }
        pass.particles.push_back({ps->sharedMaterial().get(), first,
                                  static_cast<std::uint32_t>(pass.particleVertices.size()) - first});
    }
}

void RenderSystem::DrawFrame(const std::vector<Camera*>& order, const SceneLighting& lighting, float scale,
                             bool offscreen) {
    for (Camera* camera : order) {
        // A capture at a larger size only redraws what goes to the screen.
        if (offscreen && camera->targetTexture()) continue;
        BuildPass(*camera, camera->targetTexture() ? 1.0f : scale);
        if (!offscreen) {
            stats_.cameras++;
            stats_.instances += static_cast<int>(pass_.instances.size());
            stats_.batches += static_cast<int>(pass_.opaque.size() + pass_.blended.size());
            stats_.particles += static_cast<int>(pass_.particleVertices.size() / 6);
            if (pass_.ui) stats_.uiDrawCalls += static_cast<int>(pass_.ui->drawCalls().size());
        }
        backend_->DrawCamera(pass_, lighting);
    }
    backend_->DrawOverlay(overlay_.SortedForDrawing());
}

void RenderSystem::OnDraw(World& world) {
    if (presentPending_) {
        backend_->Present();
        presentPending_ = false;
    }
    ++frames_;
    stats_ = Stats{};
    UpdateRenderers(world);
    const std::vector<Camera*>& order = DrawOrder();
    const SceneLighting lighting = Lighting();
    frameSize_ = {Screen::width(), Screen::height()};
    FrameTarget target{frameSize_.x, frameSize_.y, glm::vec2(frameSize_), nullptr};
    backend_->BeginFrame(target);
    DrawFrame(order, lighting, 1.0f, false);
    backend_->EndFrame();
    ServeCaptures(order, lighting);
    presentPending_ = true;
    overlay_.EndFrame();
    for (auto& entry : uiLists_) entry.second->Clear();
    DeliverVisibility();
}

void RenderSystem::ServeCaptures(const std::vector<Camera*>& order, const SceneLighting& lighting) {
    if (captures_.empty()) return;
    auto captures = std::move(captures_);
    captures_.clear();
    for (const Capture& capture : captures) {
        RectInt rect{0, 0, frameSize_.x * capture.superSize, frameSize_.y * capture.superSize};
        std::vector<std::uint8_t> rgba;
        bool ok = false;
        if (capture.superSize == 1) {
            ok = backend_->ReadPixels(nullptr, rect, rgba);
        } else {
            RenderTexture big(rect.width, rect.height);
            backend_->BeginFrame({rect.width, rect.height, glm::vec2(frameSize_), &big});
            DrawFrame(order, lighting, static_cast<float>(capture.superSize), true);
            ok = backend_->ReadPixels(&big, rect, rgba);
            backend_->EndFrame();
        }
        std::vector<std::uint8_t> png;
        if (ok) {
            std::vector<Color32> pixels(rgba.size() / 4);
            std::memcpy(pixels.data(), rgba.data(), pixels.size() * 4);
            png = EncodePngBottomUp(rect.width, rect.height, pixels);
        }
        std::ofstream out(capture.path, std::ios::binary | std::ios::trunc);
        if (png.empty() ||
            !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
            Log::Error("Screen capture could not be written to " + capture.path);
            continue;
        }
    }
}

void RenderSystem::RequestCapture(std::string path, int superSize) {
    if (path.empty()) {
        Log::Error("Screen capture needs a file name");
        return;
    }
    // A huge factor would ask for an image no GPU can hold.
    const int largest = std::max(Screen::width(), Screen::height());
    const int limit = std::max(1, kMaxImageSide / std::max(1, largest));
    captures_.push_back({std::move(path), std::clamp(superSize, 1, limit)});
}

bool RenderSystem::ReadPixels(const RenderTexture* target, RectInt& rect, std::vector<std::uint8_t>& rgba) {
    int w = target ? target->width() : frameSize_.x, h = target ? target->height() : frameSize_.y;
    if (!target && frames_ == 0) {
        Log::Error("ReadPixels: no frame has been drawn yet");
        return false;
    }
    int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
    int x1 = std::min(w, rect.x + rect.width), y1 = std::min(h, rect.y + rect.height);
    if (x1 <= x0 || y1 <= y0) return false;
    rect = {x0, y0, x1 - x0, y1 - y0};
    return backend_->ReadPixels(target, rect, rgba);
}

void RenderSystem::DeliverVisibility() {
    // The list keeps its capacity between frames; taken out while the callbacks run, so a call from inside
    // one starts a list of its own.
    std::vector<std::pair<Ref<GameObject>, bool>> changes = std::move(visibilityChanges_);
    changes.clear();
    for (auto& go : leftView_) changes.emplace_back(std::move(go), false);
    leftView_.clear();
    // Renderers in view not seen again leave it, found by their places in shown_ lowest first; each leaving
    // one is replaced by the last, which is looked at next.
    for (std::size_t slot = 0;;) {
        const std::size_t count = shown_.size();
        while (slot < count) {
            const std::uint64_t unseen = ~shownSeen_[slot / 64] >> (slot % 64);
            if (unseen) {
                slot += static_cast<std::size_t>(std::countr_zero(unseen));
                break;
            }
            slot += 64 - slot % 64;
        }
        if (slot >= count) break;
        Renderer* r = shown_[slot];
        Hide(*r);
        changes.emplace_back(r->gameObject(), false);
    }
    // Those seen for the first time enter it.
    for (Renderer* r : seen_) {
        r->visibleThisFrame_ = false;
        if (r->visible_) continue;
        r->visible_ = true;
        r->shownSlot_ = static_cast<std::uint32_t>(shown_.size());
        shown_.push_back(r);
        changes.emplace_back(r->gameObject(), true);
    }
    seen_.clear();
    stats_.visibleRenderers = seenCount_;
    seenCount_ = 0;
    // A word for every place in shown_, made when shown_ makes more room.
    const std::size_t words = shown_.capacity() / 64 + 1;
    if (shownSeen_.size() < words) shownSeen_.resize(words);
    std::fill(shownSeen_.begin(), shownSeen_.end(), 0);
    std::vector<Ref<Component>> listeners = std::move(listeners_);
    for (auto& [ref, nowVisible] : changes)
        if (GameObject* go = ref.get()) Deliver(go, nowVisible, listeners);
    changes.clear();
    visibilityChanges_ = std::move(changes);
    listeners_ = std::move(listeners);
}

void RenderSystem::Hide(Renderer& renderer) {
    if (!renderer.visible_) return;
    renderer.visible_ = false;
    const std::uint32_t slot = renderer.shownSlot_;
    const auto lastSlot = static_cast<std::uint32_t>(shown_.size() - 1);
    Renderer* last = shown_[lastSlot];
    shown_[slot] = last;
    last->shownSlot_ = slot;
    shown_.pop_back();
    // The last one's seen bit moves with it.
    const std::uint64_t lastBit = std::uint64_t{1} << (lastSlot % 64), bit = std::uint64_t{1} << (slot % 64);
    std::uint64_t& lastWord = shownSeen_[lastSlot / 64];
    const bool lastSeen = lastWord & lastBit;
    lastWord &= ~lastBit;
    if (slot == lastSlot) return;
    std::uint64_t& word = shownSeen_[slot / 64];
    word = lastSeen ? word | bit : word & ~bit;
}

}  // namespace engine
