#pragma once
// Narrows a UI camera's viewport to the designed layout width, screen-sized or popup-sized, so content
// that overhangs the layout is cut off at its sides. Up to 16:9 the width follows the display; taller
// displays get fixed shares of the screen.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/rect.h"

namespace engine {
class Camera;
}

class UICameraScreenClipping : public engine::Behaviour {
  public:
    static constexpr float POPUP_WIDTH = 265;
    static constexpr float SCREEN_WIDTH = 300;

    // The viewport for a display of this size, from `current` (whose y and height stay); `current`
    // itself while the display has no size.
    static engine::Rect ClippedViewport(const engine::Rect& current, int widthPixels, int heightPixels,
                                        bool popupSizedClip);

    void CalculateClipping(bool popupSizedClip);

    void Start() override;

  private:
    engine::Ref<engine::Camera> _cam;
};
