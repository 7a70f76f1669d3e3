#pragma once
// The menu button that gives free keys for a video and shows the time left on its cooldown (slot 1).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/fields.h"
#include "game/run/game_neighbours.h"

namespace engine::ui {
class Label;
}

class RestorePurchaseHelper : public engine::Behaviour {
    ENGINE_MESSAGES(RestorePurchaseHelper, engine::Behaviour, OnClick)
  public:
    static constexpr int kCooldownSlot = 1;
    static constexpr int kRewardId = 1;

    // Designer-set: empty while the cooldown is over, else "CD mm:ss".
    engine::Ref<engine::ui::Label> FreeDelayTime;

    void Update() override;
    // Bound to its button; does nothing while cooling down.
    void OnClick();

  private:
    GameNeighbours neighbours_;
};
