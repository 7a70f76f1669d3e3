#pragma once
// Fits the splash image to the screen when the loader starts: the image keeps its aspect and covers the
// whole virtual screen, overflowing on one axis.
#include "engine/core/component.h"
#include "engine/core/object.h"

class SplashImage;
class SplashRoot;

class LaunchAdpter : public engine::Behaviour {
  public:
    engine::Ref<SplashImage> texture;
    engine::Ref<SplashRoot> root;

    void Start() override;
};
