#pragma once
// The in-run power-up bars: one slot per running power-up, stacked from the bottom left in the order of
// activation. Slots are made on demand from a template and parked off screen when idle, never destroyed.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/asset_ref.h"

namespace engine {
class Template;
}

class UIPowerupHelper;

class UIPowerupHandler : public engine::Behaviour {
  public:
    // Designer fields.
    engine::AssetRef<engine::Template> PowerupPrefab;

    float getSliderHights(int index, const UIPowerupHelper& slot) const;

    void Update() override;

    const std::vector<engine::Ref<UIPowerupHelper>>& powerupSlots() const { return _powerupSlots; }

  protected:
    std::vector<engine::Ref<UIPowerupHelper>> _powerupSlots;
    glm::vec3 _offScreenPosition{0, -1000, 0};
    int _bottomOffset = 5;
    int _screenOffset = 26;
};
