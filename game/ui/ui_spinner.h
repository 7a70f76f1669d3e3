#pragma once
// Turns a loading sprite about the axis out of the screen at `_speed` degrees a second of real time, so
// it keeps turning while the game is paused.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class Sprite;
}

class UISpinner : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Sprite> _sprite;  // none: the sprite on this object
    float _speed = 360;                       // degrees a second
    bool _rotateClockWise = true;
    bool _startManually = false;

    // Shows the sprite and turns it.
    void StartSpinning();
    // Hides the sprite and stops it.
    void StopSpinning();
    bool IsAnimating() const { return _shouldRotate; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    bool _shouldRotate = false;
    float deltaTime = 0;
    double lastTime = 0;
    bool _awake = false;
};
