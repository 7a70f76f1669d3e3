#pragma once
// Full-screen tint post effect: while enabled, the image of the camera on the same object is covered by
// `color`, its alpha being the strength (0 leaves the image as it is, 1 replaces it).
#include "engine/core/component.h"
#include "engine/util/color.h"

namespace engine {

class ScreenTint : public Behaviour {
  public:
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

  private:
    Color color_{1.0f, 1.0f, 1.0f, 0.0f};
};

}  // namespace engine
