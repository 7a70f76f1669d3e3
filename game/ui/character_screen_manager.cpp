/*
 * Looks up the scene's CharacterScreenManager and caches it for later callers; the purchase
 * answers have empty bodies.
 */
#include "game/ui/character_screen_manager.h"

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(CharacterScreenManager);

CharacterScreenManager* CharacterScreenManager::Instance() {
    static engine::Ref<CharacterScreenManager> cached;
    // Being static, the hook is registered once, on the first call; it empties the cache when the
    // singletons are reset.
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (CharacterScreenManager* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<CharacterScreenManager>(true) : nullptr);
    // A miss isn't remembered: the next call searches, and logs, again.
    if (!cached) engine::Log::Error("Could not find object of type CharacterScreenManager.");
    return cached.get();
}

// The runner screen's refresh and unlock presentation come with the menus.
void CharacterScreenManager::CharacterPurchaseSuccessful(Characters::CharacterType, int) {}
void CharacterScreenManager::CharacterPurchaseFailure() {}
