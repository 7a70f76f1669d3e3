#pragma once
// A jetpack cloud mesh whose texture scrolls sideways.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class Material;
}

class JetPackCloud : public engine::Behaviour {
  public:
    // Designer fields.
    float scrollSpeed = 0.5f;  // texture widths per second
    float startOffset = 0.0f;

    // Run-time: the renderer's own material.
    std::shared_ptr<engine::Material> material;

    void Awake() override;
    void Update() override;
};
