#pragma once
// File system services: the persistent data folder, listing with UTC write times, atomic writes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

// UTC last-write time as 100-ns ticks since 0001-01-01 (sub-second precision).
using Ticks = std::int64_t;

struct Entry {
    std::string name;  // file name without folder
    std::filesystem::path path;
    Ticks lastWriteUtc = 0;
};

// The persistent data folder: $XDG_DATA_HOME/zarvo-runner (or ~/.local/share/zarvo-runner), created on use.
std::filesystem::path PersistentDataPath();
// Tests point it elsewhere; an empty path restores the default.
void SetPersistentDataPath(const std::filesystem::path& path);

// Files (not folders) in `folder` whose names match `pattern` ('*' any run, '?' one character),
// newest first. A missing folder gives an empty list.
std::vector<Entry> List(const std::filesystem::path& folder, const std::string& pattern);

// True when `name` matches `pattern` ('*' any run, '?' one character), case-sensitively.
bool MatchesPattern(std::string_view name, std::string_view pattern);

std::optional<Ticks> GetLastWriteUtc(const std::filesystem::path& file);
bool SetLastWriteUtc(const std::filesystem::path& file, Ticks utc);

// Writes the whole file through a temporary file and a rename; false (and an error text) on failure. The new
// file keeps the permissions of the one it replaces, plus read and write for its owner.
bool WriteAllBytes(const std::filesystem::path& file, const std::string& bytes, std::string* error = nullptr);
// The whole file; nothing (and an error text) when it is missing or unreadable.
std::optional<std::string> ReadAllBytes(const std::filesystem::path& file, std::string* error = nullptr);
bool CanOpenForReading(const std::filesystem::path& file, std::string* error = nullptr);
bool CreateFolder(const std::filesystem::path& folder);
bool Exists(const std::filesystem::path& path);

}  // namespace engine::Files
