/*
 * Gives each start-up test its own temporary folder and resets the process-wide state that the
 * start-up code touches: singletons, device, layer names, template cache, loader flags and storage
 * paths. SetUp does this before creating the world, and TearDown destroys the world before
 * resetting the same state again and deleting the folder. The helpers write and read files byte
 * for byte and step the world until a condition holds.
 */
#include "startup_fixture.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/layers.h"
#include "engine/core/singletons.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/player_prefs.h"
#include "engine/device/streaming_assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "game/startup/layers.h"
#include "game/startup/load_scene.h"

namespace StartupTesting {

void StartupFixture::SetUp() {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
    // that ends with them.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-startup-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::create_directories(streamingFolder());
    std::filesystem::create_directories(scenesFolder());
    engine::PlayerPrefs::SetStoragePath(folder_ / "config");
    engine::Files::SetPersistentDataPath(folder_ / "data");
    engine::StreamingAssets::SetPath(streamingFolder());
    engine::Singletons::ResetAll();
    engine::Device::ResetForTests();
    engine::LayerMask::ResetNames();
    // Has to follow ResetNames, which would otherwise wipe the names just registered.
    Layers::RegisterLayerNames();
    engine::Template::ClearCache();
    LoadScene::ResetForTests();
    engine::Log::SetConsoleEnabled(false);
    // Created before the world, so messages logged while objects wake are captured too.
    log_ = std::make_unique<engine::LogCapture>();
    world_ = std::make_unique<engine::World>();
}

void StartupFixture::TearDown() {
    // The world goes first, while the capture, the paths and the folder its objects may use still
    // exist.
    world_.reset();
    log_.reset();
    engine::Log::SetConsoleEnabled(true);
    engine::Singletons::ResetAll();
    engine::Device::ResetForTests();
    engine::LayerMask::ResetNames();
    engine::Template::ClearCache();
    LoadScene::ResetForTests();
    engine::SceneManager::SetFolder({});
    engine::StreamingAssets::SetPath({});
    engine::Files::SetPersistentDataPath({});
    engine::PlayerPrefs::SetStoragePath({});
    // With an error code remove_all reports failure without throwing, so a failed clean-up does
    // not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void StartupFixture::WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
std::string StartupFixture::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool StartupFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step. The default 3000 frames cover 375 seconds of game time and at
    // least 3 seconds of real time.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        world_->Step(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace StartupTesting
