/*
 * Sets existing save files aside so that a new save does not destroy them. The constructor lists
 * the files, and KeepAside passes each to Keep, which copies it to a free name or, failing that,
 * moves it. Files that could not be kept stay in pending_ and are returned, so that
 * PlayerInfo::Save can leave them alone and try again next time.
 */
#include "game/progression/profile_backup.h"

#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "game/common/file_util.h"

namespace {

namespace fs = std::filesystem;

// The first "<file>.bad", "<file>.bad2", ... that does not exist yet (its extension is no slot number), or
// nothing when the folder cannot be looked into.
std::optional<fs::path> FreeBackupName(const fs::path& file, std::error_code& error) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += n == 1 ? ".bad" : ".bad" + std::to_string(n);
        const bool taken = fs::exists(candidate, error);
        // Checked before the result is used, because exists also returns false on an error and the
        // name would wrongly pass for a free one.
        if (error) return std::nullopt;
        if (!taken) return candidate;
    }
}

}  // namespace

ProfileBackup::ProfileBackup(const fs::path& basePath) {
    for (const auto& entry : Zarvo::Common::FileUtil::GetFilesForPath(basePath, false))
        pending_.push_back({entry.fullPath});
}

bool ProfileBackup::Keep(const fs::path& file, std::string& why) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error)) && !error) return true;  // nothing left to keep
    const std::string name = file.filename().string();
    const std::optional<fs::path> copy = FreeBackupName(file, error);
    if (!copy) {
        why = "no free name beside it: " + error.message();
        return false;
    }
    // With copy_options::none an existing target is an error and is not overwritten, so a name
    // taken since the search above is not replaced by the copy.
    fs::copy_file(file, *copy, fs::copy_options::none, error);
    if (!error) {
        engine::Log::Warning("PlayerInfo: kept the unreadable save file " + name + " as " +
                             copy->filename().string());
        return true;
    }
    // The text is saved now because the remove and rename below reuse the same error object.
    const std::string copyError = error.message();
    fs::remove(*copy, error);  // the name was free, so anything there now is a partial copy
    fs::rename(file, *copy, error);
    if (!error) {
        engine::Log::Warning("PlayerInfo: moved the unreadable save file " + name + " to " +
                             copy->filename().string() + ", as it could not be copied: " + copyError);
        return true;
    }
    why = "copy: " + copyError + "; move: " + error.message();
    return false;
}

// Each call goes through the pending list once and rebuilds it from the files that failed. When it
// ends up empty, done() becomes true.
std::vector<fs::path> ProfileBackup::KeepAside() {
    std::vector<fs::path> inPlace;
    std::vector<Pending> stillPending;
    for (Pending& pending : pending_) {
        std::string why;
        if (Keep(pending.file, why)) continue;
        if (!pending.logged) {
            engine::Log::Error("PlayerInfo: could not keep the unreadable save file " +
                               pending.file.filename().string() + " aside (" + why +
                               "); it is left in place and not overwritten");
            // Set before the entry is copied into stillPending, so the flag carries over and the
            // next failure stays quiet.
            pending.logged = true;
        }
        inPlace.push_back(pending.file);
        stillPending.push_back(pending);
    }
    pending_ = std::move(stillPending);
    return inPlace;
}
