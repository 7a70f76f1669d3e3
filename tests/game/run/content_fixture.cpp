#include "content_fixture.h"

#include <stdlib.h>

#include "engine/core/layers.h"
#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/player_prefs.h"
#include "engine/device/resources.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/render/material_field.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"
#include "game/startup/layers.h"

namespace ContentTesting {

void ContentFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-run-content-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::PlayerPrefs::SetStoragePath(folder_ / "config");
    engine::Files::SetPersistentDataPath(folder_ / "data");
    engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
    engine::Template::ClearCache();
    engine::Singletons::ResetAll();
    engine::LayerMask::ResetNames();
    Layers::RegisterLayerNames();
    engine::Log::SetConsoleEnabled(false);
    log_ = std::make_unique<engine::LogCapture>();
    world_ = std::make_unique<engine::World>();
}

void ContentFixture::TearDown() {
    world_.reset();
    log_.reset();
    engine::Log::SetConsoleEnabled(true);
    engine::Singletons::ResetAll();
    engine::Template::ClearCache();
    engine::ClearMaterialCache();
    engine::LayerMask::ResetNames();
    engine::Resources::SetFolder({});
    engine::Files::SetPersistentDataPath({});
    engine::PlayerPrefs::SetStoragePath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool ContentFixture::LoadMerge() {
    PlayerInfo::Instance().SetTutorialCompleted(true);
    if (!engine::SceneManager::Current().LoadScene("Merge")) {
        ADD_FAILURE() << "Merge does not load: "
                      << (log_->entries().empty() ? std::string("no log") : log_->entries().front().message);
        return false;
    }
    Frames(1);
    return true;
}

void ContentFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) world_->Step(kFrame);
}

void ContentFixture::PressKey(engine::KeyCode key) {
    auto& input = world_->GetSystem<engine::InputSystem>();
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::KeyDown;
    down.key = key;
    input.Push(down);
    Frames(1);
    engine::InputEvent up = down;
    up.kind = engine::InputEvent::Kind::KeyUp;
    input.Push(up);
    Frames(1);
}

void ContentFixture::Touch(glm::vec2 at, glm::vec2 to) {
    auto& input = world_->GetSystem<engine::InputSystem>();
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::PointerDown;
    down.position = at;
    input.Push(down);
    Frames(1);
    engine::InputEvent move;
    move.kind = engine::InputEvent::Kind::PointerMove;
    move.position = to;
    input.Push(move);
    engine::InputEvent up = move;
    up.kind = engine::InputEvent::Kind::PointerUp;
    input.Push(up);
    Frames(1);
}

std::string ContentFixture::Complaints() const {
    std::string out;
    for (const engine::LogEntry& entry : log_->entries())
        // The repository ships no starter race records; the start-up says so, and that is not the run's.
        if ((entry.level == engine::LogLevel::Warning || entry.level == engine::LogLevel::Error) &&
            entry.message.rfind("Starter race record", 0) != 0)
            out += entry.message + "\n";
    return out;
}

}  // namespace ContentTesting
