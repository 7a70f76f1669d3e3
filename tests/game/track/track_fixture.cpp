#include "track_fixture.h"

#include <stdlib.h>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"
#include "game/track/track_random.h"

namespace TrackTesting {

void TrackFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-track-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::Files::SetPersistentDataPath(folder_);
    engine::Template::ClearCache();
    engine::Singletons::ResetAll();
    engine::Log::SetConsoleEnabled(false);
    // The profile (with its salt from the profile test data) before the logs are watched: a fresh one.
    engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "profile" / "Resources");
    PlayerInfo::Instance().SetTutorialCompleted(true);
    engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "track" / "Resources");
    log_ = std::make_unique<engine::LogCapture>();
    world_ = std::make_unique<engine::World>();
    TrackRandom::SetSource(&random_);
}

void TrackFixture::TearDown() {
    TrackRandom::SetSource(nullptr);
    world_.reset();
    log_.reset();
    engine::Log::SetConsoleEnabled(true);
    engine::Singletons::ResetAll();
    engine::Template::ClearCache();
    engine::Resources::SetFolder({});
    engine::Files::SetPersistentDataPath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Track& TrackFixture::MakeTrack() {
    engine::GameObject* root = world_->CreateUnderConstruction("Track", nullptr);
    engine::GameObject* left = world_->CreateUnderConstruction("TrackLeft", root->transform());
    engine::GameObject* right = world_->CreateUnderConstruction("TrackRight", root->transform());
    left->transform()->SetLocalPosition({-20.0f, 0.0f, 0.0f});
    right->transform()->SetLocalPosition({20.0f, 0.0f, 0.0f});
    track_ = root->AddComponent<Track>();
    track_->trackLeft.Reset(left);
    track_->trackRight.Reset(right);
    world_->FinishConstruction(*root);
    return *track_;
}

TrackPiece& TrackFixture::MakeChunk(const std::string& name, const ChunkSpec& spec,
                                    const std::function<void(engine::GameObject&)>& build) {
    engine::Transform* parent = track_ ? track_->transform() : nullptr;
    engine::GameObject* root = world_->CreateUnderConstruction(name, parent);
    root->transform()->SetPosition({0.0f, -TrackPiece::kParkDepth, 0.0f});
    TrackPiece* piece = root->AddComponent<TrackPiece>();
    piece->zSize = spec.zSize;
    piece->probability = spec.probability;
    piece->zMinimum = spec.zMinimum;
    piece->zMaximumActive = spec.zMaximum >= -1.0f;
    piece->zMaximum = spec.zMaximum;
    piece->isTrain = spec.isTrain;
    piece->isSpecial = spec.isSpecial;
    piece->specialId = spec.specialId;
    piece->noRandom = spec.noRandom;
    piece->isTutorial = spec.isTutorial;
    if (build) build(*root);
    world_->FinishConstruction(*root);
    return *piece;
}

TrackPiece& TrackFixture::MakeJetpackChunk(const std::string& name, float zSize, bool isTrain) {
    ChunkSpec spec;
    spec.zSize = zSize;
    spec.zMinimum = TrackPiece::kJetpackMinimumZ;
    spec.zMaximum = -1.0f;
    spec.isTrain = isTrain;
    return MakeChunk(name, spec);
}

engine::GameObject& TrackFixture::Child(engine::GameObject& parent, const std::string& name,
                                        glm::vec3 local) {
    engine::GameObject* child = world_->CreateUnderConstruction(name, parent.transform());
    child->transform()->SetLocalPosition(local);
    return *child;
}

std::vector<std::string> TrackFixture::LaidNames() const {
    std::vector<std::string> names;
    if (track_)
        for (const engine::Ref<TrackPiece>& piece : track_->ActiveTrackPieces())
            names.push_back(piece ? piece->gameObject()->name() : "<gone>");
    return names;
}

void TrackFixture::Frame() {
    world_->Step(kFrame);
}

}  // namespace TrackTesting
