#pragma once
// Redundant, digest-checked slot files: each save writes its payload to the next files of a ring, and a load
// returns the newest copy whose SHA-1 over the secret and the payload matches.
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zarvo::Common::FileUtil {

// UTC time in 100-ns ticks since 0001-01-01.
using Ticks = std::int64_t;

struct FileEntry {
    std::string name;
    std::filesystem::path fullPath;
    Ticks lastWriteTimeUtc = 0;

    bool Exists() const;
};

// Writes data[offset, offset + length) (length -1: the rest) with its digest to redundancy + 1 targets, and
// as many for the alternate path when given. Each target is dated after every earlier file of its base path.
// A target counts as written only when it can be opened for reading afterwards. A target listed in
// `filesToKeep` is not touched and counts as failed; the targets are chosen as if the list were empty.
// Throws ArgumentNullException ("path"), ArgumentOutOfRangeException ("offset", "length", "redundancy",
// "alternateRedundancy"), or IOException "All attempts to write failed" when no target was written.
// The secret is never logged.
void Save(const std::filesystem::path& path, std::span<const std::uint8_t> data, std::string_view secret,
          std::int32_t offset, std::int32_t length, std::int32_t redundancy, std::int32_t slots,
          const std::optional<std::filesystem::path>& alternatePath = std::nullopt,
          std::int32_t alternateRedundancy = 0, std::int32_t alternateSlots = 0,
          std::span<const std::filesystem::path> filesToKeep = {});

// The payload of the newest intact file. Throws ArgumentNullException ("path"), IOException "File is corrupt
// along with all redundant files" when files exist but none is intact, FileNotFoundException when none
// exists.
std::vector<std::uint8_t> Load(const std::filesystem::path& path, std::string_view secret,
                               const std::optional<std::filesystem::path>& alternatePath = std::nullopt,
                               bool useLastModifiedPathIfNoSlots = true);

// The payload of one file when it is whole and its digest matches; never throws.
std::optional<std::vector<std::uint8_t>> TryLoadFile(const std::filesystem::path& path,
                                                     std::span<const std::uint8_t> secretBytes);

// The plain file (unless slotsOnly) and the slot files "<base name>.<slot>" of a base path, newest first;
// files dated alike are taken in the order the ring writes them.
std::vector<FileEntry> GetFilesForPath(const std::filesystem::path& path, bool slotsOnly);

// Slot of the newest file of a base path, or -1 (no file, or the plain file is newest). With fixTimestamps,
// files dated in the future are first dated back, in order, so the newest is a minute before now.
std::int32_t GetMostRecentSlot(const std::filesystem::path& path, bool fixTimestamps);

// The decimal extension of a file name, or -1 when it has none that parses.
std::int32_t GetSlotForPath(const std::filesystem::path& path);

std::optional<Ticks> GetLastWriteTimeUtc(const FileEntry& file);
bool SetLastWriteTimeUtc(FileEntry& file, Ticks time);

// Element-wise equality; both absent counts as equal.
template <typename RangeA, typename RangeB>
bool ArraysAreEqual(const RangeA* a, const RangeB* b) {
    if (a == nullptr || b == nullptr) return a == nullptr && b == nullptr;
    auto itA = std::begin(*a);
    auto itB = std::begin(*b);
    for (; itA != std::end(*a) && itB != std::end(*b); ++itA, ++itB) {
        if (!(*itA == *itB)) return false;
    }
    return itA == std::end(*a) && itB == std::end(*b);
}

}  // namespace Zarvo::Common::FileUtil
