/*
 * Puts the save file directly inside the persistent data folder under a fixed name.
 */
#include "game/progression/profile_save_path.h"

#include "engine/device/files.h"

std::filesystem::path ProfileSavePath() {
    return engine::Files::PersistentDataPath() / "playerdata";
}
