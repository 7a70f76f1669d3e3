#pragma once
// The packaged assets folder: $ZARVO_ASSETS when set, else the folder the build was configured with.
#include <filesystem>

namespace engine {

std::filesystem::path AssetsRoot();

}  // namespace engine
