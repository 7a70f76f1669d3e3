/*
 * Broadcasts functionName to the target or, without one, to the message centre's object; a
 * disabled or inactive button sends nothing.
 */
#include "game/ui/ui_button_message_center.h"

#include <any>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "game/ui/message_center.h"

ENGINE_FIELDS(UIButtonMessageCenter, trigger, functionName, target);

void UIButtonMessageCenter::Send() {
    if (!enabled() || !gameObject()->activeInHierarchy() || functionName.empty()) return;
    // A set target needs no message centre, so the error is kept for buttons without one.
    if (!target && !MessageCenter::IsInstanced()) {
        engine::Log::Error("MessageCenter called but not instanced.", this);
        return;
    }
    if (engine::GameObject* to = MessageCenter::TargetOrCentre(target))
        to->BroadcastMessage(functionName, std::any(gameObject()),
                             engine::SendMessageOptions::DontRequireReceiver);
}
