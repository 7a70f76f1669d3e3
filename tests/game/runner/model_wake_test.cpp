// A model waking: an unowned selected runner gives way to the free one, the trophy hides, and the
// profile's runner, outfit and ride show. The menu avatar hears the idle calls only when one is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/progression/player_info.h"
#include "tests/game/runner/model_fixture.h"

namespace {

using CharacterType = Characters::CharacterType;
using ModelTesting::BuildModel;
using ModelTesting::BuiltModel;
using ModelTesting::ModelOptions;

ModelOptions ThreeOfEach() {
    ModelOptions options;
    // Positions matter to the tests: Comet is at index 2, so a model that showed the first ride
    // regardless of the profile would be noticed.
    options.runners = {"ovela", "tirsa", "kemmet"};
    options.rides = {"Scooter", "Roadster", "Comet"};
    return options;
}

class ModelWakeTest : public ::testing::Test {
  protected:
    // Declared ahead of the options and built for each test, so the test can still change the
    // profile before it builds a model.
    ModelTesting::ModelScene scene_;
    ModelOptions options_ = ThreeOfEach();
};

TEST(ModelWake, AnUnownedSelectedRunnerBecomesTheFreeOneInItsFirstOutfit) {
    struct Case {
        const char* what;
        CharacterType selected;
        int symbols;  // collected for the selected runner
        CharacterType shown;
        int outfit;
    };
    // tirsa costs 10 symbols, kemmet 5000 (bought with coins, counted in symbols once bought).
    const std::vector<Case> cases = {
        {"no symbols", CharacterType::tirsa, 0, CharacterType::ovela, 0},
        {"one short", CharacterType::tirsa, 9, CharacterType::ovela, 0},
        {"owned", CharacterType::tirsa, 10, CharacterType::tirsa, 1},
        {"not bought", CharacterType::kemmet, 0, CharacterType::ovela, 0},
        {"the free one", CharacterType::ovela, 0, CharacterType::ovela, 2},
    };
    // Symbols and selections are stored in the profile, so each case sets up a scene of its own
    // instead of sharing one through the fixture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelTesting::ModelScene scene;
        PlayerInfo& profile = scene.profile();
        // Ovela is given outfit 2 and any other selected runner outfit 1, while falling back must
        // end at outfit 0. The expected index can therefore not be a leftover of either choice.
        profile.SetCurrentCharacter(CharacterType::ovela);
        profile.SetCurrentThemeIndex(2);
        profile.SetCurrentCharacter(c.selected);
        if (c.selected != CharacterType::ovela) profile.SetCurrentThemeIndex(1);
        // Ownership is decided at the wake from what is collected here: 9 of tirsa's 10 symbols
        // fall back to ovela, 10 keep tirsa in outfit 1.
        if (c.symbols > 0) profile.CollectSymbol(c.selected, c.symbols);

        BuiltModel built = BuildModel(scene.world(), ThreeOfEach());
        // The fallback is written to the profile as well, not only shown on the model.
        EXPECT_EQ(profile.currentCharacter(), c.shown);
        EXPECT_EQ(profile.currentThemeIndex(), c.outfit);
        // The fixture's runners are keyed by the names of the enum values, which lets the expected
        // type find its parts.
        const std::string shown(engine::EnumName(c.shown));
        for (const auto& [name, parts] : built.runners) EXPECT_EQ(built.Shows(name), name == shown) << name;
        const ModelTesting::RunnerParts& runner = built.runners.at(shown);
        EXPECT_TRUE(runner.skins[static_cast<std::size_t>(c.outfit)]->IsShown());
        EXPECT_EQ(built.model->currentHead.get(), runner.heads[static_cast<std::size_t>(c.outfit)]);
        // The profile's runner keeps its own material, without the value that the opponents'
        // copies carry.
        EXPECT_FALSE(runner.heads[static_cast<std::size_t>(c.outfit)]->sharedMaterial()->HasFloat("_Factor"));
    }
}

TEST_F(ModelWakeTest, TheTrophyHidesAndTheProfilesRideShows) {
    // Must come before the build, because the model reads the ride from the profile while it
    // wakes.
    scene_.profile().SetCurrentMoto("Comet");
    BuiltModel built = BuildModel(scene_.world(), options_);
    EXPECT_FALSE(built.trophy->gameObject()->activeSelf());
    // The trophy can still be reached through the model although its object is inactive.
    EXPECT_EQ(built.model->JInagBei(), built.trophy);
    EXPECT_EQ(built.model->motoCustomization.get(), built.rideSwitcher);
    EXPECT_EQ(built.rideSwitcher->currentMotoIndex, 2);
    EXPECT_TRUE(built.rides[2].body->gameObject()->activeSelf());
    EXPECT_FALSE(built.rides[0].body->gameObject()->activeSelf());
    EXPECT_EQ(built.model->CurrentHelmet(), built.rides[2].helmet);
    // Showing the ride at the wake follows the same rule as a later switch: the helmet is known to
    // the model, but its renderer waits for the power-up.
    EXPECT_FALSE(built.rides[2].helmet->enabled());
}

TEST_F(ModelWakeTest, IdleCallsReachTheAvatarOnlyWhenOneIsSet) {
    BuiltModel built = BuildModel(scene_.world(), options_);
    ModelTesting::RecordingAvatar* ovela = built.runners.at("ovela").avatar;
    ASSERT_EQ(built.model->avatarAnimations.get(), ovela);
    // Drops whatever was recorded during the wake, so the list below holds just the three calls,
    // in order.
    ovela->calls.clear();
    built.model->StartIdleAnimations(true);
    built.model->StartIdlePopupAnimations();
    built.model->StopIdleAnimations();
    EXPECT_EQ(ovela->calls, (std::vector<std::string>{"idle model screen", "popup", "stop"}));

    // Without an avatar the three calls must do nothing. Ovela's recorder still exists and would
    // show a fourth entry if the model reached it by another way.
    built.model->avatarAnimations.Reset();
    built.model->StartIdleAnimations(false);
    built.model->StartIdlePopupAnimations();
    built.model->StopIdleAnimations();
    EXPECT_EQ(ovela->calls.size(), 3u);
}

TEST_F(ModelWakeTest, TheAnimationPlayerAndBonesAreTheModelsOwn) {
    BuiltModel built = BuildModel(scene_.world(), options_);
    EXPECT_EQ(built.model->GetAnimation(), built.animation) << "found on the root when none is set";
    // Compared with the node found by its path in the skeleton, so another node of the same name
    // elsewhere would not pass.
    EXPECT_EQ(built.model->BoneHead(), built.skeleton->Find("hips/spine/head"));
    EXPECT_EQ(built.model->characterRoot(), built.model->transform());
}

}  // namespace
