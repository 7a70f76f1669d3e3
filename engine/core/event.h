#pragma once
// Multicast callback: subscribers are added and removed by identity, invoked over a snapshot, and a
// subscriber whose owner has been destroyed is skipped and dropped. An event may be destroyed by one of
// its own subscribers (a popup freed from its close event): the call finishes its snapshot and leaves
// the event's members alone. A subscription is made once and shared by the snapshots; a snapshot of a few
// subscribers sits on the stack, a larger one reuses the event's buffer from call to call, so a call
// allocates nothing once warm, and a first call to a few subscribers nothing at all. Subscriptions come from
// a shared pool, so making one seldom takes memory from the heap.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <memory_resource>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/small_block_pool.h"
#include "engine/util/small_vector.h"

namespace engine {

template <class... Args>
class Event {
  public:
    using Handle = std::uint64_t;

    Event() = default;
    // Copies take the subscribers, never another event's calls in progress.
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
        for (Call* call = calls_; call; call = call->outer) call->eventGone = true;
    }

    // Identity is (owner, method): adding the same pair twice adds it twice, as multicast delegates do;
    // Remove takes the most recent one.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        auto e = MakeEntry(owner);
        e->method = MethodKey(method);
        e->member = [](const Entry& entry, Args... args) {
            void (T::*called)(Args...);
            std::memcpy(&called, entry.method.data(), sizeof called);
            (static_cast<T*>(const_cast<void*>(entry.owner))->*called)(args...);
        };
        entries_.push_back(std::move(e));
    }

    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        auto key = MethodKey(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->owner == owner && (*it)->method == key) {
                entries_.erase(&*it);
                return;
            }
        }
    }

    // A free callback; `owner` (optional) ties its life to an object.
    Handle Add(std::function<void(Args...)> fn, const void* owner = nullptr,
               std::shared_ptr<detail::Life> life = nullptr) {
        auto e = NewEntry();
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
        entries_.EraseIf([owner](const EntryPtr& e) { return e->owner == owner; });
    }
    void Clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    std::size_t count() const { return entries_.size(); }
    explicit operator bool() const { return !entries_.empty(); }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        PruneDead();
        Call call{calls_};
        {
            // Snapshot: subscribers added during the call are not called, removed ones still are unless
            // their owner died.
            Snapshot snapshot(*this, call);
            for (const EntryPtr& e : snapshot.entries()) {
                if (e->life && !e->life->alive) continue;
                if (e->member)
                    e->member(*e, args...);
                else
                    e->fn(args...);
            }
        }
        if (!call.eventGone) PruneDead();
    }
    void operator()(Args... args) { Invoke(args...); }

  private:
    using Key = std::array<unsigned char, sizeof(void (Object::*)())>;

    // Left as made once added: copies of the event and snapshots share it.
    struct Entry {
        std::function<void(Args...)> fn;
        // A method subscription calls `method` on `owner` through this instead: a callable holding both
        // would not fit std::function's inline room, and each subscription would allocate it.
        void (*member)(const Entry&, Args...) = nullptr;
        const void* owner = nullptr;
        std::shared_ptr<detail::Life> life;
        Key method{};
        Handle handle = 0;
    };
    using EntryPtr = std::shared_ptr<const Entry>;

    // One call in progress, on the caller's stack, chained to the calls it runs inside; the event's
    // destructor marks them all, so none of them touches the event's members after.
    struct Call {
        Call* outer = nullptr;
        bool eventGone = false;
    };

    // Registers the call for its length, and holds the subscribers it calls: a few inline, more in the
    // event's kept buffer, handed back after unless the event was destroyed meanwhile. A call nested in
    // another finds no buffer kept and fills a new one.
    class Snapshot {
      public:
        static constexpr std::size_t kInline = 4;
        Snapshot(Event& event, Call& call) : event_(event), call_(call), count_(event.entries_.size()) {
            event.calls_ = &call;
            if (count_ <= kInline) {
                std::copy(event.entries_.begin(), event.entries_.end(), inline_.begin());
            } else {
                heap_ = std::move(event.spare_);
                heap_.assign(event.entries_.begin(), event.entries_.end());
            }
        }
        ~Snapshot() {
            for (EntryPtr& e : inline_) e.reset();
            heap_.clear();
            if (call_.eventGone) return;
            event_.calls_ = call_.outer;
            if (heap_.capacity() > event_.spare_.capacity()) event_.spare_ = std::move(heap_);
        }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        std::span<const EntryPtr> entries() const {
            return count_ <= kInline ? std::span<const EntryPtr>(inline_.data(), count_)
                                     : std::span<const EntryPtr>(heap_);
        }

      private:
        Event& event_;
        Call& call_;
        std::size_t count_;
        std::array<EntryPtr, kInline> inline_;
        std::vector<EntryPtr> heap_;
    };

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    static std::shared_ptr<Entry> NewEntry() {
        return std::allocate_shared<Entry>(std::pmr::polymorphic_allocator<Entry>(detail::SmallBlockPool()));
    }

    template <class T>
    static std::shared_ptr<Entry> MakeEntry(T* owner) {
        auto e = NewEntry();
        e->owner = owner;
        if constexpr (std::is_base_of_v<Object, T>) e->life = static_cast<const Object*>(owner)->life();
        return e;
    }

    void PruneDead() {
        entries_.EraseIf([](const EntryPtr& e) { return e->life && !e->life->alive; });
    }

    // Most events have one or two subscribers: those take no list from the heap.
    SmallVector<EntryPtr, 2> entries_;
    std::vector<EntryPtr> spare_;  // the snapshot buffer between calls
    Handle lastHandle_ = 0;
    Call* calls_ = nullptr;  // the innermost call in progress
};

}  // namespace engine
