#pragma once
// Finds, in one look over an object's components, the three the randomizer pass asks about; an object
// whose marks name none of them is not looked over. What each component type is, is worked out once per
// type and kept, so the pass's walk costs no casts per object.
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class Randomizer;
class SelectorOffset;
class SpawnUpgrade;

// The first live component of each kind, as GetComponent would return it; null when absent.
struct PassComponents {
    SpawnUpgrade* spawnUpgrade = nullptr;
    SelectorOffset* selectorOffset = nullptr;
    Randomizer* randomizer = nullptr;
};

class PassComponentKinds {
  public:
    PassComponents Find(const engine::GameObject& object);
    // Works out the kind of each component type on the object ahead of its first pass.
    void Learn(const engine::GameObject& object);

  private:
    struct Kind {
        const std::type_info* type = nullptr;
        bool spawnUpgrade = false;
        bool selectorOffset = false;
        bool randomizer = false;
    };
    const Kind& KindOf(const engine::Component& component);
    const Kind& Learned(const std::type_info* type, const engine::Component& component);

    std::vector<Kind> kinds_;
    // The kinds last looked up, by a few bits of their type's address: the pass meets a few types over and
    // over, and a hit costs one comparison instead of a look along the list.
    static constexpr std::size_t kRecentSlots = 64;
    std::array<Kind, kRecentSlots> recent_{};
};
