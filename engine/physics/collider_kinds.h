#pragma once
// Internal: tells a collider among a moved object's components by the component's type, learnt once per
// type. The physics step asks for every component of every moved transform, and a dynamic_cast across
// the libraries walks the type's bases comparing their names.
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/physics/collider.h"

namespace engine::detail {

class ColliderKinds {
  public:
    Collider* Of(Component& component) {
        const std::type_info* type = &typeid(component);
        // Open addressing by the type's address; a full table leaves further types to the cast.
        std::size_t at = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
        for (std::size_t probe = 0; probe < kSlots; ++probe, at = (at + 1) % kSlots) {
            Kind& kind = kinds_[at];
            if (kind.type == type) return kind.collider ? static_cast<Collider*>(&component) : nullptr;
            if (kind.type) continue;
            Collider* collider = dynamic_cast<Collider*>(&component);
            if (learnt_ < kSlots / 2) {
                kind = {type, collider != nullptr};
                ++learnt_;
            }
            return collider;
        }
        return dynamic_cast<Collider*>(&component);
    }

  private:
    // Twice the types a scene's moving objects carry.
    static constexpr std::size_t kSlots = 256;
    struct Kind {
        const std::type_info* type = nullptr;
        bool collider = false;
    };
    std::array<Kind, kSlots> kinds_{};
    std::size_t learnt_ = 0;
};

}  // namespace engine::detail
