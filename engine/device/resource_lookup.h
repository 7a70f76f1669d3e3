#pragma once
// Finds a file by a '/'-separated path without extension below a root folder: exact names first,
// then names that differ only in case. Folder listings are cached; the class is not thread-safe.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class ResourceLookup {
  public:
    // `extensions` (lower case, with the dot) restricts and orders the candidates; empty means any
    // extension, in `preferredOrder` first.
    std::optional<std::filesystem::path> Find(const std::filesystem::path& root, std::string_view path,
                                              const std::vector<std::string_view>& extensions,
                                              const std::vector<std::string_view>& preferredOrder);
    void Clear() { listings_.clear(); }

  private:
    struct Item {
        std::string name;
        std::string lowerName;
        bool isFolder = false;
    };
    using Listing = std::vector<Item>;

    const Listing& ListingOf(const std::filesystem::path& folder);
    std::optional<std::filesystem::path> Search(const std::filesystem::path& folder,
                                                const std::vector<std::string>& parts, std::size_t index,
                                                const std::vector<std::string_view>& extensions,
                                                const std::vector<std::string_view>& preferredOrder);

    std::unordered_map<std::string, std::unique_ptr<Listing>> listings_;
};

}  // namespace engine
