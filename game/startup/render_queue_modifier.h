#pragma once
// Keeps 3D objects layered with the 2D interface: after every frame, the renderers below this object draw
// two queues in front of (or behind) the draw call of a widget.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/enum_table.h"

namespace engine {
class Renderer;
}

#define ZARVO_RENDERQUEUEMODIFIER_RENDERTYPE(X) X(FRONT, 0) X(BACK, 1)

class RenderQueueModifier : public engine::Behaviour {
  public:
    ENGINE_ENUM_DECLARE(RenderType, ZARVO_RENDERQUEUEMODIFIER_RENDERTYPE);

    // The render queue of a widget's current draw call; nothing while it has none. By default the widget
    // toolkit's (engine::ui::Widget::drawCallQueue); tests replace it.
    using DrawCallQueue = std::function<std::optional<int>(const engine::Component& widget)>;
    static DrawCallQueue& drawCallQueue();

    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::Component> m_target;
    RenderType m_type = RenderType::FRONT;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    int _lastQueue = 0;
};
ENGINE_ENUM_TABLE(RenderQueueModifier::RenderType, ZARVO_RENDERQUEUEMODIFIER_RENDERTYPE);
