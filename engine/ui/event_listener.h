#pragma once
// Run-time listeners for an object's touch messages (see event_router.h): add one with Get and
// subscribe to its events.
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine::ui {

class EventListener : public Behaviour {
    ENGINE_MESSAGES(EventListener, Behaviour, OnClick, OnDoubleClick, OnPress, OnHover, OnSelect, OnDrag,
                    OnDragStart, OnDragEnd)
  public:
    // The object's listener, added when it has none.
    static EventListener& Get(GameObject& object);

    Event<GameObject*> onClick;
    Event<GameObject*> onDoubleClick;
    Event<GameObject*, bool> onPress;
    Event<GameObject*, bool> onHover;
    Event<GameObject*, bool> onSelect;
    Event<GameObject*, glm::vec2> onDrag;
    Event<GameObject*> onDragStart;
    Event<GameObject*> onDragEnd;

    void OnClick() { onClick(gameObject()); }
    void OnDoubleClick() { onDoubleClick(gameObject()); }
    void OnPress(bool down) { onPress(gameObject(), down); }
    void OnHover(bool over) { onHover(gameObject(), over); }
    void OnSelect(bool selected) { onSelect(gameObject(), selected); }
    void OnDrag(glm::vec2 delta) { onDrag(gameObject(), delta); }
    void OnDragStart() { onDragStart(gameObject()); }
    void OnDragEnd() { onDragEnd(gameObject()); }
};

}  // namespace engine::ui
