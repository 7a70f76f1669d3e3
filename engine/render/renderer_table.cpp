#include "engine/render/renderer_table.h"

#include <cstdint>

#include "engine/render/renderer.h"

namespace engine {

std::size_t RendererTable::Home(const Transform* transform) const {
    // Fibonacci hashing of the address: objects sit close together, and the low bits repeat.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(transform));
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

std::size_t RendererTable::Find(const Transform* transform) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(transform);
    while (slots_[i].transform && slots_[i].transform != transform) i = (i + 1) & mask;
    return i;
}

void RendererTable::Grow() {
    Rehash(slots_.empty() ? 64 : slots_.size() * 2);
}

void RendererTable::Rehash(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (const Slot& slot : old)
        if (slot.transform) slots_[Find(slot.transform)] = slot;
}

void RendererTable::Reserve(std::size_t transforms) {
    std::size_t size = slots_.empty() ? 64 : slots_.size();
    while (transforms * 2 > size) size *= 2;
    if (size != slots_.size()) Rehash(size);
}

void RendererTable::Add(Renderer& renderer) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    const Transform* transform = renderer.transform();
    Slot& slot = slots_[Find(transform)];
    if (!slot.transform) {
        slot.transform = transform;
        ++used_;
    }
    renderer.nextOnTransform_ = slot.first;
    slot.first = &renderer;
}

void RendererTable::Remove(Renderer& renderer) {
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Find(renderer.transform());
    Slot& slot = slots_[hole];
    if (!slot.transform) return;
    Renderer** link = &slot.first;
    while (*link && *link != &renderer) link = &(*link)->nextOnTransform_;
    if (!*link) return;
    *link = renderer.nextOnTransform_;
    renderer.nextOnTransform_ = nullptr;
    if (slot.first) return;
    // The transform's last renderer left: close the gap by moving back the entries after it that may not
    // stay behind it (backward-shift deletion), so lookups need no markers of removed entries.
    slots_[hole] = Slot{};
    --used_;
    for (std::size_t i = (hole + 1) & mask; slots_[i].transform; i = (i + 1) & mask) {
        const std::size_t home = Home(slots_[i].transform);
        // Whether `home` lies cyclically in (hole, i]: then the entry is still reachable where it is.
        const bool reachable = hole < i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (reachable) continue;
        slots_[hole] = slots_[i];
        slots_[i] = Slot{};
        hole = i;
    }
}

Renderer* RendererTable::First(const Transform* transform) const {
    if (slots_.empty()) return nullptr;
    return slots_[Find(transform)].first;
}

Renderer* RendererTable::NextOnTransform(const Renderer& renderer) {
    return renderer.nextOnTransform_;
}

}  // namespace engine
