/*
 * Keeps one shared reference to the message centre. Awake stores it and OnDestroy clears it;
 * Instance searches the current world when it is empty, and TargetOrCentre goes through Instance
 * to fill a target that is not set.
 */
#include "game/ui/message_center.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(MessageCenter);

namespace {

engine::Ref<MessageCenter>& Current() {
    static engine::Ref<MessageCenter> instance;
    // A static initialiser runs once, on the first call, so the reset hook is registered a single
    // time.
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    return instance;
}

}  // namespace

MessageCenter* MessageCenter::Instance() {
    if (MessageCenter* centre = Current().get()) return centre;
    engine::Log::Info("Instance requested before being instantiated");
    engine::World* world = engine::World::Current();
    Current().Reset(world ? world->FindObjectOfType<MessageCenter>() : nullptr);
    if (!Current()) engine::Log::Error("MessageCenter not found in the scene.");
    return Current().get();
}

bool MessageCenter::IsInstanced() {
    return Current().get() != nullptr;
}

engine::GameObject* MessageCenter::TargetOrCentre(engine::Ref<engine::GameObject>& target) {
    if (engine::GameObject* set = target.get()) return set;
    MessageCenter* centre = Instance();
    if (!centre) return nullptr;
    target.Reset(centre->gameObject());
    return target.get();
}

void MessageCenter::Awake() {
    Current().Reset(this);
}

void MessageCenter::OnDestroy() {
    // Another centre may have taken the reference in the meantime, and it must keep it.
    if (Current().get() == this) Current().Reset();
}
