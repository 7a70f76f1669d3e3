// The ride switcher through the model: which ride shows, its helmet under the helmet power-up, the
// opponents' look of the rides, the menu clip and the spinning wheels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/game/runner/model_fixture.h"

namespace {

using ModelTesting::BuildModel;
using ModelTesting::BuiltModel;
using ModelTesting::ModelOptions;
using ModelTesting::RideParts;

// Reads the object's own active flag. A helmet also has the enabled flag of its renderer, which
// the power-up switches, and the tests check the two separately.
bool Active(const engine::MeshRenderer* part) {
    return part->gameObject()->activeSelf();
}

// The ride whose deck, fin, handlebar and helmet objects are shown; -1 for none, -2 for a mix.
int ShownRide(const BuiltModel& built) {
    // Wheels take no part in the comparison, because switching rides leaves their objects as they
    // are. A ride built without a helmet is judged by its other three parts.
    int shown = -1;
    for (std::size_t i = 0; i < built.rides.size(); ++i) {
        const RideParts& ride = built.rides[i];
        const bool on = Active(ride.body);
        if (Active(ride.back) != on || Active(ride.front) != on || (ride.helmet && Active(ride.helmet) != on))
            return -2;
        if (!on) continue;
        // A second shown ride counts as a mix. With rides 0 and 2 both active the result is -2,
        // not 2.
        if (shown >= 0) return -2;
        shown = static_cast<int>(i);
    }
    return shown;
}

engine::MeshRenderer* Head(const BuiltModel& built) {
    // Looked up at each call, so it follows the model when a switch of outfit changes the head.
    return built.model->currentHead.get();
}

class ModelRidesTest : public ::testing::Test {
  protected:
    ModelTesting::ModelScene scene_;
};

TEST_F(ModelRidesTest, AnUnknownRideHidesEveryRideKeepsTheIndexAndLeavesNoHelmet) {
    // Roadster is shown first, so there is a ride to hide, an index other than the default to keep
    // and a helmet to let go of.
    BuiltModel built = BuildModel(scene_.world());
    built.model->ChangeMotoModel("Roadster");
    ASSERT_EQ(ShownRide(built), 1);
    ASSERT_EQ(built.rideSwitcher->currentMotoIndex, 1);

    // Emptied so that the error found below can only come from the next call.
    scene_.log().Clear();
    built.model->ChangeMotoModel("Hovercraft");
    EXPECT_TRUE(scene_.log().Contains(engine::LogLevel::Error, "No Such Hovercraft Moto Here."));
    EXPECT_EQ(ShownRide(built), -1);
    // The index still names the last ride that was found. It does not by itself tell that a ride
    // is visible.
    EXPECT_EQ(built.rideSwitcher->currentMotoIndex, 1);
    EXPECT_EQ(built.model->CurrentHelmet(), nullptr);

    // The hidden helmet of the ride before must not stand in for the head.
    scene_.log().Clear();
    // Started twice to show that the warning is not repeated. The count covers every warning since
    // the clear, so no other one may appear either.
    built.model->OnHHelmetStart();
    built.model->OnHHelmetStart();
    EXPECT_TRUE(Head(built)->enabled());
    EXPECT_FALSE(built.rides[1].helmet->enabled());
    EXPECT_EQ(scene_.log().Count(engine::LogLevel::Warning), 1) << "logged once";
    // Ending the power-up without a helmet must leave the head on, just as the start did.
    built.model->OnHHelmetEnd();
    EXPECT_TRUE(Head(built)->enabled());
}

TEST_F(ModelRidesTest, TheLastRideOfADuplicateNameIsShown) {
    ModelOptions options;
    // Scooter stands at index 0 and index 2, with a different ride between them.
    options.rides = {"Scooter", "Roadster", "Scooter"};
    BuiltModel built = BuildModel(scene_.world(), options);
    // Asks the switcher directly, since its return value, the helmet of the ride it picked, shows
    // which of the two was taken. Had the first one been shown as well, ShownRide would give -2.
    EXPECT_EQ(built.rideSwitcher->ChangeMoto("Scooter"), built.rides[2].helmet);
    EXPECT_EQ(ShownRide(built), 2);
    EXPECT_EQ(built.rideSwitcher->currentMotoIndex, 2);
}

TEST_F(ModelRidesTest, TheHelmetStaysOffUntilThePowerUpAndTheHeadComesBackAtItsEnd) {
    BuiltModel built = BuildModel(scene_.world());
    const RideParts& roadster = built.rides[1];
    built.model->ChangeMotoModel("Roadster");
    EXPECT_EQ(built.model->CurrentHelmet(), roadster.helmet);
    // The helmet's object becomes active with its ride, while its renderer stays disabled. The
    // power-up then only has to swap two renderers: helmet on and head off, and the reverse at its
    // end.
    EXPECT_TRUE(Active(roadster.helmet));
    EXPECT_FALSE(roadster.helmet->enabled());
    EXPECT_TRUE(Head(built)->enabled());

    built.model->OnHHelmetStart();
    EXPECT_TRUE(roadster.helmet->enabled());
    EXPECT_FALSE(Head(built)->enabled());
    built.model->OnHHelmetEnd();
    EXPECT_FALSE(roadster.helmet->enabled());
    EXPECT_TRUE(Head(built)->enabled());

    // The ride changes while the power-up is still running, with no end call between, so the
    // helmet of the new ride must be put into its off state by the switch itself.
    built.model->OnHHelmetStart();
    built.model->ChangeMotoModel("Scooter");
    EXPECT_FALSE(built.rides[0].helmet->enabled()) << "a ride shown anew wears no helmet";
    // The start above disabled the head and nothing has ended the power-up since, so only hiding
    // the rides can account for the head being back.
    built.model->HideMoto();
    EXPECT_EQ(ShownRide(built), -1);
    EXPECT_TRUE(Head(built)->enabled()) << "hiding the rides shows the head";
}

TEST_F(ModelRidesTest, ARideWithoutAHelmetLeavesTheHeadShown) {
    ModelOptions options;
    options.helmets = false;
    BuiltModel built = BuildModel(scene_.world(), options);
    built.model->ChangeMotoModel("Scooter");
    ASSERT_EQ(ShownRide(built), 0);
    // The head may be turned off only when a helmet can take its place. Here there is none, so the
    // start logs a warning and the runner keeps its head.
    built.model->OnHHelmetStart();
    EXPECT_TRUE(Head(built)->enabled());
    EXPECT_TRUE(scene_.log().Contains(engine::LogLevel::Warning, "no helmet"));
}

TEST_F(ModelRidesTest, TheWheelsAreNeverShownOrHiddenBySwitching) {
    BuiltModel built = BuildModel(scene_.world());
    // One wheel is off and the other on, so a switch that wrongly activates wheels shows on ride 0
    // and one that wrongly hides them shows on ride 1.
    built.rides[0].cheLun->gameObject()->SetActive(false);
    // The steps run in this order on one model, each starting from what the one before left
    // behind.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"show", [&] { built.model->ChangeMotoModel("Scooter"); }},
        {"show another", [&] { built.model->ChangeMotoModel("Roadster"); }},
        {"unknown", [&] { built.model->ChangeMotoModel("Hovercraft"); }},
        {"hide all", [&] { built.model->HideMoto(); }},
        {"opponents", [&] { built.model->ChangeMotoModelMats("Scooter"); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        EXPECT_FALSE(Active(built.rides[0].cheLun));
        EXPECT_TRUE(Active(built.rides[1].cheLun));
    }
}

TEST_F(ModelRidesTest, TheOpponentsLookCopiesEveryRidesBodyBackFrontAndWheelButNotTheHelmet) {
    BuiltModel built = BuildModel(scene_.world());
    // Set after the model has woken, so the switcher has to read the shader at the moment it makes
    // the copies.
    built.rideSwitcher->shader = engine::ShaderKind::Unlit;
    // Gives the model Scooter's helmet as the current one. The opponents' switch to Roadster below
    // shows the other ride but does not replace that helmet.
    built.model->ChangeMotoModel("Scooter");
    const engine::MaterialPtr helmetBefore = built.rides[1].helmet->sharedMaterial();

    built.model->ChangeMotoModelMats("Roadster");
    EXPECT_EQ(ShownRide(built), 1);
    EXPECT_EQ(built.model->CurrentHelmet(), built.rides[0].helmet) << "the helmet kept is the one before";
    // Goes over both rides, not just the one shown: the hidden Scooter gets copies too.
    for (const RideParts& ride : built.rides) {
        for (const engine::MeshRenderer* part : {ride.body, ride.back, ride.front, ride.cheLun}) {
            SCOPED_TRACE(part->gameObject()->name());
            const engine::MaterialPtr now = part->sharedMaterial();
            EXPECT_EQ(now->shader(), engine::ShaderKind::Unlit);
            EXPECT_FLOAT_EQ(now->GetFloat("_Factor"), 0.33f);
            EXPECT_EQ(now->GetColor("_MainColor"), engine::Color(0.3f, 0.3f, 0.3f, 0.0f));
        }
        EXPECT_FALSE(ride.helmet->sharedMaterial()->HasFloat("_Factor"));
    }
    // Pointer equality is stricter than the check for the float: even an unchanged copy of the
    // helmet's material would fail.
    EXPECT_EQ(built.rides[1].helmet->sharedMaterial(), helmetBefore);
}

TEST_F(ModelRidesTest, WithoutARideSwitcherNothingBreaks) {
    ModelOptions options;
    options.rideSwitcher = false;
    BuiltModel built = BuildModel(scene_.world(), options);
    // Goes through the calls on the model that depend on the ride switcher. None may crash, and
    // the head must still be on after the power-up has started and ended.
    built.model->ChangeMotoModel("Scooter");
    built.model->ChangeMotoModelMats("Scooter");
    built.model->OnHHelmetStart();
    built.model->OnHHelmetEnd();
    built.model->HideMoto();
    built.model->StartPlayMotoAnimation("Scooter");
    built.model->ControllRotateAnimation("Scooter", true);
    built.model->ControllRotateAnimationSpeed("Scooter", 2.0f);
    EXPECT_EQ(built.model->CurrentHelmet(), nullptr);
    EXPECT_TRUE(Head(built)->enabled());
    // The log is not cleared after the build, so a report made while waking counts as well. Nine
    // chances to report, the wake and eight calls, may leave only one entry.
    int missing = 0;
    for (const engine::LogEntry& entry : scene_.log().entries())
        if (entry.message.find("MotoCustomize is missing") != std::string::npos) ++missing;
    EXPECT_EQ(missing, 1) << "the missing switcher is reported once";
}

TEST_F(ModelRidesTest, TheMenuClipIsRegisteredOnceAndPlayed) {
    BuiltModel built = BuildModel(scene_.world());
    engine::Animation& anim = *built.animation;
    // Counted after the wake, so the difference is what the two plays add: one clip, although it
    // is played twice.
    const int clipsBefore = anim.clipCount();
    built.model->StartPlayMotoAnimation("Roadster");
    built.model->StartPlayMotoAnimation("Roadster");
    EXPECT_EQ(anim.clipCount(), clipsBefore + 1);
    EXPECT_EQ(anim.GetClip("Roadster_menu"), built.rides[1].menuClip);
    EXPECT_TRUE(anim.IsPlaying("Roadster_menu"));

    // A clip of that name already there stays.
    const auto other = ModelTesting::MakeClip("Scooter_menu", "Skeleton");
    anim.AddClip(other);
    built.model->StartPlayMotoAnimation("Scooter");
    EXPECT_EQ(anim.GetClip("Scooter_menu"), other);
    EXPECT_TRUE(anim.IsPlaying("Scooter_menu"));

    scene_.log().Clear();
    built.model->StartPlayMotoAnimation("Hovercraft");
    EXPECT_TRUE(scene_.log().Contains(engine::LogLevel::Error, "No Such Hovercraft Moto Here."));
}

TEST_F(ModelRidesTest, TheWheelsSpinStopAndTakeTheirSpeedByRideName) {
    BuiltModel built = BuildModel(scene_.world());
    engine::Animation& roadsterWheels = *built.rides[1].wheelSpin;
    engine::Animation& scooterWheels = *built.rides[0].wheelSpin;
    const std::string spin = roadsterWheels.clip->name();
    // Stopped by hand, so that it would be seen playing if starting Roadster's wheels reached it
    // too.
    scooterWheels.Stop();

    // Stopping comes before starting, so the check for playing cannot pass merely because the
    // wheels were already turning.
    built.model->ControllRotateAnimation("Roadster", false);
    EXPECT_FALSE(roadsterWheels.IsPlaying(spin));
    built.model->ControllRotateAnimation("Roadster", true);
    EXPECT_TRUE(roadsterWheels.IsPlaying(spin));
    EXPECT_FALSE(scooterWheels.isPlaying()) << "another ride is left alone";
    built.model->ControllRotateAnimationSpeed("Roadster", 0.25f);
    EXPECT_FLOAT_EQ(roadsterWheels.GetState(spin)->speed(), 0.25f);
    // The state keeps its speed while stopped, so the untouched 1.0 shows that only the named ride
    // was changed.
    EXPECT_FLOAT_EQ(scooterWheels.GetState(scooterWheels.clip->name())->speed(), 1.0f);

    for (const auto& call : std::vector<std::function<void()>>{
             [&] { built.model->ControllRotateAnimation("Hovercraft", true); },
             [&] { built.model->ControllRotateAnimationSpeed("Hovercraft", 1.0f); }}) {
        // Cleared before each call, so each of the two has to log the error itself.
        scene_.log().Clear();
        call();
        EXPECT_TRUE(scene_.log().Contains(engine::LogLevel::Error, "No Such Hovercraft Moto Here."));
    }
}

}  // namespace
