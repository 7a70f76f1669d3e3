// The resume countdown on a fake real clock: it counts 3, 2, 1, 0 over 3 / 1.75 s of real time while the
// game is paused, then resumes it; its clock hands out whole milliseconds and carries the rest; it stands
// still while the game has no focus; the number pulses around its designed scale.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input_event.h"
#include "engine/runtime/headless.h"
#include "engine/ui/label.h"
#include "game/run/count_down_ingame.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "tests/game/ui/ui_root_scene.h"
#include "tests/support/game_test_scene.h"

namespace {

// The real clock the world reads: it moves only when a test moves it.
double fakeRealTime = 0.0;
double FakeRealTime() {
    return fakeRealTime;
}

// A run controller without frame work that keeps the real pause (time scale and flag) and records it.
class PausingGame : public Game {
  public:
    std::vector<bool> pauses;
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void TriggerPause(bool pauseGame, bool ad) override {
        pauses.push_back(pauseGame);
        Game::TriggerPause(pauseGame, ad);
    }
};

class CountDownTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kDesignedScale = 2.0f;

    void SetUp() override {
        fakeRealTime = 100.0;
        scene_.emplace();
        engine::World& w = scene_->world();
        w.SetRealtimeSource(&FakeRealTime);
        runner = w.CreateGameObject("Runner")->AddComponent<Character>();
        game = w.CreateGameObject("Game")->AddComponent<PausingGame>();

        const GameTesting::UiRootScene ui = GameTesting::BeginUiRootScene(w);
        engine::GameObject* hud = w.CreateUnderConstruction("RaceHud", ui.screens->transform());
        number = w.CreateUnderConstruction("Number", hud->transform())->AddComponent<engine::ui::Label>();
        number->transform()->SetLocalScale({kDesignedScale, kDesignedScale, 1.0f});
        caption = w.CreateUnderConstruction("Caption", hud->transform())->AddComponent<engine::ui::Label>();
        caption->text = "Get ready";
        // The HUD's template leaves both hidden until a count shows them.
        number->SetEnabled(false);
        caption->SetEnabled(false);
        countdown = hud->AddComponent<CountDownIngame>();
        countdown->numLbl.Reset(number);
        countdown->startLbl.Reset(caption);
        countdown->SetEnabled(false);
        w.FinishConstruction(*ui.rootObject);

        headless_.emplace(w, engine::HeadlessOptions{kFrame});
        Frame();
        game->TriggerPause(true, false);
        game->pauses.clear();
        runner->sameLaneTimeStamp = -1.0f;
    }

    void TearDown() override {
        headless_.reset();
        scene_.reset();
        engine::Time::SetTimeScale(1.0f);
    }

    // One frame in which `realSeconds` of real time pass.
    void Frame(double realSeconds = kFrame) {
        fakeRealTime += realSeconds;
        headless_->Step();
    }
    void Notify(engine::InputEvent::Kind kind) {
        engine::InputEvent event;
        event.kind = kind;
        headless_->ScheduleInput(headless_->framesRun() + 1, event);
    }
    // Frames of 1/60 s until the count is over; the real seconds it took.
    double CountToTheEnd(const std::function<void()>& eachFrame = {}) {
        const double start = fakeRealTime;
        for (int frame = 0; frame < 600 && countdown->countingdown; ++frame) {
            Frame();
            if (eachFrame) eachFrame();
        }
        EXPECT_FALSE(countdown->countingdown) << "still counting after 10 s";
        return fakeRealTime - start;
    }

    PausingGame* game = nullptr;
    Character* runner = nullptr;
    engine::ui::Label* number = nullptr;
    engine::ui::Label* caption = nullptr;
    CountDownIngame* countdown = nullptr;

  private:
    std::optional<GameTesting::GameTestScene> scene_;
    std::optional<engine::Headless> headless_;
};

TEST_F(CountDownTest, CountsThreeTwoOneZeroOnRealTimeThenResumesTheGame) {
    EXPECT_FALSE(number->enabled()) << "hidden until the count starts";
    countdown->BegainCountDown(3.0f);
    EXPECT_TRUE(number->enabled() && caption->enabled());

    std::vector<std::string> shown;
    const double took = CountToTheEnd([&] {
        if (shown.empty() || shown.back() != number->text) shown.push_back(number->text);
        if (countdown->countingdown) {
            EXPECT_TRUE(game->isPaused()) << "paused until the count is over";
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        }
    });

    // The first frame only takes the clock's reference.
    EXPECT_NEAR(took - kFrame, 3.0 / 1.75, kFrame);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(game->pauses, std::vector<bool>{false}) << "resumed once";
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(runner->sameLaneTimeStamp, engine::Time::time()) << "the one-lane clock starts again";
    EXPECT_FALSE(countdown->enabled());
    EXPECT_FALSE(number->enabled() || caption->enabled()) << "both labels go with the count";
}

// Steps shorter than a millisecond add up: 2,500 frames of 0.4 ms are one second of count, not none.
TEST_F(CountDownTest, StepsUnderAMillisecondAreCarriedToTheNextFrame) {
    countdown->BegainCountDown(3.0f);
    Frame();  // takes the clock's reference
    for (int frame = 0; frame < 2500; ++frame) Frame(0.0004);
    EXPECT_NEAR(countdown->countTime, 3.0f - 1.75f, 1.75f * 0.001f + 1e-4f);
    EXPECT_TRUE(countdown->countingdown);
}

// The clock alone: each call hands out the whole milliseconds gathered since the last, the rest waits.
TEST_F(CountDownTest, TheClockHandsOutWholeMillisecondsAndKeepsTheRest) {
    countdown->BegainCountDown(3.0f);
    countdown->SetEnabled(false);  // the count itself takes no part here
    struct Step {
        double realSeconds;
        float handedOutMs;
    };
    const Step steps[] = {{0.0, 0.0f},     {0.0004, 0.0f},  {0.0004, 0.0f}, {0.0004, 1.0f},
                          {0.0166, 16.0f}, {0.0169, 17.0f}, {0.0, 0.0f},    {0.0005, 1.0f}};
    EXPECT_EQ(countdown->RealTimeDelta(), 0.0f) << "the first call after a start only takes the reference";
    for (const Step& step : steps) {
        Frame(step.realSeconds);
        EXPECT_NEAR(countdown->RealTimeDelta() * 1000.0f, step.handedOutMs, 1e-3f)
            << "after " << step.realSeconds * 1000.0 << " ms";
    }
}

TEST_F(CountDownTest, StandsStillWhileTheGameHasNoFocus) {
    countdown->BegainCountDown(3.0f);
    for (int frame = 0; frame < 30; ++frame) Frame();
    const float stood = countdown->countTime;
    ASSERT_GT(stood, 1.5f);

    Notify(engine::InputEvent::Kind::FocusLost);
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        ASSERT_EQ(countdown->countTime, stood) << "10 s away, frame " << frame;
    }
    EXPECT_TRUE(game->isPaused());
    EXPECT_TRUE(number->enabled());

    Notify(engine::InputEvent::Kind::FocusGained);
    Frame();
    EXPECT_NEAR(countdown->countTime, stood, 1.75f * kFrame + 1e-3f) << "the time away does not count";
    EXPECT_TRUE(countdown->countingdown);
    EXPECT_NEAR(CountToTheEnd(), stood / 1.75, kFrame);
    EXPECT_FALSE(game->isPaused());
}

// Each frame sets the number's scale from its designed scale, so a second count pulses like the first.
TEST_F(CountDownTest, TheNumberPulsesAroundItsDesignedScaleWithoutGrowingFrameByFrame) {
    for (int count = 0; count < 2; ++count) {
        SCOPED_TRACE(count == 0 ? "first count" : "second count");
        game->TriggerPause(true, false);
        countdown->BegainCountDown(3.0f);
        CountToTheEnd([&] {
            if (!countdown->countingdown) return;
            const float factor = 2.0f - 0.5f * std::fmod(countdown->countTime, 1.0f);
            EXPECT_NEAR(number->transform()->localScale().x, kDesignedScale * factor, 1e-4f);
            EXPECT_GE(number->transform()->localScale().x, kDesignedScale * 1.5f - 1e-4f);
            EXPECT_LE(number->transform()->localScale().x, kDesignedScale * 2.0f + 1e-4f);
        });
    }
}

}  // namespace
