#pragma once
// Small placers that put or size an object against the screen or its own content.
//
// SplashScaler: the splash texture at the origin, as high as its width times the splash's aspect.
// CenterAnchor: with `useY`, the object's y at half the UI reference height, on its first frame.
// CenterLabelAndSpriteUnit: centres a row of a label and a sprite on request.
// UIWidgetResizer: a background as high as the UI less the bars outside it, when enabled.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class Image;
class Widget;
}  // namespace engine::ui

class SplashScaler : public engine::Behaviour {
  public:
    static constexpr float Y_SCALE = 1.775f;

    engine::Ref<engine::ui::Image> _textureToScale;
    bool repositionNow = false;  // set to place and size again on the next frame

    void Update() override;

  private:
    void Reposition();

    bool passed = false;
};

class CenterAnchor : public engine::Behaviour {
  public:
    bool useY = false;

    void Start() override;

  private:
    bool hasInited = false;
};

class CenterLabelAndSpriteUnit : public engine::Behaviour {
  public:
    void CenterUnit(float aditionalOffset);
};

class UIWidgetResizer : public engine::Behaviour {
  public:
    static constexpr int _pixelsOutsideTheBackground = 84;

    engine::Ref<engine::ui::Widget> _anchorBackground;

    void AdjustAnchorBackgroundToResolution();

    void OnEnable() override;
};
