/*
 * Edits, counts and searches scene-node trees by plain recursion over children(). Nothing is
 * cached, so each call reads the hierarchy as it stands.
 */
#include "game/common/transform_utility.h"

#include <glm/gtc/quaternion.hpp>

namespace Zarvo::Common::TransformUtility {

void AddAndResetChild(engine::Transform* transform, engine::Transform* child) {
    if (!child) return;
    child->SetParent(transform, false);
    // The pose is set after parenting because local values are relative to the parent. glm::quat
    // takes w first, so this is the identity turn.
    child->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    child->SetLocalPosition(glm::vec3(0.0f));
    child->SetLocalScale(glm::vec3(1.0f));
}

int CountAllChildren(const engine::Transform* parent) {
    if (!parent) return 0;
    int count = 0;
    // Each child adds itself plus its own subtree: a node with two children, one of which has a
    // child, gives 2 + 1 = 3.
    for (const engine::Transform* child : parent->children()) count += 1 + CountAllChildren(child);
    return count;
}

engine::Transform* FindChild(engine::Transform* transform, std::string_view pattern,
                             StringUtility::MatchType matchType, bool ignoreCase) {
    if (!transform) return nullptr;
    if (StringUtility::Match(transform->gameObject()->name(), pattern, matchType, ignoreCase))
        return transform;
    // The first hit is handed straight up through the recursion, so later siblings are not
    // visited.
    for (engine::Transform* child : transform->children())
        if (engine::Transform* found = FindChild(child, pattern, matchType, ignoreCase)) return found;
    return nullptr;
}

void SetLayerRecursively(engine::Transform* t, int layer) {
    if (!t) return;
    t->gameObject()->SetLayer(layer);
    for (engine::Transform* child : t->children()) SetLayerRecursively(child, layer);
}

}  // namespace Zarvo::Common::TransformUtility
