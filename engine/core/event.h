#pragma once
// Multicast callback: subscribers are added and removed by identity, invoked over a snapshot, and a
// subscriber whose owner has been destroyed is skipped and dropped. An event may be destroyed by one of
// its own subscribers (a popup freed from its close event): the call finishes its snapshot and leaves
// the event's members alone.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <class... Args>
class Event {
  public:
    using Handle = std::uint64_t;

    Event() = default;
    // Copies take the subscribers, never another event's life flag.
    Event(const Event& other) : entries_(other.entries_), lastHandle_(other.lastHandle_) {}
    Event(Event&& other) noexcept : entries_(std::move(other.entries_)), lastHandle_(other.lastHandle_) {}
    Event& operator=(const Event& other) {
        entries_ = other.entries_;
        lastHandle_ = other.lastHandle_;
        return *this;
    }
    Event& operator=(Event&& other) noexcept {
        entries_ = std::move(other.entries_);
        lastHandle_ = other.lastHandle_;
        return *this;
    }
    ~Event() {
        if (alive_) *alive_ = false;
    }

    // Identity is (owner, method): adding the same pair twice adds it twice, as multicast delegates do;
    // Remove takes the most recent one.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Entry e = MakeEntry(owner);
        e.fn = [owner, method](Args... args) { (owner->*method)(args...); };
        e.method = MethodKey(method);
        entries_.push_back(std::move(e));
    }

    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        auto key = MethodKey(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->owner == owner && it->method == key) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    // A free callback; `owner` (optional) ties its life to an object.
    Handle Add(std::function<void(Args...)> fn, const void* owner = nullptr,
               std::shared_ptr<detail::Life> life = nullptr) {
        Entry e;
        e.fn = std::move(fn);
        e.owner = owner;
        e.life = std::move(life);
        e.handle = ++lastHandle_;
        entries_.push_back(std::move(e));
        return lastHandle_;
    }
    // A free callback whose owner is an engine object: skipped and dropped once it is destroyed.
    Handle Add(const Object* owner, std::function<void(Args...)> fn) {
        return Add(std::move(fn), owner, owner ? owner->life() : nullptr);
    }

    void Remove(Handle handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->handle == handle) {
                entries_.erase(it);
                return;
            }
        }
    }

    // Drops every subscription of `owner`.
    void RemoveAll(const void* owner) {
        std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    std::size_t count() const { return entries_.size(); }
    explicit operator bool() const { return !entries_.empty(); }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        PruneDead();
        // Snapshot: subscribers added during the call are not called, removed ones still are unless
        // their owner died.
        auto snapshot = entries_;
        if (!alive_) alive_ = std::make_shared<bool>(true);
        const std::shared_ptr<bool> alive = alive_;
        for (auto& e : snapshot) {
            if (e.life && !e.life->alive) continue;
            e.fn(args...);
        }
        if (*alive) PruneDead();
    }
    void operator()(Args... args) { Invoke(args...); }

  private:
    using Key = std::array<unsigned char, sizeof(void (Object::*)())>;

    struct Entry {
        std::function<void(Args...)> fn;
        const void* owner = nullptr;
        std::shared_ptr<detail::Life> life;
        Key method{};
        Handle handle = 0;
    };

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class T>
    static Entry MakeEntry(T* owner) {
        Entry e;
        e.owner = owner;
        if constexpr (std::is_base_of_v<Object, T>) e.life = static_cast<const Object*>(owner)->life();
        return e;
    }

    void PruneDead() {
        std::erase_if(entries_, [](const Entry& e) { return e.life && !e.life->alive; });
    }

    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
    std::shared_ptr<bool> alive_;  // made on the first call; false once the event is destroyed
};

}  // namespace engine
