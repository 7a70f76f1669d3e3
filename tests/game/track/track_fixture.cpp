/*
 * Builds and tears down the world in which the track tests run, with the track's random draws
 * taken from a scripted source. MakeTrack stores the track under which MakeChunk then parents its
 * chunks, so it has to be called first when chunks should belong to a track. MakeChunk parks a
 * root below ground, copies the spec and runs the build callback before the chunk wakes.
 */
#include "track_fixture.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/track_random.h"

namespace TrackTesting {

void TrackFixture::SetUp() {
    GameTesting::GameTestSceneOptions options;
    options.resources = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "track" / "Resources";
    scene_.emplace(options);
    TrackRandom::SetSource(&random_);
}

void TrackFixture::TearDown() {
    // The source is a raw pointer to a fixture member, so it is withdrawn before the scene goes.
    TrackRandom::SetSource(nullptr);
    scene_.reset();
}

Track& TrackFixture::MakeTrack() {
    track_ = &GameTesting::MakeLaneTrack(world());
    return *track_;
}

TrackPiece& TrackFixture::MakeChunk(const std::string& name, const ChunkSpec& spec,
                                    const std::function<void(engine::GameObject&)>& build) {
    engine::Transform* parent = track_ ? track_->transform() : nullptr;
    engine::GameObject* root = world().CreateUnderConstruction(name, parent);
    root->transform()->SetPosition({0.0f, -TrackPiece::kParkDepth, 0.0f});
    TrackPiece* piece = root->AddComponent<TrackPiece>();
    piece->zSize = spec.zSize;
    piece->probability = spec.probability;
    piece->zMinimum = spec.zMinimum;
    // An end of 50 switches the window end on, and so does exactly -1; the default of -2 leaves it
    // off.
    piece->zMaximumActive = spec.zMaximum >= -1.0f;
    piece->zMaximum = spec.zMaximum;
    piece->isTrain = spec.isTrain;
    piece->isSpecial = spec.isSpecial;
    piece->specialId = spec.specialId;
    piece->noRandom = spec.noRandom;
    piece->isTutorial = spec.isTutorial;
    if (build) build(*root);
    world().FinishConstruction(*root);
    return *piece;
}

TrackPiece& TrackFixture::MakeJetpackChunk(const std::string& name, float zSize, bool isTrain) {
    ChunkSpec spec;
    spec.zSize = zSize;
    spec.zMinimum = TrackPiece::kJetpackMinimumZ;
    // The end of -1 set below still counts as an active window end in MakeChunk.
    spec.zMaximum = -1.0f;
    spec.isTrain = isTrain;
    return MakeChunk(name, spec);
}

engine::GameObject& TrackFixture::Child(engine::GameObject& parent, const std::string& name,
                                        glm::vec3 local) {
    engine::GameObject* child = world().CreateUnderConstruction(name, parent.transform());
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
    world().Step(kFrame);
}

}  // namespace TrackTesting
