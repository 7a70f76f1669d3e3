/*
 * Drives the badge as a small state machine: Update moves it between its off-screen and on-screen
 * positions and, while it is in view, writes the points still missing. Initialise captures the
 * widgets' opacities, subscribes to the game-start event and starts the first run itself. NewGame
 * puts everything back off screen before it reads the best score and requests the slide-in.
 */
#include "game/ui/highest_score_helper.h"

#include <string>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/util/mathf.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/startup/strings.h"

ENGINE_FIELDS(HighestScoreHelper, background, points, scoreType);

namespace {

using State = HighestScoreHelper::AnimatingState;

bool TutorialCompleted() {
    return PlayerInfo::Instance().tutorialCompleted();
}

void SetNumber(engine::ui::Label* label, int value) {
    if (label) label->text = std::to_string(value);
}

}  // namespace

void HighestScoreHelper::Awake() {
    Initialise();
}

void HighestScoreHelper::Initialise() {
    // Captured once, before any fade: SetOpacities scales these values, so capturing them again
    // during a slide-out would make the badge permanently fainter.
    if (background) _backgroundAlphaDefault = background->alpha();
    if (points) _pointsAlphaDefault = points->alpha();
    if (scoreType) _scoreTypeAlphaDefault = scoreType->alpha();
    _cachedTransform.Reset(transform());
    inited = true;
    Game::OnGameStarted.Add(this, &HighestScoreHelper::NewGame);
    NewGame();
}

void HighestScoreHelper::OnDestroy() {
    if (inited) Game::OnGameStarted.Remove(this, &HighestScoreHelper::NewGame);
}

void HighestScoreHelper::NewGame() {
    // Every run starts with fresh statistics from here.
    GameStats::Instance().Reset();
    // Used here as a plain reset. It clears _gameRunning, so the flag has to be raised after it
    // and before SetNewHighScore, which returns at once when no run is active.
    GameOver();
    _gameRunning = true;
    if (!TutorialCompleted()) return;
    SetNewHighScore();
    if (!_passedHighScore) currentAnimationState = State::AnimatingIn;
}

void HighestScoreHelper::GameOver() {
    _gameRunning = false;
    SetPosition(_resetPosition);
    SetOpacities(1.0f);
    currentAnimationState = State::OffScreen;
}

void HighestScoreHelper::SetNewHighScore() {
    if (!_gameRunning) return;
    _HighestScore = PlayerInfo::Instance().highestScore();
    _passedHighScore = false;
    // A best score that the current score already equals or exceeds leaves the labels untouched.
    if (_HighestScore <= GameStats::Instance().score()) return;
    for (engine::ui::Label* label : {points.get(), scoreType.get()})
        if (label) label->color = kLabelColor;
    SetNumber(points.get(), _HighestScore);
    if (scoreType) scoreType->text = Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE);
    currentAnimationState = State::AnimatingIn;
}

void HighestScoreHelper::AnimateIn() {
    if (!_passedHighScore) currentAnimationState = State::AnimatingIn;
}

void HighestScoreHelper::AnimateOut() {
    if (_gameRunning) currentAnimationState = State::AnimatingOut;
}

void HighestScoreHelper::Update() {
    // Covers an update that arrives before Awake has done the set-up; inited keeps the event
    // subscription from being made twice.
    if (!inited) Initialise();
    if (currentAnimationState == State::AnimatingIn) {
        _current += engine::Time::deltaTime();
        SetPosition(engine::Mathf::Lerp(_resetPosition, kOnScreenPosition, _current / _duration));
        if (_current >= _duration) {
            _current = 0;
            currentAnimationState = State::OnScreen;
        }
    } else if (currentAnimationState == State::AnimatingOut) {
        _current += engine::Time::deltaTime();
        // Position and fade share one factor. Halfway through, at 0.25 of 0.5 seconds, x is 53
        // between 6 and 100 and the opacities are at half their captured values.
        const float factor = engine::Mathf::Clamp01(_current / _duration);
        SetPosition(engine::Mathf::Lerp(kOnScreenPosition, _resetPosition, factor));
        SetOpacities(1.0f - factor);
        if (_current >= _duration) {
            _current = 0;
            SetPosition(_resetPosition);
            // Full opacity comes back only once the badge is off screen, so the next slide-in
            // starts visible.
            SetOpacities(1.0f);
            currentAnimationState = State::OffScreen;
            return;
        }
    }
    const bool shown =
        currentAnimationState == State::OnScreen || currentAnimationState == State::AnimatingIn;
    if (!shown || !_gameRunning || _passedHighScore || !TutorialCompleted()) return;
    const int score = GameStats::Instance().score();
    // Only a higher score passes the best one. With a best of 1200, a score of 900 shows 300, a
    // score of 1200 shows 0, and 1201 sends the badge out.
    if (_HighestScore < score) {
        _passedHighScore = true;
        if (points) points->text = "0";
        currentAnimationState = State::AnimatingOut;
    } else {
        SetNumber(points.get(), _HighestScore - score);
    }
}

void HighestScoreHelper::SetPosition(const glm::vec3& position) {
    if (engine::Transform* badge = _cachedTransform.get()) badge->SetLocalPosition(position);
}

void HighestScoreHelper::SetOpacities(float factor) {
    if (background) background->SetAlpha(_backgroundAlphaDefault * factor);
    if (points) points->SetAlpha(_pointsAlphaDefault * factor);
    if (scoreType) scoreType->SetAlpha(_scoreTypeAlphaDefault * factor);
}
