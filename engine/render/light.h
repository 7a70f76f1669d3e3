#pragma once
// The scene's directional light: it shines along its transform's forward axis. The first enabled light
// lights the scene; others are ignored.
#include "engine/core/component.h"
#include "engine/util/color.h"

namespace engine {

class Light : public Behaviour {
  public:
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity_ = 1;
};

}  // namespace engine
