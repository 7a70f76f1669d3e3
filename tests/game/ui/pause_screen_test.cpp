// The pause screen played as a player plays it: the HUD's pause button stops the game clock and reports the
// time spent in one lane; after the application comes back from the background the resume button stays grey
// and refuses to resume for a second of real time, while the game clock stands still. Taps, the back key and
// the window's notifications go through the input system; real time comes from the world's stepped clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "engine/util/color.h"
#include "game/popups/settings_popup.h"
#include "game/progression/tasks_data.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/startup/strings.h"
#include "game/ui/message_center.h"
#include "game/ui/pause_screen.h"
#include "game/ui/resume_button_helper.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/ui/ui_root_scene.h"
#include "tests/support/game_test_scene.h"

namespace {

using Kind = engine::InputEvent::Kind;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kPauseButton = "UI Root/Screens/IngameUI/Pause";
constexpr const char* kResumeButton = "UI Root/Screens/PauseUI/Resume";
constexpr const char* kResumeFill = "UI Root/Screens/PauseUI/Resume/Fill";
constexpr const char* kResumeCaption = "UI Root/Screens/PauseUI/Resume/Caption";

// The texts of tests/data/pause's string table.
constexpr const char* kPauseCaption = "Resume";
constexpr const char* kWaitCaption = "Wait";
constexpr const char* kResumeCaptionText = "Go on";

constexpr engine::Color32 kGreen{70, 157, 42, 255};
constexpr engine::Color32 kGrey{118, 118, 118, 255};

std::string Rgba(engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

// A run controller without its neighbours: nothing of a run is stepped, but pausing is the real one.
class StandInGame : public Game {
  public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

GameTesting::GameTestSceneOptions PauseContent() {
    GameTesting::GameTestSceneOptions options;
    options.resources = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "pause" / "Resources";
    return options;
}

// The screen controller under its message centre and UI root with the templates of tests/data/pause
// ("FrontUI", "IngameUI" with its pause button, "PauseUI" with its resume button and back component), a
// run controller, the runner, and the missions of that folder (the first counts seconds in one lane). The
// run's screen is on top when a test begins.
class PauseScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { Build(true); }
    void TearDown() override {
        headless_.reset();
        driver_.reset();
        scene_.reset();
        Strings::ResetForTests();
        SettingsPopup::IsInPause = false;
    }

    void Build(bool withRunner) {
        TearDown();
        scene_.emplace(PauseContent());
        Strings::SetLanguage("english");
        TasksData::LoadFiles();
        engine::Screen::SetSize(1080, 1920);
        engine::World& w = world();
        game = w.CreateGameObject("Game")->AddComponent<StandInGame>();
        runner = withRunner ? w.CreateGameObject("Runner")->AddComponent<Character>() : nullptr;

        const GameTesting::UiRootScene ui = GameTesting::BeginUiRootScene(w);
        controller = ui.controller;
        w.FinishConstruction(*ui.rootObject);

        headless_.emplace(w, engine::HeadlessOptions{kFrame});
        driver_.emplace(*headless_);
        controller->PushScreen("FrontUI");
        controller->PushScreen("IngameUI");
        Frame();
        ASSERT_EQ(Top(), "IngameUI") << Errors();
    }

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }

    void Frame(int frames = 1) { headless_->Step(frames); }
    // Frames until real time has reached `seconds` since start-up.
    void StepUntilRealTime(float seconds) {
        while (engine::Time::realtimeSinceStartup() < seconds) Frame();
    }
    void Tap(const std::string& path) {
        const engine::ui::DriveResult result = driver_->Tap(path);
        ASSERT_TRUE(result.ok) << result.message;
    }
    // Down and up at a screen point, whatever is there (two frames).
    void PressAt(glm::vec2 at) {
        for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
            engine::InputEvent event;
            event.kind = kind;
            event.position = at;
            headless_->ScheduleInput(headless_->framesRun() + 1, event);
            Frame();
        }
    }
    glm::vec2 AimAt(const std::string& path) {
        glm::vec2 at{0.0f};
        std::string why;
        EXPECT_TRUE(driver_->Aim(path, at, why)) << why;
        return at;
    }
    void Back() { driver_->Key(engine::KeyCode::Escape); }
    // A window notification handed over as the next frame begins, and that frame.
    void Notify(Kind kind) {
        engine::InputEvent event;
        event.kind = kind;
        headless_->ScheduleInput(headless_->framesRun() + 1, event);
        Frame();
    }
    // The window minimised for `seconds` of real time and restored; returns the real time of the return.
    float ToTheBackgroundAndBack(float seconds) {
        Notify(Kind::Minimised);
        StepUntilRealTime(engine::Time::realtimeSinceStartup() + seconds);
        Notify(Kind::Restored);
        return engine::Time::realtimeSinceStartup();
    }

    std::string Top() const { return controller->GetTopScreenName(); }
    PauseScreen* Pause() const {
        return dynamic_cast<PauseScreen*>(controller->GetScreenFromCache("PauseUI"));
    }
    engine::Color32 ResumeFill() {
        return engine::ToColor32(world().Find(kResumeFill)->GetComponent<engine::ui::Widget>()->color);
    }
    std::string ResumeCaption() {
        return world().Find(kResumeCaption)->GetComponent<engine::ui::Label>()->text;
    }
    int SecondsInLaneCounted() { return TasksManager::Instance().GetTaskInfo(0).progress; }
    bool ErrorLogged(const std::string& message) {
        for (const engine::LogEntry& entry : log().entries())
            if (entry.level == engine::LogLevel::Error && entry.message == message) return true;
        return false;
    }
    // Every error but the string table's: it holds only the few texts these screens show.
    std::string Errors() {
        std::string out;
        for (const engine::LogEntry& entry : log().entries())
            if (entry.level == engine::LogLevel::Error && !entry.message.starts_with("Strings.Load:"))
                out += entry.message + "\n";
        return out;
    }

    StandInGame* game = nullptr;
    Character* runner = nullptr;
    UIScreenController* controller = nullptr;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    std::optional<engine::Headless> headless_;
    std::optional<engine::ui::Driver> driver_;
};

TEST_F(PauseScreenTest, PausingStopsTheGameClockAndCountsTheWholeSecondsSpentInTheLane) {
    const struct {
        float secondsInLane;
        int counted;
    } cases[] = {{0.3f, 0}, {2.9f, 2}, {7.5f, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsInLane);
        Build(true);
        Frame(30);
        // The tap's release, which pauses, comes two frames after this.
        runner->sameLaneTimeStamp = engine::Time::time() - c.secondsInLane;
        Tap(kPauseButton);

        ASSERT_EQ(Top(), "PauseUI") << Errors();
        EXPECT_TRUE(game->isPaused());
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(SecondsInLaneCounted(), c.counted);
        const float pausedAt = engine::Time::time();
        EXPECT_EQ(runner->sameLaneTimeStamp, pausedAt) << "the next stretch in the lane starts at the pause";
        EXPECT_TRUE(SettingsPopup::IsInPause);

        Frame(120);
        EXPECT_EQ(engine::Time::time(), pausedAt);
        EXPECT_EQ(SecondsInLaneCounted(), c.counted);
        EXPECT_TRUE(Pause()->resumeBtnHelper->isButtonEnabled());
        EXPECT_FALSE(Pause()->IsWaiting());
        EXPECT_EQ(Rgba(ResumeFill()), Rgba(kGreen));
        EXPECT_EQ(ResumeCaption(), kPauseCaption);
        EXPECT_EQ(Errors(), "");
    }
}

TEST_F(PauseScreenTest, WithoutARunnerThePauseStillStopsTheClockAndSaysOnceWhatIsMissing) {
    Build(false);
    for (int pause = 0; pause < 2; ++pause) {
        Tap(kPauseButton);
        ASSERT_EQ(Top(), "PauseUI");
        EXPECT_TRUE(game->isPaused());
        EXPECT_EQ(SecondsInLaneCounted(), 0);
        Tap(kResumeButton);
        ASSERT_EQ(Top(), "IngameUI");
    }
    int lines = 0;
    for (const engine::LogEntry& entry : log().entries())
        if (entry.message.find("Character is missing") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// Two ways back to the run: the resume button, whose collider the overlay switches off while it waits, and
// the back key, which only the screen controller's question to the pause screen holds back.
TEST_F(PauseScreenTest, BackFromTheBackgroundTheResumeButtonRefusesForASecondOfRealTime) {
    const struct {
        const char* way;
        bool backKey;
    } ways[] = {{"resume button", false}, {"back key", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Build(true);
        Tap(kPauseButton);
        ASSERT_EQ(Top(), "PauseUI");
        const glm::vec2 resumeAt = AimAt(kResumeButton);
        auto tryToResume = [&] {
            if (way.backKey)
                Back();
            else
                PressAt(resumeAt);
        };
        const float pausedAt = engine::Time::time();

        const float back = ToTheBackgroundAndBack(0.5f);
        EXPECT_EQ(Rgba(ResumeFill()), Rgba(kGrey));
        EXPECT_EQ(ResumeCaption(), kWaitCaption);
        EXPECT_TRUE(Pause()->IsWaiting());
        tryToResume();
        EXPECT_EQ(Top(), "PauseUI");

        StepUntilRealTime(back + 0.85f);
        tryToResume();
        EXPECT_EQ(Top(), "PauseUI") << "refused up to a second after the return";
        EXPECT_TRUE(Pause()->IsWaiting());

        StepUntilRealTime(back + 1.05f);
        EXPECT_EQ(engine::Time::time(), pausedAt) << "the wait ran on real time, the game clock stood still";
        EXPECT_FALSE(Pause()->IsWaiting());
        EXPECT_EQ(Rgba(ResumeFill()), Rgba(kGreen));
        EXPECT_EQ(ResumeCaption(), kResumeCaptionText);
        tryToResume();
        EXPECT_EQ(Top(), "IngameUI");
        EXPECT_FALSE(SettingsPopup::IsInPause);
        EXPECT_EQ(Errors(), "");
    }
}

// A wait left running from the first return would count the second trip's time away and end early.
TEST_F(PauseScreenTest, ASecondTripToTheBackgroundDuringTheWaitStartsTheWaitAgain) {
    Tap(kPauseButton);
    const float firstBack = ToTheBackgroundAndBack(0.5f);
    StepUntilRealTime(firstBack + 0.5f);
    const float secondBack = ToTheBackgroundAndBack(0.2f);
    ASSERT_GT(secondBack - firstBack, 0.65f);

    StepUntilRealTime(secondBack + 0.8f);
    EXPECT_TRUE(Pause()->IsWaiting()) << "well past a second after the first return";
    EXPECT_EQ(Rgba(ResumeFill()), Rgba(kGrey));
    StepUntilRealTime(secondBack + 1.05f);
    EXPECT_FALSE(Pause()->IsWaiting());
    Tap(kResumeButton);
    EXPECT_EQ(Top(), "IngameUI");
}

// The screen controller brings a live run back on the pause screen; that screen was hidden meanwhile (or not
// loaded yet), so its button has nothing to wait for.
TEST_F(PauseScreenTest, APauseScreenPushedOnTheReturnWorksAtOnce) {
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "paused and resumed before" : "first pause");
        Build(true);
        if (loadedBefore) {
            Tap(kPauseButton);
            Tap(kResumeButton);
            ASSERT_EQ(Top(), "IngameUI");
        }
        ToTheBackgroundAndBack(0.5f);
        ASSERT_EQ(Top(), "PauseUI");
        EXPECT_TRUE(game->isPaused());
        EXPECT_FALSE(Pause()->IsWaiting());
        EXPECT_EQ(Rgba(ResumeFill()), Rgba(kGreen));
        Tap(kResumeButton);
        EXPECT_EQ(Top(), "IngameUI");
        EXPECT_EQ(Errors(), "");
    }
}

TEST_F(PauseScreenTest, APauseScreenWithoutItsResumeButtonSaysSoAndLetsThePlayerResume) {
    Tap(kPauseButton);
    Tap(kResumeButton);
    Pause()->resumeBtnHelper.Reset();

    Tap(kPauseButton);
    ASSERT_EQ(Top(), "PauseUI");
    EXPECT_TRUE(game->isPaused());
    EXPECT_FALSE(ErrorLogged("Resume button Helper not set in Pause Screen."))
        << "only asked on the way back";
    Tap(kResumeButton);
    EXPECT_EQ(Top(), "IngameUI");
    EXPECT_TRUE(ErrorLogged("Resume button Helper not set in Pause Screen."));
}

}  // namespace
