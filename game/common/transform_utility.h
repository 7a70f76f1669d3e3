#pragma once
// Scene-hierarchy helpers. A null node is treated as an empty tree.
#include <string_view>

#include "engine/core/game_object.h"
#include "game/common/string_utility.h"

namespace Zarvo::Common::TransformUtility {

// Parents `child` under `transform` and gives it an identity local pose (no offset, no turn, unit scale).
void AddAndResetChild(engine::Transform* transform, engine::Transform* child);

// Every descendant, at any depth.
int CountAllChildren(const engine::Transform* parent);

// Depth first in pre-order, starting with `transform` itself: the first node whose object name matches.
engine::Transform* FindChild(engine::Transform* transform, std::string_view pattern,
                             StringUtility::MatchType matchType = StringUtility::MatchType::Is,
                             bool ignoreCase = true);

void SetLayerRecursively(engine::Transform* t, int layer);

// The first T on an ancestor of `child`; `child` itself is not searched.
template <class T>
T* GetComponentInParents(const engine::Transform* child) {
    if (!child) return nullptr;
    for (const engine::Transform* node = child->parent(); node; node = node->parent())
        if (T* found = node->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace Zarvo::Common::TransformUtility
