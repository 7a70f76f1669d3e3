/*
 * Forwards a component's calls to its game object and that object's world, and switches the
 * component on and off with its lifecycle callbacks. Except where gameObject_ is tested, a call
 * needs a component already bound to an object, so a component's constructor is too early for it.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace detail {
void ReportBadMessageArgument(std::string_view name) {
    Log::Error("Message handler called with an argument of the wrong type: " + std::string(name));
}
}  // namespace detail

Component::Component() = default;
Component::~Component() = default;

// Owner, type, creation index and lifecycle flags stay the target's own. The flag is written
// directly, so no callback runs.
Component& Component::operator=(const Component& other) {
    enabled_ = other.enabled_;
    return *this;
}

Transform* Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed();
}

// Before GameObject::Attach sets type_, the name comes from the dynamic type.
std::string Component::typeName() const {
    return type_ ? type_->name : detail::DemangledName(typeid(*this));
}

// The flag is stored before the second early return, so a switch made on an inactive object is
// kept and merely runs no callbacks now.
void Component::SetEnabledInternal(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || gameObject_->constructing_ || !gameObject_->activeInHierarchy() || destroyed())
        return;
    World& w = gameObject_->world();
    World::Pass pass(w);
    if (enabled) {
        if (!awoken_) w.Awaken(*this);
        // Waking can run the component's own code, which may switch it off, deactivate the object
        // or destroy it, so everything is tested again.
        if (enabled_ && gameObject_->activeInHierarchy() && !destroyed()) w.EnableComponent(*this);
    } else {
        w.DisableComponent(*this);
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    return world().StartRoutine(*this, std::move(routine));
}
void Component::StopCoroutine(const Coroutine& routine) {
    world().StopRoutine(routine);
}
void Component::StopAllCoroutines() {
    world().StopRoutinesOf(*this);
}

void Component::Invoke(std::string_view method, float delay) {
    world().AddInvoke(*this, method, delay, -1);
}
void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    world().AddInvoke(*this, method, delay, rate);
}
void Component::CancelInvoke() {
    world().CancelInvokes(*this, {}, true);
}
void Component::CancelInvoke(std::string_view method) {
    world().CancelInvokes(*this, method, false);
}
bool Component::IsInvoking(std::string_view method) const {
    return world().HasInvoke(*this, method);
}

void Component::SendMessage(std::string_view name, const std::any& arg, SendMessageOptions options) const {
    gameObject_->SendMessage(name, arg, options);
}

}  // namespace engine
