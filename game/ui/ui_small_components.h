#pragma once
// Small UI components: a click relay for scroll areas, content instantiated at start, an index tag and the
// start-button marker.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/asset_ref.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// A click sends "ScrollClicked" with the touch position to `target` (no receiver required).
class UIScrollClick : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target;

    void OnClick();

    ENGINE_MESSAGES(UIScrollClick, engine::Behaviour, OnClick)
};

// Instantiates every template of PanelElements, in order, as its children when it first runs.
class UIDynamicContent : public engine::Behaviour {
  public:
    std::vector<engine::AssetRef<engine::Template>> PanelElements;

    void Start() override;
};

// An index tag on a scene object, set and read by the runner screen's carousel.
class OverlayIndex : public engine::Behaviour {
  public:
    int index = 0;
};

// Marks a start button; no behaviour.
class UIStartGameButton : public engine::Behaviour {};
