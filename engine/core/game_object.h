#pragma once
// A named object in the world with a tag, a layer, an active flag, one Transform and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class World;

namespace detail {
struct ComponentType;
// One type a component type needs, and whether a component on the object is one.
struct Requirement {
    const ComponentType* (*type)() = nullptr;
    bool (*metBy)(const Component&) = nullptr;
};

struct ComponentType {
    std::string name;
    const std::type_info* info = nullptr;
    int order = 0;
    std::uint8_t callbacks = 0;
    std::uint32_t marks = 0;  // see MarksOf
    // Whether the type, or a base below Component, has its own Start: a type without one and without
    // update callbacks never waits in the world's start queue, where Start would do nothing.
    bool hasStart = true;
    Component* (*add)(GameObject&) = nullptr;
    // Copy assignment from one component to another of the same type; null when not copyable.
    void (*copy)(Component& to, const Component& from) = nullptr;
    bool copiesDesignerState = false;  // the copy assignment is the type's designer copy
    std::vector<Requirement> required;
    std::size_t id = 0;  // dense, in the order the types are first used
    // Throws a null pointer to the type, which a handler for U* catches exactly when the type is a U: tells
    // whether a type is another without one of its components at hand.
    void (*throwNull)() = nullptr;
};
std::size_t NextComponentTypeId();
// The registered type with this id.
const ComponentType& ComponentTypeById(std::size_t id);
// Findability, for lookups that remember finding nothing (TypeAbsence): a component can be found once it is
// on an object active in the hierarchy. Each time one may have become so (added, or its object switched on
// in the hierarchy), its type takes the next stamp.
void MarkFindable(const ComponentType& type);
std::uint64_t LastFindableStamp();
// The stamp type `id` last took; 0 when none of it ever became findable.
std::uint64_t FindableStampOf(std::size_t id);
std::size_t ComponentTypeCount();
std::string DemangledName(const std::type_info& info);
void RegisterComponentType(const ComponentType* type);
// A registered component type by its name ("Game", "BoxCollider"); null when unknown.
const ComponentType* FindComponentType(std::string_view name);

template <class T>
const ComponentType* TypeOf();
}  // namespace detail

class GameObject final : public Object {
  public:
    explicit GameObject(World& world, std::string name = "GameObject");
    ~GameObject() override;

    World& world() const { return *world_; }
    Transform* transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Counts changes of the layer of any object holding more than its transform, in this process: the
    // render system reads its renderers' layers again only when one changed, which a run does rarely.
    static std::uint64_t layerChanges();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Scene membership: the build index of the scene that owns the object, or -1 for objects that
    // survive scene loads.
    int scene() const { return scene_; }
    void SetScene(int sceneIndex) { scene_ = sceneIndex; }

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component), detail::TypeOf<T>());
        return raw;
    }
    Component* AddComponentByType(const detail::ComponentType& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->destroyed()) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->parentObject())
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    GameObject* parentObject() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The union of its components' marks (see MarksOf), a destroyed component's included until it is freed.
    std::uint32_t componentMarks() const { return componentMarks_; }

    // Messages go to every component of the object that has a handler.
    void SendMessage(std::string_view name, const std::any& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // This object, then each parent up to the root.
    void SendMessageUpwards(std::string_view name, const std::any& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // This object and every active descendant.
    void BroadcastMessage(std::string_view name, const std::any& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

  private:
    friend class World;
    friend class Component;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component, const detail::ComponentType* type);
    // A live component other than `except` that is one the requirement names.
    const Component* Meeting(const detail::Requirement& requirement, const Component* except) const;
    // Logs and returns true when a live component here needs `component` and nothing else meets that need.
    bool KeepsAsRequired(const Component& component) const;
    bool DeliverMessage(std::string_view name, const std::any& arg);
    bool BroadcastInternal(std::string_view name, const std::any& arg);
    void RefreshActiveInHierarchy(bool parentActive);
    void MarkComponentsFindable() const;
    // Marks the components of the listed objects now active in the hierarchy findable, in list order.
    static void MarkSwitchedOnFindable(const std::vector<GameObject*>& changed);
    void RecountMarks();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->destroyed()) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    // What walks over many objects read (the transform, the marks, the layer, the flags and the
    // components) sits first, beside the base's life block pointer: one or two blocks of a cold object.
    Transform* transform_ = nullptr;
    std::uint32_t componentMarks_ = 0;
    int layer_ = 0;
    bool freed_ = false;  // being freed: its tree's callbacks have run or are running
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool constructing_ = false;  // set while Instantiate builds a tree: no callbacks yet
    int scene_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    World* world_;
    std::size_t worldIndex_ = 0;  // slot in the world's object list
    std::string tag_ = "Untagged";
};

namespace detail {
template <class... Types>
std::vector<Requirement> RequirementsOf(Requires<Types...>) {
    static_assert((std::is_base_of_v<Component, Types> && ...), "a required type is a component");
    static_assert((std::is_default_constructible_v<Types> && ...), "a required component can be added");
    return {Requirement{&TypeOf<Types>,
                        [](const Component& c) { return dynamic_cast<const Types*>(&c) != nullptr; }}...};
}

template <class T>
const ComponentType* TypeOf() {
    static const ComponentType type = [] {
        ComponentType t;
        t.name = DemangledName(typeid(T));
        t.info = &typeid(T);
        t.order = ExecutionOrderOf<T>();
        t.callbacks = CallbackFlagsOf<T>();
        t.marks = MarksOf<T>();
        // A Start out of reach from here counts as one.
        if constexpr (requires { &T::Start; })
            t.hasStart = !std::is_same_v<decltype(&T::Start), decltype(&Component::Start)>;
        t.copiesDesignerState = CopiesDesignerStateOf<T>();
        t.id = NextComponentTypeId();
        t.throwNull = [] { throw static_cast<T*>(nullptr); };
        if constexpr (requires { typename T::RequiredComponents; })
            t.required = RequirementsOf(typename T::RequiredComponents{});
        if constexpr (std::is_default_constructible_v<T>)
            t.add = [](GameObject& go) -> Component* { return go.template AddComponent<T>(); };
        if constexpr (std::is_copy_assignable_v<T>)
            t.copy = [](Component& to, const Component& from) {
                static_cast<T&>(to) = static_cast<const T&>(from);
            };
        return t;
    }();
    static const bool registered = (RegisterComponentType(&type), true);
    (void)registered;
    return &type;
}
}  // namespace detail

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
