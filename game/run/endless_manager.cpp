#include "game/run/endless_manager.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(EndlessManager);

EndlessManager* EndlessManager::Instance() {
    return CachedInstance<EndlessManager>();
}

engine::Routine EndlessManager::TopMenu() {
    // TODO(run): loop state ingame and the menu music, then one frame.
    co_await engine::NextFrame();
}

void EndlessManager::StartNewGame() {}

engine::Routine EndlessManager::Intro() {
    // TODO(run): the endless intro: resets, track laid, camera pan and field of view, then
    // ChangeState(running).
    co_await engine::NextFrame();
}
