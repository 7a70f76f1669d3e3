// The track's components as templates place them: every designer field is read by its name.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"
#include "game/run/tutorial.h"
#include "game/track/bridge.h"
#include "game/track/flag_object.h"
#include "game/track/randomizer_hold.h"
#include "game/track/randomizer_one.h"
#include "game/track/randomizer_selector.h"
#include "game/track/randomizer_target.h"
#include "game/track/selector_offset.h"
#include "game/track/spawn_upgrade.h"
#include "game/track/track_object.h"
#include "track_fixture.h"

namespace TrackTesting {
namespace {

// These tests take their Track and chunks from templates and do not call MakeTrack or MakeChunk.
class TrackTemplateTest : public TrackFixture {};

// Subscribes to its object's hook when it wakes, as a chunk's contents do.
class HookUser : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<TrackObject>;
    // Subscribing here means that a user inside an inactive variant hears nothing until the
    // variant is shown and it wakes.
    void Awake() override {
        if (auto* hook = GetComponent<TrackObject>()) hook->OnActivate.Add(this, &HookUser::Activated);
    }
    void Activated() { ++activations; }
    int activations = 0;
};
ENGINE_FIELDS(HookUser);

TEST_F(TrackTemplateTest, EveryDesignerFieldLoadsByName) {
    // Comes before the template is instantiated, since the track takes its tutorial flag from the
    // profile and the check below expects it to be on.
    PlayerInfo::Instance().SetTutorialCompleted(false);
    auto source = engine::Template::Load("Prefabs/FieldsTrack");
    // A failed load may leave the log empty, so the message looks before it reads the first entry.
    ASSERT_TRUE(source) << (log().entries().empty() ? "" : log().entries().front().message);
    engine::GameObject* root = engine::InstantiateTemplate(world(), *source);
    ASSERT_NE(root, nullptr);

    Track* track = root->GetComponent<Track>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->trackLeft->name(), "TrackLeft");
    EXPECT_FLOAT_EQ(track->trackSpacing, 20.0f);
    // The laying tests run with a distance of 2000, so 600 shows that the value was read from the
    // template.
    EXPECT_FLOAT_EQ(track->cleanUpDistance, 600.0f);
    EXPECT_TRUE(track->tutorial);
    ASSERT_EQ(track->pairs.size(), 1u);
    // The pair has a start piece and no end piece, which covers both a resolved reference and an
    // empty one.
    EXPECT_EQ(track->pairs[0].startPiece->gameObject()->name(), "Landing");
    EXPECT_FALSE(track->pairs[0].endPiece);
    ASSERT_EQ(track->raceTrackPieces.size(), 1u);
    ASSERT_EQ(track->raceTrackPieces[0].pieces.size(), 2u);
    EXPECT_EQ(track->raceTrackPieces[0].pieces[1]->gameObject()->name(), "Water");

    TrackPiece* tutorial = track->tutorialTrackPiece.get();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->CheckPoints.size(), 2u);
    // The first entry must be the nearest checkpoint, because GetLastCheckPoint looks up positions
    // along the chunk.
    EXPECT_FLOAT_EQ(tutorial->CheckPoints[0].Z, 20.0f) << "checkpoints are sorted at wake";
    const Tutorial* volume = tutorial->gameObject()->GetComponentInChildren<Tutorial>();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->text, "Swipe up to jump");
    EXPECT_FLOAT_EQ(volume->meshDir, 90.0f);
    EXPECT_FLOAT_EQ(volume->time, 1.5f);

    engine::GameObject* water = root->transform()->Find("Water")->gameObject();
    const TrackPiece* piece = water->GetComponent<TrackPiece>();
    EXPECT_EQ(piece->probability, 2);
    EXPECT_FLOAT_EQ(piece->zMaximum, 6000.0f);
    EXPECT_EQ(piece->objects.size(), 1u);
    const Bridge* bridge = water->GetComponent<Bridge>();
    ASSERT_EQ(bridge->checkPoints.size(), 1u);
    EXPECT_EQ(bridge->checkPoints[0].muiqaos[0]->name(), "Plank");
    // Find reaches the plank by its path although the plank is switched off, as checked further
    // down.
    const auto* offset =
        water->transform()->Find("Planks/Plank")->gameObject()->GetComponent<SelectorOffset>();
    // The two flags have different values, so swapping left and right would be noticed.
    EXPECT_FALSE(offset->randomOffsets.left);
    EXPECT_TRUE(offset->randomOffsets.right);
    EXPECT_EQ(water->GetComponentInChildren<RandomizerTarget>()->Targets.size(), 2u);
    // The reference must lead to this very component, not merely to some TrackPiece.
    EXPECT_EQ(water->GetComponentInChildren<RandomizerHold>()->tp.get(), piece);
    EXPECT_EQ(water->GetComponentInChildren<RandomizerSelector>()->selected.size(), 1u);
    EXPECT_NE(water->GetComponentInChildren<SpawnUpgrade>()->gem.get(), nullptr);
    EXPECT_NE(water->GetComponentInChildren<FlagObject>(), nullptr);
    // Variants start hidden: every randomizer switched its children off when the chunk woke.
    EXPECT_FALSE(water->transform()->Find("Variants/A")->gameObject()->activeSelf());
    EXPECT_FALSE(water->transform()->Find("Planks/Plank")->gameObject()->activeSelf());

    // Catalogue: the chunk joined the normal list; by-reference chunks stay out.
    ASSERT_EQ(TrackPieceController::TrackPieces().size(), 1u);
    EXPECT_EQ(TrackPieceController::TrackPieces()[0].get(), piece);
}

// Mover sits in a variant that is still inactive when the chunk wakes, so it has not subscribed
// yet, but its hook must already be in the chunk's list. Otherwise it would miss the activation
// once the variant is shown.
TEST_F(TrackTemplateTest, HookUsersInInactiveVariantsAreCollectedWithTheirChunk) {
    auto source = engine::Template::Load("Prefabs/HookChunk");
    ASSERT_TRUE(source) << (log().entries().empty() ? "" : log().entries().front().message);
    engine::GameObject* root = engine::InstantiateTemplate(world(), *source);
    ASSERT_NE(root, nullptr);
    const TrackPiece* piece = root->GetComponent<TrackPiece>();
    engine::GameObject* variant = root->transform()->Find("Variant")->gameObject();
    engine::GameObject* mover = root->transform()->Find("Variant/Mover")->gameObject();
    engine::GameObject* barrier = root->transform()->Find("Barrier")->gameObject();

    ASSERT_EQ(piece->objects.size(), 2u)
        << "one hook per user, the one the data names after its user included";
    // The order is checked too: the hook inside the variant comes before the barrier's.
    EXPECT_EQ(piece->objects[0].get(), mover->GetComponent<TrackObject>());
    EXPECT_EQ(piece->objects[1].get(), barrier->GetComponent<TrackObject>());

    // Shown at a later laying: the user wakes, subscribes, and hears the chunk's activation of its hook.
    variant->SetActive(true);
    for (const engine::Ref<TrackObject>& object : piece->objects) object->Activate();
    // A count of 1 for both also shows that no hook is listed twice, which would activate its user
    // twice.
    EXPECT_EQ(mover->GetComponent<HookUser>()->activations, 1);
    EXPECT_EQ(barrier->GetComponent<HookUser>()->activations, 1);
}

}  // namespace
}  // namespace TrackTesting
