/*
 * Builds the small world the pickup tests run in: a recording statistics object, a game, a runner
 * with its abilities and particles, a track, a coin pool and a coin line manager. SetUp only swaps
 * in the statistics; a test calls MakeScene itself, so it can set preferences first, and then
 * MakeCoin for single coins. Objects with several parts are put together under construction and
 * finished last.
 */
#include "pickup_fixture.h"

#include "game/runner/coin_magnet.h"
#include "game/runner/hhelmet.h"
#include "game/runner/score_multiplier.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/asset_ref.h"
#include "game/track/glow.h"
#include "game/track/pickup_rotate.h"
#include "game/track/track_object.h"

namespace PickupTesting {

void PickupFixture::SetUp() {
    TrackFixture::SetUp();
    auto stats = std::make_unique<RecordingStats>();
    // The raw pointer is taken before ownership moves to GameStats. It is a borrowed view, valid
    // only as long as this object stays installed.
    stats_ = stats.get();
    GameStats::Replace(std::move(stats));
}

void PickupFixture::MakeScene(int idleCoins) {
    engine::GameObject* run = world().CreateGameObject("Game");
    game = run->AddComponent<RecordingGame>();
    run->AddComponent<HHelmet>();
    run->AddComponent<CoinMagnet>();
    run->AddComponent<ScoreMultiplier>();
    engine::GameObject* runner = world().CreateUnderConstruction("Character", nullptr);
    character = runner->AddComponent<Character>();
    character->jumpHeightNormal = 20.0f;
    character->jumpHeightSuperShoes = 60.0f;
    flypack = runner->AddComponent<Flypack>();
    springJump = runner->AddComponent<SpringJump>();
    particles = runner->AddComponent<PickupParticles>();
    world().FinishConstruction(*runner);
    track = &MakeTrack();
    engine::GameObject* merge = world().CreateUnderConstruction("CoinPool", nullptr);
    pool = merge->AddComponent<CoinPool>();
    pool->coinPrefab = engine::AssetRef<engine::Template>("Prefabs/Pickups/TestCoin");
    // Idle coins are left unfinished under the pool, which is itself still under construction.
    // Finishing the pool below completes them with it.
    for (int i = 0; i < idleCoins; ++i) MakeCoin(merge->transform(), false);
    world().FinishConstruction(*merge);
    lines = world().CreateGameObject("CoinLineManager")->AddComponent<CoinLineManager>();
}

Coin& PickupFixture::MakeCoin(engine::Transform* parent, bool wake) {
    engine::GameObject* root = world().CreateUnderConstruction("coin", parent);
    root->AddComponent<TrackObject>();
    Coin* coin = root->AddComponent<Coin>();
    engine::GameObject* pivot = world().CreateUnderConstruction("coin_pivot", root->transform());
    pivot->transform()->SetLocalPosition({0.0f, 5.0f, 0.0f});
    coin->meshRenderer.Reset(pivot->AddComponent<engine::MeshRenderer>());
    engine::GameObject* shine = world().CreateUnderConstruction("glow", pivot->transform());
    shine->transform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
    shine->AddComponent<engine::MeshRenderer>();
    coin->glow.Reset(shine->AddComponent<Glow>());
    PickupRotate* rotate = root->AddComponent<PickupRotate>();
    rotate->target.Reset(pivot->transform());
    // Finished only after the renderer, glow and spin target are tied together, so the parts find
    // their references when they wake. With wake false the caller has to finish the parent.
    if (wake) world().FinishConstruction(*root);
    return *coin;
}

}  // namespace PickupTesting
