#include "engine/scene/load_check.h"

#include "engine/core/world.h"
#include "engine/scene/tree_builder.h"

namespace engine::detail {

void CheckByBuilding(const TreeDescription& tree, std::vector<std::string>& errors) {
    // The scratch world is current only for the duration of this call; nothing in it ever wakes.
    World scratch;
    BuildOptions options;
    options.checking = true;
    TreeBuilder builder(scratch, tree, options);
    builder.Create();
    builder.SetFields();
    errors.insert(errors.end(), builder.errors().begin(), builder.errors().end());
}

}  // namespace engine::detail
