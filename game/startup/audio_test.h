#pragma once
// Developer overlay with a "Play" button for the audio source on its object.
#include "engine/core/component.h"

class AudioTest : public engine::Behaviour {
  public:
    // The overlay is drawn every frame.
    void Update() override;
};
