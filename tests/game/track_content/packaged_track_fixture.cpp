#include "packaged_track_fixture.h"

#include <stdlib.h>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/render/material_field.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"
#include "game/runner/character.h"
#include "game/startup/layers.h"

namespace TrackContentTesting {

void PackagedTrackFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-track-content-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::Files::SetPersistentDataPath(folder_);
    engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
    engine::Template::ClearCache();
    engine::Singletons::ResetAll();
    engine::LayerMask::ResetNames();
    Layers::RegisterLayerNames();
    engine::Log::SetConsoleEnabled(false);
    log_ = std::make_unique<engine::LogCapture>();
    world_ = std::make_unique<engine::World>();
    // The scene's runner, which the coin placers read when they wake: jumping 20 high, standing off the track
    // so that no moving coin sets off by itself.
    runner_ = world_->CreateGameObject("Character")->AddComponent<Character>();
    runner_->jumpHeightNormal = 20.0f;
    runner_->jumpHeightSuperShoes = 40.0f;
    runner_->transform()->SetPosition({0.0f, 0.0f, -5000.0f});
}

void PackagedTrackFixture::TearDown() {
    world_.reset();
    log_.reset();
    engine::Log::SetConsoleEnabled(true);
    engine::Singletons::ResetAll();
    engine::Template::ClearCache();
    engine::ClearMaterialCache();
    engine::LayerMask::ResetNames();
    engine::Resources::SetFolder({});
    engine::Files::SetPersistentDataPath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Track* PackagedTrackFixture::LoadTrack(bool tutorialCompleted) {
    PlayerInfo::Instance().SetTutorialCompleted(tutorialCompleted);
    auto source = engine::Template::Load("Prefabs/Track/Track");
    if (!source) {
        ADD_FAILURE() << "the track does not load: "
                      << (log_->entries().empty() ? std::string("no log") : log_->entries().front().message);
        return nullptr;
    }
    engine::GameObject* root = engine::InstantiateTemplate(*world_, *source);
    track_ = root ? root->GetComponent<Track>() : nullptr;
    if (!track_) ADD_FAILURE() << "no Track on the template's root";
    Frame();
    return track_;
}

std::vector<TrackPiece*> PackagedTrackFixture::Chunks() const {
    std::vector<TrackPiece*> chunks;
    if (!track_) return chunks;
    engine::Transform* root = track_->transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* piece = root->GetChild(i)->gameObject()->GetComponent<TrackPiece>())
            chunks.push_back(piece);
    return chunks;
}

void PackagedTrackFixture::Frame() {
    world_->Step(kFrame);
}

}  // namespace TrackContentTesting
