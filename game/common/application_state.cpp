/*
 * Answers static questions about focus, pause and quitting through one tracker component that is
 * made on demand. The engine's callbacks on the tracker store the new state first and then raise
 * the matching event, so handlers read the current value. The tracker reference, the quitting flag
 * and the events share one static record, so subscribing needs no tracker, but the events are
 * raised only from a tracker's callbacks.
 */
#include "game/common/application_state.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"

namespace Zarvo::Common {
namespace {

struct Statics {
    engine::Ref<ApplicationState> instance;
    bool quitting = false;
    engine::Event<> focused;
    engine::Event<> unfocused;
    engine::Event<> paused;
    engine::Event<> resumed;
    engine::Event<> quit;
};

Statics& State() {
    static Statics statics;
    // Registered once, on first use. A reset replaces the whole record, so subscribers and the
    // quitting flag go together with the tracker reference.
    static const int resetHook = engine::Singletons::Register([] { statics = Statics{}; });
    (void)resetHook;
    return statics;
}

}  // namespace

ApplicationState* ApplicationState::instance() {
    engine::World* world = engine::World::Current();
    if (!world) throw std::logic_error("Can only be used in play mode");
    Statics& s = State();
    // A tracker that belongs to another world is not reused; a new one is made in the current
    // world.
    if (ApplicationState* existing = s.instance.get(); existing && &existing->world() == world)
        return existing;
    // Tested after the lookup, so a tracker that still exists is returned even during the quit.
    if (s.quitting) {
        LogWarning("Cannot create instance while quitting");
        return nullptr;
    }
    engine::GameObject* host = world->CreateGameObject("ApplicationState");
    world->DontDestroyOnLoad(host);
    s.instance.Reset(host->AddComponent<ApplicationState>());
    return s.instance.get();
}

bool ApplicationState::hasFocus() {
    const ApplicationState* tracker = instance();
    return tracker && tracker->focus_;
}

bool ApplicationState::isPaused() {
    const ApplicationState* tracker = instance();
    return tracker && tracker->pause_;
}

bool ApplicationState::isQuitting() {
    // The flag answers even while the tracker still exists during the quit.
    if (State().quitting) return true;
    // With the flag clear, this creates the tracker if needed and throws when no world runs.
    return instance() == nullptr;
}

engine::Event<>& ApplicationState::focused() {
    return State().focused;
}
engine::Event<>& ApplicationState::unfocused() {
    return State().unfocused;
}
engine::Event<>& ApplicationState::paused() {
    return State().paused;
}
engine::Event<>& ApplicationState::resumed() {
    return State().resumed;
}
engine::Event<>& ApplicationState::quit() {
    return State().quit;
}

void ApplicationState::LogWarning(std::string_view msg) {
    engine::Log::Warning("[ApplicationState] " + std::string(msg));
}

void ApplicationState::OnApplicationFocus(bool focus) {
    focus_ = focus;
    (focus ? focused() : unfocused()).Invoke();
}

void ApplicationState::OnApplicationPause(bool pause) {
    pause_ = pause;
    (pause ? paused() : resumed()).Invoke();
}

void ApplicationState::OnApplicationQuit() {
    // Set before the event, so handlers that ask isQuitting() already get true.
    State().quitting = true;
    quit().Invoke();
}

}  // namespace Zarvo::Common
