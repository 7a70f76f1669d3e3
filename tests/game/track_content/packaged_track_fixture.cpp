#include "packaged_track_fixture.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"
#include "game/runner/character.h"

namespace TrackContentTesting {

void PackagedTrackFixture::SetUp() {
    scene_.emplace(GameTesting::ShippedContent());
    // The scene's runner, which the coin placers read when they wake: jumping 20 high, standing off the track
    // so that no moving coin sets off by itself.
    runner_ = world().CreateGameObject("Character")->AddComponent<Character>();
    runner_->jumpHeightNormal = 20.0f;
    runner_->jumpHeightSuperShoes = 40.0f;
    runner_->transform()->SetPosition({0.0f, 0.0f, -5000.0f});
}

void PackagedTrackFixture::TearDown() {
    scene_.reset();
}

Track* PackagedTrackFixture::LoadTrack(bool tutorialCompleted) {
    // Set before the template is instantiated, because the track reads this flag from the profile.
    PlayerInfo::Instance().SetTutorialCompleted(tutorialCompleted);
    auto source = engine::Template::Load("Prefabs/Track/Track");
    if (!source) {
        ADD_FAILURE() << "the track does not load: "
                      << (log().entries().empty() ? std::string("no log") : log().entries().front().message);
        return nullptr;
    }
    engine::GameObject* root = engine::InstantiateTemplate(world(), *source);
    track_ = root ? root->GetComponent<Track>() : nullptr;
    // A missing root and a root without a Track both end here; the frame still runs and the caller
    // gets null.
    if (!track_) ADD_FAILURE() << "no Track on the template's root";
    Frame();
    return track_;
}

std::vector<TrackPiece*> PackagedTrackFixture::Chunks() const {
    std::vector<TrackPiece*> chunks;
    if (!track_) return chunks;
    engine::Transform* root = track_->transform();
    // Direct children only; those without a TrackPiece are skipped.
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* piece = root->GetChild(i)->gameObject()->GetComponent<TrackPiece>())
            chunks.push_back(piece);
    return chunks;
}

void PackagedTrackFixture::Frame() {
    world().Step(kFrame);
}

}  // namespace TrackContentTesting
