// Leaving and coming back to the game: focus and pause save the profile, a resume during a live run
// comes back on the pause screen after the next frame, and the pause screen's guards. The platform's
// notifications arrive through the input system, as the window hands them over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/device/http.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "game/progression/player_info.h"
#include "game/ui/ui_camera_screen_clipping.h"
#include "game/ui/ui_layout_context.h"
#include "tests/game/ui/screen_fixture.h"

namespace ScreenTesting {
namespace {

using Kind = engine::InputEvent::Kind;
using Names = std::vector<std::string>;

class ScreenResumeTest : public ScreenFixture {
  protected:
    // Pushes in the order given without stepping a frame in between, so the last name is the
    // screen on top.
    void PushAll(const Names& names) {
        for (const std::string& name : names) controller->PushScreen(name);
    }
    // A profile change nobody has saved yet.
    void MakeProfileDirty() {
        // Adds to the present amount instead of setting a fixed one, so the value differs from
        // what the profile holds.
        PlayerInfo::Instance().SetAmountOfCoins(PlayerInfo::Instance().amountOfCoins() + 5);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(PlayerInfo::Instance().dirty());
    }
};

TEST_F(ScreenResumeTest, OnlyALiveRunOnTheRunScreenComesBackPausedAfterTheNextFrame) {
    const struct {
        const char* label;
        bool game;
        bool dead;
        bool inVideoPowerups;
        bool getBtnPressed;
        Names stack;
        bool paused;
        // `resumed` counts the announcement and `paused` tells whether PauseUI is added. They
        // differ in most rows: a dead runner's return is announced once but opens no pause screen,
        // while behind an interstitial neither happens.
        int resumed;
    } cases[] = {
        {"live run", true, false, false, false, {"FrontUI", "IngameUI"}, true, 1},
        {"runner dead", true, true, false, false, {"FrontUI", "IngameUI"}, false, 1},
        {"video power-up offer", true, false, true, false, {"FrontUI", "IngameUI"}, false, 1},
        {"interstitial at a run start", true, false, false, true, {"FrontUI", "IngameUI"}, false, 0},
        {"menu on top", true, false, false, false, {"FrontUI"}, false, 1},
        {"game over on top", true, false, false, false, {"FrontUI", "IngameUI", "GameoverUI"}, false, 1},
        {"no run controller", false, false, false, false, {"FrontUI", "IngameUI"}, false, 1},
    };
    const struct {
        const char* label;
        Kind leave;
        // Each row runs once for a lost focus and once for a minimised window, because both ways
        // out must lead to the same result.
        Kind back;
    } ways[] = {{"focus", Kind::FocusLost, Kind::FocusGained}, {"pause", Kind::Minimised, Kind::Restored}};
    for (const auto& way : ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.label) + ": " + c.label);
            // Every row needs a scene of its own, since the stack, the run's flags and the event
            // counts would carry over. gtest's own SetUp and TearDown still run around the whole
            // test.
            SetUp();
            ScreenSceneOptions options;
            options.game = c.game;
            MakeScene(options);
            // Lets the controller's first run pass before the row's screens are pushed.
            Frame();
            PushAll(c.stack);
            // The row without a run controller leaves `game` null.
            if (game) {
                game->isDead = c.dead;
                game->isInVideoPowerups = c.inVideoPowerups;
            }
            UIScreenController::isGetBtnPressed = c.getBtnPressed;
            ScreenEvents events(*controller);
            Notify(way.leave);
            Frame();
            // Leaving alone must neither change the stack nor announce anything; both belong to
            // the return.
            EXPECT_EQ(controller->screenStack(), c.stack);
            EXPECT_EQ(events.resumed, 0);
            Notify(way.back);
            Frame();
            Names expected = c.stack;
            // For the live run the stack grows from FrontUI, IngameUI to FrontUI, IngameUI,
            // PauseUI. In the other rows it must stay as pushed.
            if (c.paused) expected.push_back("PauseUI");
            EXPECT_EQ(controller->screenStack(), expected);
            EXPECT_EQ(events.resumed, c.resumed);
            // Further frames show that the return is handled once: no second announcement and no
            // second pause screen.
            Frame(3);
            EXPECT_EQ(events.resumed, c.resumed);
            EXPECT_EQ(controller->screenStack(), expected);
            TearDown();
        }
    }
}

TEST_F(ScreenResumeTest, EveryResumeIsAnnouncedOnce) {
    MakeScene();
    Frame();
    ScreenEvents events(*controller);
    Notify(Kind::FocusLost);
    Frame();
    Notify(Kind::FocusGained);
    // Notify only schedules the event, so nothing can be announced before the next frame is
    // stepped.
    EXPECT_EQ(events.resumed, 0);
    Frame();
    EXPECT_EQ(events.resumed, 1);
    Notify(Kind::Minimised);
    Frame();
    Notify(Kind::Restored);
    // The second way of leaving brings the total to 2, and the extra frame would reveal a repeated
    // announcement.
    Frame(2);
    EXPECT_EQ(events.resumed, 2);
}

TEST_F(ScreenResumeTest, LeavingAlwaysSavesADirtyProfile) {
    const struct {
        const char* label;
        Kind leave;
        // The flag holds back the announcement and the stopping of the clock in the other tests,
        // but it must not hold back the save.
        bool getBtnPressed;
    } cases[] = {{"focus lost", Kind::FocusLost, false},
                 {"focus lost behind an interstitial", Kind::FocusLost, true},
                 {"paused", Kind::Minimised, false},
                 {"paused behind an interstitial", Kind::Minimised, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        MakeScene();
        Frame();
        // Done after the first frame because that frame writes to the profile as well, and the
        // change under test should be the latest one.
        MakeProfileDirty();
        UIScreenController::isGetBtnPressed = c.getBtnPressed;
        Notify(c.leave);
        Frame();
        EXPECT_FALSE(PlayerInfo::Instance().dirty());
        TearDown();
    }
}

TEST_F(ScreenResumeTest, LosingFocusDuringALiveRunStopsTheClock) {
    const struct {
        const char* label;
        Names stack;
        bool dead;
        bool getBtnPressed;
        // 0 is what RecordingGame::TriggerPause writes when asked to pause, so this column tells
        // whether the controller asked for it. The rows expecting 1 rely on TearDown having set
        // the clock going again after the live run.
        float timeScale;
    } cases[] = {
        {"live run", {"FrontUI", "IngameUI"}, false, false, 0.0f},
        {"runner dead", {"FrontUI", "IngameUI"}, true, false, 1.0f},
        {"menu", {"FrontUI"}, false, false, 1.0f},
        {"behind an interstitial", {"FrontUI", "IngameUI"}, false, true, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        MakeScene(WithGame());
        Frame();
        PushAll(c.stack);
        game->isDead = c.dead;
        UIScreenController::isGetBtnPressed = c.getBtnPressed;
        Notify(Kind::FocusLost);
        Frame();
        EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
        // Holds in every row: the controller notes the lost focus even where it leaves the clock
        // running.
        EXPECT_FALSE(controller->GameIsFocused());
        TearDown();
    }
}

TEST_F(ScreenResumeTest, ThePauseScreenNeedsALiveRunAndHoldsTheWayBackWhileCountingDown) {
    // Pushing a screen that is already in the stack goes back to it and drops those above:
    // IngameUI over a paused run leaves FrontUI, IngameUI. The countdown blocks just that step, so
    // FrontUI still gets through and leaves only itself.
    const struct {
        const char* label;
        bool game;
        bool dead;
        Names before;
        std::string push;
        bool waiting;
        Names stack;
    } cases[] = {
        {"no run controller",
         false,
         false,
         {"FrontUI", "IngameUI"},
         "PauseUI",
         false,
         {"FrontUI", "IngameUI"}},
        {"runner dead", true, true, {"FrontUI", "IngameUI"}, "PauseUI", false, {"FrontUI", "IngameUI"}},
        {"live run",
         true,
         false,
         {"FrontUI", "IngameUI"},
         "PauseUI",
         false,
         {"FrontUI", "IngameUI", "PauseUI"}},
        {"counting down",
         true,
         false,
         {"FrontUI", "IngameUI", "PauseUI"},
         "IngameUI",
         true,
         {"FrontUI", "IngameUI", "PauseUI"}},
        {"count-down over",
         true,
         false,
         {"FrontUI", "IngameUI", "PauseUI"},
         "IngameUI",
         false,
         {"FrontUI", "IngameUI"}},
        {"counting down, another screen",
         true,
         false,
         {"FrontUI", "IngameUI", "PauseUI"},
         "FrontUI",
         true,
         {"FrontUI"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        ScreenSceneOptions options;
        options.game = c.game;
        MakeScene(options);
        for (const std::string& name : c.before) controller->PushScreen(name);
        // Set after the screens in `before` are pushed, so the runner is alive while that stack is
        // built and the flag bears only on the push under test.
        if (game) game->isDead = c.dead;
        // Null in the rows that have not opened PauseUI yet, where there is no countdown to set.
        if (auto* pause = Cached<RecordingPauseScreen>("PauseUI")) pause->waiting = c.waiting;
        controller->PushScreen(c.push);
        EXPECT_EQ(controller->screenStack(), c.stack);
        TearDown();
    }
}

TEST_F(ScreenResumeTest, WakingMeasuresTheDisplayAndTakesTheWorldCamera) {
    // The expected sizes grow with the density: the banner is half of it and the touch threshold a
    // tenth, so 240 gives 120 and 24.
    const struct {
        float dpi;
        float bannerHeight;
        float touchThreshold;
    } cases[] = {{160, 80, 16}, {320, 160, 32}, {240, 120, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        SetUp();
        ScreenSceneOptions options;
        options.dpi = c.dpi;
        MakeScene(options);
        // Read before any frame, so the measuring has to happen while the controller wakes. The
        // thresholds on the UI camera are read only after one frame.
        EXPECT_FLOAT_EQ(controller->bannerHeight, c.bannerHeight);
        EXPECT_EQ(controller->curDeviceType, UIScreenController::DeviceType::Android);
        EXPECT_EQ(controller->mainCamera.get(), worldCamera);
        Frame();
        EXPECT_FLOAT_EQ(uiCamera->dragThreshold, c.touchThreshold);
        EXPECT_FLOAT_EQ(uiCamera->clickThreshold, c.touchThreshold);
        TearDown();
    }
}

TEST_F(ScreenResumeTest, TheWorldCameraIsLookedUpAgainWhenItGoesMissing) {
    MakeScene();
    // Empties the controller's reference while the camera itself stays in the scene, so there is
    // something to find again.
    controller->mainCamera.Reset();
    controller->PushScreen("RankScreen");
    EXPECT_EQ(controller->mainCamera.get(), worldCamera);
    // The same push must also switch off the camera it has just found, not merely store it.
    EXPECT_FALSE(worldCamera->enabled());
}

TEST_F(ScreenResumeTest, TheUiSizeComesFromTheRootSetOrTheOneAbove) {
    for (const bool rootSet : {true, false}) {
        SCOPED_TRACE(rootSet ? "root set" : "root taken from above");
        SetUp();
        ScreenSceneOptions options;
        options.rootSet = rootSet;
        MakeScene(options);
        Frame();
        // With `rootSet` false nothing was assigned in the scene, yet the controller must end up
        // with the same root, found above itself.
        EXPECT_EQ(controller->root.get(), uiRoot);
        EXPECT_EQ(ScreenControllerRoot(), uiRoot);
        EXPECT_FLOAT_EQ(controller->UIHeight(), uiRoot->UIHeight());
        EXPECT_FLOAT_EQ(controller->UIWidth(), uiRoot->UIWidth());
        // A fixed number for the 1080 x 1920 display of SetUp; the comparisons with the root would
        // also pass if both sides were wrong together.
        EXPECT_FLOAT_EQ(controller->UIHeight(), 1280.0f);
        TearDown();
    }
}

// CheckNetwork is static, so no scene is built here.
TEST_F(ScreenResumeTest, TheNetworkIsWhatTheDeviceReports) {
    for (const bool reachable : {true, false}) {
        engine::Http::SetNetworkReachableForTests(reachable);
        EXPECT_EQ(UIScreenController::CheckNetwork(), reachable);
    }
    // The override is not part of a scene and TearDown does not touch it, so it is lifted here for
    // the tests that follow.
    engine::Http::SetNetworkReachableForTests(std::nullopt);
}

TEST_F(ScreenResumeTest, TheFirstRunTakesTheBestScoreAsBragged) {
    MakeScene();
    // Set between waking and the first frame, so the controller's first run finds a best score
    // that has not been taken over yet.
    PlayerInfo::Instance().SetHighestScore(4321);
    // Makes sure that setting the best score does not copy it by itself; otherwise the check after
    // the frame would prove nothing.
    ASSERT_NE(PlayerInfo::Instance().oldHighestScore(), 4321);
    Frame();
    EXPECT_EQ(PlayerInfo::Instance().oldHighestScore(), 4321);
}

TEST_F(ScreenResumeTest, AClipCameraIsReclippedOnRequestAndAnyOtherCameraLeftAlone) {
    MakeScene();
    engine::Screen::SetSize(1080, 2340);
    engine::GameObject* clipObject = world().CreateGameObject("ClipCamera");
    auto* clipCamera = clipObject->AddComponent<engine::Camera>();
    clipObject->AddComponent<UICameraScreenClipping>();
    const engine::Rect start{0, 0.25f, 1, 0.5f};
    clipCamera->SetRect(start);
    // No frame has been stepped since the clipping component was added, so its own first-frame
    // clipping has not run and the change comes from this request.
    controller->RecalculateViewportRectForClipCamera(clipCamera, true);
    const engine::Rect expected = UICameraScreenClipping::ClippedViewport(start, 1080, 2340, true);
    EXPECT_FLOAT_EQ(clipCamera->rect().x, expected.x);
    EXPECT_FLOAT_EQ(clipCamera->rect().width, expected.width);
    // The comparison with ClippedViewport would also hold if neither clipped anything. At 1080 x
    // 2340 a popup's width is 0.83, so it must differ from the starting 1.
    EXPECT_NE(clipCamera->rect().width, 1.0f);

    worldCamera->SetRect(start);
    // The world camera carries no clipping component, so its full width has to survive. The null
    // camera after it must simply be accepted.
    controller->RecalculateViewportRectForClipCamera(worldCamera, true);
    controller->RecalculateViewportRectForClipCamera(nullptr, true);
    EXPECT_EQ(worldCamera->rect().width, 1.0f);
}

}  // namespace
}  // namespace ScreenTesting
