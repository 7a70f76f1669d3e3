/*
 * Keeps the registry of component types and implements game objects: attaching components,
 * switching trees on and off, and delivering named messages. Each type has an id that indexes both
 * its description and a stamp, renewed whenever one of its components is attached or switched on
 * with its object. Attaching, activation and message delivery run foreign code that may destroy
 * things, so they hold a World::Pass and test the state again after callbacks.
 */
#include "engine/core/game_object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace detail {

// The demangler's buffer comes from malloc, hence the free deleter; if demangling fails, the raw
// name is used.
std::string DemangledName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                               std::free);
    std::string name = (status == 0 && raw) ? raw.get() : info.name();
    // Data and logs name types without their namespace (template arguments keep theirs).
    auto colon = name.rfind("::", name.find('<'));
    // The backward search starts at the first '<', so "engine::Pool<engine::Clip>" is cut at
    // position 6 and gives "Pool<engine::Clip>". Without a '<' the whole name is searched.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

namespace {
// Being a local static, the map is built on first use, so types can register during static
// initialisation. The transparent comparison lets a string_view be looked up without building a
// string.
std::map<std::string, const ComponentType*, std::less<>>& TypesByName() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}
struct Findability {
    std::vector<const ComponentType*> types;  // by id
    std::vector<std::uint64_t> stamps;        // by type id
    std::uint64_t last = 0;
};
Findability& FindabilityState() {
    static Findability state;
    return state;
}
}  // namespace

// Both vectors grow together, so the new id is valid in each. The type slot stays null until
// RegisterComponentType fills it, and ComponentTypeById must not be called for that id before
// then.
std::size_t NextComponentTypeId() {
    Findability& state = FindabilityState();
    state.stamps.push_back(0);
    state.types.push_back(nullptr);
    return state.stamps.size() - 1;
}

const ComponentType& ComponentTypeById(std::size_t id) {
    return *FindabilityState().types[id];
}

// All types draw stamps from one counter. If the last stamp was 7, this type gets 8, and a caller
// that remembered 7 can tell that the type has gained findable components since.
void MarkFindable(const ComponentType& type) {
    Findability& state = FindabilityState();
    state.stamps[type.id] = ++state.last;
}

std::uint64_t LastFindableStamp() {
    return FindabilityState().last;
}

std::uint64_t FindableStampOf(std::size_t id) {
    return FindabilityState().stamps[id];
}

std::size_t ComponentTypeCount() {
    return FindabilityState().stamps.size();
}

void RegisterComponentType(const ComponentType* type) {
    FindabilityState().types[type->id] = type;
    // emplace keeps the first type registered under a name; a later one with the same name is
    // reached by id only.
    TypesByName().emplace(type->name, type);
}

const ComponentType* FindComponentType(std::string_view name) {
    auto& types = TypesByName();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

}  // namespace detail

namespace {
std::uint64_t gLayerChanges = 0;
}  // namespace

// Setting the layer an object already has does not count as a change.
void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    // An object being built holds only its transform, so no renderer can be drawing it yet.
    if (components_.size() > 1) ++gLayerChanges;
}

std::uint64_t GameObject::layerChanges() {
    return gLayerChanges;
}

// The transform is put in directly, not through Attach, and is marked awoken at once. It is
// therefore the first component in the list.
GameObject::GameObject(World& world, std::string name) : world_(&world) {
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->gameObject_ = this;
    transform_->type_ = detail::TypeOf<Transform>();
    transform_->awoken_ = true;
    components_.push_back(std::move(transform));
    detail::MarkFindable(*transform_->type_);
}

GameObject::~GameObject() = default;

GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

// Adding a requirement goes through its type's own add function before this component joins the
// list. With A requiring B on a bare object, the list becomes transform, B, A. While the object is
// being constructed, the component is only registered, and waking is left for later.
void GameObject::Attach(std::unique_ptr<Component> component, const detail::ComponentType* type) {
    // What it needs comes first in the list, so it also wakes first when the object wakes later.
    for (const detail::Requirement& requirement : type->required)
        if (!Meeting(requirement, nullptr)) requirement.type()->add(*this);
    Component* c = component.get();
    c->gameObject_ = this;
    c->type_ = type;
    c->order_ = type->order;
    c->callbacks_ = type->callbacks;
    components_.push_back(std::move(component));
    componentMarks_ |= type->marks;
    detail::MarkFindable(*type);
    world_->RegisterComponent(*c);
    if (!constructing_ && activeInHierarchy_ && !destroyed()) {
        World::Pass pass(*world_);
        world_->Awaken(*c);
        // Awaken may have disabled or destroyed the component, or switched its object off, so
        // enabling depends on the state found now.
        if (c->enabled_ && activeInHierarchy_ && !destroyed() && !c->destroyed()) world_->EnableComponent(*c);
    }
}

// `except` lets KeepsAsRequired ask whether a requirement would still be met with one component
// gone; null leaves none out.
const Component* GameObject::Meeting(const detail::Requirement& requirement, const Component* except) const {
    for (const auto& c : components_)
        if (c.get() != except && !c->destroyed() && requirement.metBy(*c)) return c.get();
    return nullptr;
}

// If a component needs a B and the object holds two, either may go; with one left, its removal is
// refused. The first dependent found is logged and ends the search.
bool GameObject::KeepsAsRequired(const Component& component) const {
    for (const auto& c : components_) {
        if (c.get() == &component || c->destroyed()) continue;
        for (const detail::Requirement& requirement : c->type_->required)
            if (requirement.metBy(component) && !Meeting(requirement, &component)) {
                Log::Error(
                    "Can't remove " + component.typeName() + " because " + c->typeName() + " depends on it",
                    this);
                return true;
            }
    }
    return false;
}

Component* GameObject::AddComponentByType(const detail::ComponentType& type) {
    if (!type.add) {
        Log::Error("Cannot add component " + type.name + ": it has no default constructor", this);
        return nullptr;
    }
    return type.add(*this);
}

// The object's own flag is kept even under an inactive parent; the walk then finds no change and
// no callbacks run. A root counts as having an active parent.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GameObject* parent = parentObject();
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    // Collect the objects whose state changes, set their flags, then run callbacks in tree order. The list
    // is one the world keeps: switching pieces on and off each frame allocates nothing.
    struct Lease {
        World& world;
        std::vector<GameObject*> list;
        explicit Lease(World& w) : world(w), list(w.BorrowObjectList()) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        // The list goes back on every exit, including the early return. The lease is declared
        // before the pass, so the pass ends first.
        ~Lease() { world.ReturnObjectList(std::move(list)); }
    } lease(*world_);
    std::vector<GameObject*>& changed = lease.list;
    // An object that is off itself stays inactive when its parent is switched on: `now` equals its
    // old state, so it is not listed, and its children are visited with false.
    auto visit = [&changed](auto& self, GameObject* go, bool parentOn) -> void {
        bool now = go->activeSelf_ && parentOn;
        if (now != go->activeInHierarchy_) {
            go->activeInHierarchy_ = now;
            changed.push_back(go);
        }
        for (Transform* child : go->transform_->children()) self(self, child->gameObject(), now);
    };
    visit(visit, this, parentActive);
    if (changed.empty()) return;
    // All flags and stamps are set before the first callback, so a callback already sees the whole
    // tree in its new state.
    MarkSwitchedOnFindable(changed);
    // Callbacks may destroy objects of the list; the pass keeps them readable until it ends. Each object
    // gets the callbacks of its state at the time it is reached.
    World::Pass pass(*world_);
    for (GameObject* go : changed) {
        if (go->constructing_ || go->destroyed()) continue;
        if (go->activeInHierarchy_)
            world_->ActivateTree(*go);
        else
            world_->DeactivateTree(*go);
    }
}

// Marks are a union, so a removed component's bits cannot simply be cleared: another component may
// share them.
void GameObject::RecountMarks() {
    componentMarks_ = 0;
    for (const auto& c : components_) componentMarks_ |= c->type_->marks;
}

void GameObject::MarkSwitchedOnFindable(const std::vector<GameObject*>& changed) {
    // A tree switched on is mostly cold: the component lists and components are asked for some objects
    // ahead, so their fetches overlap; the callbacks that follow find them at hand.
    constexpr std::size_t kAhead = 4;
    auto fetchList = [](const GameObject* go) { __builtin_prefetch(go->components_.data()); };
    auto fetchComponents = [](const GameObject* go) {
        for (const auto& c : go->components_) __builtin_prefetch(reinterpret_cast<const char*>(c.get()) + 64);
    };
    const std::size_t count = changed.size();
    // These two loops cover the objects the main loop's look-ahead misses: lists 0 to 7 and
    // components 0 to 3. At i = 0 the main loop then asks for list 8 and components 4. Lists run
    // further ahead because fetching the components reads the list.
    for (std::size_t i = 0; i < std::min(count, 2 * kAhead); ++i) fetchList(changed[i]);
    for (std::size_t i = 0; i < std::min(count, kAhead); ++i) fetchComponents(changed[i]);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) fetchList(changed[i + 2 * kAhead]);
        if (i + kAhead < count) fetchComponents(changed[i + kAhead]);
        if (changed[i]->activeInHierarchy_) changed[i]->MarkComponentsFindable();
    }
}

void GameObject::MarkComponentsFindable() const {
    for (const auto& c : components_) detail::MarkFindable(*c->type_);
}

bool GameObject::DeliverMessage(std::string_view name, const std::any& arg) {
    bool handled = false;
    // Handlers may add or destroy components; index, and the pass keeps destroyed ones in place.
    World::Pass pass(*world_);
    // The size is read on each turn, so a component added by a handler gets the message too.
    // Disabled components are not skipped.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed()) continue;
        if (c->ReceiveMessage(name, arg)) handled = true;
    }
    return handled;
}

void GameObject::SendMessage(std::string_view name, const std::any& arg, SendMessageOptions options) {
    if (!DeliverMessage(name, arg) && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + std::string(name) + " has no receiver!", this);
}

void GameObject::SendMessageUpwards(std::string_view name, const std::any& arg, SendMessageOptions options) {
    bool handled = false;
    // The |= always makes the call, so a handler lower down does not stop the message. The parent
    // is read after delivery, so a handler that reparents the object changes the route.
    for (GameObject* go = this; go; go = go->parentObject()) handled |= go->DeliverMessage(name, arg);
    if (!handled && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessageUpwards " + std::string(name) + " has no receiver!", this);
}

bool GameObject::BroadcastInternal(std::string_view name, const std::any& arg) {
    // An inactive object ends the broadcast for its whole subtree.
    if (!activeInHierarchy_ || destroyed()) return false;
    World::Pass pass(*world_);
    bool handled = DeliverMessage(name, arg);
    auto children = transform_->children();  // a handler may reparent
    // A child moved away by a handler still gets the message, since the copied list holds it. One
    // destroyed meanwhile stays readable through the pass and returns false at the first test.
    for (Transform* child : children) handled |= child->gameObject()->BroadcastInternal(name, arg);
    return handled;
}

// Broadcasting from an inactive object reaches nobody, so with RequireReceiver it logs the error.
void GameObject::BroadcastMessage(std::string_view name, const std::any& arg, SendMessageOptions options) {
    if (!BroadcastInternal(name, arg) && options == SendMessageOptions::RequireReceiver)
        Log::Error("BroadcastMessage " + std::string(name) + " has no receiver!", this);
}

}  // namespace engine
