#pragma once
// Writes two colour gradients side by side into a one-pixel-high texture: the first gradient fills the
// left half, the second the right half.
#include <memory>

#include "engine/anim/gradient.h"
#include "engine/core/component.h"

namespace engine {
class Texture2D;
}

class TwoGradientToTexture : public engine::Behaviour {
  public:
    // Creates `gradientTexture`, builds it and returns it.
    std::shared_ptr<engine::Texture2D> Initialize();
    // Rebuilds `gradientTexture` from the two gradients.
    void BuildGradient();

    engine::Gradient firstGradient;
    engine::Gradient secondGradient;
    std::shared_ptr<engine::Texture2D> gradientTexture;
    int pixelWidth = 64;

  private:
    int UsableWidth();
};
