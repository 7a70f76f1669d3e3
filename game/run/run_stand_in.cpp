/*
 * Draws a one-line readout of the current run and keeps its score moving. Each LateUpdate first
 * lets GameStats add the distance score, then rebuilds the cached text if needed, and finally
 * queues the backing and the text on the overlay. The run-start handler is separate from the
 * drawing and only tells the missions that a run is on.
 */
#include "game/run/run_stand_in.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/core/world.h"
#include "engine/render/overlay.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"

ENGINE_FIELDS(RunStandIn, textSize);

namespace {
constexpr float kMargin = 16.0f;
constexpr float kPadding = 8.0f;
// Above the scene, below the developer buttons.
constexpr int kDepth = 900;
const engine::Color kBacking(0.0f, 0.0f, 0.0f, 0.45f);
}  // namespace

void RunStandIn::UpdateLine(int score, int coins, int meters) {
    // Skips both formatting and measuring while nothing changed. The size starts at -1, so the
    // first frame builds the line even though a fresh run's 0, 0, 0 matches the stored figures.
    if (lineTextSize_ == textSize && score == lineScore_ && coins == lineCoins_ && meters == lineMeters_)
        return;
    lineScore_ = score;
    lineCoins_ = coins;
    lineMeters_ = meters;
    lineTextSize_ = textSize;
    // Written in place: the line keeps its buffer from frame to frame.
    line_.clear();
    auto append = [this](std::string_view label, int value) {
        line_ += label;
        // A 32-bit int needs at most 11 characters with its sign, so the conversion cannot run out
        // of room.
        char digits[16];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        line_.append(digits, end);
    };
    append("Score ", score);
    append("   Coins ", coins);
    append("   Meters ", meters);
    lineSize_ = engine::MeasureText(line_, engine::TextStyle{textSize, true});
}

void RunStandIn::OnEnable() {
    Game::OnGameStarted.Add(this, &RunStandIn::OnRunStarted);
}

// The event is static and not tied to this component, so each Add needs this matching Remove.
void RunStandIn::OnDisable() {
    Game::OnGameStarted.Remove(this, &RunStandIn::OnRunStarted);
}

// What the in-run screen does when it opens for a new run.
void RunStandIn::OnRunStarted() {
    TasksManager::Instance().SetInRun(true);
}

void RunStandIn::LateUpdate() {
    GameStats& stats = GameStats::Instance();
    const Game* game = Game::Instance();
    // Must precede UpdateLine, or the line would show the score from before this frame's distance
    // was added.
    if (game && game->IsInGame.Value()) stats.CalculateScore();
    UpdateLine(stats.score(), stats.coins(), static_cast<int>(std::lround(stats.meters)));

    const engine::TextStyle style{textSize, true};
    const glm::vec2 size = lineSize_;
    // Screen y grows upward: at height 720 the top is 704, and text 28 high gives a backing from
    // 660 to 704.
    const float top = static_cast<float>(engine::Screen::height()) - kMargin;
    lineRect_ =
        engine::Rect{kMargin, top - size.y - 2 * kPadding, size.x + 2 * kPadding, size.y + 2 * kPadding};
    engine::Overlay& overlay = world().GetSystem<engine::RenderSystem>().overlay();
    overlay.AddRect(lineRect_, kBacking, kDepth);
    overlay.AddText(line_, glm::vec2(kMargin + kPadding, top - kPadding), style, engine::Color::white,
                    kDepth + 1);
}
