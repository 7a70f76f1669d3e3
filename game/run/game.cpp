#include "game/run/game.h"

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(Game, distancePerMeter);

Game* Game::Instance() {
    static engine::Ref<Game> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (Game* game = cached.get()) return game;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<Game>() : nullptr);
    return cached.get();
}

// The speeds, the runner states and the pickups' effects come with the run.
float Game::CurrentSpeed() const {
    return 0.0f;
}

float Game::CurrentLevelSpeed() const {
    return 0.0f;
}

bool Game::IsInFlypackMode() const {
    return false;
}

void Game::PickupFlypack() {}

void Game::PickupPogostick(bool /*willShowPickup*/) {}
