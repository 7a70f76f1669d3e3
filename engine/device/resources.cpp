/*
 * Finds packaged resource files by extensionless path and reads the text ones whole. The folder
 * override and the cached listings share one process-wide state behind one mutex. That mutex is
 * not recursive, so a method holding it must not call another that takes it. LoadText resolves the
 * path first and reads the disk after the lock is released.
 */
#include "engine/device/resources.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/device/assets_root.h"
#include "engine/device/files.h"
#include "engine/device/resource_lookup.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Kinds a text resource may be stored as, most usual first.
const std::vector<std::string_view> kTextExtensions = {".txt", ".json", ".yaml", ".yml", ".bytes",
                                                       ".csv", ".xml",  ".html", ".htm", ".fnt"};
// Tie-break when any extension will do.
const std::vector<std::string_view> kPreferredExtensions = {".txt", ".json", ".yaml", ".yml", ".bytes",
                                                            ".png", ".jpg",  ".wav",  ".ogg"};

struct ResourceState {
    std::mutex mutex;
    fs::path folderOverride;
    ResourceLookup lookup;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Lowers ASCII letters only, whatever the locale: ".PNG" becomes ".png" and other bytes stay as
// they are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

fs::path Resources::Folder() {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    return state.folderOverride.empty() ? AssetsRoot() / "Resources" : state.folderOverride;
}

void Resources::SetFolder(const fs::path& folder) {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    state.folderOverride = folder;
    // Dropped under the same lock as the change, so no lookup pairs the new folder with listings
    // made before it.
    state.lookup.Clear();
}

std::optional<fs::path> Resources::ResolvePath(std::string_view path,
                                               const std::vector<std::string_view>& extensions) {
    std::vector<std::string> lowered;
    lowered.reserve(extensions.size());
    for (std::string_view extension : extensions) lowered.push_back(Lower(extension));
    // The views point into lowered, so they are made once it is full, and it must outlive the Find
    // call.
    std::vector<std::string_view> wanted(lowered.begin(), lowered.end());

    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    // Calling Folder() here would lock the same mutex twice, so its rule is repeated; change both
    // together.
    fs::path root = state.folderOverride.empty() ? AssetsRoot() / "Resources" : state.folderOverride;
    return state.lookup.Find(root, path, wanted, kPreferredExtensions);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<fs::path> file = ResolvePath(path, kTextExtensions);
    if (!file) return std::nullopt;
    std::string error;
    std::optional<std::string> text = Files::ReadAllBytes(*file, &error);
    // A name that matches no file has already returned without a log line; only a failed read is
    // reported.
    if (!text) Log::Warning("Resources: " + error);
    return text;
}

void Resources::ClearCache() {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    state.lookup.Clear();
}

}  // namespace engine
