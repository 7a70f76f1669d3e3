#pragma once
// Keeps its object at a side or corner of a container (a widget, or the screen when none is set):
// the point `side` of the container, plus `relativeOffset` of its size, plus `pixelOffset` in screen
// pixels. Depth (z) is kept. Updated every frame before the UI draws.
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ancestor_cache.h"
#include "engine/ui/pivot.h"

namespace engine::ui {

class SideAnchor : public Behaviour {
  public:
    Pivot side = Pivot::Center;
    Ref<GameObject> container;
    glm::vec2 relativeOffset{0.0f};
    glm::vec2 pixelOffset{0.0f};

    void Apply();

    void OnEnable() override;
    void OnDisable() override;

  private:
    UiSystem* system_ = nullptr;  // while enabled
    AncestorCache ancestors_;
};

}  // namespace engine::ui
