#pragma once
// Multicast callback: subscribers are added and removed by identity, invoked over a snapshot, and a
// subscriber whose owner has been destroyed is skipped and dropped. An event may be destroyed by one of
// its own subscribers (a popup freed from its close event): the call finishes its snapshot and leaves
// the event's members alone. A subscription is made once and shared by the snapshots, and the snapshot
// reuses the event's buffer from call to call, so a steady call allocates nothing.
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
        auto e = MakeEntry(owner);
        e->fn = [owner, method](Args... args) { (owner->*method)(args...); };
        e->method = MethodKey(method);
        entries_.push_back(std::move(e));
    }

    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        auto key = MethodKey(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->owner == owner && (*it)->method == key) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    // A free callback; `owner` (optional) ties its life to an object.
    Handle Add(std::function<void(Args...)> fn, const void* owner = nullptr,
               std::shared_ptr<detail::Life> life = nullptr) {
        auto e = std::make_shared<Entry>();
        e->fn = std::move(fn);
        e->owner = owner;
        e->life = std::move(life);
        e->handle = ++lastHandle_;
        entries_.push_back(std::move(e));
        return lastHandle_;
    }
    // A free callback whose owner is an engine object: skipped and dropped once it is destroyed.
    Handle Add(const Object* owner, std::function<void(Args...)> fn) {
        return Add(std::move(fn), owner, owner ? owner->life() : nullptr);
    }

    void Remove(Handle handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->handle == handle) {
                entries_.erase(it);
                return;
            }
        }
    }

    // Drops every subscription of `owner`.
    void RemoveAll(const void* owner) {
        std::erase_if(entries_, [owner](const EntryPtr& e) { return e->owner == owner; });
    }
    void Clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    std::size_t count() const { return entries_.size(); }
    explicit operator bool() const { return !entries_.empty(); }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        PruneDead();
        if (!alive_) alive_ = std::make_shared<bool>(true);
        const std::shared_ptr<bool> alive = alive_;
        {
            // Snapshot: subscribers added during the call are not called, removed ones still are unless
            // their owner died.
            Snapshot snapshot(*this, alive);
            for (const EntryPtr& e : snapshot.entries()) {
                if (e->life && !e->life->alive) continue;
                e->fn(args...);
            }
        }
        if (*alive) PruneDead();
    }
    void operator()(Args... args) { Invoke(args...); }

  private:
    using Key = std::array<unsigned char, sizeof(void (Object::*)())>;

    // Left as made once added: copies of the event and snapshots share it.
    struct Entry {
        std::function<void(Args...)> fn;
        const void* owner = nullptr;
        std::shared_ptr<detail::Life> life;
        Key method{};
        Handle handle = 0;
    };
    using EntryPtr = std::shared_ptr<const Entry>;

    // Holds the event's kept buffer for one call and hands it back after, unless the event was destroyed
    // meanwhile. A call nested in another finds no buffer kept and fills a new one.
    class Snapshot {
      public:
        Snapshot(Event& event, const std::shared_ptr<bool>& alive)
            : event_(event), alive_(alive), entries_(std::move(event.spare_)) {
            entries_.assign(event.entries_.begin(), event.entries_.end());
        }
        ~Snapshot() {
            entries_.clear();
            if (*alive_ && entries_.capacity() > event_.spare_.capacity())
                event_.spare_ = std::move(entries_);
        }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        const std::vector<EntryPtr>& entries() const { return entries_; }

      private:
        Event& event_;
        const std::shared_ptr<bool>& alive_;
        std::vector<EntryPtr> entries_;
    };

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class T>
    static std::shared_ptr<Entry> MakeEntry(T* owner) {
        auto e = std::make_shared<Entry>();
        e->owner = owner;
        if constexpr (std::is_base_of_v<Object, T>) e->life = static_cast<const Object*>(owner)->life();
        return e;
    }

    void PruneDead() {
        std::erase_if(entries_, [](const EntryPtr& e) { return e->life && !e->life->alive; });
    }

    std::vector<EntryPtr> entries_;
    std::vector<EntryPtr> spare_;  // the snapshot buffer between calls
    Handle lastHandle_ = 0;
    std::shared_ptr<bool> alive_;  // made on the first call; false once the event is destroyed
};

}  // namespace engine
