#pragma once
// A two-line brag notice with its texts from the string tables; shown only by scene wiring.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInBrag : public UISlideIn {
  public:
    engine::Ref<engine::ui::Label> firstLine;
    engine::Ref<engine::ui::Label> secondLine;

    void SetupSlideInBrag();

  protected:
    void ReserveTextRoom() override;
};
