#pragma once
// Base of every collider: a shape on an object that the physics layer tests against moves, triggers and rays.
//
// A collider is static unless it moves with a body: a CharacterController (its own, or one on an ancestor
// object) or its own kinematic flag, the stand-in for a kinematic rigid body. Trigger events happen between
// a collider that moves with a body and any other collider when at least one of the two is a trigger.
// Colliders of the same object, or under the same controller, never meet each other.
// The controller an object hangs under is looked up when the collider is enabled and when its own parent
// changes; moving a whole branch under another controller needs the collider to be enabled again.
//
// The designer fields are public so data can set them. At run time change shape fields through the setters,
// which tell the broad phase at once; a direct write is picked up when the collider is next tested or moved.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/physics/aabb.h"
#include "engine/physics/geometry.h"
#include "engine/util/bounds.h"

namespace engine {

class CharacterController;
class PhysicsSystem;

namespace detail {
// The values a collider's shape is built from, to notice direct writes to its fields.
using ShapeKey = std::array<float, 8>;

// Physics bookkeeping inside a collider; never copied by Instantiate.
struct ColliderLink {
    static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
    PhysicsSystem* system = nullptr;
    std::uint32_t slot = kNoSlot;
    CharacterController* attached = nullptr;
    geometry::Shape shape;
    Aabb bounds;
    std::uint64_t poseVersion = 0;
    ShapeKey key{};
    bool kinematic = false;  // isKinematicBody as the physics system last saw it
    bool valid = false;
    bool stale = false;  // queued for the broad phase to catch up

    ColliderLink() = default;
    ColliderLink(const ColliderLink&) {}
    ColliderLink& operator=(const ColliderLink&) { return *this; }
};
}  // namespace detail

class Collider : public Behaviour {
  public:
    Collider();
    ~Collider() override;
    // Copies the shape fields and re-reads the shape.
    Collider& operator=(const Collider& other);
    static constexpr bool kCopiesDesignerState = true;

    // Designer fields.
    bool isTrigger = false;
    // A moving body of its own, as a kinematic rigid body would be.
    bool isKinematicBody = false;

    void SetKinematicBody(bool kinematic);

    // Layer, tag and name are those of the collider's object.
    int layer() const;
    const std::string& name() const;

    // World-space box around the collider, following its transform.
    Aabb aabb() const;
    Bounds bounds() const;
    // The world-space shape, rebuilt when the transform or the collider's own values changed.
    const geometry::Shape& worldShape() const;

    // The controller this collider moves with: its own object's or the nearest ancestor's; null if none.
    CharacterController* attachedController() const;
    bool isMovingBody() const { return isKinematicBody || attachedController() != nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void BuildWorldShape(geometry::Shape& out) const = 0;
    virtual void FillShapeKey(detail::ShapeKey& key) const = 0;
    // Subclasses call this whenever a value that shapes the collider changes.
    void ShapeChanged();

  private:
    friend class PhysicsSystem;
    CharacterController* FindAttachedController() const;

    mutable detail::ColliderLink link_;
};

}  // namespace engine
