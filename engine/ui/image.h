#pragma once
// A widget drawing a whole texture (or the `uvRect` part of it: x, y, width, height in texture
// coordinates), named by resource path or set at run time.
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/widget.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Image : public Widget {
  public:
    std::string texturePath;  // loaded when first drawn
    glm::vec4 uvRect{0, 0, 1, 1};

    const std::shared_ptr<const Texture>& texture();
    void SetTexture(std::shared_ptr<const Texture> texture);

  protected:
    void Fill(Geometry& out) override;
    bool ShapeChanged() override;

  private:
    std::shared_ptr<const Texture> texture_;
    std::string loadedPath_;
    const Texture* builtTexture_ = nullptr;
    glm::vec4 builtUv_{0, 0, 1, 1};
};

}  // namespace engine::ui
