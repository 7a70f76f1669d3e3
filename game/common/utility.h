#pragma once
// Version texts, digit counts and hierarchy walks.
#include <cstdint>
#include <string_view>

#include "engine/core/game_object.h"

class Utility {
  public:
    Utility() = delete;

    // Compares dot-separated integer parts from the left, a missing part counting as 0: the first non-zero
    // difference left - right (kept within int range), or 0. A part that is not an integer throws
    // Zarvo::Common::FormatException (OverflowException beyond 32 bits).
    static int CompareVersions(std::string_view left, std::string_view right);

    // Decimal digits of n without its sign; 0 has one.
    static int NumberOfDigits(std::int32_t n);

    // The node's object, then each child's subtree in child order.
    static void SetLayerRecursively(engine::Transform* node, int layer);

    // The first T on the node or on its nearest ancestor that has one.
    template <class T>
    static T* GetTypeFromParent(const engine::Transform* node) {
        for (; node; node = node->parent())
            if (T* found = node->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
};
