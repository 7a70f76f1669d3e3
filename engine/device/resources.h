#pragma once
// Packaged read-only resources under <assets>/Resources, loaded by path without extension
// ("Text/Upgrades"). Lookup is exact first, then ignoring case folder by folder, so paths written
// with another case still load on Linux.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
  public:
    Resources() = delete;

    static std::filesystem::path Folder();
    // Tests point it elsewhere; an empty path restores the default. Clears the listing cache.
    static void SetFolder(const std::filesystem::path& folder);

    // The file for `path` whose extension is one of `extensions` (earlier ones win when several files
    // share the name); any extension when the list is empty. Nothing for a missing file, an absolute
    // path or one with "." or ".." parts.
    static std::optional<std::filesystem::path> ResolvePath(
        std::string_view path, const std::vector<std::string_view>& extensions = {});
    // A text resource (".txt", ".json", ".yaml", ".bytes", ...).
    static std::optional<std::string> LoadText(std::string_view path);

    // Loaded resources are not kept, so there is nothing to release.
    static void UnloadUnusedAssets() {}

    // Folder listings are cached; call after files under the folder change.
    static void ClearCache();
};

}  // namespace engine
