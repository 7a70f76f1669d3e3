// The shipped coins and pickups, laid by the real placers from the shipped coin pool: every laying of every
// normal and train chunk, at level speeds from 110 to 220 with a runner jumping 20 high, keeps its coins out
// of solids and on their surfaces, shows each spawn point's six kinds to choose from, and gives every coin
// back to the pool when the chunks are released.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/util/random.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/track/coin.h"
#include "game/track/coin_jump_curve.h"
#include "game/track/coin_line.h"
#include "game/track/coin_placeholder.h"
#include "game/track/coin_pool.h"
#include "game/track/daily_letter_pickup.h"
#include "game/track/moving_coin.h"
#include "game/track/pickup.h"
#include "game/track/pickup_particles.h"
#include "game/track/power_up_pickups.h"
#include "game/track/spawn_upgrade.h"
#include "game/track/track_object.h"
#include "game/track/track_random.h"
#include "packaged_track_fixture.h"

namespace TrackContentTesting {
namespace {

// The run's speed profile stands still at the level speed a seed gives.
class StandInGame : public Game {
  public:
    // The laying test sets this for each seed before it lays the chunks; both speeds return it, so
    // current and level speed cannot differ.
    float levelSpeed = 110.0f;
    float CurrentSpeed() const override { return levelSpeed; }
    float CurrentLevelSpeed() const override { return levelSpeed; }
};

class PackagedPickupsTest : public PackagedTrackFixture {
  protected:
    // The order matters: the base fixture makes the world, the game object goes into it, and the
    // pool can be looked up only once the managers' template that brings it has been instantiated.
    void SetUp() override {
        PackagedTrackFixture::SetUp();
        game_ = world().CreateGameObject("Game")->AddComponent<StandInGame>();
        auto managers = engine::Template::Load("Prefabs/Track/PickupManagers");
        ASSERT_TRUE(managers);
        ASSERT_NE(engine::InstantiateTemplate(world(), *managers), nullptr);
        pool_ = CoinPool::Instance();
        ASSERT_NE(pool_, nullptr);
    }

    // Lays `chunks` one after another, as the laying test does, and waits for the physics to take them in.
    void Lay(Track& track, const std::vector<TrackPiece*>& chunks) {
        // All layings are started before the first frame runs, so those that need several frames
        // go on side by side and the wait below covers them together.
        std::vector<engine::Coroutine> layings;
        for (TrackPiece* piece : chunks)
            layings.push_back(track.StartCoroutine(track.LayTrackPieceAsync(engine::Ref<TrackPiece>(piece))));
        // The cap keeps a laying that does not finish from hanging the test; normally the loop
        // ends as soon as no coroutine is running.
        for (int frame = 0; frame < 1000; ++frame) {
            if (std::none_of(layings.begin(), layings.end(),
                             [](const engine::Coroutine& c) { return c.running(); }))
                break;
            Frame();
        }
        Frame();
    }

    StandInGame* game_ = nullptr;
    CoinPool* pool_ = nullptr;
};

bool Catalogue(const TrackPiece& piece) {
    // Leaves the chunks open to random picks that are not for flights, the ones whose coins the
    // test can lay together.
    return !piece.noRandom && !piece.IsJetpack();
}

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    constexpr float kTouch = 1e-3f;  // a coin resting on a surface only touches it
    // Two boxes are apart as soon as one axis separates them. A coin whose underside is at 10 over
    // a solid with its top at 10 is apart, while one sunk 0.01 into it overlaps.
    for (int i = 0; i < 3; ++i)
        if (a.max()[i] <= b.min()[i] + kTouch || b.max()[i] <= a.min()[i] + kTouch) return false;
    return true;
}

bool UnderMovingCoin(const engine::GameObject& object) {
    // Starts at the object itself and goes up to the topmost parent, so a coin counts wherever
    // above it the MovingCoin sits.
    for (const engine::Transform* t = object.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<MovingCoin>()) return true;
    return false;
}

// The highest "Default" surface below a point a little above `at`, or NaN.
float SurfaceBelow(const glm::vec3& at) {
    // NaN means nothing was hit. It compares as near to no number, so a coin with no surface below
    // fails the caller's check without a case of its own.
    float best = std::nanf("");
    // The ray starts 1 above the point, so a surface exactly at the coin's height is still
    // crossed. The highest hit is picked by hand, which makes the order of the hits irrelevant.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
             at + glm::vec3(0, 1, 0), {0, -1, 0}, 40.0f, 1 << 0, engine::QueryTriggers::Ignore))
        if (std::isnan(best) || hit.point.y > best) best = hit.point.y;
    return best;
}

std::vector<TrackObject*> CoinsOf(const engine::GameObject& placer) {
    std::vector<TrackObject*> coins;
    // Arcs are not collected: their coins hang in the air and have no surface to be checked
    // against.
    if (const CoinLine* line = placer.GetComponent<CoinLine>())
        for (const auto& c : line->activeCoins()) coins.push_back(c.get());
    if (const CoinPlaceholder* single = placer.GetComponent<CoinPlaceholder>())
        coins.push_back(single->coin());
    return coins;
}

TEST_F(PackagedPickupsTest, EveryLayingKeepsCoinsOnTheirSurfacesOutOfSolidsAndGivesThemBack) {
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);
    std::vector<TrackPiece*> chunks;
    for (TrackPiece* piece : Chunks())
        if (Catalogue(*piece)) chunks.push_back(piece);
    // Guards the loops below, which would pass without testing anything if few chunks were found.
    ASSERT_GT(chunks.size(), 30u);
    const int idleAtStart = pool_->NumberOfIdleCoins();
    ASSERT_GE(idleAtStart, 140) << "the pool starts with its authored coins, less one trim";

    int arcCoins = 0, lineCoins = 0, highLines = 0, spawnPoints = 0, movingCoins = 0;
    for (std::uint32_t seed = 1; seed <= 64; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::RandomGenerator draws(seed);
        TrackRandom::SetSource(&draws);
        // Spreads the speeds evenly over the seeds: seed 1 runs at 110, seed 33 at about 166 and
        // seed 64 at 220.
        game_->levelSpeed = 110.0f + 110.0f * static_cast<float>(seed - 1) / 63.0f;
        track->Restart();
        Lay(*track, chunks);

        for (TrackPiece* piece : chunks) {
            engine::GameObject& chunk = *piece->gameObject();
            SCOPED_TRACE(chunk.name());
            std::vector<engine::Bounds> solids;
            // Inactive parts are left out by the search and disabled or trigger colliders by the
            // test, so a coin is compared only with solids that are in place in this laying.
            for (engine::Collider* c : chunk.GetComponentsInChildren<engine::Collider>())
                if (c->enabled() && !c->isTrigger) solids.push_back(c->bounds());

            for (Coin* coin : chunk.GetComponentsInChildren<Coin>()) {
                ASSERT_TRUE(coin->canPickup) << "a laid coin not ready to collect";
                const engine::Bounds body = coin->pickupCollider->bounds();
                for (const engine::Bounds& solid : solids)
                    EXPECT_FALSE(Overlap(body, solid))
                        << "coin at " << body.center.x << ", " << body.center.y << ", "
                        << body.center.z - piece->transform()->position().z << " into the chunk, under "
                        << coin->transform()->parent()->gameObject()->name() << ", solid " << solid.min().y
                        << ".." << solid.max().y << " from "
                        << solid.min().z - piece->transform()->position().z;
            }
            for (CoinLine* line : chunk.GetComponentsInChildren<CoinLine>()) {
                EXPECT_FALSE(line->activeCoins().empty());
                // Lines above their own top level are counted apart, so they do not help
                // `lineCoins` reach its minimum.
                if (line->transform()->position().y > line->topLevelHight) {
                    ++highLines;
                    continue;
                }
                lineCoins += static_cast<int>(line->activeCoins().size());
            }
            for (auto* placer : chunk.GetComponentsInChildren<engine::Transform>()) {
                // Coins that move are not held to a surface, so whatever lies below a MovingCoin
                // is passed over.
                if (UnderMovingCoin(*placer->gameObject())) continue;
                for (TrackObject* coin : CoinsOf(*placer->gameObject())) {
                    ASSERT_NE(coin, nullptr);
                    const glm::vec3 at = coin->transform()->position();
                    // Coins above 70 are left out of the surface check; the rest must lie within
                    // 0.001 of the highest surface below them.
                    if (at.y > 70.0f) continue;
                    EXPECT_NEAR(SurfaceBelow(at), at.y, 1e-3f) << placer->gameObject()->name() << " coin at "
                                                               << at.x << ", " << at.y << ", " << at.z;
                }
            }
            for (CoinJumpCurve* arc : chunk.GetComponentsInChildren<CoinJumpCurve>()) {
                EXPECT_FALSE(arc->coins().empty());
                arcCoins += static_cast<int>(arc->coins().size());
            }
            movingCoins += static_cast<int>(chunk.GetComponentsInChildren<MovingCoin>().size());
            // Inactive spawn points are included too, since they must be complete even where this
            // laying does not show them.
            for (SpawnUpgrade* spawn : chunk.GetComponentsInChildren<SpawnUpgrade>(true)) {
                ++spawnPoints;
                int shown = 0;
                for (const auto* kind :
                     {&spawn->doubleScoreMultiplier, &spawn->flypackPickup, &spawn->magnetBooster,
                      &spawn->hhelmet, &spawn->gem, &spawn->mysteryBox}) {
                    ASSERT_NE(kind->get(), nullptr) << "a spawn point without all six kinds";
                    EXPECT_EQ((*kind)->transform()->parent(), spawn->transform());
                    EXPECT_NE((*kind)->GetComponent<IPickup>(), nullptr);
                    // Counts a kind only if its parents are on as well, so a spawn point that is
                    // switched off shows none.
                    if ((*kind)->activeInHierarchy()) ++shown;
                }
                // None is allowed as well as one; two shown at once would overlap in the same
                // place.
                EXPECT_LE(shown, 1);
            }
        }
        TrackRandom::SetSource(nullptr);

        for (TrackPiece* piece : chunks) piece->Deactivate();
        Frame();
        // Read a frame after the chunks were released, when no coin may still count as handed out.
        EXPECT_EQ(pool_->NumberOfActiveCoins(), 0);
        // Compares the pool's own counts with the coins actually below it. A coin lost on the way
        // back, or counted twice, makes the two differ.
        EXPECT_EQ(pool_->NumberOfIdleCoins() + pool_->NumberOfCoinsKeptAside(),
                  static_cast<int>(pool_->gameObject()->GetComponentsInChildren<Coin>(true).size()))
            << "every idle or trimmed coin parked under the pool";
        // The other side of the same check: a coin left behind under a chunk would go along with
        // it into the next seed's laying.
        for (TrackPiece* piece : chunks)
            EXPECT_TRUE(piece->gameObject()->GetComponentsInChildren<Coin>(true).empty())
                << piece->gameObject()->name() << " kept a coin";
    }
    // The minimums, an average of 100 line coins a seed or 6400 in all, make sure the checks above
    // really met coins, arcs, high lines and spawn points.
    EXPECT_GT(lineCoins, 64 * 100);
    EXPECT_GT(arcCoins, 64 * 10);
    EXPECT_GE(highLines, 64 * 3);
    EXPECT_GE(spawnPoints, 64 * 15);
    EXPECT_GE(movingCoins, 64 * 2);
}

TEST_F(PackagedPickupsTest, EveryAuthoredPickupIsHookedToItsChunk) {
    ASSERT_NE(LoadTrack(), nullptr);
    int spawnPoints = 0, letters = 0, shoes = 0, chunksWithSpawn = 0, catalogue = 0;
    for (TrackPiece* piece : Chunks()) {
        engine::GameObject& chunk = *piece->gameObject();
        SCOPED_TRACE(chunk.name());
        for (IPickup* pickup : chunk.GetComponentsInChildren<IPickup>(true)) {
            // The hook is looked up on the pickup's own object, and that same hook must be in its
            // chunk's list.
            TrackObject* hook = pickup->GetComponent<TrackObject>();
            ASSERT_NE(hook, nullptr);
            EXPECT_TRUE(std::any_of(piece->objects.begin(), piece->objects.end(),
                                    [&](const engine::Ref<TrackObject>& o) { return o.get() == hook; }))
                << pickup->gameObject()->name() << " is not among its chunk's objects";
            EXPECT_NE(pickup->pickupCollider.get(), nullptr);
            EXPECT_TRUE(pickup->pickupCollider->isTrigger);
            EXPECT_NE(pickup->meshRenderer.get(), nullptr);
        }
        const auto spawns = chunk.GetComponentsInChildren<SpawnUpgrade>(true);
        spawnPoints += static_cast<int>(spawns.size());
        letters += static_cast<int>(chunk.GetComponentsInChildren<DailyLetterPickup>(true).size());
        shoes += static_cast<int>(chunk.GetComponentsInChildren<SpringJumpPickup>(true).size());
        // Chunks with a minimum in the jetpack range stay out of the share worked out below, in
        // both of its counts.
        if (Catalogue(*piece) && piece->zMinimum < TrackPiece::kJetpackMinimumZ) {
            ++catalogue;
            if (!spawns.empty()) ++chunksWithSpawn;
        }
    }
    // Passes when at least a third of the counted chunks have a spawn point: 12 of 36 is enough,
    // 11 is not.
    EXPECT_GE(chunksWithSpawn * 3, catalogue) << "spawn points in about half the chunks";
    // The placement hides what it does not choose; the template shows all six.
    auto source = engine::Template::Load("Prefabs/Track/Pickups/SpawnPoint");
    ASSERT_TRUE(source);
    // A fresh instance is used because the spawn points in the chunks may already have had kinds
    // hidden.
    engine::GameObject* authored = engine::InstantiateTemplate(world(), *source);
    ASSERT_NE(authored, nullptr);
    SpawnUpgrade* spawn = authored->GetComponent<SpawnUpgrade>();
    ASSERT_NE(spawn, nullptr);
    for (const auto* kind : {&spawn->doubleScoreMultiplier, &spawn->flypackPickup, &spawn->magnetBooster,
                             &spawn->hhelmet, &spawn->gem, &spawn->mysteryBox})
        EXPECT_TRUE(kind->get() && (*kind)->activeSelf());
    EXPECT_GE(letters, 2);
    EXPECT_GE(shoes, 2);
}

TEST_F(PackagedPickupsTest, TheFeedbackTemplateSoundsFlashesAndClimbs) {
    auto source = engine::Template::Load("Prefabs/Track/Pickups/PickupParticles");
    ASSERT_TRUE(source);
    engine::GameObject* root = engine::InstantiateTemplate(world(), *source);
    ASSERT_NE(root, nullptr);
    PickupParticles* particles = root->GetComponent<PickupParticles>();
    ASSERT_NE(particles, nullptr);
    EXPECT_NE(particles->CoinPickup.Clip, nullptr);
    EXPECT_NE(particles->PowerUpPickup.Clip, nullptr);
    EXPECT_NE(particles->CoinEFX.get(), nullptr);
    std::vector<const engine::Material*> materials;
    // Both flashes go through the same checks, and their materials are kept to be compared after
    // the loop.
    for (PickupParticles::EffectDetails* effect : {&particles->coinEffect, &particles->powerupEffect}) {
        ASSERT_NE(effect->target.get(), nullptr);
        const auto* renderer = effect->target->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->sharedMaterial());
        EXPECT_FALSE(renderer->enabled()) << "a flash shows only while it plays";
        materials.push_back(renderer->sharedMaterial().get());
        // Swells past where it starts, then shrinks to nothing.
        const engine::AnimationCurve& scale = effect->scaleCurve;
        float peak = 0.0f;
        // Sampling in steps of 0.05 finds a peak anywhere along the curve. It must lie above the
        // starting value, so a flash that only shrinks fails.
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) peak = std::max(peak, scale.Evaluate(t));
        EXPECT_GT(peak, scale.Evaluate(0.0f));
        EXPECT_NEAR(scale.Evaluate(1.0f), 0.0f, 1e-4f);
        EXPECT_GT(effect->duration, 0.0f);
    }
    // Compares the materials by address: with a shared one, fading one flash would fade the other
    // too.
    EXPECT_NE(materials[0], materials[1]) << "each flash fades its own material";
    // One octave over 48 high coins, never falling on the way.
    EXPECT_NEAR(particles->compressCurve.Evaluate(0.0f), 0.0f, 1e-4f);
    // The curve must run from 0 to 1 across its whole range, so the climb starts at the plain
    // pitch and ends at its full height.
    EXPECT_NEAR(particles->compressCurve.Evaluate(1.0f), 1.0f, 1e-4f);
    // Starts at 0.05 because each sample is compared with the one 0.05 before it. Equal neighbours
    // pass, so a flat stretch is fine and only a drop fails.
    for (float t = 0.05f; t <= 1.0f; t += 0.05f)
        EXPECT_GE(particles->compressCurve.Evaluate(t), particles->compressCurve.Evaluate(t - 0.05f));
}

}  // namespace
}  // namespace TrackContentTesting
