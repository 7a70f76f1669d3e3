#pragma once
// A textured quad centred on the screen, sized in the virtual units of the enclosing SplashRoot; drawn
// through the render overlay each frame.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/util/color.h"

namespace engine {
class Texture2D;
}

class SplashImage : public engine::Behaviour {
  public:
    std::string image;  // resource path of the PNG, read when the widget wakes
    int width = 100;
    int height = 100;
    int depth = 0;
    engine::Color color = engine::Color::white;

    void Awake() override;
    void LateUpdate() override;

    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<engine::Texture2D> texture) { texture_ = std::move(texture); }
    // Drops the image so its pixels can be freed; the widget then draws nothing.
    void ReleaseTexture() { texture_.reset(); }

  private:
    std::shared_ptr<engine::Texture2D> texture_;
};
