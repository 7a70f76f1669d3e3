#pragma once
// Fits the splash image to the screen when the loader starts: the image keeps its aspect and covers the
// whole virtual screen, overflowing on one axis.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class Image;
class UiRoot;
}  // namespace engine::ui

class LaunchAdpter : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> texture;
    engine::Ref<engine::ui::UiRoot> root;

    void Start() override;
};
