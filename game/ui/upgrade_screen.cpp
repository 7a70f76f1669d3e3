/*
 * Looks up the upgrade screen in the current world and keeps the reference for later calls, until
 * the singletons are reset.
 */
#include "game/ui/upgrade_screen.h"

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(UpgradeScreen);

UpgradeScreen* UpgradeScreen::instance() {
    static engine::Ref<UpgradeScreen> cached;
    // The static initialiser registers the hook once, on the first call.
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (UpgradeScreen* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    // A miss leaves the cache null, so the next call searches again.
    cached.Reset(world ? world->FindObjectOfType<UpgradeScreen>(true) : nullptr);
    return cached.get();
}
