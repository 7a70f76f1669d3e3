#pragma once
// The best-score badge of the in-run HUD: slides in at a run's start with the points still missing to
// beat the best score, and slides out once the score is past it.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/color.h"

namespace engine {
class Transform;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

class HighestScoreHelper : public engine::Behaviour {
    // Bound to animation events in the template.
    ENGINE_MESSAGES(HighestScoreHelper, engine::Behaviour, AnimateIn, AnimateOut)

  public:
    enum class AnimatingState { _notset = 0, OnScreen = 1, OffScreen = 2, AnimatingIn = 3, AnimatingOut = 4 };

    // Designer fields.
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::ui::Label> points;
    engine::Ref<engine::ui::Label> scoreType;

    void NewGame();
    void GameOver();
    void SetNewHighScore();
    void AnimateIn();
    void AnimateOut();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    AnimatingState currentAnimationState = AnimatingState::_notset;

    // The badge's local position on screen; off screen it sits at `_resetPosition`.
    static constexpr glm::vec3 kOnScreenPosition{6, -50, 0};
    // The colour of the labels when a best score is to beat.
    static constexpr engine::Color kLabelColor{1.0f, 0.8588235f, 0.0f, 1.0f};

    // What the tests read.
    bool passedHighScore() const { return _passedHighScore; }
    bool gameRunning() const { return _gameRunning; }

  protected:
    void Initialise();
    void SetPosition(const glm::vec3& position);
    // The three widgets' opacities: their captured values scaled by `factor`.
    void SetOpacities(float factor);

    int _HighestScore = 0;
    bool _passedHighScore = false;
    float _duration = 0.5f;
    glm::vec3 _resetPosition{100, -50, 0};
    float _current = 0;
    bool _gameRunning = false;
    float _backgroundAlphaDefault = 1;
    float _pointsAlphaDefault = 1;
    float _scoreTypeAlphaDefault = 1;
    engine::Ref<engine::Transform> _cachedTransform;
    bool inited = false;
};
