#pragma once
// A capsule that game code moves itself: Move collides and slides against solid colliders, climbs steps up to
// `stepOffset` and slopes up to `slopeLimit`, and reports where it touched. The capsule always stands
// upright. The transform is the controller's position, so setting it places the controller directly (which is
// how a disabled controller is moved).
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

namespace engine {

class CharacterController;
class GameObject;
class Transform;

enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (flags & flag) != CollisionFlags::None;
}

// One touch during CharacterController::Move, sent to the controller's object as OnControllerColliderHit.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;   // what was hit
    glm::vec3 point{0.0f};          // on the hit collider's surface
    glm::vec3 normal{0.0f};         // of that surface, toward the controller
    glm::vec3 moveDirection{0.0f};  // unit direction of the motion that touched
    float moveLength = 0;           // distance moved in this Move before the touch

    GameObject* gameObject() const;  // the hit collider's
    Transform* transform() const;
};

class CharacterController final : public Collider {
  public:
    CharacterController& operator=(const CharacterController& other);

    // Moves by `motion` (world units), stopping at and sliding along solid colliders; does nothing on a
    // disabled controller. A motion shorter than `minMoveDistance` is skipped and leaves the state as it was.
    CollisionFlags Move(const glm::vec3& motion);

    // Designer fields.
    float height = 2;
    float radius = 0.5f;
    glm::vec3 center{0.0f};
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees
    // Distance the controller keeps from what it touches; surfaces within it count as touching.
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;
    // Off: other controllers, triggers and rays pass through this one (its own moves still collide).
    bool detectCollisions = true;

    void SetHeight(float value);
    void SetRadius(float value);
    void SetCenter(const glm::vec3& value);

    // The results of the last Move.
    bool isGrounded() const { return isGrounded_; }
    glm::vec3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return collisionFlags_; }

  protected:
    void BuildWorldShape(geometry::Shape& out) const override;
    void FillShapeKey(detail::ShapeKey& key) const override;

  private:
    bool isGrounded_ = false;
    glm::vec3 velocity_{0.0f};
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    bool warnedInactive_ = false;
};

}  // namespace engine
