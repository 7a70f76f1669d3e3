/*
 * Relays a click to another object as a message and fills a container from templates at start.
 */
#include "game/ui/ui_small_components.h"

#include <any>

#include "engine/core/game_object.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_system.h"

ENGINE_FIELDS(UIScrollClick, target);
ENGINE_FIELDS(UIDynamicContent, PanelElements);
ENGINE_FIELDS(OverlayIndex, index);
ENGINE_FIELDS(UIStartGameButton);

void UIScrollClick::OnClick() {
    engine::GameObject* to = target.get();
    if (!to) return;
    const glm::vec2 position = engine::ui::UiSystem::Of(world()).events().touch().position;
    // The position travels inside a std::any, so a receiver has to cast it back to exactly
    // glm::vec2.
    to->SendMessage("ScrollClicked", std::any(position), engine::SendMessageOptions::DontRequireReceiver);
}

void UIDynamicContent::Start() {
    // Unset entries are skipped, so a gap in the list leaves no empty child.
    for (const auto& element : PanelElements)
        if (const engine::Template* source = element.get())
            engine::InstantiateTemplate(world(), *source, transform());
}
