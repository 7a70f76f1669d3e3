// The run controller's touch reading and pause.
#include <array>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/run/game.h"

namespace {
// Swipes are measured between world points this far in front of the main camera.
constexpr float kSwipeDepth = 2.0f;

glm::vec3 ScreenPoint(glm::vec2 position) {
    return {position.x, position.y, 0.0f};
}
}  // namespace

void Game::HandleControls() {
    if (_paused || engine::Input::touchCount() == 0) return;
    // Touch 0 only; one touch yields at most one swipe.
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            currentSwipe = Swipe{};
            currentSwipe.start = ScreenPoint(touch.position);
            currentSwipe.startTime = engine::Time::time();
            hasCurrentSwipe_ = true;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: {
            if (!hasCurrentSwipe_) break;
            currentSwipe.end = ScreenPoint(touch.position);
            currentSwipe.endTime = engine::Time::time();
            const SwipeDir direction = AnalyzeSwipe(currentSwipe);
            if (direction != SwipeDir::None) {
                // Without a current state the swipe is consumed without effect.
                if (characterState_) characterState_->HandleSwipe(direction);
                hasCurrentSwipe_ = false;
            }
            // A touch that ends without a direction is a tap, which does nothing here.
            break;
        }
        case engine::TouchPhase::Stationary:
            break;
    }
}

SwipeDir Game::AnalyzeSwipe(const Swipe& swipeToAnalyze) const {
    if (engine::Camera* camera = neighbours_.Need(engine::Camera::main(), "main camera", this)) {
        const glm::vec3 from =
            camera->ScreenToWorldPoint({swipeToAnalyze.start.x, swipeToAnalyze.start.y, kSwipeDepth});
        const glm::vec3 to =
            camera->ScreenToWorldPoint({swipeToAnalyze.end.x, swipeToAnalyze.end.y, kSwipeDepth});
        if (glm::distance(from, to) < swipe.distanceMin) return SwipeDir::None;
    }
    const glm::vec3 delta = swipeToAnalyze.end - swipeToAnalyze.start;
    // Strictly greater wins, so a tie goes to the earlier direction and a zero swipe to None.
    static constexpr std::array<std::pair<glm::vec3, SwipeDir>, 4> kDirections{{
        {{0.0f, 1.0f, 0.0f}, SwipeDir::Up},
        {{0.0f, -1.0f, 0.0f}, SwipeDir::Down},
        {{-1.0f, 0.0f, 0.0f}, SwipeDir::Left},
        {{1.0f, 0.0f, 0.0f}, SwipeDir::Right},
    }};
    float best = 0.0f;
    SwipeDir result = SwipeDir::None;
    for (const auto& [axis, direction] : kDirections) {
        const float along = glm::dot(delta, axis);
        if (along > best) {
            best = along;
            result = direction;
        }
    }
    return result;
}

void Game::TriggerPause(bool pauseGame, bool ad) {
    // An ad's pause leaves swipe reading on; only the touch detection flag follows it.
    if (ad)
        ingameTouchDetection = pauseGame;
    else
        _paused = pauseGame;
    engine::Time::SetTimeScale(pauseGame ? 0.0f : 1.0f);
    OnPauseChange.Invoke(pauseGame);
}
