// The helmet, the coin magnet and double score as the run controller steps them: what each start shows
// and each end undoes, the helmet's three endings, a restart, and a pickup in the frame the run ends.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "attachments_fixture.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/progression/player_info.h"
#include "game/runner/particle_burst.h"
#include "game/track/on_trigger_object.h"

namespace AttachmentTesting {
namespace {

using Stop = CharacterAttachment::StopFlag;

// Counts timers instead of just looking for one, because a restart that left the old timer beside
// the new one would otherwise go unnoticed.
int TimersOf(PropType type) {
    int count = 0;
    for (const auto& prop : GameStats::Instance().GetActivePowerups())
        if (prop->type == type) ++count;
    return count;
}

// Add only readies the routines; their first step comes with the collection's next Update. Until
// then no pickup is counted and no new timer is taken.
void AddAll(CharacterAttachmentCollection& collection) {
    collection.Add(*collection.HHelmet());
    collection.Add(*collection.CoinMagnet());
    collection.Add(*collection.ScoreMultiplier());
}

using AttachmentsTest = AttachmentsFixture;

// Compares addresses: the accessors must return the very components the fixture made, since AddAll
// reaches the attachments through them.
TEST_F(AttachmentsTest, TheCollectionFindsTheSceneAttachments) {
    EXPECT_EQ(attachments().HHelmet(), helmet);
    EXPECT_EQ(attachments().CoinMagnet(), magnet);
    EXPECT_EQ(attachments().ScoreMultiplier(), multiplier);
}

TEST_F(AttachmentsTest, TheMagnetShowsItselfWhileItRunsAndUndoesItAllWhenItRunsOut) {
    OnTriggerObject& volume = *runner->coinMagnetCollider;
    int otherHandler = 0;
    // This handler is there to be displaced. Starting the magnet must leave one handler in the
    // list, and this count must still be 0 at the end.
    volume.OnEnter.Add([&](engine::Collider&) { ++otherHandler; });
    attachments().Add(*magnet);
    Step();
    EXPECT_TRUE(magnet->IsActive());
    EXPECT_EQ(GameStats::Instance().pickedUpPowerups(), 1);
    // The timer was made and counted down once within the same step, hence the tolerance of one
    // frame.
    EXPECT_NEAR(magnet->Powerup->timeLeft, Duration(PropType::coinmagnet), kFrame);
    EXPECT_TRUE(magnetMesh->enabled());
    EXPECT_TRUE(magnetVolume->enabled());
    EXPECT_EQ(volume.OnEnter.count(), 1u) << "the magnet's handler replaces the others";
    EXPECT_TRUE(MagnetLoopPlaying());
    const engine::AnimationState* hold = clips->GetState("hold_magnet");
    EXPECT_TRUE(hold->enabled());
    EXPECT_EQ(hold->layer(), 3);
    EXPECT_FLOAT_EQ(hold->weight(), 0.9f);
    ASSERT_EQ(hold->mixingTransforms().size(), 1u);
    // Mixing from the shoulder limits the hold clip to that part of the model, so the other clips
    // can go on moving the rest.
    EXPECT_EQ(hold->mixingTransforms()[0].transform.get(), model->shoulderTransform.get());
    EXPECT_EQ(clips->CallsOf(engine::AnimationVerb::Play).size(), 1u);
    // The coin sparkles follow the magnet as the runner moves.
    PlaceRunner({20.0f, 0.0f, 400.0f});
    // One more step is needed because the flash is placed by the running magnet, not by the move
    // itself. With the runner at (20, 0, 400) and the hand offset by (3, 12, 4), both should be at
    // about (23, 12, 404).
    Step();
    EXPECT_EQ(coinFlash->position(), magnetMesh->transform()->position());

    // The extra second is only a limit: a magnet that never ends fails here instead of looping
    // forever. StepUntil returns in the frame the magnet ends, while its power-down sound is still
    // busy.
    ASSERT_TRUE(StepUntil([&] { return !magnet->IsActive(); }, Duration(PropType::coinmagnet) + 1.0f));
    EXPECT_FALSE(attachments().IsActive(*magnet));
    EXPECT_FALSE(magnetMesh->enabled());
    EXPECT_FALSE(magnetVolume->enabled());
    EXPECT_FALSE(MagnetLoopPlaying());
    EXPECT_FALSE(hold->enabled());
    EXPECT_EQ(coinFlash->localPosition(), PickupParticles::coinEfxOffset);
    EXPECT_EQ(Busy(), (Strings{"magnet powerdown"}));
    EXPECT_EQ(otherHandler, 0);
}

TEST_F(AttachmentsTest, DoubleScoreHoldsForItsTimeAndEndsWithItsPowerDown) {
    attachments().Add(*multiplier);
    Step();
    EXPECT_TRUE(PlayerInfo::Instance().doubleScore());
    EXPECT_EQ(TimersOf(PropType::doubleMultiplier), 1);
    ASSERT_TRUE(StepUntil([&] { return !PlayerInfo::Instance().doubleScore(); },
                          Duration(PropType::doubleMultiplier) + 1.0f));
    // The clock can stand for the time since the pickup only because SetUp steps no frame. A frame
    // stepped there would shift this value.
    EXPECT_NEAR(engine::Time::time(), Duration(PropType::doubleMultiplier), 2 * kFrame);
    EXPECT_FALSE(attachments().IsActive(*multiplier));
    EXPECT_EQ(Busy(), (Strings{"multiplier powerdown"}));
}

TEST_F(AttachmentsTest, ASecondPickupRestartsEachOneWithAFullTimerAndWithoutItsEnd) {
    AddAll(attachments());
    // Two seconds of use separate a restarted timer from an old one: a timer that was merely kept
    // would be about 2 s short, far outside the one-frame tolerance below.
    Step(120);
    const auto firstHelmetTimer = helmet->Powerup;
    AddAll(attachments());
    // Double score is off until the restarted routine's first step.
    EXPECT_FALSE(PlayerInfo::Instance().doubleScore());
    Step();
    // The restart takes a new timer and does not refill the first; the count of 1 below shows that
    // the first one is gone as well.
    EXPECT_NE(helmet->Powerup, firstHelmetTimer);
    // Only the first pair spells out its type, which fixes the type of the list; the other two are
    // converted to it.
    for (const auto& [type, attachment] :
         {std::pair<PropType, CharacterAttachment*>{PropType::hhelmet, helmet},
          {PropType::coinmagnet, magnet},
          {PropType::doubleMultiplier, multiplier}}) {
        SCOPED_TRACE(std::string(engine::EnumName(type)));
        EXPECT_NEAR(attachment->Powerup->timeLeft, Duration(type), kFrame);
        EXPECT_EQ(TimersOf(type), 1);
        EXPECT_TRUE(attachments().IsActive(*attachment));
    }
    // Two starts with no end between them: the restart drops the old routine without running its
    // ending, which is also why no power-down sound is busy.
    EXPECT_EQ(model->calls, (Strings{"OnHHelmetStart", "OnHHelmetStart"}));
    EXPECT_TRUE(PlayerInfo::Instance().doubleScore());
    EXPECT_TRUE(magnetMesh->enabled());
    EXPECT_TRUE(MagnetLoopPlaying());
    EXPECT_EQ(Busy(), Strings{});
    // Each start counts as a pickup, so three attachments started twice give 6.
    EXPECT_EQ(GameStats::Instance().pickedUpPowerups(), 6);
}

TEST_F(AttachmentsTest, TheyKeepRunningThroughAFlightWhileTheirTimersStandStill) {
    // Set before the pickup so that the first step has a stumble to end.
    runner->SetIsStumbling(true);
    AddAll(attachments());
    Step();
    EXPECT_FALSE(runner->IsStumbling()) << "a helmet or a magnet ends a stumble";
    game->flying = true;
    const float left = helmet->Powerup->timeLeft;
    // Flies one second longer than the magnet's whole time; a duration of 10 s would give 660
    // frames. A timer that still ran in flight would have ended the magnet by then.
    Step(static_cast<int>(Duration(PropType::coinmagnet) * 60.0f) + 60);
    // The casts give the braced list a single element type; with three different pointer types it
    // would not compile.
    for (CharacterAttachment* attachment :
         {static_cast<CharacterAttachment*>(helmet), static_cast<CharacterAttachment*>(magnet),
          static_cast<CharacterAttachment*>(multiplier)}) {
        SCOPED_TRACE(attachment->typeName());
        EXPECT_TRUE(attachments().IsActive(*attachment));
    }
    // The helmet's timer must not have lost even one frame, so the value is compared with the one
    // read before the flight.
    EXPECT_FLOAT_EQ(helmet->Powerup->timeLeft, left);
    EXPECT_TRUE(PlayerInfo::Instance().doubleScore());
    EXPECT_TRUE(MagnetLoopPlaying());
}

TEST_F(AttachmentsTest, TheCrashBurstEmitsBrieflyAndSwitchesItselfOffForTheNextCrash) {
    // These times fix the frame counts below. Emission lasts 0.1 s, or 6 frames, and a particle
    // lives 0.5 s, so the last one is gone after about 36 frames. The checks fall at frame 3
    // (emitting), frame 9 (stopped, particles still in the air) and frame 40 (switched off).
    crashEffect->SetStartLifetime(0.5f);
    auto* burst = crashEffect->gameObject()->AddComponent<ParticleBurst>();
    burst->emitSeconds = 0.1f;
    // The second pass proves that switching the object on again starts the burst afresh; a burst
    // that worked only once would fail there.
    for (int crash = 0; crash < 2; ++crash) {
        SCOPED_TRACE(crash == 0 ? "first crash" : "second crash");
        crashEffect->gameObject()->SetActive(true);
        crashEffect->Play();
        Step(3);
        EXPECT_TRUE(crashEffect->isPlaying());
        Step(6);
        EXPECT_FALSE(crashEffect->isPlaying());
        EXPECT_TRUE(crashEffect->gameObject()->activeSelf()) << "its particles fly on";
        Step(31);
        EXPECT_FALSE(crashEffect->gameObject()->activeSelf());
    }
}

// How a helmet ends, with the sounds it plays then and whether its crash shows.
struct HelmetEnding {
    const char* name;
    // Must bring the helmet to its end before returning, since the test checks the result straight
    // after it without another step.
    std::function<void(AttachmentsFixture&)> end;
    // Compared with Busy as a whole list, so both the order and the absence of other sounds
    // matter.
    Strings sounds;
    bool crash;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// bytes of the struct.
void PrintTo(const HelmetEnding& c, std::ostream* os) {
    *os << c.name;
}

class HelmetEndingTest : public AttachmentsFixture, public ::testing::WithParamInterface<HelmetEnding> {
  protected:
    void End() { GetParam().end(*this); }
};

TEST_P(HelmetEndingTest, PlaysItsSoundsAndCrashOnlyAsItsEndingAsks) {
    // Half a second of normal running comes first, so each ending meets a helmet that has started
    // and recorded its start call.
    attachments().Add(*helmet);
    Step(30);
    ASSERT_TRUE(helmet->IsActive());
    End();
    EXPECT_FALSE(helmet->IsActive());
    EXPECT_FALSE(attachments().IsActive(*helmet));
    // Every ending, the silent one included, must pair the start with exactly one end call; only
    // the sounds and the crash differ.
    EXPECT_EQ(model->calls, (Strings{"OnHHelmetStart", "OnHHelmetEnd"}));
    EXPECT_EQ(Busy(), GetParam().sounds);
    EXPECT_EQ(crashEffect->gameObject()->activeSelf(), GetParam().crash);
    EXPECT_EQ(crashEffect->isPlaying(), GetParam().crash);
    if (GetParam().crash) {
        // Its timer is dropped at the next count-down.
        Step();
        EXPECT_EQ(TimersOf(PropType::hhelmet), 0);
    }
}

// The last argument turns each case's name into a part of the test's name, so the names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Helmet, HelmetEndingTest,
    ::testing::Values(HelmetEnding{"RunsOut",
                                   [](AttachmentsFixture& f) {
                                       // The test has already run 30 frames, so this passes the
                                       // end by about half a second. For a duration of 10 s it
                                       // steps 602 frames, 632 in all. The sounds and the crash
                                       // effect must last that long to be seen by the checks.
                                       f.Step(static_cast<int>(f.Duration(PropType::hhelmet) * 60.0f) + 2);
                                   },
                                   {"helmet powerdown", "helmet crash"},
                                   true},
                      HelmetEnding{"AbsorbsAHit",
                                   [](AttachmentsFixture& f) {
                                       // Setting the flag ends nothing by itself; the helmet acts
                                       // on it in the next step. Its timer has not run out, so no
                                       // power-down sound is expected.
                                       f.helmet->stop = Stop::Stop;
                                       f.Step();
                                   },
                                   {"helmet crash"},
                                   true},
                      HelmetEnding{"BackToTheMenu",
                                   [](AttachmentsFixture& f) {
                                       // With stepping off, the frame leaves the helmet running.
                                       // Marking sets it to stop, and the single direct Update
                                       // then lets it finish without a sound or a crash.
                                       f.game->stepping = false;
                                       f.Step();
                                       f.attachments().MarkAllStoppedSilently();
                                       f.attachments().Update();
                                   },
                                   {},
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// A pickup in the frame the run ends: no step comes until the menu (or the next run) marks every
// attachment stopped and steps them once.
struct EndingFrame {
    const char* name;
    bool alreadyRunning;  // the pickup restarts what an earlier one started
    // Stop::Stop selects MarkAllStopped; any other value takes the silent branch.
    Stop stop;
    Strings sounds;
};

void PrintTo(const EndingFrame& c, std::ostream* os) {
    *os << c.name;
}

class EndingFramePickupTest : public AttachmentsFixture, public ::testing::WithParamInterface<EndingFrame> {};

TEST_P(EndingFramePickupTest, LeavesNothingOnOnceTheAttachmentsAreStopped) {
    const EndingFrame& c = GetParam();
    if (c.alreadyRunning) {
        // The step matters: it makes this first pickup really start, so there is something
        // switched on for the later stop to undo.
        AddAll(attachments());
        Step();
    }
    // This pickup stays pending. Its routines are never stepped before the stop, because the ten
    // frames below pass without an attachment update.
    AddAll(attachments());
    game->stepping = false;  // the run ended: no runner state is current
    Step(10);
    if (c.stop == Stop::Stop)
        attachments().MarkAllStopped();
    else
        attachments().MarkAllStoppedSilently();
    // The game no longer steps the collection, so the test makes the one update in which the stop
    // takes effect.
    attachments().Update();

    for (CharacterAttachment* attachment :
         {static_cast<CharacterAttachment*>(helmet), static_cast<CharacterAttachment*>(magnet),
          static_cast<CharacterAttachment*>(multiplier)}) {
        SCOPED_TRACE(attachment->typeName());
        EXPECT_FALSE(attachment->IsActive());
        EXPECT_FALSE(attachments().IsActive(*attachment));
    }
    EXPECT_FALSE(PlayerInfo::Instance().doubleScore());
    EXPECT_FALSE(MagnetLoopPlaying());
    EXPECT_FALSE(magnetMesh->enabled());
    EXPECT_FALSE(magnetVolume->enabled());
    // The only start comes from the earlier pickup, and the stop adds its end. A fresh pickup
    // never showed the helmet, so it must record neither call.
    const Strings helmetCalls = c.alreadyRunning ? Strings{"OnHHelmetStart", "OnHHelmetEnd"} : Strings{};
    EXPECT_EQ(model->calls, helmetCalls);
    EXPECT_EQ(Busy(), c.sounds);
    // Only routines that took their first step count: the earlier three, not the pending ones, so
    // 3 and not 6.
    EXPECT_EQ(GameStats::Instance().pickedUpPowerups(), c.alreadyRunning ? 3 : 0);
}

// Among the four cases only a restarted helmet stopped with Stop::Stop makes a sound. A fresh one
// has nothing to break, and the silent stop mutes the restarted one.
INSTANTIATE_TEST_SUITE_P(Attachments, EndingFramePickupTest,
                         ::testing::Values(EndingFrame{"FreshToTheMenu", false, Stop::StopSilently, {}},
                                           EndingFrame{"FreshIntoANewRun", false, Stop::Stop, {}},
                                           EndingFrame{"RestartedToTheMenu", true, Stop::StopSilently, {}},
                                           EndingFrame{
                                               "RestartedIntoANewRun", true, Stop::Stop, {"helmet crash"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace AttachmentTesting
