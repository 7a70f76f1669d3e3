#pragma once
// Adapters for the device's screen class, applied on their object's first frame.
//
// GenericResolutionSwitchHelper: on a high-resolution device the sprite on its object shows its
// high-resolution version at twice the pixels, under a parent scaled to one half, so it looks the same
// size but sharper: size, position and the attached scale and position tweens are doubled.
//
// UIScale: on a tablet the object takes the tablet scale.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/component.h"

class GenericResolutionSwitchHelper : public engine::Behaviour {
  public:
    std::string highResName;  // the sprite's name in its high-resolution form

    // The switch itself, done once whatever the device (the first frame calls it on high resolution).
    void SwitchToHighResolution();

    void Start() override;

  private:
    bool _inited = false;
};

class UIScale : public engine::Behaviour {
  public:
    static constexpr glm::vec2 iPadSize{390, 520};

    void ApplyTabletScale();

    void Start() override;
};
