#pragma once
// Position, rotation and scale in a parent chain. World values are derived from the chain on request.
// Axes: x right, y up, z forward. Euler angles are degrees, applied z first, then x, then y.
#include <array>
#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/small_block_pool.h"

namespace engine {

enum class Space { Self, World };

// The back-ends that keep world-space caches; each has its own list of moved transforms.
enum class MoveWatcher : std::uint8_t { Physics, Drawing };
inline constexpr std::size_t kMoveWatcherCount = 2;

class Renderer;

class Transform final : public Component {
  public:
    Transform* parent() const { return parent_; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local values. Refused, with an error,
    // while this object or the new parent is being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::pmr::vector<Transform*>& children() const { return children_; }
    // Room for `count` more children than it has, made at once (an owner that parents a known number).
    void ReserveChildren(std::size_t count) { children_.reserve(children_.size() + count); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by path of names relative to this transform ("Body/Head"); null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    // Asks the processor for the parent and the local pose ahead of reading them: walks over many
    // transforms scattered on the heap (placing the renderers that moved) wait on memory otherwise.
    void FetchPose() const {
        __builtin_prefetch(&parent_);
        __builtin_prefetch(&localScale_);
    }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        MarkPoseChanged();
    }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = q;
        MarkPoseChanged();
    }
    // Both in one change of the pose (players that write whole poses every frame).
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
        localPosition_ = p;
        localRotation_ = q;
        MarkPoseChanged();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        MarkPoseChanged();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;
    glm::vec3 InverseTransformVector(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Changes whenever the world pose may have changed (own values, parent, or an ancestor's values), so
    // caches of world-space data (collider bounds) can tell that they are stale. Each change stamps only
    // the changed transform from one rising clock; the newest stamp up the chain is the version, kept once
    // asked until a change up the chain forgets it.
    std::uint64_t poseVersion() const { return keptVersion_ ? keptVersion_ - 1 : WorkOutPoseVersion(); }
    // While watched (counted per watcher), a change of the world pose puts this transform, once, in that
    // watcher's list (World::TakeMovedTransforms).
    void Watch(MoveWatcher watcher);
    void Unwatch(MoveWatcher watcher);

  private:
    friend class GameObject;
    friend class World;
    friend class RendererTable;
    void DetachFromParent();
    // DetachFromParent but for the parent's list, which the world compacts later (many at once).
    void LeaveParent();
    void MarkPoseChanged();
    std::uint64_t WorkOutPoseVersion() const;
    // Forgets the kept version here and below: a transform keeps its version only while its parent keeps
    // its own, so the walk stops at the first that keeps none.
    void ForgetPoseVersions();
    // Appends the watched transforms of this subtree not yet visited in walk `walk`; a subtree visited in
    // that walk is skipped whole.
    void CollectWatched(std::size_t watcher, std::uint64_t walk, std::vector<Transform*>& out);
    void AddSubtreeWatchers(MoveWatcher watcher, std::int64_t delta);
    bool WatchedBelow() const;
    // Keeps this transform in its parent's list of children whose subtrees hold watched transforms.
    void LinkWatchedChild();
    void UnlinkWatchedChild();

    Transform* parent_ = nullptr;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // From the shared pool: objects waking in the middle of a run take their first children then.
    std::pmr::vector<Transform*> children_{detail::SmallBlockPool()};
    std::uint64_t poseStamp_ = 0;
    mutable std::uint64_t keptVersion_ = 0;   // poseVersion() + 1 while kept, else 0
    mutable bool childKeepsVersion_ = false;  // a child may keep its version
    struct Watching {
        std::uint32_t watchers = 0;
        std::uint32_t subtreeWatchers = 0;  // watchers of this transform and all below it
        std::uint32_t movedSlot = 0;        // index in the watcher's list of moved subtrees while queued
        bool queued = false;
        std::uint64_t lastWalk = 0;  // the watcher's last collecting walk that visited this transform
    };
    std::array<Watching, kMoveWatcherCount> watching_{};
    // Children whose subtrees hold watched transforms, linked through the children themselves, so a walk
    // for the watchers passes by the rest (a skeleton carries hundreds of hidden outfit parts) untouched.
    Transform* firstWatchedChild_ = nullptr;
    Transform* nextWatchedSibling_ = nullptr;
    Transform* previousWatchedSibling_ = nullptr;
    bool linkedAsWatched_ = false;
    // The first renderer the drawing has filed under this transform, the rest chained through them.
    Renderer* firstRenderer_ = nullptr;
    bool leavingParent_ = false;    // freed, still in its old parent's list until that is compacted
    bool compactChildren_ = false;  // holds children that are leaving
};

// The game's one Euler order (z, then x, then y), in degrees.
glm::quat EulerToQuaternion(const glm::vec3& degrees);
glm::vec3 QuaternionToEuler(const glm::quat& q);

}  // namespace engine
