/*
 * Reads the environment on each call; a variable set to nothing counts as unset.
 */
#include "engine/device/assets_root.h"

#include <cstdlib>

namespace engine {

std::filesystem::path AssetsRoot() {
    if (const char* root = std::getenv("ZARVO_ASSETS"); root && *root) return root;
    return ZARVO_ASSETS_DIR;
}

}  // namespace engine
