#pragma once
// Base of everything the world owns (game objects and components) and the weak handle to it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; `alive` drops the moment the object is destroyed.
struct Life {
    Object* object = nullptr;
    bool alive = true;
};
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string&& name) { name_ = std::move(name); }
    // Assigned in place: an object renamed often (a pooled voice) keeps its buffer.
    void SetName(std::string_view name) { name_.assign(name); }
    void SetName(const char* name) { name_.assign(name); }
    std::uint64_t instanceId() const { return id_; }
    // True from the moment Destroy is called, although the memory lives until the frame's end.
    bool destroyed() const { return !life_->alive; }

    const std::shared_ptr<detail::Life>& life() const { return life_; }

  protected:
    void MarkDestroyed() { life_->alive = false; }
    friend class World;
    friend class GameObject;

  private:
    std::string name_;
    std::uint64_t id_;
    std::shared_ptr<detail::Life> life_;
};

// Weak handle: reads as null once the target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        // Assigned from the object's own block, not from a copy of it: a copy is one more write of the
        // block's count, a block that is often cold.
        if (target)
            life_ = static_cast<const Object*>(target)->life();
        else
            life_.reset();
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

// True when `p` is null or points at a destroyed object (the engine's "== null").
inline bool IsNull(const Object* p) {
    return p == nullptr || p->destroyed();
}

}  // namespace engine
