#pragma once
// The glow around a pickup. On the weakest devices a coin's glow is removed for good when it wakes.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

class Glow : public engine::Behaviour {
  public:
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void Awake() override;
    // Shows or hides the glow; a removed glow stays hidden.
    void SetVisible(bool visible);
};
