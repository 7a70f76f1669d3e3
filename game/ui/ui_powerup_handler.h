#pragma once
// The in-run power-up bars: one slot per running power-up, stacked from the bottom left in the order of
// activation. Slots are taken on demand and parked off screen when idle, never destroyed; they are built
// from a template when the handler starts, one for each kind of power-up a run can list, so that no frame
// of a run builds one.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/asset_ref.h"
#include "game/run/game_neighbours.h"

namespace engine {
class Template;
}

class UIPowerupHelper;

class UIPowerupHandler : public engine::Behaviour {
  public:
    // Designer fields.
    engine::AssetRef<engine::Template> PowerupPrefab;

    float getSliderHights(int index, const UIPowerupHelper& slot) const;

    // The most entries the run's power-up list holds: one per kind that registers (helmet, magnet, double
    // multiplier, jetpack and both head starts).
    static constexpr std::size_t kMostListed = 6;

    void Start() override;
    void Update() override;

    const std::vector<engine::Ref<UIPowerupHelper>>& powerupSlots() const { return _powerupSlots; }

  protected:
    // The next slot: a spare one built at start, else a new one; null (logged) when the template gives
    // none.
    UIPowerupHelper* CreateSlot();
    void PlaceSlot(UIPowerupHelper& slot, int index) const;
    void ParkSlot(UIPowerupHelper& slot) const;

    std::vector<engine::Ref<UIPowerupHelper>> _powerupSlots;
    glm::vec3 _offScreenPosition{0, -1000, 0};
    int _bottomOffset = 5;
    int _screenOffset = 26;

  private:
    // A new slot under this object, off screen and anchored bottom left; null (logged) when the template
    // gives none.
    UIPowerupHelper* BuildSlot();

    // Built at start and parked, in the order they are taken.
    std::vector<engine::Ref<UIPowerupHelper>> spareSlots_;
    std::size_t nextSpare_ = 0;
    // A template that makes no slot is not tried again every frame.
    bool prefabFailed_ = false;
    GameNeighbours neighbours_;
};
