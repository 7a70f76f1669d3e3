#pragma once
// Components: the behaviour attached to game objects, with the lifecycle callbacks in the engine's order.
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_list.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct ControllerColliderHit;

namespace detail {
// Which callbacks a type overrides, found at compile time so the frame skips the rest.
enum CallbackFlags : std::uint8_t {
    kHasUpdate = 1,
    kHasLateUpdate = 2,
    kHasFixedUpdate = 4,
};
struct ComponentType;
class RoutineTable;
}  // namespace detail

class Component : public Object {
  public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Asks for the block holding gameObject() ahead of a walk that reads it from cold components.
    void FetchOwner() const { __builtin_prefetch(&gameObject_); }
    Transform* transform() const;
    World& world() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Lifecycle; see World::Step for the order within a frame.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    // Renderer visibility, sent to every component of a renderer's object.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // The named-message table; ENGINE_MESSAGES overrides it. Returns true when a handler took the message.
    virtual bool ReceiveMessage(std::string_view /*name*/, const std::any& /*arg*/) { return false; }
    // Whether the table has a handler of that name (checked when data binds a method by name).
    virtual bool HandlesMessage(std::string_view /*name*/) const { return false; }

    // Behaviours can be switched off; plain components are always enabled.
    bool enabled() const { return enabled_; }
    bool isActiveAndEnabled() const;
    int executionOrder() const { return order_; }
    std::uint64_t creationIndex() const { return creationIndex_; }

    // Routines run on this component: first step inside the call.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Delayed calls through the message table, on game time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    void SendMessage(std::string_view name, const std::any& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // Type name for logs and data ("Game", "Character").
    std::string typeName() const;

  protected:
    void SetEnabledInternal(bool enabled);
    // Instantiate copies a component's registered designer fields. A type whose designer state also lives
    // outside them (meshes, materials, clips set from code) writes a copy assignment that copies exactly
    // that state and declares `static constexpr bool kCopiesDesignerState = true;`. Types without
    // registered fields are copied by assignment. Never identity or lifecycle state.
    Component& operator=(const Component& other);

  private:
    friend class GameObject;
    friend class World;
    friend class detail::RoutineTable;
    GameObject* gameObject_ = nullptr;
    const detail::ComponentType* type_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    int order_ = 0;
    std::uint8_t callbacks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool queuedForStart_ = false;
    bool freed_ = false;          // being freed: OnDestroy has run or is running
    bool updatePending_ = false;  // updateSlot_ indexes the list that joins the update order next frame
    std::size_t updateSlot_ = kNoUpdateSlot;
    detail::RoutineList routines_;  // the routines started on it that have not ended
    static constexpr std::size_t kNoUpdateSlot = static_cast<std::size_t>(-1);
};

// A component that can be enabled and disabled.
class Behaviour : public Component {
  public:
    void SetEnabled(bool enabled) { SetEnabledInternal(enabled); }
    void set_enabled(bool enabled) { SetEnabledInternal(enabled); }
};

// The components a type needs on its object: declare `using RequiredComponents = engine::Requires<A, B>;`
// in the class. Adding it, from code or from data, first adds each one the object lacks (any subclass on the
// object will do), so they exist, and on an active object have woken, before it wakes. While it lives, the
// one it relies on cannot be destroyed.
template <class... Types>
struct Requires {};

// A component type's execution order: declare `static constexpr int kExecutionOrder = N;` in the class.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; })
        return T::kExecutionOrder;
    else
        return 0;
}

// A type's marks: bits it names itself by for code that scans many objects for a few kinds of component.
// Declare `static constexpr std::uint32_t kMarks = ...;` in the class; derived types inherit them. Each
// object keeps the union of its components' marks, so such a scan passes over objects without the marks it
// wants without reading their components.
template <class T>
constexpr std::uint32_t MarksOf() {
    if constexpr (requires { T::kMarks; })
        return T::kMarks;
    else
        return 0;
}

template <class T>
constexpr bool CopiesDesignerStateOf() {
    if constexpr (requires { T::kCopiesDesignerState; })
        return T::kCopiesDesignerState;
    else
        return false;
}

template <class T>
constexpr std::uint8_t CallbackFlagsOf() {
    std::uint8_t flags = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>)
        flags |= detail::kHasUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        flags |= detail::kHasLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        flags |= detail::kHasFixedUpdate;
    return flags;
}

}  // namespace engine
