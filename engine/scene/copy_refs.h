#pragma once
// Re-points the Ref fields of copied components at the copies of their targets (World::Instantiate's hook).
#include <utility>
#include <vector>

namespace engine {

class Object;

namespace detail {
void RepointCopiedRefs(const std::vector<std::pair<const Object*, Object*>>& originalToCopy);
}

}  // namespace engine
