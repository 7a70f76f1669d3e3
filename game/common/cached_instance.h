#pragma once
// The scene's first active T, found by type on first use and cached until its object is destroyed or the
// singletons are reset; null (silently) while the scene has none. For components reached as `T::Instance()`.
// A lookup that found nothing looks again only once a T may have appeared, so asking for one the scene
// lacks costs no walk over its objects each time.
#include "engine/core/object.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"

template <class T>
T* CachedInstance() {
    static engine::Ref<T> cached;
    static engine::TypeAbsence<T> absence;
    static const int resetHook = engine::Singletons::Register([] {
        cached.Reset();
        absence.Forget();
    });
    (void)resetHook;
    if (T* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<T>(absence) : nullptr);
    return cached.get();
}
