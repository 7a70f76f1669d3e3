#include "game/ui/message_center.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(MessageCenter);

// TODO(screens): the instance and its lookup.
MessageCenter* MessageCenter::Instance() {
    return nullptr;
}
bool MessageCenter::IsInstanced() {
    return false;
}
void MessageCenter::Awake() {}
void MessageCenter::OnDestroy() {}
