#pragma once
// Keeps save files that did not load: before a fresh profile overwrites any of them, each is copied to a
// name the slot reader never takes ("playerdata.3" -> "playerdata.3.bad", then ".bad2", ...).
#include <filesystem>

namespace ProfileBackup {

// Copies the plain file and every slot file of `basePath`. False (logged) when a copy failed.
bool CopyAside(const std::filesystem::path& basePath);

}  // namespace ProfileBackup
