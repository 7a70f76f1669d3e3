#pragma once
// The slot of a component whose first instance to wake is the instance: later ones leave it. Kept until
// that object is destroyed or the singletons are reset.
#include "engine/core/object.h"
#include "engine/core/singletons.h"

template <class T>
class FirstAwakeInstance {
  public:
    FirstAwakeInstance() = delete;

    static T* Get() { return Slot().get(); }
    // Takes the slot unless another instance holds it.
    static void Claim(T* candidate) {
        if (!Slot()) Slot().Reset(candidate);
    }

  private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> instance;
        static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
        (void)resetHook;
        return instance;
    }
};
