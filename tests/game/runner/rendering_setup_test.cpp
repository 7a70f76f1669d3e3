// The set-up of the player's rendering: clips registered once, the clip layers, the effects object,
// one subscription per event, and empty designer lists.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/core/transform.h"
#include "rendering_fixture.h"

namespace RenderingTesting {
namespace {

// Checks what the player's rendering does once at set-up and what its events then lead to, by
// comparing recorded clip calls, clip states and log entries with exact expectations. Most tests
// use the scene as the fixture gives it; the one on empty lists builds its own with chosen lists
// left out. Events are raised straight on the runner, the game, the flypack, the spring jump and
// the revive, so a missing or doubled subscription shows up as a missing or doubled call.
class RenderingSetupTest : public RenderingFixture {};

TEST_F(RenderingSetupTest, EveryDesignerClipIsRegisteredOnceUnderItsOwnName) {
    // Lists share clips (the run clip is in two lists and twice in one): each name comes once.
    Strings expected{"run",
                     "jump",
                     "hangtime",
                     "landing",
                     "dodgeLeft",
                     "dodgeRight",
                     "roll",
                     "hitMid",
                     "hitUpper",
                     "hitLower",
                     "hitMoving",
                     "fallInto",
                     "stumbleFall",
                     "stumbleMix",
                     "stumbleLeftSide",
                     "stumbleRightSide",
                     "stumbleLeftCorner",
                     "stumbleRightCorner",
                     "jetpackRun",
                     "jetpackDodgeLeft",
                     "jetpackDodgeRight",
                     "springRun",
                     "springHangtime",
                     "springDodgeLeft",
                     "springDodgeRight"};
    Strings registered = Registered();
    // Sorting both sides leaves the order of registration open, while a name registered twice
    // still fails, because the two lists would differ in length.
    std::sort(expected.begin(), expected.end());
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(registered, expected);

    // The swaps of the flight sets and the revive's running set register nothing again.
    flypack().OnStart.Invoke(false);
    flypack().OnStop.Invoke();
    springJump().OnStart.Invoke();
    springJump().OnStop.Invoke();
    revive().OnSwitchToRunning.Invoke();
    // One AddClip from any of the five events above is enough to fail here.
    EXPECT_TRUE(clips().CallsOf(engine::AnimationVerb::AddClip).empty());
}

TEST_F(RenderingSetupTest, AnEmptyListPlaysNothingAndIsWarnedAboutOnceAtSetUp) {
    // Names the three lists that are to be empty. "hitUpper" is not among them and serves as the
    // control, with 0 warnings.
    Build({{"hitMid", "run", "jetpackAnimations.run"}});
    // The quotes are part of the searched text. Without them a search for "run" would also count
    // the warning about "jetpackAnimations.run".
    const auto warnings = [&](const std::string& list) {
        int count = 0;
        for (const engine::LogEntry& entry : log().entries())
            if (entry.level == engine::LogLevel::Warning &&
                entry.message.find("clip list '" + list + "'") != std::string::npos)
                ++count;
        return count;
    };
    EXPECT_EQ(warnings("hitMid"), 1);
    EXPECT_EQ(warnings("run"), 1);
    EXPECT_EQ(warnings("jetpackAnimations.run"), 1);
    EXPECT_EQ(warnings("hitUpper"), 0);

    // A normal centre hit at middle height is answered by the hitMid list, which is empty here, so
    // no call at all may be recorded, not even one with an empty name.
    runner().NotifyOnStumble(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                             BasePlayer::StumbleVerticalHit::Middle, "box");
    EXPECT_TRUE(Calls().empty());
    // The other clips of a handler still play.
    runner().NotifyOnLanding();
    // With a filled run list a landing also queues "run" after this clip; here only that second
    // call drops out.
    EXPECT_EQ(Calls(), (Strings{"CrossFade landing 0.05"}));

    clips().ClearCalls();
    flypack().OnStart.Invoke(false);
    EXPECT_TRUE(Calls().empty());
    flypack().OnStop.Invoke();
    // The second flight swaps the empty jetpack list in again. The counts below stay at 1 because
    // the warning belongs to set-up and not to each use.
    flypack().OnStart.Invoke(false);
    EXPECT_EQ(warnings("run"), 1);
    EXPECT_EQ(warnings("jetpackAnimations.run"), 1);
}

TEST_F(RenderingSetupTest, TheCatchAndTheUpperBodyStumblesGetTheirLayers) {
    const engine::AnimationState* caught = clips().GetState("caught");
    EXPECT_EQ(caught->layer(), 4);
    // Set up but left disabled, so the catch on its higher layer has no effect until something
    // plays it.
    EXPECT_FALSE(caught->enabled());
    for (const char* name : {"stumble", "stumbleCornerLeft", "stumbleCornerRight"}) {
        SCOPED_TRACE(name);
        const engine::AnimationState* state = clips().GetState(name);
        EXPECT_EQ(state->layer(), 2);
        EXPECT_FLOAT_EQ(state->weight(), 1.0f);
        // An assertion that stops the test, since the next lines read element 0.
        ASSERT_EQ(state->mixingTransforms().size(), 1u);
        // Mixing from the spine downwards limits these clips to the upper body, so the legs can
        // keep running on layer 0 under a stumble on layer 2.
        EXPECT_EQ(state->mixingTransforms()[0].transform.get(), model().spineTransform.get());
        EXPECT_TRUE(state->mixingTransforms()[0].recursive);
    }
    // Controls: clips that get no special set-up stay on the base layer.
    for (const char* name : {"run", "jump", "stumbleFall", "hold_magnet"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(clips().GetState(name)->layer(), 0);
    }
}

TEST_F(RenderingSetupTest, TheEffectsObjectIsInitialisedWithTheModelOnce) {
    EXPECT_EQ(effects().initializations, 1);
    EXPECT_EQ(effects().initializedWith, &model());
}

TEST_F(RenderingSetupTest, EachEventReachesItsHandlerOnce) {
    // The event is held as a function, because the rows raise events of different owners and with
    // different arguments.
    struct Case {
        const char* what;
        std::function<void()> raise;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"jump", [&] { runner().NotifyOnJump(); }, {"CrossFade jump 0.15"}},
        {"jump after a train hit", [&] { runner().OnJumpIfHitByTrain.Invoke(); }, {"CrossFade jump 0.15"}},
        {"hangtime", [&] { runner().NotifyOnHangtime(); }, {"CrossFade hangtime 0.3"}},
        {"landing",
         [&] { runner().NotifyOnLanding(); },
         {"CrossFade landing 0.05", "CrossFadeQueued run 0.1"}},
        {"lane change",
         [&] { runner().NotifyOnChangeTrack(BasePlayer::OnChangeTrackDirection::Left); },
         {"CrossFade dodgeLeft 0.02", "CrossFadeQueued run 0.02"}},
        {"stumble",
         [&] {
             runner().NotifyOnStumble(BasePlayer::StumbleType::Bush, BasePlayer::StumbleHorizontalHit::Center,
                                      BasePlayer::StumbleVerticalHit::Lower, "bush");
         },
         {"CrossFade stumbleMix 0.05", "CrossFadeQueued run 0.5"}},
        {"speed-up", [&] { runner().OnSpeedUpStart.Invoke(); }, {"Play show_up"}},
        {"intro run",
         [&] { game().OnIntroRun.Invoke(); },
         {"Stop", "CrossFade introRun 0.1", "CrossFadeQueued run 0.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, so the comparison sees one event only. A handler subscribed twice
        // to the jump would give "CrossFade jump 0.15" two times and fail.
        clips().ClearCalls();
        c.raise();
        EXPECT_EQ(Calls(), c.expected);
    }
    // The halo is answered through the effects object and not through a clip, so it is checked on
    // that object's own record.
    effects().calls.clear();
    runner().NotifyOnHaloStart(nullptr);
    runner().NotifyOnHaloEnd();
    EXPECT_EQ(effects().calls, (Strings{"stars on", "stars off"}));
}

}  // namespace
}  // namespace RenderingTesting
