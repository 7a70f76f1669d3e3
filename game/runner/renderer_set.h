#pragma once
// The body of one outfit: primitive renderers spread over the skeleton's nodes, shown and hidden together
// (primitives are not skinned, so one body is several renderers).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace engine {
class Renderer;
}

class RendererSet : public engine::Behaviour {
  public:
    // Designer fields.
    std::vector<engine::Ref<engine::Renderer>> renderers;

    // Turns every renderer of the set on or off.
    void SetShown(bool shown);
    // Whether the set is shown: it has renderers and every one of them is on.
    bool IsShown() const;
    // Every renderer of the set gets the race opponents' look (see GiveOpponentLook).
    void GiveOpponentLook(engine::ShaderKind shader);
};

// The race opponents' look: the renderer gets a fresh copy of its shared material with `shader`, "_Factor"
// 0.33 and "_MainColor" (0.3, 0.3, 0.3, 0). A copy is made on every call; the shared one stays untouched.
void GiveOpponentLook(engine::Renderer& renderer, engine::ShaderKind shader);
