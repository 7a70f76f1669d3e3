#pragma once
// A clean process state for a test that builds game objects, put back in reverse when it goes: a fresh
// persistent folder, no singletons, no cached templates or materials, console logging off with the log
// watched, and a fresh world. The profile is made before the log is watched, from the test profile's
// resources (which carry its salt), so each test starts with a fresh one.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/files.h"
#include "engine/device/player_prefs.h"
#include "engine/device/resources.h"
#include "engine/render/material_field.h"
#include "engine/scene/template.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/startup/layers.h"
#include "game/startup/strings.h"
#include "game/track/track.h"
#include "tests/support/temp_folder.h"

namespace GameTesting {

inline std::filesystem::path TestProfileResources() {
    return std::filesystem::path(ZARVO_TEST_DATA_DIR) / "profile" / "Resources";
}

struct GameTestSceneOptions {
    // The resources folder while the profile is made; empty: no profile is made up front.
    std::filesystem::path profileResources = TestProfileResources();
    // The fresh profile's tutorial flag; unset: left as the profile loads.
    std::optional<bool> tutorialCompleted = true;
    // The resources folder the test reads; empty: the profile's stays.
    std::filesystem::path resources;
    // The game's layer names in the engine's table, as scenes and templates name them.
    bool layerNames = false;
    // The preferences store kept in the temporary folder too, beside the persistent data.
    bool preferences = false;
};

// The game as it ships: its packaged resources and its layer names; the profile is made when the content
// first asks for it.
inline GameTestSceneOptions ShippedContent() {
    GameTestSceneOptions options;
    options.profileResources.clear();
    options.resources = ZARVO_ASSETS_DIR "/Resources";
    options.layerNames = true;
    return options;
}

class GameTestScene {
  public:
    explicit GameTestScene(const GameTestSceneOptions& options = {})
        : layerNames_(options.layerNames), preferences_(options.preferences) {
        if (preferences_) {
            engine::PlayerPrefs::SetStoragePath(folder_ / "config");
            engine::Files::SetPersistentDataPath(folder_ / "data");
        } else {
            engine::Files::SetPersistentDataPath(folder_.path());
        }
        engine::Template::ClearCache();
        engine::Singletons::ResetAll();
        // The string table loads from the resources of the test that first reads it.
        Strings::ResetForTests();
        if (layerNames_) {
            engine::LayerMask::ResetNames();
            Layers::RegisterLayerNames();
        }
        engine::Log::SetConsoleEnabled(false);
        if (!options.profileResources.empty()) {
            engine::Resources::SetFolder(options.profileResources);
            PlayerInfo& profile = PlayerInfo::Instance();
            if (options.tutorialCompleted) profile.SetTutorialCompleted(*options.tutorialCompleted);
        }
        if (!options.resources.empty()) engine::Resources::SetFolder(options.resources);
        log_ = std::make_unique<engine::LogCapture>();
        world_ = std::make_unique<engine::World>();
    }

    ~GameTestScene() {
        world_.reset();
        log_.reset();
        engine::Log::SetConsoleEnabled(true);
        engine::Singletons::ResetAll();
        Strings::ResetForTests();
        engine::Template::ClearCache();
        engine::ClearMaterialCache();
        if (layerNames_) engine::LayerMask::ResetNames();
        engine::Resources::SetFolder({});
        engine::Files::SetPersistentDataPath({});
        if (preferences_) engine::PlayerPrefs::SetStoragePath({});
    }

    GameTestScene(const GameTestScene&) = delete;
    GameTestScene& operator=(const GameTestScene&) = delete;

    engine::World& world() { return *world_; }
    const engine::World& world() const { return *world_; }
    engine::LogCapture& log() { return *log_; }
    const engine::LogCapture& log() const { return *log_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

  private:
    bool layerNames_;
    bool preferences_;
    engine::test::TempFolder folder_;
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::World> world_;
};

// The runner, outfit and ride tables, loaded as the start-up loads them before anything asks for the
// profile: a test that makes the profile or a runner's model before its scene's start-up needs them first.
inline void LoadRunnerTables() {
    Characters::LoadFile();
    CharacterThemes::LoadFile();
    MotoDatas::Load();
}

// A Track with its lane markers at x -20 and 20 and no chunks, awake.
inline Track& MakeLaneTrack(engine::World& world) {
    engine::GameObject* root = world.CreateUnderConstruction("Track", nullptr);
    engine::GameObject* left = world.CreateUnderConstruction("TrackLeft", root->transform());
    engine::GameObject* right = world.CreateUnderConstruction("TrackRight", root->transform());
    left->transform()->SetLocalPosition({-20.0f, 0.0f, 0.0f});
    right->transform()->SetLocalPosition({20.0f, 0.0f, 0.0f});
    Track* track = root->AddComponent<Track>();
    track->trackLeft.Reset(left);
    track->trackRight.Reset(right);
    world.FinishConstruction(*root);
    return *track;
}

}  // namespace GameTesting
