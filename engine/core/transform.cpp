/*
 * Holds an object's place in a tree as local position, rotation and scale, and works out world
 * values by going up through the parents on each read. World setters convert into the parent's
 * space and store the local value. A change of pose stamps the transform, drops the versions kept
 * below it and notes it for the move watchers, whose counts are summed up the tree so that
 * unwatched branches are skipped. Parent links, child lists and those counts must change together,
 * which is why reparenting goes through SetParent and LeaveParent.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
constexpr glm::vec3 kForward(0, 0, 1);
constexpr glm::vec3 kRight(1, 0, 0);
constexpr glm::vec3 kUp(0, 1, 0);
}  // namespace

glm::quat EulerToQuaternion(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost turn applies first: z, then x, then y. QuaternionToEuler undoes exactly this
    // order, so the two must change together.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

glm::vec3 QuaternionToEuler(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    // Inverse of R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(q);
    // glm indexes by column first. For this order of turns the element is -sin(x).
    float sx = -m[2][1];  // row 1, column 2
    // Rounding can carry the sine just past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and only their
        // combination can be told. All of it goes to y, and z is 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        // fmod keeps the sign, so -90 becomes 270 here.
        if (deg[i] < 0) deg[i] += 360.0f;
    }
    return deg;
}

namespace {
// One counter for all transforms: a later change anywhere has a higher stamp than any earlier one,
// so stamps of different transforms can be compared.
std::uint64_t gPoseClock = 0;
}  // namespace

// A pose's version is the newest stamp among this transform and its ancestors, so moving a parent
// changes the version of everything below it.
std::uint64_t Transform::WorkOutPoseVersion() const {
    std::uint64_t version = poseStamp_;
    if (parent_) {
        version = std::max(version, parent_->poseVersion());
        // Tells the parent that a version below depends on it; without the flag,
        // ForgetPoseVersions would stop there and leave this one stale.
        parent_->childKeepsVersion_ = true;
    }
    // Stored one higher, so that 0 can mean nothing is kept even when the version itself is 0.
    keptVersion_ = version + 1;
    return version;
}

void Transform::ForgetPoseVersions() {
    keptVersion_ = 0;
    if (!childKeepsVersion_) return;
    // Cleared before going down; a child sets it again when it next works out its version.
    childKeepsVersion_ = false;
    for (Transform* child : children_)
        if (child->keptVersion_) child->ForgetPoseVersions();
}

void Transform::Watch(MoveWatcher watcher) {
    ++watching_[static_cast<std::size_t>(watcher)].watchers;
    // The subtree count includes this transform's own watchers, so it is never below `watchers`.
    AddSubtreeWatchers(watcher, 1);
}

void Transform::Unwatch(MoveWatcher watcher) {
    // An Unwatch without its Watch is ignored; the unsigned counts would wrap below 0.
    if (watching_[static_cast<std::size_t>(watcher)].watchers == 0) return;
    --watching_[static_cast<std::size_t>(watcher)].watchers;
    AddSubtreeWatchers(watcher, -1);
}

void Transform::AddSubtreeWatchers(MoveWatcher watcher, std::int64_t delta) {
    const auto w = static_cast<std::size_t>(watcher);
    for (Transform* t = this; t; t = t->parent_) {
        const bool before = t->WatchedBelow();
        t->watching_[w].subtreeWatchers =
            static_cast<std::uint32_t>(static_cast<std::int64_t>(t->watching_[w].subtreeWatchers) + delta);
        // The link to the parent changes only when the watched state flips, over all watcher kinds
        // together: going from 0 to 1 links, from 1 to 2 does not. A root has no parent's list to
        // join.
        if (t->WatchedBelow() == before || !t->parent_) continue;
        if (before)
            t->UnlinkWatchedChild();
        else
            t->LinkWatchedChild();
    }
}

bool Transform::WatchedBelow() const {
    for (const Watching& w : watching_)
        if (w.subtreeWatchers) return true;
    return false;
}

// Puts this at the front of the parent's list of watched children, which is therefore not in
// sibling order. CollectWatched follows it instead of testing every child.
void Transform::LinkWatchedChild() {
    if (linkedAsWatched_ || !parent_) return;
    nextWatchedSibling_ = parent_->firstWatchedChild_;
    previousWatchedSibling_ = nullptr;
    if (nextWatchedSibling_) nextWatchedSibling_->previousWatchedSibling_ = this;
    parent_->firstWatchedChild_ = this;
    linkedAsWatched_ = true;
}

// Needs parent_ still set, as the first in the list is unlinked through the parent.
void Transform::UnlinkWatchedChild() {
    if (!linkedAsWatched_) return;
    if (previousWatchedSibling_)
        previousWatchedSibling_->nextWatchedSibling_ = nextWatchedSibling_;
    else
        parent_->firstWatchedChild_ = nextWatchedSibling_;
    if (nextWatchedSibling_) nextWatchedSibling_->previousWatchedSibling_ = previousWatchedSibling_;
    nextWatchedSibling_ = previousWatchedSibling_ = nullptr;
    linkedAsWatched_ = false;
}

// A change only notes the top of the moved subtree; the watcher's next look walks each noted subtree once,
// so a chain of bones written one by one, each under the last, is not walked once per bone.
void Transform::MarkPoseChanged() {
    poseStamp_ = ++gPoseClock;
    if (keptVersion_) ForgetPoseVersions();
    for (std::size_t w = 0; w < kMoveWatcherCount; ++w) {
        Watching& watching = watching_[w];
        // Queued at most once per watcher until the flag is cleared, and not at all when nobody
        // watches here or below.
        if (watching.subtreeWatchers == 0 || watching.queued) continue;
        watching.queued = true;
        auto& moved = gameObject()->world().movedRoots_[w];
        watching.movedSlot = static_cast<std::uint32_t>(moved.size());
        moved.push_back(this);
    }
}

void Transform::CollectWatched(std::size_t w, std::uint64_t walk, std::vector<Transform*>& out) {
    Watching& watching = watching_[w];
    // Noted subtrees may overlap: if a parent and its child were both noted, the child is met
    // twice but reported once. Each walk therefore needs a number of its own.
    if (watching.lastWalk == walk) return;
    watching.lastWalk = walk;
    if (watching.watchers) out.push_back(this);
    for (Transform* child = firstWatchedChild_; child; child = child->nextWatchedSibling_)
        if (child->watching_[w].subtreeWatchers) child->CollectWatched(w, walk, out);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    LeaveParent();
}

// Leaves the parent's children_ alone; DetachFromParent takes this out of it first. The unlinking
// and the counts need the old parent, so parent_ is cleared after them. This transform keeps its
// own counts, which SetParent adds to the new ancestors.
void Transform::LeaveParent() {
    if (!parent_) return;
    UnlinkWatchedChild();
    for (std::size_t w = 0; w < kMoveWatcherCount; ++w)
        if (const std::uint32_t below = watching_[w].subtreeWatchers)
            parent_->AddSubtreeWatchers(static_cast<MoveWatcher>(w), -static_cast<std::int64_t>(below));
    parent_ = nullptr;
    MarkPoseChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A tree being destroyed is freed as it was marked: nothing joins or leaves it meanwhile.
    if (destroyed() || (parent && parent->destroyed())) {
        // While the whole world is torn down the call is still refused, but without an error.
        if (!gameObject()->world().tearingDown_)
            Log::Error("SetParent of '" + gameObject()->name() +
                           "' refused: it or its new parent is being destroyed",
                       gameObject());
        return;
    }
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // would make a cycle
    // Read before detaching, while the old parents still take part in the result.
    glm::vec3 pos = position();
    glm::quat rot = rotation();
    glm::vec3 scale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    // A former root was not marked by DetachFromParent, and a version kept here would know nothing
    // of the new parent.
    if (keptVersion_) ForgetPoseVersions();
    if (parent_) {
        parent_->children_.push_back(this);
        // AddSubtreeWatchers below starts at the parent, so it links the parent upwards but never
        // this transform.
        if (WatchedBelow()) LinkWatchedChild();
        for (std::size_t w = 0; w < kMoveWatcherCount; ++w)
            if (const std::uint32_t below = watching_[w].subtreeWatchers)
                parent_->AddSubtreeWatchers(static_cast<MoveWatcher>(w), below);
    }
    // Otherwise the local values stay as they are, and the world pose follows the new parent.
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 gives 3. Where the parent's is 0 no local
        // value could restore it, so the world scale is stored as it is.
        for (int i = 0; i < 3; ++i)
            localScale_[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
    }
    MarkPoseChanged();
    // A root has no parent to switch it off, so it counts as under an active one.
    gameObject()->RefreshActiveInHierarchy(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after this one has been taken out: among three siblings, index 5 becomes 2, the last
    // place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}
void Transform::SetAsLastSibling() {
    // Any index past the end will do, as SetSiblingIndex clamps it.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Walks the path part by part from this transform; an empty path gives the transform itself. The
// first child matching a name is followed without turning back, so a later sibling of the same
// name is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped: "a//b" is "a/b", and a leading slash does not start at the
        // root.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        if (part == "..") {
            next = current->parent_;
        } else {
            for (Transform* child : current->children_)
                if (child->gameObject()->name() == part && !child->destroyed()) {
                    next = child;
                    break;
                }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

glm::vec3 Transform::localEulerAngles() const {
    return QuaternionToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    SetLocalRotation(EulerToQuaternion(d));
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Read from the right: scale, then rotate, then move. TransformPoint does the same without
    // matrices.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}
glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}
glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
void Transform::SetRotation(const glm::quat& world) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}
glm::vec3 Transform::eulerAngles() const {
    return QuaternionToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
    SetRotation(EulerToQuaternion(d));
}
glm::vec3 Transform::lossyScale() const {
    // Multiplied axis by axis without regard to rotations in between, so it is only approximate
    // under a turned, unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const {
    return rotation() * kForward;
}
glm::vec3 Transform::right() const {
    return rotation() * kRight;
}
glm::vec3 Transform::up() const {
    return rotation() * kUp;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    glm::vec3 local = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(local) : local;
}
// Undoes TransformPoint in reverse, outermost parent first. With position 1 and scale 2 on an axis
// and no rotation, 5 gives (5 - 1) / 2 = 2. An axis scaled to 0 gives 0 instead of a division by
// zero.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) out[i] = localScale_[i] != 0 ? unrotated[i] / localScale_[i] : 0.0f;
    return out;
}
// Rotation only, so the length stays; TransformVector applies scale too.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    // The difference of two points cancels the translation.
    return TransformPoint(v) - TransformPoint(glm::vec3(0));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return InverseTransformPoint(v) - InverseTransformPoint(glm::vec3(0));
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

// Multiplying on the right turns about the transform's own axes, on the left about the world's.
void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat q = EulerToQuaternion(eulerDegrees);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo) {
    // A zero axis cannot be normalized and would put NaN into the rotation.
    if (glm::length(axis) == 0) return;
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // A target at this position gives no direction, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // An `up` parallel to the view makes the cross product vanish. Looking along (0, 1, 0) with
    // that same up takes kForward instead; kRight serves when the view itself is close to z.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f)
        up = std::abs(dir.z) < 0.9f ? kForward : kRight;
    // Rotation whose forward (+z) is dir and whose up is as close to `up` as it can be.
    glm::vec3 right = glm::normalize(glm::cross(up, dir));
    // Already of unit length, as `dir` and `right` are perpendicular unit vectors.
    glm::vec3 newUp = glm::cross(dir, right);
    glm::mat3 basis(right, newUp, dir);
    SetRotation(glm::quat_cast(basis));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

}  // namespace engine
