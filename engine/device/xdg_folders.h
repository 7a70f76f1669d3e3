#pragma once
// The per-user folders of the XDG base directory layout, with this application's subfolder.
#include <filesystem>

namespace engine::Xdg {

// $XDG_DATA_HOME/zarvo-runner, or ~/.local/share/zarvo-runner. Not created here.
std::filesystem::path AppDataFolder();
// $XDG_CONFIG_HOME/zarvo-runner, or ~/.config/zarvo-runner. Not created here.
std::filesystem::path AppConfigFolder();

}  // namespace engine::Xdg
