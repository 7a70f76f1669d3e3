/*
 * Checks the table of game layers against the engine's layer names, in both directions.
 * RegisterLayerNames puts the names into the engine, Init looks the numbers up into the table, and
 * Instance builds the table on first use and then keeps it. The names and the table are separate
 * static state, so the fixture resets both before and after each test.
 */
#include "game/startup/layers.h"

#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"

namespace {

class LayersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::LayerMask::ResetNames();
        engine::Singletons::ResetAll();
    }
    void TearDown() override {
        engine::Singletons::ResetAll();
        engine::LayerMask::ResetNames();
    }

    // Built with the fixture, before SetUp runs, so it also records what is logged there.
    engine::LogCapture log;
};

TEST_F(LayersTest, TableNamesTheGameLayersInTheEngine) {
    const Layers& layers = Layers::Instance();
    struct Case {
        int id;
        const char* name;
    };
    const Case cases[] = {
        {layers.Default, "Default"},           {layers.HitBounceOnly, "HitBounceOnly"},
        {layers.KeepOnHelmet, "KeepOnHelmet"}, {layers._3DGUI, "3DGUI"},
        {layers.CELEBRATION, "CELEBRATION"},   {layers._2DGUI, "2DGUI"},
        {layers._2DOVERLAY, "2DOVERLAY"},      {layers.Obstacle, "Obstacle"},
    };
    for (const Case& c : cases) {
        // Stops the test on a missing layer, before -1 is used as a layer number.
        ASSERT_GE(c.id, 0) << c.name;
        EXPECT_EQ(engine::LayerMask::LayerToName(c.id), c.name);
        EXPECT_EQ(engine::LayerMask::NameToLayer(c.name), c.id);
    }
    EXPECT_EQ(layers.Default, 0);
    EXPECT_EQ(layers.Obstacle, 17);
    // The engine's own layers keep their places; 16 stays free for the track's rule by number.
    EXPECT_EQ(engine::LayerMask::LayerToName(1), "TransparentFX");
    EXPECT_EQ(engine::LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(engine::LayerMask::LayerToName(16), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(&Layers::Instance(), &layers);
}

TEST_F(LayersTest, NamesAreRegisteredBeforeAnyTableIsBuilt) {
    // Scenes name layers when they load, before the start-up sequence builds the table.
    EXPECT_EQ(engine::LayerMask::NameToLayer("KeepOnHelmet"), -1);
    Layers::RegisterLayerNames();
    // The second call must change nothing: registering is repeatable, so scene loading and
    // start-up can both ask for it.
    Layers::RegisterLayerNames();
    EXPECT_GE(engine::LayerMask::NameToLayer("KeepOnHelmet"), 0);
    // A mask holds one bit per layer, so two names give the two shifted bits joined.
    EXPECT_EQ(engine::LayerMask::GetMask({"HitBounceOnly", "KeepOnHelmet"}),
              (1 << Layers::Instance().HitBounceOnly) | (1 << Layers::Instance().KeepOnHelmet));
}

TEST_F(LayersTest, InitLooksEveryNameUpAgainAndKeepsNamesTheEngineKnows) {
    Layers::Init();
    const int first = Layers::Instance().CELEBRATION;
    engine::LayerMask::SetLayerName(first, "");
    // Moves the name from its old number to 20. The table keeps the old number until Init runs
    // again.
    engine::LayerMask::SetLayerName(20, "CELEBRATION");
    EXPECT_EQ(Layers::Instance().CELEBRATION, first);  // built once
    Layers::Init();
    EXPECT_EQ(Layers::Instance().CELEBRATION, 20);
    // Init finds the name at 20 and must not register it a second time at its old place.
    EXPECT_EQ(engine::LayerMask::LayerToName(first), "");
}

TEST_F(LayersTest, UnknownLayerIsLoggedAndGivesMinusOne) {
    EXPECT_EQ(Layers::FindLayer("NoSuchLayer"), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not find layer 'NoSuchLayer'."));
}

}  // namespace
