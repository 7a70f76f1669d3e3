/*
 * Caches a collider's world shape and box in `link_` and keeps the physics system informed of
 * changes. worldShape rebuilds on demand, when the cache is invalid or the transform's pose
 * version or the field key differs; aabb and bounds go through it. OnEnable registers the collider
 * with the world's PhysicsSystem, and later notices go out only while `link_.system` is set.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_system.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (link_.system) link_.system->Forget(*this);
}

Collider& Collider::operator=(const Collider& other) {
    Behaviour::operator=(other);
    isTrigger = other.isTrigger;
    isKinematicBody = other.isKinematicBody;
    // Assigning `link_` copies nothing, so this collider keeps its own registration and only its
    // cached shape is dropped.
    ShapeChanged();
    return *this;
}

void Collider::SetKinematicBody(bool kinematic) {
    isKinematicBody = kinematic;
    if (link_.system) link_.system->BodyChanged(*this);
}

int Collider::layer() const {
    return gameObject()->layer();
}
const std::string& Collider::name() const {
    return gameObject()->name();
}

const geometry::Shape& Collider::worldShape() const {
    const std::uint64_t version = transform()->poseVersion();
    detail::ShapeKey key{};
    FillShapeKey(key);
    // Only a valid cache can reveal a direct write; after ShapeChanged the system has already been
    // told.
    const bool keyChanged = link_.valid && key != link_.key;
    if (!link_.valid || link_.poseVersion != version || keyChanged) {
        BuildWorldShape(link_.shape);
        link_.bounds = geometry::BoundsOf(link_.shape);
        link_.poseVersion = version;
        link_.key = key;
        link_.valid = true;
    }
    // A field was written directly: the broad phase catches up before its next query.
    if ((keyChanged || isKinematicBody != link_.kinematic) && link_.system)
        link_.system->MarkStale(const_cast<Collider&>(*this));
    return link_.shape;
}

Aabb Collider::aabb() const {
    // Called for its side effect of refreshing `link_.bounds`.
    worldShape();
    return link_.bounds;
}

Bounds Collider::bounds() const {
    Aabb box = aabb();
    return Bounds(box.center(), box.size());
}

CharacterController* Collider::attachedController() const {
    // Without a slot the stored controller is not used, and the parents are walked on each call.
    return link_.slot != detail::ColliderLink::kNoSlot ? link_.attached : FindAttachedController();
}

CharacterController* Collider::FindAttachedController() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* controller = t->gameObject()->GetComponent<CharacterController>()) return controller;
    return nullptr;
}

void Collider::OnEnable() {
    world().GetSystem<PhysicsSystem>().Add(*this);
}

void Collider::OnDisable() {
    if (link_.system) link_.system->Remove(*this);
}

void Collider::ShapeChanged() {
    link_.valid = false;
    if (link_.system) link_.system->ShapeChanged(*this);
}

}  // namespace engine
