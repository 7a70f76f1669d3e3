#pragma once
// A benchmark's clean process: a temporary persistent folder and preferences, the packaged resources and
// the game's layer names, no singletons or cached templates, console logging off; put back when it goes.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/player_prefs.h"
#include "engine/device/resources.h"
#include "engine/render/material_field.h"
#include "engine/scene/template.h"
#include "game/startup/layers.h"

namespace bench {

// A temporary persistent folder and preferences, the packaged resources, and a clean process state.
class Sandbox {
  public:
    Sandbox() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        engine::PlayerPrefs::SetStoragePath(folder_ / "config");
        engine::Files::SetPersistentDataPath(folder_ / "data");
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        engine::Template::ClearCache();
        engine::Singletons::ResetAll();
        engine::LayerMask::ResetNames();
        Layers::RegisterLayerNames();
        engine::Log::SetConsoleEnabled(false);
    }
    ~Sandbox() {
        engine::Log::SetConsoleEnabled(true);
        engine::Singletons::ResetAll();
        engine::Template::ClearCache();
        engine::ClearMaterialCache();
        engine::LayerMask::ResetNames();
        engine::Resources::SetFolder({});
        engine::Files::SetPersistentDataPath({});
        engine::PlayerPrefs::SetStoragePath({});
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    bool ok() const { return !folder_.empty(); }

  private:
    std::filesystem::path folder_;
};

}  // namespace bench
