#pragma once
// The loader's layout root: its widgets are sized in virtual units, `manualHeight` of them spanning the
// screen's height.
#include "engine/core/component.h"

class SplashRoot : public engine::Behaviour {
  public:
    int manualHeight = 960;

    // Screen pixels per virtual unit; 1 for a height of 0 or less.
    float PixelsPerUnit() const;
};
