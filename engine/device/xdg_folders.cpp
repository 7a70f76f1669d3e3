/*
 * Builds the per-user data and config paths from the environment, falling back to the home folder
 * when a variable is unset, empty or relative.
 */
#include "engine/device/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine::Xdg {
namespace {

constexpr const char* kAppFolder = "zarvo-runner";

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (a service or a stripped environment): ask the user database.
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A call that succeeds without a match leaves found null. The entry's strings live in buffer,
    // so pw_dir is copied into the returned path before buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "/tmp";
}

// The base directory rules ignore relative values.
std::filesystem::path BaseFolder(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value && *value) {
        std::filesystem::path path(value);
        // With XDG_DATA_HOME set to "/data" the data folder is /data/zarvo-runner; "data" falls
        // through to the home folder.
        if (path.is_absolute()) return path;
    }
    return HomeFolder() / fallbackUnderHome;
}

}  // namespace

std::filesystem::path AppDataFolder() {
    return BaseFolder("XDG_DATA_HOME", ".local/share") / kAppFolder;
}
std::filesystem::path AppConfigFolder() {
    return BaseFolder("XDG_CONFIG_HOME", ".config") / kAppFolder;
}

}  // namespace engine::Xdg
