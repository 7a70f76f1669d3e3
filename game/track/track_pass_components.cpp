/*
 * Sorts an object's components into the three kinds through two levels of memory: a small table of
 * recent types in front of a list with one entry per type address. Find and Learn both go through
 * KindOf, which falls back to Learned on a miss, so the casts run only when a type is new to the
 * list.
 */
#include "game/track/track_pass_components.h"

#include "engine/core/game_object.h"
#include "game/track/randomizer.h"
#include "game/track/selector_offset.h"
#include "game/track/spawn_upgrade.h"
#include "game/track/track_pass_marks.h"

PassComponents PassComponentKinds::Find(const engine::GameObject& object) {
    PassComponents found;
    if (!(object.componentMarks() & (kRandomizerMark | kSelectorOffsetMark | kSpawnUpgradeMark)))
        return found;
    for (const auto& component : object.components()) {
        // The kind first: it reads only the component's type, while a liveness check reads one more block.
        const Kind& kind = KindOf(*component);
        if (!kind.spawnUpgrade && !kind.selectorOffset && !kind.randomizer) continue;
        if (component->destroyed()) continue;
        // The first live component in list order wins. These are separate tests because one type
        // may count as more than one kind.
        if (kind.spawnUpgrade && !found.spawnUpgrade)
            found.spawnUpgrade = static_cast<SpawnUpgrade*>(component.get());
        if (kind.selectorOffset && !found.selectorOffset)
            found.selectorOffset = static_cast<SelectorOffset*>(component.get());
        if (kind.randomizer && !found.randomizer)
            found.randomizer = static_cast<Randomizer*>(component.get());
    }
    return found;
}

void PassComponentKinds::Learn(const engine::GameObject& object) {
    for (const auto& component : object.components()) KindOf(*component);
}

const PassComponentKinds::Kind& PassComponentKinds::KindOf(const engine::Component& component) {
    const std::type_info* type = &typeid(component);
    const auto bits = reinterpret_cast<std::uintptr_t>(type);
    // Shifts bind before the xor: bits 0x12340 gives 0x1234 ^ 0x48 = 0x127C, slot 60 of 64.
    Kind& recent = recent_[(bits >> 4 ^ bits >> 10) % kRecentSlots];
    // The entry is copied, so growth of kinds_ cannot leave a slot dangling. The returned
    // reference holds only until another type takes the slot.
    if (recent.type != type) recent = Learned(type, component);
    return recent;
}

const PassComponentKinds::Kind& PassComponentKinds::Learned(const std::type_info* type,
                                                            const engine::Component& component) {
    // By address: cheaper than comparing names, and a type seen twice at two addresses merely gets two
    // entries.
    for (const Kind& kind : kinds_)
        if (kind.type == type) return kind;
    // Types of none of the kinds are stored too, all false, so they are not cast again.
    kinds_.push_back({type, dynamic_cast<const SpawnUpgrade*>(&component) != nullptr,
                      dynamic_cast<const SelectorOffset*>(&component) != nullptr,
                      dynamic_cast<const Randomizer*>(&component) != nullptr});
    return kinds_.back();
}
