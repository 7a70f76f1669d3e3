#pragma once
// The best-score badge of the in-run HUD: slides in at a run's start with the points still missing to
// beat the best score, and slides out once the score is past it.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

class HighestScoreHelper : public engine::Behaviour {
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

  protected:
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
