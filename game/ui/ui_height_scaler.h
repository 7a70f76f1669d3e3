#pragma once
// On the UI root: picks the root's reference height for the display when it wakes. Up to 16:9 the
// layout is 1280 units high; a taller display above 1280 pixels gets the height a 720-unit-wide layout
// needs, so nothing is cut at the sides; a taller display of at most 1280 pixels keeps the designed one.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class UiRoot;
}

class UIHeightScaler : public engine::Behaviour {
  public:
    static constexpr int kReferenceHeight = 1280;
    static constexpr float kReferenceWidth = 720.0f;

    // The height a root gets on a display of this size; `designed` when it keeps its own.
    static int ReferenceHeightFor(int widthPixels, int heightPixels, int designed);

    void Awake() override;

  private:
    engine::Ref<engine::ui::UiRoot> _root;
};
