#include "game/progression/profile_backup.h"

#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "game/common/file_util.h"

namespace ProfileBackup {
namespace {

namespace fs = std::filesystem;

// The first "<file>.bad", "<file>.bad2", ... that does not exist yet; its extension is no slot number.
fs::path FreeBackupName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += n == 1 ? ".bad" : ".bad" + std::to_string(n);
        std::error_code error;
        const bool taken = fs::exists(candidate, error);
        // On an error the copy itself fails and reports it.
        if (!taken || error) return candidate;
    }
}

}  // namespace

bool CopyAside(const fs::path& basePath) {
    bool allCopied = true;
    for (const auto& entry : Zarvo::Common::FileUtil::GetFilesForPath(basePath, false)) {
        const fs::path target = FreeBackupName(entry.fullPath);
        std::error_code error;
        fs::copy_file(entry.fullPath, target, fs::copy_options::none, error);
        if (error) {
            engine::Log::Error("PlayerInfo: could not keep the unreadable save file " + entry.name + " as " +
                               target.filename().string() + ": " + error.message());
            allCopied = false;
            continue;
        }
        engine::Log::Warning("PlayerInfo: kept the unreadable save file " + entry.name + " as " +
                             target.filename().string());
    }
    return allCopied;
}

}  // namespace ProfileBackup
