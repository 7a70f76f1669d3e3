#include "engine/physics/character_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/dispatch.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/fields.h"

namespace engine {

GameObject* ControllerColliderHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* ControllerColliderHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

namespace {

constexpr glm::vec3 kUp(0, 1, 0);
constexpr float kCeilingY = 0.05f;  // a surface facing down at least this much is above the controller
constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetration = 4;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct Solid {
    const Collider* collider;
    const geometry::Shape* shape;
};

struct HitRecord {
    const Collider* collider = nullptr;
    geometry::Contact contact;
    glm::vec3 direction{0.0f};
    float travelled = 0;
};

// A Move touches something at most once in its rise and once in each slide and descent step, whatever way
// it takes, so its reports fit in a fixed list that costs no allocation.
constexpr std::size_t kMaxHits = 1 + 2 * kMaxSlides;

// The lists a Move works through, kept from Move to Move so a warm Move allocates nothing. Nothing run while
// they are in use can start another Move on the thread: the hits are reported after.
struct MoveScratch {
    std::vector<const Collider*> candidates;
    std::vector<Solid> solids;
};

MoveScratch& Scratch() {
    thread_local MoveScratch scratch;
    return scratch;
}

// The capsule's progress through one Move: an offset from where it started, and what it touched.
class Mover {
  public:
    Mover(const geometry::Capsule& start, const std::vector<Solid>& solids, float skin, float walkableY)
        : start_(start), solids_(&solids), skin_(skin), walkableY_(walkableY) {}

    glm::vec3 offset{0.0f};
    CollisionFlags flags = CollisionFlags::None;
    bool blocked = false;  // a sideways slide met something it cannot walk up

    geometry::Capsule At() const { return {start_.a + offset, start_.b + offset, start_.radius}; }
    std::span<const HitRecord> hits() const { return {hits_.data(), hitCount_}; }

    // Pushes the capsule out of solids it starts inside (something moved into it, or it was placed there).
    void Depenetrate() {
        for (int pass = 0; pass < kMaxDepenetration; ++pass) {
            bool moved = false;
            for (const Solid& s : *solids_) {
                geometry::Contact c = geometry::CapsuleContact(At(), *s.shape);
                if (c.gap >= 0) continue;
                offset += c.normal * (skin_ - c.gap);
                moved = true;
            }
            if (!moved) return;
        }
    }

    // Straight up: stops at the first touch.
    void Rise(float length, bool report) {
        if (length <= 0) return;
        geometry::Sweep hit;
        const Solid* what = Earliest(kUp, length, hit);
        offset += kUp * (what ? hit.distance : length);
        if (what && report) Record(*what, hit, kUp);
    }

    // Sideways: slides along walls and climbs walkable slopes; steep faces act as upright walls.
    void Slide(const glm::vec3& motion) {
        glm::vec3 remaining = motion;
        const glm::vec3 intended = motion;
        glm::vec3 lastNormal(0.0f);
        for (int i = 0; i < kMaxSlides; ++i) {
            float length = glm::length(remaining);
            if (length < 1e-6f) return;
            glm::vec3 dir = remaining / length;
            geometry::Sweep hit;
            const Solid* what = Earliest(dir, length, hit);
            if (!what) {
                offset += remaining;
                return;
            }
            offset += dir * hit.distance;
            Record(*what, hit, dir);
            remaining = dir * (length - hit.distance);
            glm::vec3 n = hit.contact.normal;
            if (n.y < walkableY_) {
                blocked = true;
                glm::vec3 flat(n.x, 0, n.z);
                if (glm::length(flat) > 1e-6f) n = glm::normalize(flat);
            }
            remaining = Project(remaining, n, lastNormal);
            lastNormal = n;
            if (glm::dot(remaining, intended) <= 0) return;
        }
    }

    // Straight down: stops on walkable ground, slides off steep faces.
    void Descend(float length) {
        glm::vec3 remaining = -kUp * length;
        glm::vec3 lastNormal(0.0f);
        for (int i = 0; i < kMaxSlides; ++i) {
            float len = glm::length(remaining);
            if (len < 1e-6f) return;
            glm::vec3 dir = remaining / len;
            geometry::Sweep hit;
            const Solid* what = Earliest(dir, len, hit);
            if (!what) {
                offset += remaining;
                return;
            }
            offset += dir * hit.distance;
            Record(*what, hit, dir);
            if (hit.contact.normal.y >= walkableY_) return;
            remaining = Project(dir * (len - hit.distance), hit.contact.normal, lastNormal);
            lastNormal = hit.contact.normal;
            if (remaining.y >= 0) return;
        }
    }

  private:
    const Solid* Earliest(const glm::vec3& dir, float length, geometry::Sweep& best) const {
        const geometry::Capsule capsule = At();
        const Solid* what = nullptr;
        for (const Solid& s : *solids_) {
            geometry::Sweep sweep = geometry::SweepCapsule(capsule, dir, length, *s.shape, skin_);
            if (sweep.hit && (!what || sweep.distance < best.distance)) {
                best = sweep;
                what = &s;
            }
        }
        return what;
    }

    // Removes the part of the motion that goes into the surface; in a crease, follows the crease.
    static glm::vec3 Project(const glm::vec3& motion, const glm::vec3& n, const glm::vec3& lastNormal) {
        glm::vec3 out = motion;
        float into = glm::dot(out, n);
        if (into < 0) out -= n * into;
        if (glm::dot(lastNormal, lastNormal) > 0 && glm::dot(out, lastNormal) < -1e-6f) {
            glm::vec3 crease = glm::cross(lastNormal, n);
            float len2 = glm::dot(crease, crease);
            out = len2 > 1e-8f ? crease * (glm::dot(motion, crease) / len2) : glm::vec3(0.0f);
        }
        return out;
    }

    void Record(const Solid& s, const geometry::Sweep& hit, const glm::vec3& dir) {
        const glm::vec3& n = hit.contact.normal;
        if (n.y >= walkableY_)
            flags |= CollisionFlags::Below;
        else if (n.y <= -kCeilingY)
            flags |= CollisionFlags::Above;
        else
            flags |= CollisionFlags::Sides;
        for (const HitRecord& h : hits())
            if (h.collider == s.collider) return;  // one report per collider and Move
        if (hitCount_ == hits_.size()) return;
        hits_[hitCount_++] = {s.collider, hit.contact, dir, glm::length(offset)};
    }

    geometry::Capsule start_;
    const std::vector<Solid>* solids_;
    float skin_;
    float walkableY_;
    std::array<HitRecord, kMaxHits> hits_{};
    std::size_t hitCount_ = 0;
};

}  // namespace

CharacterController& CharacterController::operator=(const CharacterController& other) {
    height = other.height;
    radius = other.radius;
    center = other.center;
    stepOffset = other.stepOffset;
    slopeLimit = other.slopeLimit;
    skinWidth = other.skinWidth;
    minMoveDistance = other.minMoveDistance;
    detectCollisions = other.detectCollisions;
    Collider::operator=(other);
    return *this;
}

void CharacterController::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CharacterController::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CharacterController::SetCenter(const glm::vec3& value) {
    center = value;
    ShapeChanged();
}

void CharacterController::BuildWorldShape(geometry::Shape& out) const {
    const Transform* t = transform();
    const glm::vec3 scale = glm::abs(t->lossyScale());
    const float r = std::max(radius, 0.0f) * std::max(scale.x, scale.z);
    const float half = std::max(std::max(height, 0.0f) * scale.y * 0.5f - r, 0.0f);
    const glm::vec3 c = t->TransformPoint(center);
    out.kind = geometry::Shape::Kind::Capsule;
    out.capsule = {c - kUp * half, c + kUp * half, r};
}

void CharacterController::FillShapeKey(detail::ShapeKey& key) const {
    key = {center.x, center.y, center.z, radius, height};
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    if (!isActiveAndEnabled()) {
        if (!warnedInactive_)
            Log::Warning("CharacterController.Move called on an inactive controller; it does not move",
                         gameObject());
        warnedInactive_ = true;
        return CollisionFlags::None;
    }
    if (!Finite(motion)) {
        Log::Error("CharacterController.Move called with a motion that is not a number; ignored",
                   gameObject());
        return collisionFlags_;
    }
    if (glm::length(motion) < minMoveDistance) return collisionFlags_;

    PhysicsSystem& physics = world().GetSystem<PhysicsSystem>();
    Transform* t = transform();
    const glm::vec3 startPosition = t->position();
    const geometry::Capsule start = worldShape().capsule;
    const float skin = std::max(skinWidth, 1e-4f);
    const float step = std::max(stepOffset, 0.0f);
    const float walkableY = std::max(std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))), 1e-3f);

    // Everything the capsule could reach in this Move, steps and skin included.
    Aabb reach = aabb();
    Aabb moved{reach.min + motion, reach.max + motion};
    reach.Encapsulate(moved);
    reach.max.y += step;
    MoveScratch& scratch = Scratch();
    physics.CollectSolids(reach.Expanded(skin * 2 + 1e-3f), *this, scratch.candidates);
    scratch.solids.clear();
    for (const Collider* c : scratch.candidates) scratch.solids.push_back({c, &c->worldShape()});

    Mover mover(start, scratch.solids, skin, walkableY);
    mover.Depenetrate();
    const glm::vec3 sideways(motion.x, 0, motion.z);
    const float fall = std::max(-motion.y, 0.0f);
    // Up, across, down.
    mover.Rise(std::max(motion.y, 0.0f), true);
    if (isGrounded_ && step > 0 && glm::length(sideways) > 1e-6f) {
        // Lifted by the step height first, the capsule walks onto low boxes. When the lifted capsule is
        // stopped anyway, the way without the lift may go further (the lift can bring the round bottom
        // onto an edge, or the head under a ceiling), so the better of the two wins.
        Mover lifted = mover;
        const float before = lifted.offset.y;
        lifted.Rise(step, false);
        const float rise = lifted.offset.y - before;
        lifted.Slide(sideways);
        lifted.Descend(rise + fall);
        if (lifted.blocked) {
            Mover level = mover;
            level.Slide(sideways);
            level.Descend(fall);
            const glm::vec3 dir = glm::normalize(sideways);
            if (glm::dot(lifted.offset, dir) > glm::dot(level.offset, dir) + 1e-4f)
                mover = std::move(lifted);
            else
                mover = std::move(level);
        } else {
            mover = std::move(lifted);
        }
    } else {
        mover.Slide(sideways);
        mover.Descend(fall);
    }

    const glm::vec3 endPosition = startPosition + mover.offset;
    t->SetPosition(endPosition);
    collisionFlags_ = mover.flags;
    isGrounded_ = HasFlag(mover.flags, CollisionFlags::Below);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? mover.offset / dt : glm::vec3(0.0f);

    const CollisionFlags result = collisionFlags_;
    const std::span<const HitRecord> hits = mover.hits();
    if (!hits.empty()) {
        // A callback may move, disable or even free this controller or what it hit.
        std::array<std::shared_ptr<detail::Life>, kMaxHits> lives;
        for (std::size_t i = 0; i < hits.size(); ++i) lives[i] = hits[i].collider->life();
        const std::shared_ptr<detail::Life> self = life();
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (!self->alive) break;
            if (!lives[i]->object) continue;
            ControllerColliderHit hit;
            hit.controller = this;
            hit.collider = const_cast<Collider*>(hits[i].collider);
            hit.point = hits[i].contact.point;
            hit.normal = hits[i].contact.normal;
            hit.moveDirection = hits[i].direction;
            hit.moveLength = hits[i].travelled;
            detail::ForEachReceiver(*gameObject(), lives[i],
                                    [&hit](Component& c) { c.OnControllerColliderHit(hit); });
        }
    }
    return result;
}

ENGINE_FIELDS(CharacterController, center, radius, height, stepOffset, slopeLimit, skinWidth, minMoveDistance,
              detectCollisions);

}  // namespace engine
