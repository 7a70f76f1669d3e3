#pragma once
// Immediate-mode buttons for the developer overlays, drawn in the screen overlay and stacked downwards
// from the top-left corner. Build one per frame and ask for each button in turn.
#include <string_view>

namespace engine {
class Overlay;
}

class DevGuiLayout {
  public:
    explicit DevGuiLayout(engine::Overlay& overlay);

    // Draws the button; true in the frame in which a touch ends inside it.
    bool Button(std::string_view label);

  private:
    engine::Overlay& overlay_;
    float nextTop_;  // screen pixels from the bottom, y up
};
