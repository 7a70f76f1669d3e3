/*
 * Hands out an object's single listener, adding the component on first request, so later callers
 * share its events.
 */
#include "engine/ui/event_listener.h"

#include "engine/core/game_object.h"
#include "engine/scene/fields.h"

namespace engine::ui {

ENGINE_FIELDS(EventListener);

EventListener& EventListener::Get(GameObject& object) {
    if (EventListener* listener = object.GetComponent<EventListener>()) return *listener;
    return *object.AddComponent<EventListener>();
}

}  // namespace engine::ui
