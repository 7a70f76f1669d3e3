#pragma once
// Where the game keeps its data and where the store page is.
#include <filesystem>
#include <string_view>

namespace Globals {

// The persistent data folder.
std::filesystem::path GetUserDataPath();

// Opened by the update-app popup.
inline constexpr std::string_view AppStoreURL = "test";

}  // namespace Globals
