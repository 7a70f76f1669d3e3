// The run controller's phases as a run goes through them: menu staging, the start of a run, the endless
// intro, the run clock, the meters and the hand-over after a death.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "controller_fixture.h"
#include "engine/util/mathf.h"
#include "game/ui/ui_screen_controller.h"

namespace ControllerTesting {
namespace {

// Steps a run controller through its phases frame by frame and checks what each one leaves behind:
// the staged menu, the intro, running, a death and the menu again. Each test builds its scene with
// MakeScene, advances it with Frame or RunUntil, and reads the results off the controller and the
// objects around it. GetCharacterState is null in the menu, during the intro and after a death, so
// tests that need Running either wait for it or switch to it with ChangeState. Two small
// CharacterState subclasses take Running's place where a hand-over or a death must fall on a known
// step.
class GamePhasesTest : public ControllerFixture {};

TEST_F(GamePhasesTest, MenuStagingRaisesOnMenuScreenShownOnceOnItsSecondStep) {
    MakeScene();
    int shown = 0;
    // Added before the first frame, so the count covers the staging from its very first step.
    Game::OnMenuScreenShown.Add(game, [&shown] { ++shown; });
    Frame(1);  // start, the game intro, the first staging step
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_FALSE(game->IsInGame.Value());
    EXPECT_EQ(shown, 0);
    Frame(1);
    EXPECT_EQ(shown, 1);
    // Ten more frames would push the count past 1 if the event were raised on every staged frame.
    Frame(10);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(game->GetCharacterState(), nullptr);
}

TEST_F(GamePhasesTest, MenuStagingPutsRunnerChaserAndCameraInTheMenuPoseWhateverTheRunLeft) {
    MakeScene();
    int staged = 0;
    game->OnStageMenuSequence.Add(game, [&staged] { ++staged; });
    Frame(2);
    // Pass 0 checks the first staging. The end of the loop body then scatters the pose and stages
    // again, so pass 1 expects the same values from a disturbed scene, with the staging count at
    // 2.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(staged, pass + 1);
        EXPECT_EQ(character->transform()->position(), glm::vec3(0.0f, 0.68f, 0.0f));
        EXPECT_FLOAT_EQ(camera->fieldOfView(), 43.0f / kAspect);
        const glm::vec3 expectedCamera =
            glm::vec3(0.0f, 0.68f, 0.0f) + running->cameraOffset + glm::vec3(0.0f, 0.8f, 0.0f);
        EXPECT_LT(glm::distance(characterCamera->transform()->localPosition(), expectedCamera), 1e-4f);
        const glm::quat pitch = engine::Mathf::Euler(21.50143f, 0.0f, 0.0f);
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared: close to 1 means equal, whichever sign the camera holds.
        EXPECT_GT(std::abs(glm::dot(characterCamera->transform()->localRotation(), pitch)), 0.99999f);
        EXPECT_FALSE(characterCamera->enabled());
        EXPECT_FALSE(guard->enabled());
        EXPECT_FALSE(model->meshBlobShadow->enabled());
        EXPECT_EQ(guard->calls.back(), "Hide");
        EXPECT_FALSE(stats->pausePowerups);

        // A run leaves everything elsewhere; staging again restores the pose.
        character->transform()->SetPosition({20.0f, 29.0f, 3000.0f});
        characterCamera->transform()->SetLocalPosition({5.0f, 50.0f, 2950.0f});
        camera->SetFieldOfView(70.0f);
        characterCamera->SetEnabled(true);
        guard->SetEnabled(true);
        stats->pausePowerups = true;
        // Two frames are needed again after this call, because the staging takes two steps.
        game->StartTopMenu();
        Frame(2);
    }
}

TEST_F(GamePhasesTest, StartNewRunIsInGameAndRaisesOnGameStartedBeforeTheIntrosFirstStep) {
    MakeScene();
    Frame(2);
    // A snapshot taken inside the OnGameStarted handler. The intro's first step changes the
    // restart and rotation counts, so reading them after a frame could not show which came first.
    struct Seen {
        bool inGame;
        bool inTopMenu;
        int restarts;
        std::size_t rideClips;
    };
    std::vector<Seen> seen;
    Game::OnGameStarted.Add(game, [&] {
        seen.push_back({game->IsInGame.Value(), game->IsInTopMenu.Value(), character->restarts,
                        model->rotations.size()});
    });
    const int restartsBefore = character->restarts;
    const std::size_t ridesBefore = model->rotations.size();
    game->StartNewRun();
    // No frame has been stepped since StartNewRun, so one entry proves that the event is raised
    // inside that call. The assert also guards the indexing of seen[0] below.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].inGame);
    EXPECT_FALSE(seen[0].inTopMenu);
    EXPECT_EQ(seen[0].restarts, restartsBefore);
    EXPECT_EQ(seen[0].rideClips, ridesBefore);

    Frame(1);  // the intro's first step
    EXPECT_EQ(character->restarts, restartsBefore + 1);
    // Asserted rather than expected, because back() on the next line needs an element.
    ASSERT_EQ(model->rotations.size(), ridesBefore + 1);
    EXPECT_TRUE(model->rotations.back().second);
    EXPECT_EQ(game->GetCharacterState(), nullptr);
}

TEST_F(GamePhasesTest, TheEndlessIntroResetsTheStatisticsAtBothEndsAndEndsInRunningAt60OverAspect) {
    MakeScene();
    Frame(2);
    // Both flags are set to the opposite of what the intro must leave, so the checks below cannot
    // pass on values that were there already.
    game->isDead = true;
    game->ingameTouchDetection = false;
    const int resetsBefore = stats->resets;
    game->StartNewRun();
    Frame(1);
    EXPECT_EQ(stats->resets, resetsBefore + 1);
    EXPECT_FALSE(game->isDead);
    EXPECT_TRUE(game->ingameTouchDetection);
    // Read after the intro's first step, when the field of view still has its menu value, as the
    // check against 43 over the aspect confirms further down.
    const float fovStart = camera->fieldOfView();

    // Halfway through, the field of view is on its way and nothing has been reset again.
    Frame(60);
    EXPECT_EQ(stats->resets, resetsBefore + 1);
    EXPECT_EQ(game->GetCharacterState(), nullptr);
    EXPECT_FLOAT_EQ(fovStart, 43.0f / kAspect);
    EXPECT_GT(camera->fieldOfView(), fovStart);
    EXPECT_LT(camera->fieldOfView(), 60.0f / kAspect);

    // The 61 stands for the frames already stepped since StartNewRun: 1 for the intro's first step
    // and 60 up to the halfway checks. The sum is therefore the length of the whole intro, not
    // just of its second half.
    const int frames = headless().RunUntil([this] { return game->GetCharacterState() == running; }, 400) + 61;
    ASSERT_EQ(game->GetCharacterState(), running);
    // The intro lasts the runner's "introRun" clip.
    EXPECT_NEAR(frames * kFrame, kIntroLength, 2.5f * kFrame);
    // One reset came with the first step and none had followed by halfway, so the second belongs
    // to the later part of the intro.
    EXPECT_EQ(stats->resets, resetsBefore + 2);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f / kAspect);
    EXPECT_EQ(model->rotationSpeeds.back(), 1.0f);
    EXPECT_TRUE(guard->enabled());
    EXPECT_TRUE(game->isReadyForSlideinPowerups);
    EXPECT_TRUE(game->isReadyForVideoPowerups);

    // Running's routine is current and stepped every frame.
    const int steps = running->steps;
    Frame(3);
    EXPECT_EQ(running->steps, steps + 3);
}

TEST_F(GamePhasesTest, AMissingChaserSkipsOnlyItsStepsAndIsLoggedOnce) {
    MakeScene(/*withChaser=*/false);
    int shown = 0;
    Game::OnMenuScreenShown.Add(game, [&shown] { ++shown; });
    Frame(2);
    game->StartNewRun();
    headless().RunUntil([this] { return game->GetCharacterState() == running; }, 400);
    EXPECT_EQ(game->GetCharacterState(), running);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f / kAspect);
    game->StartTopMenu();
    Frame(2);
    // One staging before the run and one after it, and both must get as far as the event without a
    // chaser.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(character->transform()->position(), glm::vec3(0.0f, 0.68f, 0.0f));

    int chaserLines = 0;
    // The scene has been staged twice and has played an intro by now, so a message logged at each
    // use would show up here as a higher count.
    for (const engine::LogEntry& entry : log().entries())
        if (entry.message.find("FollowingGuard is missing") != std::string::npos) ++chaserLines;
    // Once for the controller, once for the endless manager.
    EXPECT_EQ(chaserLines, 2);
}

struct HoldCase {
    const char* name;
    bool purchase;
    bool tutorial;
};

TEST_F(GamePhasesTest, TheRunClockHoldsUnderAnOpenPurchaseAndOnTheTutorialTrack) {
    Track* track = MakeTrack();
    MakeScene();
    Frame(2);
    // Goes straight to Running without StartNewRun, so no intro has to be waited out.
    game->ChangeState(running);
    Frame(1);

    const HoldCase cases[] = {
        {"open purchase", true, false}, {"tutorial track", false, true}, {"both", true, true}};
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken afresh for each case, because the previous one ended by letting the clock run for
        // 30 frames.
        const float before = game->GetDuration();
        const int updatesBefore = speed->updates;
        // This flag belongs to the class, not to the scene, so it has to be cleared again below.
        // The checks in between are expectations, which do not leave the loop when they fail, so
        // the clearing is still reached.
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = c.purchase;
        track->SetIsRunningOnTutorialTrack(c.tutorial);
        Frame(30);
        EXPECT_NEAR(game->GetDuration(), before, 1e-3f);
        // The level speed is asked every frame; its own ramp holds under the same conditions.
        EXPECT_EQ(speed->updates, updatesBefore + 30);

        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
        track->SetIsRunningOnTutorialTrack(false);
        // With both holds gone the clock gains exactly these 30 frames. The held time is not made
        // up afterwards.
        Frame(30);
        EXPECT_NEAR(game->GetDuration(), before + 30 * kFrame, 1e-3f);
    }
}

TEST_F(GamePhasesTest, UpdateMetersRoundsHalvesToTheEvenNeighbour) {
    MakeScene();
    Frame(1);
    // The rows fit one meter for every 8 units of z. So 20 is 2.5 and gives 2, while 28 is 3.5 and
    // gives 4; rounding halves away from zero would turn the 20 into 3 and the 4 into 1. The rows
    // for 30 and 34, at 3.75 and 4.25, are not ties.
    const struct {
        float z;
        float meters;
    } cases[] = {{20.0f, 2.0f}, {28.0f, 4.0f}, {12.0f, 2.0f}, {4.0f, 0.0f},   {36.0f, 4.0f},
                 {30.0f, 4.0f}, {34.0f, 4.0f}, {0.0f, 0.0f},  {-20.0f, -2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        character->transform()->SetPosition({0.0f, 0.0f, c.z});
        // Called directly, with no frame stepped, so nothing can move the character between
        // setting its position and reading the meters.
        game->UpdateMeters();
        EXPECT_EQ(stats->meters, c.meters);
    }
}

// Hands over to `next` inside its own first step, then keeps writing to its own frame.
class HandingOverState : public CharacterState {
  public:
    CharacterState* next = nullptr;
    // Kept in the component rather than in the routine, so the test can still read it once the
    // routine has been replaced.
    std::vector<std::string> notes;
    engine::Routine Begin() override {
        // A local of the coroutine, so it lives in the coroutine's frame. If ChangeState destroyed
        // that frame at once, the append after it would write to a dead string.
        std::string note(200, 'x');
        Game::Instance()->ChangeState(next);
        note += " after the hand-over";
        // Drops the 200 characters of padding, leaving just the appended text.
        notes.push_back(note.substr(200));
        co_await engine::NextFrame();
        // Reached only if the replaced routine is stepped once more, which would add a second
        // note.
        notes.push_back("resumed");
    }
};

TEST_F(GamePhasesTest, ARoutineReplacedInsideItsOwnStepFinishesThatStepAndNeverRunsAgain) {
    MakeScene();
    HandingOverState* handing = world().CreateGameObject("Handing")->AddComponent<HandingOverState>();
    handing->next = running;
    Frame(2);
    game->ChangeState(handing);
    Frame(1);
    EXPECT_EQ(handing->notes, std::vector<std::string>{" after the hand-over"});
    EXPECT_EQ(game->GetCharacterState(), running);
    // The new state is current at once, but its routine takes its first step in the next frame.
    // Two more frames therefore give two steps.
    EXPECT_EQ(running->steps, 0);
    Frame(2);
    EXPECT_EQ(running->steps, 2);
    EXPECT_EQ(handing->notes.size(), 1u);
}

TEST_F(GamePhasesTest, PowerUpStatesHandBackToRunningAtOnce) {
    MakeScene();
    // The spring shoes picked up below start with this many jumps left.
    game->springLevel = 3;
    Frame(2);
    game->ChangeState(running);
    Frame(1);
    const struct {
        const char* name;
        std::function<void()> pickup;
    } cases[] = {{"jetpack", [this] { game->PickupFlypack(); }},
                 {"head start", [this] { game->Megaheadstart(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.pickup();
        EXPECT_NE(game->GetCharacterState(), running);
        Frame(1);
        EXPECT_EQ(game->GetCharacterState(), running);
    }
    // The spring shoes bounce before they hand back.
    game->PickupPogostick(true);
    Frame(1);
    EXPECT_TRUE(game->IsInSpringJumpMode());
    EXPECT_EQ(game->springJumpsLeft, 3);
    // The jetpack and the head start together count as one flypack pickup.
    EXPECT_EQ(stats->flypackPickups(), 1);
    EXPECT_EQ(stats->powerJumperPickups(), 1);
    EXPECT_TRUE(flypack->headStart);
    EXPECT_TRUE(springJump->willShowPickup);
}

// Dies in its third step, as a fatal hit inside Running's step would.
class DyingState : public CharacterState {
  public:
    int steps = 0;
    engine::Routine Begin() override {
        for (;;) {
            // Die is called from inside this state's own routine, which then suspends as usual. A
            // step count that stays at 3 shows that it was not resumed.
            if (++steps == 3) Game::Instance()->Die();
            co_await engine::NextFrame();
        }
    }
};

TEST_F(GamePhasesTest, DieHandsOverAndStagesTheMenuThreeSecondsLater) {
    MakeScene();
    DyingState* dying = world().CreateGameObject("Dying")->AddComponent<DyingState>();
    Frame(2);
    game->StartNewRun();
    headless().RunUntil([this] { return game->GetCharacterState() == running; }, 400);
    ASSERT_EQ(game->GetCharacterState(), running);
    Frame(30);

    // Both handlers write to one list, so the order of the two events can be checked as well as
    // their arrival.
    std::vector<std::string> order;
    float reportedDuration = -1.0f;
    game->OnGameOver.Add(game, [&](GameStats& over) {
        order.push_back("OnGameOver");
        reportedDuration = over.duration;
        EXPECT_EQ(&over, stats);
    });
    Game::OnGameEnded.Add(game, [&] { order.push_back("OnGameEnded"); });
    int shown = 0;
    Game::OnMenuScreenShown.Add(game, [&shown] { ++shown; });

    game->ChangeState(dying);
    // The third of these frames is the one in which the state dies, so everything checked next has
    // happened within that step.
    Frame(3);
    const float durationAtDeath = game->GetDuration();
    EXPECT_EQ(order, (std::vector<std::string>{"OnGameOver", "OnGameEnded"}));
    EXPECT_NEAR(reportedDuration, durationAtDeath, 1e-4f);
    EXPECT_GT(reportedDuration, 2.5f);
    EXPECT_TRUE(stats->pausePowerups);
    EXPECT_TRUE(game->isDead);
    EXPECT_EQ(game->GetCharacterState(), nullptr);
    EXPECT_EQ(dying->steps, 3);

    // Still the run for 3 s of game time, then the menu.
    Frame(static_cast<int>(3.0f / kFrame) - 2);
    EXPECT_TRUE(game->IsInGame.Value());
    EXPECT_EQ(shown, 0);
    // The frames before stopped two short of 3 s, and the limit of 10 here keeps a late menu from
    // passing.
    headless().RunUntil([this] { return game->IsInTopMenu.Value(); }, 10);
    EXPECT_FALSE(game->IsInGame.Value());
    EXPECT_NEAR(game->GetDuration() - durationAtDeath, 3.0f, 3.0f * kFrame);
    // The menu flag is already set at the first staging step, while the event comes with the
    // second.
    Frame(1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(stats->pausePowerups);
    EXPECT_EQ(dying->steps, 3);
}

// A screen controller that only records the hand-overs at the end of a run.
class RecordingScreens : public UIScreenController {
  public:
    int gameOvers = 0;
    int toFrontScreen = 0;
    void GameOverTriggered() override { ++gameOvers; }
    void GoToMainMenuFromGame(engine::GameObject* /*sender*/) override { ++toFrontScreen; }
    // The empty overrides keep the base class's own versions from running on an object that holds
    // nothing but this component.
    void ShowMainMenu() override {}
    void Awake() override {}
    void Start() override {}
    void LateUpdate() override {}
};

TEST_F(GamePhasesTest, WithAScreenControllerTheDeathHandsOverToTheGameOverScreen) {
    // Created before the scene, so it is already in the world when the controller starts.
    RecordingScreens* screens = world().CreateGameObject("MessageCenter")->AddComponent<RecordingScreens>();
    MakeScene();
    DyingState* dying = world().CreateGameObject("Dying")->AddComponent<DyingState>();
    StartRunAndFinishIntro();
    // The run's fourth death: no continue is offered.
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 8;
    game->ChangeState(dying);
    Frame(3);
    ASSERT_TRUE(game->isDead);
    const float durationAtDeath = game->GetDuration();
    headless().RunUntil([screens] { return screens->gameOvers > 0; }, 400);
    EXPECT_NEAR(game->GetDuration() - durationAtDeath, 3.0f, 4.0f * kFrame);
    // Extra frames after the first hand-over, so that a repeated one or a late move to the front
    // screen would be counted.
    Frame(60);
    EXPECT_EQ(screens->gameOvers, 1);
    // The game-over screen leads on from the staged menu; the death never goes to the front screen.
    EXPECT_EQ(screens->toFrontScreen, 0);
    EXPECT_TRUE(game->IsInTopMenu.Value());
}

}  // namespace
}  // namespace ControllerTesting
