#pragma once
// Where the save file lives: the persistent data folder followed by "/playerdata".
#include <filesystem>

std::filesystem::path ProfileSavePath();
