#pragma once
// The leaderboard's tip notice, with the tip's text.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInTopRunTip : public UISlideIn {
  public:
    engine::Ref<engine::ui::Label> _tipLabel;

    void SetupSlideTopRunTip(const std::string& tip);

  protected:
    void ReserveTextRoom() override;
};
