/*
 * Resolves a resource path by walking cached folder listings, not by probing the disk for each
 * candidate name. Find splits the path and Search goes down one part at a time, backing out of a
 * folder that lacks the rest and trying the next one that matches. At the last part it ranks the
 * matching files and returns the best. Listings stay cached until Clear, so files added or removed
 * later go unnoticed until then.
 */
#include "engine/device/resource_lookup.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <tuple>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Folds ASCII letters only and keeps the length, so an offset into a name is also valid in its
// lower-case form; Search relies on this.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Splits "a/b/c"; false for paths that could leave the root or name nothing.
bool SplitPath(std::string_view path, std::vector<std::string>& parts) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Empty parts are dropped, so "a//b/" gives a and b. After the final part, start is one past
    // the size, which ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "." || part == "..") return false;
        if (!part.empty()) parts.emplace_back(part);
        start = end + 1;
    }
    return !parts.empty();
}

// The maximum value means "not listed" and, used as a rank, sorts after every listed entry.
std::size_t IndexIn(const std::vector<std::string_view>& list, std::string_view value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? std::numeric_limits<std::size_t>::max()
                            : static_cast<std::size_t>(it - list.begin());
}

}  // namespace

// The returned reference stays valid while deeper Search calls add other folders, because each
// listing has its own heap object. Clear ends its life.
const ResourceLookup::Listing& ResourceLookup::ListingOf(const fs::path& folder) {
    auto& slot = listings_[folder.native()];
    if (slot) return *slot;
    slot = std::make_unique<Listing>();
    std::error_code ec;
    // A folder that is missing or cannot be opened yields an empty listing, which is cached like
    // any other.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        bool isFolder = it->is_directory(typeError);
        // Entries that are neither folders nor regular files are left out, as are those whose type
        // cannot be read.
        if (!isFolder && !it->is_regular_file(typeError)) continue;
        slot->push_back(Item{name, Lower(name), isFolder});
    }
    // Directory order is arbitrary; sorting makes case-insensitive ties deterministic.
    std::sort(slot->begin(), slot->end(), [](const Item& a, const Item& b) { return a.name < b.name; });
    return *slot;
}

std::optional<fs::path> ResourceLookup::Find(const fs::path& root, std::string_view path,
                                             const std::vector<std::string_view>& extensions,
                                             const std::vector<std::string_view>& preferredOrder) {
    std::vector<std::string> parts;
    if (!SplitPath(path, parts)) return std::nullopt;
    return Search(root, parts, 0, extensions, preferredOrder);
}

// Needs index to be within parts, which holds because SplitPath refuses an empty list and the
// recursion stops at the last part.
std::optional<fs::path> ResourceLookup::Search(const fs::path& folder, const std::vector<std::string>& parts,
                                               std::size_t index,
                                               const std::vector<std::string_view>& extensions,
                                               const std::vector<std::string_view>& preferredOrder) {
    const Listing& listing = ListingOf(folder);
    const std::string& wanted = parts[index];
    std::string wantedLower = Lower(wanted);

    if (index + 1 < parts.size()) {
        // Exact folder first, then every folder whose name differs only in case.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Item& item : listing) {
                if (!item.isFolder) continue;
                bool exact = item.name == wanted;
                // The first pass takes only the exact name and the second only other spellings, so
                // no folder is searched twice. For "art/hero", folder art is tried first, then Art
                // if art has no match.
                if (pass == 0 ? !exact : (exact || item.lowerName != wantedLower)) continue;
                if (auto found = Search(folder / item.name, parts, index + 1, extensions, preferredOrder))
                    return found;
            }
        }
        return std::nullopt;
    }

    // Rank: exact name before case-folded name, then extension preference, then name.
    const Item* best = nullptr;
    std::tuple<int, std::size_t, std::string_view> bestRank;
    for (const Item& item : listing) {
        // The size check also keeps the substr below from throwing on a name shorter than the
        // wanted one.
        if (item.isFolder || item.name.size() < wanted.size()) continue;
        // The wanted name, then nothing or one last extension.
        std::string_view lowerExtension = std::string_view(item.lowerName).substr(wanted.size());
        // For "hero" this accepts hero and hero.png but skips hero2.png and hero.tar.gz.
        if (!lowerExtension.empty() && (lowerExtension.front() != '.' || lowerExtension.rfind('.') != 0))
            continue;
        if (item.lowerName.compare(0, wanted.size(), wantedLower) != 0) continue;
        int caseRank = item.name.compare(0, wanted.size(), wanted) == 0 ? 0 : 1;
        std::size_t extensionRank;
        if (!extensions.empty()) {
            // Here the list is a filter: an unlisted extension drops the file, and so does having
            // no extension unless the list holds an empty entry.
            extensionRank = IndexIn(extensions, lowerExtension);
            if (extensionRank == std::numeric_limits<std::size_t>::max()) continue;
        } else {
            // Here the list only orders: unlisted extensions remain candidates and come last.
            extensionRank = IndexIn(preferredOrder, lowerExtension);
        }
        // Tuples compare from left to right and the lowest wins. For "hero" with .png before .jpg,
        // hero.jpg ranks (0, 1) and beats Hero.png at (1, 0), as case outweighs extension.
        std::tuple<int, std::size_t, std::string_view> rank{caseRank, extensionRank, item.name};
        if (!best || rank < bestRank) {
            best = &item;
            bestRank = rank;
        }
    }
    if (!best) return std::nullopt;
    return folder / best->name;
}

}  // namespace engine
