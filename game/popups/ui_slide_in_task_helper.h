#pragma once
// The notice of a finished mission, with the mission's text.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInTaskHelper : public UISlideIn {
  public:
    engine::Ref<engine::ui::Label> line1;

    void SetupSlideInTask(const std::string& message);

  protected:
    void ReserveTextRoom() override;
};
