#pragma once
// The notice of an unlocked item, with its name.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInUnlock : public UISlideIn {
  public:
    engine::Ref<engine::ui::Label> UnlockName;

    void SetupSlideInUnlock(const std::string& message);

  protected:
    void ReserveTextRoom() override;
};
