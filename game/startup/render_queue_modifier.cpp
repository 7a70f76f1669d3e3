/*
 * Keeps the render queue of the renderers below this object two steps from that of a target
 * widget. Start collects the renderers once; LateUpdate reads the widget's queue and passes on
 * changes.
 */
#include "game/startup/render_queue_modifier.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/widget.h"

ENGINE_FIELDS(RenderQueueModifier, m_target, m_type);

// The hook can be replaced; the default yields no queue for a target that is not a widget.
RenderQueueModifier::DrawCallQueue& RenderQueueModifier::drawCallQueue() {
    static DrawCallQueue hook = [](const engine::Component& target) -> std::optional<int> {
        const auto* widget = dynamic_cast<const engine::ui::Widget*>(&target);
        return widget ? widget->drawCallQueue() : std::nullopt;
    };
    return hook;
}

void RenderQueueModifier::Start() {
    _renderers.clear();
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        _renderers.emplace_back(renderer);
}

void RenderQueueModifier::LateUpdate() {
    if (!m_target || !drawCallQueue()) return;
    const std::optional<int> widgetQueue = drawCallQueue()(*m_target);
    if (!widgetQueue) return;
    // For a widget queue of 3000, FRONT gives 3002 and any other type 2998.
    const int queue = *widgetQueue + (m_type == RenderType::FRONT ? 2 : -2);
    // Materials are touched only when the number changes.
    if (queue == _lastQueue) return;
    _lastQueue = queue;
    for (const engine::Ref<engine::Renderer>& renderer : _renderers)
        if (renderer)
            if (engine::MaterialPtr material = renderer->material()) material->SetRenderQueue(queue);
}
