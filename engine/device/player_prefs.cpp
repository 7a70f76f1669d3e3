/*
 * Keeps the preferences in one in-memory map behind a mutex and writes them to disk only in Save.
 * Gets, sets and deletes go through WithStore, which takes the lock, loads the file on first use
 * and then runs the action. Changes mark the store dirty, and Save clears the mark once the write
 * has succeeded. A file that cannot be read or decoded is moved aside and the store starts empty;
 * if the move fails, Save refuses to write until the state is dropped.
 */
#include "engine/device/player_prefs.h"

#include <cstdio>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "engine/device/prefs_format.h"
#include "engine/device/xdg_folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using PrefsFormat::Value;
using PrefsFormat::Values;

constexpr const char* kFileName = "prefs.json";

struct Store {
    std::mutex mutex;
    fs::path folderOverride;
    bool loaded = false;
    bool dirty = false;
    // Set when a damaged file could not be moved aside: saving would overwrite the only copy.
    bool keepDamagedFile = false;
    Values values;

    fs::path File() const {
        return (folderOverride.empty() ? Xdg::AppConfigFolder() : folderOverride) / kFileName;
    }

    // The folder override stays as it is, so the next load reads from the same place unless the
    // caller has changed it. The caller must hold the lock.
    void Drop() {
        loaded = dirty = keepDamagedFile = false;
        values.clear();
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

// The first free name among prefs.json.bad, prefs.json.bad.1, ... so an older damaged copy is never replaced.
fs::path FreeAsideName(const fs::path& file) {
    fs::path aside = file;
    aside += ".bad";
    for (int n = 1; Files::Exists(aside) && n < 1000; ++n) {
        aside = file;
        aside += ".bad." + std::to_string(n);
    }
    return aside;
}

void SetAside(Store& store, const fs::path& file) {
    fs::path aside = FreeAsideName(file);
    if (std::rename(file.c_str(), aside.c_str()) == 0) {
        Log::Warning("PlayerPrefs: kept the damaged file as " + aside.string());
    } else {
        store.keepDamagedFile = true;
        Log::Warning("PlayerPrefs: could not move " + file.string() +
                     " aside: " + std::system_category().message(errno) + "; it will not be overwritten");
    }
}

// Marks the store loaded before reading, so a failed load is not tried again on each access. The
// caller must hold the lock.
void Load(Store& store) {
    store.loaded = true;
    store.dirty = false;
    store.values.clear();
    fs::path file = store.File();
    std::error_code ec;
    // If the check itself fails, go on to the read, which then supplies the reason for the log.
    if (!fs::exists(file, ec) && !ec) return;  // first run

    std::string reason;
    std::optional<std::string> text = Files::ReadAllBytes(file, &reason);
    // A failed Decode leaves the values empty, so no half-read store is ever used.
    if (text && PrefsFormat::Decode(*text, store.values, reason)) return;
    Log::Warning("PlayerPrefs: could not read " + file.string() + ": " + reason + "; starting empty");
    SetAside(store, file);
}

// Runs `action` on the loaded store under its lock.
template <class Action>
auto WithStore(Action action) {
    Store& store = TheStore();
    // The mutex is not recursive and stays locked while the action runs, so an action must not
    // call WithStore or another function that locks the store.
    std::lock_guard lock(store.mutex);
    if (!store.loaded) Load(store);
    return action(store);
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    return WithStore([&](Store& store) {
        auto it = store.values.find(key);
        if (it == store.values.end()) return defaultValue;
        // Null when the key holds another type: after SetInt("volume", 3), GetFloat("volume")
        // gives the default, not 3.0.
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : defaultValue;
    });
}

// Replaces the old value together with its type, so a key has one type at a time. Storing an equal
// value still marks the store dirty.
void Set(std::string_view key, Value value) {
    WithStore([&](Store& store) {
        auto it = store.values.find(key);
        if (it == store.values.end())
            store.values.emplace(std::string(key), std::move(value));
        else
            it->second = std::move(value);
        store.dirty = true;
    });
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // The store needs its own copy, as the view may point at text that is gone by the next Save.
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore([&](Store& store) { return store.values.find(key) != store.values.end(); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore([&](Store& store) {
        // Deleting an absent key leaves the store clean, so it causes no write.
        auto it = store.values.find(key);
        if (it == store.values.end()) return;
        store.values.erase(it);
        store.dirty = true;
    });
}

void PlayerPrefs::DeleteAll() {
    WithStore([](Store& store) {
        // The file keeps its old content until Save, which then writes empty sections.
        store.values.clear();
        store.dirty = true;
    });
}

bool PlayerPrefs::Save() {
    // Locks directly instead of using WithStore, so saving a store that nobody has used does not
    // load the file.
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!store.loaded || !store.dirty) return true;
    fs::path file = store.File();
    if (store.keepDamagedFile) {
        Log::Warning("PlayerPrefs: not saving over the damaged file " + file.string());
        return false;
    }
    std::string error;
    if (!Files::CreateFolder(file.parent_path()) ||
        !Files::WriteAllBytes(file, PrefsFormat::Encode(store.values), &error)) {
        // WriteAllBytes did not run if the folder could not be made, so the error text is filled
        // in here.
        if (error.empty()) error = "could not create the folder " + file.parent_path().string();
        Log::Warning("PlayerPrefs: could not write " + file.string() + ": " + error);
        return false;
    }
    // Reached only after a successful write; a failed save stays dirty and can be tried again.
    store.dirty = false;
    return true;
}

fs::path PlayerPrefs::FilePath() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.File();
}

void PlayerPrefs::SetStoragePath(const fs::path& folder) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.folderOverride = folder;
    store.Drop();
}

void PlayerPrefs::ResetForTests() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Drop();
}

}  // namespace engine
