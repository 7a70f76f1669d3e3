#include "game/ui/ui_screen_controller.h"

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "game/progression/player_info.h"

ENGINE_FIELDS(UIScreenController);

UIScreenController* UIScreenController::Instance() {
    static engine::Ref<UIScreenController> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (UIScreenController* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<UIScreenController>() : nullptr);
    if (!cached) engine::Log::Error("Could not find object of type UIScreenController.");
    return cached.get();
}

void UIScreenController::OnApplicationPause(bool paused) {
    if (isGetBtnPressed || !paused) return;
    PlayerInfo::Instance().SaveIfDirty();
}

void UIScreenController::OnApplicationFocus(bool focused) {
    _gameIsFocused = focused;
    if (isGetBtnPressed || focused) return;
    PlayerInfo::Instance().SaveIfDirty();
}

void UIScreenController::OnApplicationQuit() {
    PlayerInfo::Instance().SaveIfDirty();
}
