#include "game/common/globals_app_info.h"

#include "engine/device/files.h"

namespace Globals {

std::filesystem::path GetUserDataPath() {
    return engine::Files::PersistentDataPath();
}

}  // namespace Globals
