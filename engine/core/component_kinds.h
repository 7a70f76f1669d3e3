#pragma once
// Tells a component of type T among others by the component's dynamic type, learnt once per type: a
// dynamic_cast across the libraries walks the type's bases comparing their names, and the physics step and
// the walks over whole tracks ask for many components of few types.
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/component.h"

namespace engine {

template <class T>
class ComponentKinds {
  public:
    T* Of(Component& component) {
        const std::type_info* type = &typeid(component);
        // Open addressing by the type's address; a full table leaves further types to the cast. A type
        // described at two addresses merely takes two entries.
        std::size_t at = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
        for (std::size_t probe = 0; probe < kSlots; ++probe, at = (at + 1) % kSlots) {
            Kind& kind = kinds_[at];
            if (kind.type == type) return kind.isT ? static_cast<T*>(&component) : nullptr;
            if (kind.type) continue;
            T* cast = dynamic_cast<T*>(&component);
            if (learnt_ < kSlots / 2) {
                kind = {type, cast != nullptr};
                ++learnt_;
            }
            return cast;
        }
        return dynamic_cast<T*>(&component);
    }

  private:
    // Twice the types a scene's objects carry in one place.
    static constexpr std::size_t kSlots = 256;
    struct Kind {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    std::array<Kind, kSlots> kinds_{};
    std::size_t learnt_ = 0;
};

}  // namespace engine
