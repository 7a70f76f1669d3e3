// The main-menu routine: it waits for the loader, plays the camera's intro pan the first time, lets a
// release of the primary touch hurry the pan, and shows "FrontUI". Releases reach it through the input
// system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "game/startup/load_scene.h"
#include "tests/game/ui/screen_fixture.h"

namespace ScreenTesting {
namespace {

using Names = std::vector<std::string>;

// Each test builds a scene from ScreenSceneOptions, starts the routine through ShowMainMenu or
// loadMenuOnStart, and steps frames by hand. Timing is therefore checked as frame counts, at sixty
// to the second.
class MainMenuRoutineTest : public ScreenFixture {
  protected:
    // Seconds. At sixty frames a second the pan takes about 120 frames, and the frame bounds in
    // the tests below derive from that.
    static constexpr float kPan = 2.0f;

    ScreenSceneOptions WithPan() {
        ScreenSceneOptions options;
        options.introPanLength = kPan;
        return options;
    }
    int FrontShows() const {
        return static_cast<int>(std::count(Calls().begin(), Calls().end(), "FrontUI.Show"));
    }
    // Frames stepped until "FrontUI" is on top, at most `limit`.
    int FramesUntilFront(int limit) {
        return headless().RunUntil([this] { return controller->GetTopScreenName() == "FrontUI"; }, limit);
    }
};

TEST_F(MainMenuRoutineTest, WithoutAnIntroPanTheFrontScreenComesAtOnce) {
    // Neither case sets introPanLength; the second also takes the camera rig away. Both must skip
    // the pan.
    const struct {
        const char* label;
        bool characterCamera;
    } cases[] = {{"no clip", true}, {"no camera rig", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // GoogleTest already runs SetUp before the body and TearDown after it, so each pass here
        // rebuilds the scene on top of those calls.
        SetUp();
        ScreenSceneOptions options;
        options.characterCamera = c.characterCamera;
        MakeScene(options);
        controller->ShowMainMenu();
        // No frame is stepped after ShowMainMenu, so the routine has to reach the push within the
        // call itself.
        EXPECT_EQ(controller->screenStack(), Names{"FrontUI"});
        EXPECT_TRUE(controller->isMenuFirstShow);
        TearDown();
    }
}

TEST_F(MainMenuRoutineTest, TheRoutineWaitsForTheLoaderFrameByFrame) {
    ScreenSceneOptions options = WithPan();
    options.loaderFinished = false;
    MakeScene(options);
    controller->ShowMainMenu();
    Frame(10);
    EXPECT_TRUE(controller->screenStack().empty());
    // The flag is still false after ten frames, so it is set only once the wait for the loader is
    // over.
    EXPECT_FALSE(controller->isMenuFirstShow);
    LoadScene::finished = true;
    Frame();
    EXPECT_TRUE(controller->isMenuFirstShow);
    EXPECT_TRUE(cameraRigAnimation->IsPlaying("introPan"));
}

TEST_F(MainMenuRoutineTest, TheFirstShowPlaysTheIntroPanAndLaterShowsDoNot) {
    MakeScene(WithPan());
    controller->ShowMainMenu();
    EXPECT_TRUE(cameraRigAnimation->IsPlaying("introPan"));
    EXPECT_TRUE(controller->screenStack().empty());
    // The limit of 400 is far above the expected 120, so a pan that never ends shows up as a
    // failed upper bound.
    const int frames = FramesUntilFront(400);
    // Two seconds of sixty frames, give or take the frame the end falls in.
    EXPECT_GE(frames, 119);
    EXPECT_LE(frames, 122);
    EXPECT_EQ(controller->screenStack(), Names{"FrontUI"});

    // A second screen on the stack proves that the later show returns to "FrontUI" alone, again
    // without stepping a frame.
    controller->PushScreen("RankScreen");
    controller->ShowMainMenu();
    EXPECT_EQ(controller->screenStack(), Names{"FrontUI"});
}

TEST_F(MainMenuRoutineTest, AReleaseDuringThePanDoublesItsSpeedAndHalvesTheRest) {
    MakeScene(WithPan());
    controller->ShowMainMenu();
    // 29 frames, one for the press and one for the release put the release about 0.5 s into the 2
    // s pan, a quarter of the way.
    Frame(29);
    PointerDown();
    Frame();
    PointerUp();
    Frame();  // the release's frame: half a second of the pan has run
    engine::AnimationState* pan = cameraRigAnimation->GetState("introPan");
    ASSERT_NE(pan, nullptr);
    EXPECT_FLOAT_EQ(pan->speed(), 2.0f);
    EXPECT_TRUE(controller->screenStack().empty());
    // (1 - 0.25) x 2 s x 0.5 = 0.75 s is left, instead of 1.5 s.
    const int frames = FramesUntilFront(400);
    // 0.75 s is 45 frames; at normal speed about 90 would be left, well outside these bounds.
    EXPECT_GE(frames, 44);
    EXPECT_LE(frames, 47);
}

TEST_F(MainMenuRoutineTest, APressWithoutAReleaseLeavesThePanAlone) {
    MakeScene(WithPan());
    controller->ShowMainMenu();
    Frame(29);
    PointerDown();
    Frame(2);
    EXPECT_FLOAT_EQ(cameraRigAnimation->GetState("introPan")->speed(), 1.0f);
    // 31 frames have run, so about 89 of 120 remain. A pan hurried by the press would end in about
    // half that and miss the bound.
    EXPECT_GE(FramesUntilFront(400), 88);
}

TEST_F(MainMenuRoutineTest, TwoRoutinesAtOnceShowTheFrontScreenAtOnceAndAgainAfterThePan) {
    ScreenSceneOptions options = WithPan();
    // This starts a second routine on the controller's first frame. By then the ShowMainMenu call
    // below has begun the pan and used up the first show, so the second routine shows the screen
    // without waiting.
    options.loadMenuOnStart = true;
    MakeScene(options);
    // Created before either routine runs, so that it records both screen changes.
    ScreenEvents events(*controller);
    controller->ShowMainMenu();
    Frame();
    EXPECT_EQ(controller->screenStack(), Names{"FrontUI"});
    EXPECT_EQ(FrontShows(), 1);
    EXPECT_TRUE(cameraRigAnimation->IsPlaying("introPan"));
    // 130 frames outlast the 120 of the pan, which lets the first routine finish and show the
    // screen again.
    Frame(130);
    EXPECT_EQ(controller->screenStack(), Names{"FrontUI"});
    EXPECT_EQ(FrontShows(), 2);
    EXPECT_EQ(events.changed, (Names{"FrontUI", "FrontUI"}));
    const Names calls = Calls();
    // Two shows but one Init: the second show reuses the screen that is already there.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "FrontUI.Init"), 1);
}

TEST_F(MainMenuRoutineTest, LoadMenuOnStartStartsTheRoutineWhenTheControllerFirstRuns) {
    ScreenSceneOptions options;
    options.loadMenuOnStart = true;
    MakeScene(options);
    // Building the scene must not run the routine; it waits for the first frame.
    EXPECT_TRUE(controller->screenStack().empty());
    Frame();
    EXPECT_EQ(controller->screenStack(), Names{"FrontUI"});
}

}  // namespace
}  // namespace ScreenTesting
