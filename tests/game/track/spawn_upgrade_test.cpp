// Power-up placement: spacing along the run, each kind's own gap, and the weighted draw.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "game/track/spawn_upgrade.h"
#include "game/track/spawn_upgrade_manager.h"
#include "pickup_fixture.h"

namespace {

// Resolves freshly built spawn points at chosen distances and checks which power-up, if any, the
// shared SpawnUpgradeManager lets them show. Weights and gaps are written straight into the
// manager, Restart begins a new run, and scripted draws replace chance. Distances must rise within
// a run, because each shown power-up pushes the next allowed z forward.
class SpawnUpgradeTest : public PickupTesting::PickupFixture {
  protected:
    void SetUp() override {
        PickupFixture::SetUp();
        MakeScene();
        manager().SetRandomSource(&random());
    }
    static SpawnUpgradeManager& manager() { return SpawnUpgradeManager::Instance(); }

    void SetKinds(std::array<int, 6> weights, std::array<float, 6> gaps = {}) {
        for (std::size_t i = 0; i < 6; ++i) {
            manager().pickups[i].spawnProbability = weights[i];
            manager().pickups[i].spawnDistanceMin = gaps[i];
        }
    }

    SpawnUpgrade& MakeSpawn(float z) {
        engine::GameObject* root = world().CreateUnderConstruction("spawn", nullptr);
        root->transform()->SetPosition({0.0f, 0.0f, z});
        auto* spawn = root->AddComponent<SpawnUpgrade>();
        // The children are created in this order, so a child's index is the kind's index. It must
        // match the order of the manager's pickups, or Resolve would report the wrong kind.
        for (auto kind : {&SpawnUpgrade::doubleScoreMultiplier, &SpawnUpgrade::flypackPickup,
                          &SpawnUpgrade::magnetBooster, &SpawnUpgrade::hhelmet, &SpawnUpgrade::gem,
                          &SpawnUpgrade::mysteryBox})
            (spawn->*kind).Reset(world().CreateUnderConstruction("kind", root->transform()));
        world().FinishConstruction(*root);
        return *spawn;
    }

    // The index of the kind shown at a spawn point at z, or -1.
    int Resolve(float z) {
        SpawnUpgrade& spawn = MakeSpawn(z);
        std::vector<engine::GameObject*> shown;
        spawn.PerformRandomizer(shown);
        if (shown.empty()) return -1;
        EXPECT_EQ(shown.size(), 1u);
        const engine::Transform* root = spawn.transform();
        for (int i = 0; i < root->childCount(); ++i)
            if (root->GetChild(i)->gameObject() == shown.front()) return i;
        // Kept apart from -1: something was shown, but it is not a direct child of this spawn
        // point.
        return -2;
    }
};

TEST_F(SpawnUpgradeTest, MissingRowsAndAMissingGameLeaveNothingToDraw) {
    // The test resources carry no upgrade table, and the manager was made with the scene's Game.
    EXPECT_TRUE(log().Contains("SpawnUpgradeManager: no upgrade row for doubleMultiplier"));
    for (const SpawnUpgradeManager::PickupType& kind : manager().pickups) {
        EXPECT_EQ(kind.spawnProbability, 0);
        EXPECT_EQ(kind.spawnDistanceMin, 0.0f);
    }
    manager().Restart();
    EXPECT_EQ(Resolve(5000.0f), -1);
    EXPECT_EQ(manager().spawnZ, 2000.0f);

    // The Game goes first and the singletons are reset after it, so the next Instance call builds
    // a new manager that finds no Game.
    world().DestroyImmediate(game->gameObject());
    engine::Singletons::ResetAll();
    SpawnUpgradeManager::Instance().Restart();
    EXPECT_TRUE(log().Contains("SpawnUpgradeManager made without a Game; distancePerMeter is 8"));
    EXPECT_EQ(SpawnUpgradeManager::Instance().spawnSpacing, 2400.0f);
}

TEST_F(SpawnUpgradeTest, PowerUpsKeepTheirSpacingAndEachKindItsOwnGap) {
    struct Step {
        float z;
        int shown;
    };
    // One kind with a gap of 4000, on top of the general spacing of 2400. Shown at 2100, it blocks
    // the spacing up to 4500 and itself up to 6100. At 4500.5 the spacing is over but the gap is
    // not, so nothing shows. Both limits are exclusive: 4500 exactly is still too early.
    SetKinds({1, 0, 0, 0, 0, 0}, {4000.0f});
    manager().Restart();
    for (int i = 0; i < 8; ++i) random().Push(0.0);
    const Step steps[] = {
        {2000.0f, -1},                                // at the start distance: nothing yet
        {2100.0f, 0},  {4500.0f, -1}, {4500.5f, -1},  // the kind's gap runs to 6100
        {6100.5f, 0},  {8000.0f, -1}, {8500.6f, -1}, {10100.6f, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.z);
        EXPECT_EQ(Resolve(step.z), step.shown);
    }
}

TEST_F(SpawnUpgradeTest, TheGlobalSpacingHoldsForEveryKind) {
    SetKinds({1, 1, 1, 1, 1, 1});
    manager().Restart();
    // The running weights are 1, 2, 3, 4 and so on, and the first above 3 is the fourth, so index
    // 3 shows.
    for (int i = 0; i < 4; ++i) random().Push(3.0);
    EXPECT_EQ(Resolve(2000.5f), 3);
    EXPECT_EQ(Resolve(4400.5f), -1);
    EXPECT_EQ(Resolve(4401.0f), 3);
}

TEST_F(SpawnUpgradeTest, TheDrawTakesTheFirstKindWhoseRunningWeightExceedsIt) {
    struct Draw {
        double value;
        int shown;
    };
    SetKinds({0, 10, 10, 0, 0, 0});
    // The running weights are 0, 10 and 20. A draw of 0 passes over the weightless first kind, 10
    // already belongs to the third, and 25, above the total, still gives the last kind with a
    // weight.
    for (const Draw& draw : {Draw{0, 1}, Draw{9, 1}, Draw{10, 2}, Draw{19, 2}, Draw{25, 2}}) {
        SCOPED_TRACE(draw.value);
        // Clears the spacing left by the draw before; otherwise the same z would be refused.
        manager().Restart();
        random().Push(draw.value);
        EXPECT_EQ(Resolve(3000.0f), draw.shown);
    }
}

TEST_F(SpawnUpgradeTest, WithNoEligibleKindNothingShowsAndTheSpacingStays) {
    SetKinds({5, 0, 0, 0, 0, 0}, {100000.0f});
    manager().Restart();
    random().Push(0.0);
    EXPECT_EQ(Resolve(3000.0f), 0);
    EXPECT_EQ(manager().spawnZ, 3000.0f + 2400.0f);
    // Past the spacing at 5400 but well inside the kind's own gap, so nothing is shown and the
    // next allowed z must not move.
    EXPECT_EQ(Resolve(6000.0f), -1);
    EXPECT_EQ(manager().spawnZ, 5400.0f);
}

TEST_F(SpawnUpgradeTest, TwoCloseSpawnPointsNeverBothShow) {
    SetKinds({1, 1, 1, 1, 1, 1});
    manager().Restart();
    random().Push(0.0);
    // A second draw is ready, so the refusal at 3100 comes from the spacing, which runs to 5400,
    // and not from a lack of numbers.
    random().Push(0.0);
    EXPECT_EQ(Resolve(3000.0f), 0);
    EXPECT_EQ(Resolve(3100.0f), -1);
}

}  // namespace
