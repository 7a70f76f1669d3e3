#include "game/run/spring_jump.h"

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(SpringJump);

SpringJump* SpringJump::Instance() {
    static engine::Ref<SpringJump> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (SpringJump* springJump = cached.get()) return springJump;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<SpringJump>() : nullptr);
    return cached.get();
}
