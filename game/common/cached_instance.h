#pragma once
// The scene's first active T, found by type on first use and cached until its object is destroyed or the
// singletons are reset; null (silently) while the scene has none. For components reached as `T::Instance()`.
#include "engine/core/object.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"

template <class T>
T* CachedInstance() {
    static engine::Ref<T> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (T* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<T>() : nullptr);
    return cached.get();
}
