#pragma once
// Writes the build's version into the label on its object when it wakes: "Version 0.1.0".
#include <string>

#include "engine/core/component.h"

class BuildVersionLabel : public engine::Behaviour {
  public:
    // The version the game was built as.
    static std::string Version();

    void Awake() override;
};
