#include "game/run/game.h"

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(Game);

Game* Game::Instance() {
    static engine::Ref<Game> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (Game* game = cached.get()) return game;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<Game>() : nullptr);
    return cached.get();
}
