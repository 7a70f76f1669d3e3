#include "game/run/flypack.h"

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(Flypack, characterChangeTrackLength);

Flypack* Flypack::Instance() {
    static engine::Ref<Flypack> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (Flypack* flypack = cached.get()) return flypack;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<Flypack>() : nullptr);
    return cached.get();
}

void Flypack::PlacePickups(float /*z*/) {
    // The head-start pickups come with the flight.
}
