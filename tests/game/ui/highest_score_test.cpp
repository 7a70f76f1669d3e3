// The HUD's best-score badge: it slides in at a run's start with the points still missing to the best
// score, counts them down as the run scores, and slides out, fading, once the score is strictly past it.
#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/highest_score_helper.h"
#include "tests/game/ui/hud_fixture.h"

namespace {

using State = HighestScoreHelper::AnimatingState;

constexpr const char* kBadge = "UI Root/Screens/IngameUI/Badge";
constexpr glm::vec3 kOff{100, -50, 0};
constexpr glm::vec3 kOn{6, -50, 0};
// The template's opacities.
constexpr float kBackgroundAlpha = 0.8f;
constexpr float kPointsAlpha = 0.9f;
constexpr float kCaptionAlpha = 0.7f;

class BadgeTest : public HudTesting::HudFixture {
  protected:
    void StartBadgeRun() {
        StartRun();
        badge = Find<HighestScoreHelper>(kBadge);
        ASSERT_NE(badge, nullptr);
        background = Find<engine::ui::Sprite>(std::string(kBadge) + "/Background");
        points = Find<engine::ui::Label>(std::string(kBadge) + "/Points");
        caption = Find<engine::ui::Label>(std::string(kBadge) + "/Caption");
    }
    glm::vec3 Position() const { return badge->transform()->localPosition(); }
    // Score and badge are both brought up to date within two frames.
    void ScoreTo(float meters) {
        RunTo(meters);
        Frame(2);
    }

    HighestScoreHelper* badge = nullptr;
    engine::ui::Sprite* background = nullptr;
    engine::ui::Label* points = nullptr;
    engine::ui::Label* caption = nullptr;
};

TEST_F(BadgeTest, SlidesInWithTheGapAndOutOnceTheScoreIsPast) {
    PlayerInfo::Instance().SetHighestScore(100);
    StartBadgeRun();
    EXPECT_EQ(badge->currentAnimationState, State::AnimatingIn);
    EXPECT_EQ(points->text, "100");
    EXPECT_EQ(caption->text, "Best");
    EXPECT_EQ(points->color, (engine::Color{1.0f, 0.8588235f, 0.0f, 1.0f}));
    EXPECT_EQ(caption->color, (engine::Color{1.0f, 0.8588235f, 0.0f, 1.0f}));

    // In over 0.5 s of game time (30 frames), from off screen to its place; a frame moves it about 3 units.
    Frame(14);
    EXPECT_NEAR(Position().x, 53, 4);
    Frame(16);
    EXPECT_EQ(badge->currentAnimationState, State::OnScreen);
    EXPECT_EQ(Position(), kOn);

    struct Step {
        float score;
        const char* gap;
        State state;
    };
    const Step steps[] = {{40, "60", State::OnScreen},
                          {100, "0", State::OnScreen},  // equal is not past
                          {101, "0", State::AnimatingOut}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.score);
        ScoreTo(step.score);
        EXPECT_EQ(points->text, step.gap);
        EXPECT_EQ(badge->currentAnimationState, step.state);
    }
    EXPECT_TRUE(badge->passedHighScore());

    // Out over 0.5 s, fading, then parked with its opacities back.
    Frame(14);
    EXPECT_NEAR(Position().x, 53, 4);
    EXPECT_NEAR(background->alpha(), kBackgroundAlpha / 2, 0.04f);
    EXPECT_NEAR(points->alpha(), kPointsAlpha / 2, 0.04f);
    EXPECT_NEAR(caption->alpha(), kCaptionAlpha / 2, 0.04f);
    Frame(16);
    EXPECT_EQ(badge->currentAnimationState, State::OffScreen);
    EXPECT_EQ(Position(), kOff);
    EXPECT_FLOAT_EQ(background->alpha(), kBackgroundAlpha);
    EXPECT_FLOAT_EQ(points->alpha(), kPointsAlpha);
    EXPECT_FLOAT_EQ(caption->alpha(), kCaptionAlpha);

    // Passed for the rest of the run: a binding asking it in again is refused.
    badge->AnimateIn();
    ScoreTo(500);
    EXPECT_EQ(badge->currentAnimationState, State::OffScreen);
    EXPECT_EQ(points->text, "0");
}

// Each run start (the run controller's event) begins from fresh statistics and decides the badge anew.
TEST_F(BadgeTest, RunStartDecidesTheBadge) {
    StartBadgeRun();
    struct Case {
        const char* name;
        bool tutorialCompleted;
        int best;
        State state;
        const char* gap;      // null: not shown
        const char* caption;  // "best" is the template's own
    };
    // Best scores only ever rise: the cases go up.
    const Case cases[] = {
        {"tutorial to play", false, 0, State::OffScreen, nullptr, "best"},
        {"first best score of 0", true, 0, State::AnimatingIn, "0", "best"},
        {"best score of 250", true, 250, State::AnimatingIn, "250", "Best"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreTo(300);
        GameStats::Instance().SetCoins(9);
        PlayerInfo::Instance().SetTutorialCompleted(c.tutorialCompleted);
        PlayerInfo::Instance().ResetHighestScoreTo(c.best);

        Game::OnGameStarted.Invoke();
        EXPECT_EQ(GameStats::Instance().score(), 0);
        EXPECT_EQ(GameStats::Instance().coins(), 0);
        EXPECT_EQ(badge->currentAnimationState, c.state);
        EXPECT_EQ(Position(), kOff);
        Frame();
        if (c.gap) {
            EXPECT_EQ(points->text, c.gap);
        }
        EXPECT_EQ(caption->text, c.caption);

        Frame(40);
        EXPECT_EQ(Position(), c.gap ? kOn : kOff);
    }
}

TEST_F(BadgeTest, FirstBestScoreOfZeroGoesWithTheFirstPoint) {
    PlayerInfo::Instance().ResetHighestScoreTo(0);
    StartBadgeRun();
    Frame(40);
    ASSERT_EQ(badge->currentAnimationState, State::OnScreen);
    EXPECT_EQ(points->text, "0");
    ScoreTo(1);
    EXPECT_EQ(badge->currentAnimationState, State::AnimatingOut);
}

}  // namespace
