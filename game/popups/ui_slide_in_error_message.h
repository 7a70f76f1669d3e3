#pragma once
// The notice of a failure ("Net Error." and the like), with its message.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInErrorMessage : public UISlideIn {
  public:
    engine::Ref<engine::ui::Label> messageLabel;

    void SetupErrorMessage(const std::string& message);

  protected:
    void ReserveTextRoom() override;
};
