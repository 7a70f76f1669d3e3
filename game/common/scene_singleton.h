#pragma once
// Base of scene singletons: the first active T in the scene, found on first use, initialised once and
// cached until its object is destroyed.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "game/common/init_once_component.h"

template <class T>
class SceneSingleton : public InitOnceComponent {
  public:
    static T* Instance() {
        engine::Ref<T>& cached = Cached();
        if (T* existing = cached.get()) return existing;
        engine::World* world = engine::World::Current();
        T* found = world ? world->FindObjectOfType<T>() : nullptr;
        cached.Reset(found);
        if (!found) {
            engine::Log::Error(TypeName() + " is nothing");
            return nullptr;
        }
        found->InitIfNeeded();
        return found;
    }

    // Waking finds (and initialises) the first one; any other reports itself and stays in the scene.
    void Awake() final {
        if (Instance() != this) engine::Log::Error(TypeName() + " is duplicated", this);
    }

  private:
    static engine::Ref<T>& Cached() {
        static engine::Ref<T> instance;
        static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
        (void)resetHook;
        return instance;
    }
    static std::string TypeName() { return engine::detail::DemangledName(typeid(T)); }
};
