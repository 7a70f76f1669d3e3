/*
 * Saves a payload into one or more files together with a digest, and loads the newest file that
 * still verifies. Save frames the bytes once, has AddTargets pick the slots after the newest one
 * of each base path, then writes, checks and dates each target. Load lists the files newest first
 * and returns the first payload that ParseSlotFile accepts. No index is kept: both sides rely on
 * file names and write times as ordered by GetFilesForPath, so a change to that order affects
 * which slot is overwritten and which save is loaded.
 */
#include "game/common/file_util.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "engine/util/clock.h"
#include "game/common/checksum.h"
#include "game/common/exceptions.h"
#include "game/common/text_parse.h"

namespace Zarvo::Common::FileUtil {
namespace {

namespace fs = std::filesystem;

// Ticks are 100 ns long: ten to a microsecond, ten million to a second.
constexpr Ticks kOneMicrosecond = 10;
constexpr Ticks kOneMinute = 60LL * 10'000'000;
constexpr std::int32_t kDigestLength = 20;

Ticks UtcNow() {
    return engine::Clock::UtcNow().ticks;
}

std::string NameOf(const fs::path& path) {
    return path.filename().string();
}

fs::path FolderOf(const fs::path& path) {
    const fs::path folder = path.parent_path();
    // A bare file name has no parent path, so the current folder is named for the listing.
    return folder.empty() ? fs::path(".") : folder;
}

// The text after the last "." of the name, when that "." is not the last character.
std::optional<std::string_view> ExtensionOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return std::nullopt;
    return name.substr(dot + 1);
}

// Gives 12 for "save.12" and -1 for "save" or "save.bak". The 64-bit result lets callers add one
// to the highest int32 slot without overflow.
std::int64_t SlotOfName(std::string_view name) {
    const auto extension = ExtensionOf(name);
    if (!extension) return -1;
    return TextParse::TryParseInt32(*extension).value_or(-1);
}

// Only "<base name>" and "<base name>.<slot>" belong to a base path; "playerdata_old.3" does not.
bool BelongsToBase(std::string_view name, std::string_view baseName, bool slotsOnly) {
    if (!slotsOnly && TextParse::EqualsIgnoreCase(name, baseName)) return true;
    if (SlotOfName(name) < 0) return false;
    // The last dot must directly follow the base name. For base "save", the name "save.old.3" has
    // it at index 8 instead of 4 and is refused.
    const std::size_t dot = name.rfind('.');
    return dot == baseName.size() && TextParse::EqualsIgnoreCase(name.substr(0, dot), baseName);
}

// Within one write time, the newest file is the last one the ring wrote: when the slots run up from 0 with a
// gap before the higher ones, the save wrapped, so the run from 0 is newer. The plain file goes last.
void OrderTiedFiles(std::vector<FileEntry>::iterator begin, std::vector<FileEntry>::iterator end) {
    // Highest slot first; names without a slot count as -1 and so fall to the end.
    std::sort(begin, end,
              [](const FileEntry& a, const FileEntry& b) { return SlotOfName(a.name) > SlotOfName(b.name); });
    auto slotEnd = std::find_if(begin, end, [](const FileEntry& e) { return SlotOfName(e.name) < 0; });
    // Without slot 0 in the tie there is no sign of a wrap, and the descending order stands.
    if (slotEnd == begin || SlotOfName((slotEnd - 1)->name) != 0) return;
    // Walk up from slot 0 while the slots stay contiguous; what lies above the first gap was written earlier.
    auto runStart = slotEnd - 1;
    while (runStart != begin && SlotOfName((runStart - 1)->name) <= SlotOfName(runStart->name) + 1)
        --runStart;
    // Tied slots 0, 1, 5 and 6 are sorted as 6 5 1 0; the run from 0 is 1 0, so the result is 1 0
    // 6 5 and slot 1 counts as newest. An unbroken run starts at the front and stays as it is.
    std::rotate(begin, runStart, slotEnd);
}

void SortNewestFirst(std::vector<FileEntry>& files) {
    std::sort(files.begin(), files.end(),
              [](const FileEntry& a, const FileEntry& b) { return a.lastWriteTimeUtc > b.lastWriteTimeUtc; });
    // The sort above leaves files with equal times in no set order, so each group of exactly equal
    // times is ordered by slot separately.
    for (auto group = files.begin(); group != files.end();) {
        auto groupEnd = std::find_if(group, files.end(), [&](const FileEntry& e) {
            return e.lastWriteTimeUtc != group->lastWriteTimeUtc;
        });
        OrderTiedFiles(group, groupEnd);
        group = groupEnd;
    }
}

struct RingPosition {
    std::int64_t slot = -1;
    std::optional<Ticks> newest;  // write time of the newest file of the base path
};

// Finds where the ring stands: the slot and write time of the newest file, or -1 and no time when
// there are no files. With fixTimestamps it may also change dates on disk.
RingPosition FindRingPosition(const fs::path& path, bool fixTimestamps) {
    std::vector<FileEntry> files = GetFilesForPath(path, false);
    RingPosition position;
    if (files.empty()) return position;
    Ticks newest = files.front().lastWriteTimeUtc;
    const Ticks now = UtcNow();
    if (fixTimestamps && newest > now) {
        // One shift for all files keeps their order and puts the newest a minute before now: if it
        // lies 5 minutes ahead, every file is dated back by 6.
        const Ticks shift = (newest - now) + kOneMinute;
        for (FileEntry& file : files) {
            if (!SetLastWriteTimeUtc(file, file.lastWriteTimeUtc - shift)) {
                engine::Log::Warning("FileUtil: could not date back " + file.fullPath.string());
            }
        }
        newest -= shift;
    }
    // When the plain file is the newest, this is -1, and the next slot written is 0.
    position.slot = SlotOfName(files.front().name);
    position.newest = newest;
    return position;
}

struct Target {
    fs::path file;
    std::size_t ring;  // which base path it belongs to
};

// Appends the files to write for one base path, and exactly one entry to newestOfRing, which Save
// indexes by ring number; the main path must therefore be added before the alternate.
void AddTargets(const fs::path& path, std::int64_t redundancy, std::int64_t slots, std::size_t ring,
                std::vector<Target>& targets, std::vector<std::optional<Ticks>>& newestOfRing) {
    // With neither copies nor slots asked for, the plain path itself is the target and existing
    // dates are left alone.
    if (redundancy <= 0 && slots <= 0) {
        newestOfRing.push_back(FindRingPosition(path, false).newest);
        targets.push_back({path, ring});
        return;
    }
    const RingPosition position = FindRingPosition(path, true);
    newestOfRing.push_back(position.newest);
    std::int64_t slot = position.slot;
    for (std::int64_t i = 0; i <= redundancy; ++i) {
        // With 3 slots, a redundancy of 1 and slot 1 newest, the targets are slots 2 and 0. A
        // newest slot beyond the ring, as after lowering the slot count, also leads back to 0.
        slot = slot + 1 >= slots ? 0 : slot + 1;
        targets.push_back({fs::path(path.string() + "." + std::to_string(slot)), ring});
    }
}

bool IsListed(const fs::path& file, std::span<const fs::path> files) {
    // Normalising works on the text alone: "a/./b" equals "a/b", but a relative and an absolute
    // path to one file still differ.
    const fs::path normal = file.lexically_normal();
    return std::any_of(files.begin(), files.end(),
                       [&](const fs::path& listed) { return listed.lexically_normal() == normal; });
}

void AppendInt32(std::string& bytes, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// The secret's bytes go ahead of the payload and both are hashed as one run, so a file verifies
// only with the secret it was saved with.
std::array<std::uint8_t, 20> Digest(std::span<const std::uint8_t> secretBytes,
                                    std::span<const std::uint8_t> payload) {
    if (secretBytes.empty()) return Checksum::ComputeSHA1(payload);
    std::vector<std::uint8_t> input;
    input.reserve(secretBytes.size() + payload.size());
    input.insert(input.end(), secretBytes.begin(), secretBytes.end());
    input.insert(input.end(), payload.begin(), payload.end());
    return Checksum::ComputeSHA1(input);
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads a little-endian int32 at `pos`, or nothing when the data ends inside it.
std::optional<std::int32_t> ReadInt32At(std::string_view bytes, std::size_t& pos) {
    // pos never passes the end, since it moves only after a successful read, so this subtraction
    // cannot wrap.
    if (bytes.size() - pos < 4) return std::nullopt;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    pos += 4;
    return static_cast<std::int32_t>(bits);
}

// A length-prefixed run of bytes at `pos` that lies wholly inside the data.
std::optional<std::string_view> ReadBlockAt(std::string_view bytes, std::size_t& pos) {
    const auto length = ReadInt32At(bytes, pos);
    // The sign is tested before the cast, because a negative length would turn into a huge
    // unsigned one.
    if (!length || *length < 0 || static_cast<std::size_t>(*length) > bytes.size() - pos) return std::nullopt;
    const std::string_view block = bytes.substr(pos, static_cast<std::size_t>(*length));
    pos += block.size();
    return block;
}

// The payload of a slot file's bytes when they are whole and the digest matches.
std::optional<std::vector<std::uint8_t>> ParseSlotFile(const std::optional<std::string>& bytes,
                                                       std::span<const std::uint8_t> secretBytes) {
    if (!bytes) return std::nullopt;
    std::size_t pos = 0;
    // The layout is digest length, digest, payload length, payload, as Save writes it. Bytes after
    // the payload are not looked at.
    const auto storedDigest = ReadBlockAt(*bytes, pos);
    if (!storedDigest) return std::nullopt;
    const auto payload = ReadBlockAt(*bytes, pos);
    if (!payload) return std::nullopt;
    const auto digest = Digest(secretBytes, BytesOf(*payload));
    const std::span<const std::uint8_t> stored = BytesOf(*storedDigest);
    if (!ArraysAreEqual(&stored, &digest)) return std::nullopt;
    // Copied out because the blocks are views into the file's bytes, which TryLoadFile holds only
    // as a temporary.
    return std::vector<std::uint8_t>(payload->begin(), payload->end());
}

}  // namespace

bool FileEntry::Exists() const {
    return engine::Files::Exists(fullPath);
}

std::optional<Ticks> GetLastWriteTimeUtc(const FileEntry& file) {
    return engine::Files::GetLastWriteUtc(file.fullPath);
}

bool SetLastWriteTimeUtc(FileEntry& file, Ticks time) {
    if (!engine::Files::SetLastWriteUtc(file.fullPath, time)) return false;
    // The entry's own time follows only once the file has accepted the new date.
    file.lastWriteTimeUtc = time;
    return true;
}

std::int32_t GetSlotForPath(const fs::path& path) {
    return static_cast<std::int32_t>(SlotOfName(NameOf(path)));
}

std::vector<FileEntry> GetFilesForPath(const fs::path& path, bool slotsOnly) {
    const fs::path folder = FolderOf(path);
    const std::string baseName = NameOf(path);
    std::vector<FileEntry> files;
    // The pattern is wider than needed: "save*" also finds "savegame", which BelongsToBase then
    // filters out.
    for (const engine::Files::Entry& entry :
         engine::Files::List(folder, baseName + (slotsOnly ? ".*" : "*"))) {
        if (BelongsToBase(entry.name, baseName, slotsOnly)) {
            files.push_back({entry.name, entry.path, entry.lastWriteUtc});
        }
    }
    SortNewestFirst(files);
    return files;
}

std::int32_t GetMostRecentSlot(const fs::path& path, bool fixTimestamps) {
    return static_cast<std::int32_t>(FindRingPosition(path, fixTimestamps).slot);
}

void Save(const fs::path& path, std::span<const std::uint8_t> data, std::string_view secret,
          std::int32_t offset, std::int32_t length, std::int32_t redundancy, std::int32_t slots,
          const std::optional<fs::path>& alternatePath, std::int32_t alternateRedundancy,
          std::int32_t alternateSlots, std::span<const fs::path> filesToKeep) {
    if (path.empty()) throw ArgumentNullException("path");
    if (offset < 0) throw ArgumentOutOfRangeException("offset");
    const auto size = static_cast<std::int64_t>(data.size());
    // A length of -1 means everything from the offset on: offset 4 in 10 bytes gives 6. The sums
    // are 64-bit, so two large int32 values cannot overflow in the check below.
    const std::int64_t sliceLength = length == -1 ? size - offset : length;
    if (sliceLength < 0 || offset + sliceLength > size) throw ArgumentOutOfRangeException("length");
    // The file stores the payload length as an int32.
    if (sliceLength > std::numeric_limits<std::int32_t>::max()) throw ArgumentOutOfRangeException("length");
    if (redundancy < 0) throw ArgumentOutOfRangeException("redundancy");
    if (alternateRedundancy < 0) throw ArgumentOutOfRangeException("alternateRedundancy");

    const std::span<const std::uint8_t> payload =
        data.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(sliceLength));
    const auto digest = Digest(BytesOf(secret), payload);
    std::string fileBytes;
    // The 8 covers the two int32 length prefixes.
    fileBytes.reserve(8 + digest.size() + payload.size());
    AppendInt32(fileBytes, kDigestLength);
    fileBytes.append(reinterpret_cast<const char*>(digest.data()), digest.size());
    AppendInt32(fileBytes, static_cast<std::int32_t>(sliceLength));
    fileBytes.append(reinterpret_cast<const char*>(payload.data()), payload.size());

    std::vector<Target> targets;
    std::vector<std::optional<Ticks>> newestOfRing;
    // Slots for both paths are settled before anything is written, so this save's own files do not
    // influence the choice.
    AddTargets(path, redundancy, slots, 0, targets, newestOfRing);
    if (alternatePath)
        AddTargets(*alternatePath, alternateRedundancy, alternateSlots, 1, targets, newestOfRing);

    // One written and readable copy is enough for success. Files the caller asked to keep do not
    // count, so the save throws if every target is listed.
    bool anyWritten = false;
    for (const Target& target : targets) {
        if (IsListed(target.file, filesToKeep)) continue;  // the caller has said why
        std::string error;
        if (!engine::Files::WriteAllBytes(target.file, fileBytes, &error)) {
            engine::Log::Warning("FileUtil: could not write " + target.file.string() + ": " + error);
            continue;
        }
        // A copy that cannot be read back is no copy: a later load would pass over it to an older save.
        if (!engine::Files::CanOpenForReading(target.file, &error)) {
            engine::Log::Warning("FileUtil: wrote " + target.file.string() + " but " + error);
            continue;
        }
        anyWritten = true;
        // File times can tie (coarse kernel clock, saves in one tick): date each copy after all earlier ones.
        std::optional<Ticks>& newest = newestOfRing[target.ring];
        // Each ring keeps its own newest time. If it is 1000 and the clock also reads 1000, the
        // first copy is stamped 1010 and the next 1020, so the last copy written sorts first.
        const Ticks stamp = newest ? std::max(UtcNow(), *newest + kOneMicrosecond) : UtcNow();
        if (engine::Files::SetLastWriteUtc(target.file, stamp)) {
            newest = stamp;
        } else {
            engine::Log::Warning("FileUtil: could not date " + target.file.string());
        }
    }
    if (!anyWritten) throw IOException("All attempts to write failed");
}

std::optional<std::vector<std::uint8_t>> TryLoadFile(const fs::path& path,
                                                     std::span<const std::uint8_t> secretBytes) {
    // A candidate that cannot be read (even for want of memory or a failing hasher) is only skipped.
    try {
        return ParseSlotFile(engine::Files::ReadAllBytes(path), secretBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<std::uint8_t> Load(const fs::path& path, std::string_view secret,
                               const std::optional<fs::path>& alternatePath,
                               bool useLastModifiedPathIfNoSlots) {
    if (path.empty()) throw ArgumentNullException("path");
    const std::span<const std::uint8_t> secretBytes = BytesOf(secret);
    // In this mode the plain files are held back from both listings and tried only after all slot
    // files.
    const bool slotsOnly = alternatePath.has_value() && useLastModifiedPathIfNoSlots;

    std::vector<fs::path> candidates;
    for (const FileEntry& file : GetFilesForPath(path, slotsOnly)) candidates.push_back(file.fullPath);
    if (alternatePath) {
        // Added after the main path's files whatever their dates, so an older valid save there
        // wins over a newer alternate one.
        for (const FileEntry& file : GetFilesForPath(*alternatePath, slotsOnly))
            candidates.push_back(file.fullPath);
    }
    if (slotsOnly) {
        std::vector<FileEntry> plainFiles;
        for (const fs::path& plain : {path, *alternatePath}) {
            if (const auto time = engine::Files::GetLastWriteUtc(plain)) {
                plainFiles.push_back({NameOf(plain), plain, *time});
            }
        }
        // A stable sort keeps the main path ahead when both plain files have the same time.
        std::stable_sort(plainFiles.begin(), plainFiles.end(), [](const FileEntry& a, const FileEntry& b) {
            return a.lastWriteTimeUtc > b.lastWriteTimeUtc;
        });
        for (const FileEntry& file : plainFiles) candidates.push_back(file.fullPath);
    }

    for (const fs::path& candidate : candidates) {
        if (auto payload = TryLoadFile(candidate, secretBytes)) return std::move(*payload);
    }
    // Separates files that were found but did not verify from no file at all.
    if (!candidates.empty()) throw IOException("File is corrupt along with all redundant files");
    throw FileNotFoundException();
}

}  // namespace Zarvo::Common::FileUtil
