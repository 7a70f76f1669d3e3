#pragma once
// The upgrade shop screen. Declared here with the free-by-video offer that purchases read and close; the
// screen itself comes with the menus.
#include "engine/core/component.h"
#include "game/progression/prop_type.h"

class UpgradeScreen : public engine::Behaviour {
  public:
    // The scene's upgrade screen (also while hidden); nullptr when there is none.
    static UpgradeScreen* instance();

    // The upgrade offered for watching a video; _notset when none is offered.
    PropType currentWatchType = PropType::_notset;
    // The offer is still open.
    bool canWatch = false;
};
