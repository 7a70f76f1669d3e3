#pragma once
// The body of one outfit: primitive renderers spread over the skeleton's nodes, shown and hidden together
// (primitives are not skinned, so one body is several renderers).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Renderer;
}

class RendererSet : public engine::Behaviour {
  public:
    // Designer fields.
    std::vector<engine::Ref<engine::Renderer>> renderers;

    // Turns every renderer of the set on or off.
    void SetShown(bool shown);
    // Whether the set is shown.
    bool IsShown() const;
};
