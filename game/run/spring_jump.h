#pragma once
// The spring-shoes bounce state of the runner. Declared here with what the pickups ask of it; the bounce
// itself comes with the run.
#include "engine/core/component.h"

class SpringJump : public engine::Behaviour {
  public:
    // The scene's spring-jump state, found by type on first use and cached; null while there is none.
    static SpringJump* Instance();

    bool isActive = false;
};
