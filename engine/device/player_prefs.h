#pragma once
// Key-value preferences (int, float, string) kept in "prefs.json" in the XDG config folder.
// Loaded on first use; Save writes the file atomically (the runtime also saves at quit).
// A get of a key that holds another type returns the default.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
  public:
    PlayerPrefs() = delete;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when something changed since the last load or save; false when writing failed.
    static bool Save();

    // The file the store reads and writes.
    static std::filesystem::path FilePath();
    // Tests point the store at another folder (empty restores the default); unsaved changes are dropped
    // and the next use loads from the new folder.
    static void SetStoragePath(const std::filesystem::path& folder);
    // Drops the in-memory state without saving; the next use loads the file again.
    static void ResetForTests();
};

}  // namespace engine
