#pragma once
// Checks a described tree at load by building it, without callbacks, in a scratch world of its own: bad
// values and broken references show up exactly as an instance would meet them.
#include <string>
#include <vector>

#include "engine/scene/object_description.h"

namespace engine::detail {

void CheckByBuilding(const TreeDescription& tree, std::vector<std::string>& errors);

}  // namespace engine::detail
