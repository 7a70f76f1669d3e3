/*
 * Keeps one runner per name in a shared table and drives callbacks along a 0 to 1 ramp. Intance
 * finds or creates the runner, and StartCol(duration, callback) runs Rise on it as a coroutine
 * until it ends or StopAllCor cuts it off.
 */
#include "game/startup/routine_ctrl.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(RoutineCtrl, name);

std::map<std::string, engine::Ref<RoutineCtrl>>& RoutineCtrl::buffers() {
    static std::map<std::string, engine::Ref<RoutineCtrl>> runners;
    static const int resetHook = engine::Singletons::Register([] { runners.clear(); });
    (void)resetHook;
    return runners;
}

RoutineCtrl* RoutineCtrl::Intance(const std::string& name) {
    // A new name gets an empty entry here; map references survive later insertions, so it can
    // still be filled below.
    engine::Ref<RoutineCtrl>& entry = buffers()[name];
    if (RoutineCtrl* existing = entry.get()) return existing;
    engine::GameObject* host = engine::World::Get().CreateGameObject("RoutineCtrl_" + name);
    RoutineCtrl* runner = host->AddComponent<RoutineCtrl>();
    runner->name = name;
    entry.Reset(runner);
    return runner;
}

void RoutineCtrl::StartCol(engine::Routine /*routine*/) {}

void RoutineCtrl::StartCol(engine::Routine /*routine*/, const std::any& /*param*/) {}

void RoutineCtrl::StartCol(float duration, std::function<void(float)> callback) {
    StartCoroutine(Rise(duration, std::move(callback)));
}

void RoutineCtrl::StopAllCor() {
    StopAllCoroutines();
}

// Duration 2 with frames of 0.5 seconds reports 0, 0.25, 0.5, 0.75 and then the closing 1. The
// callback is taken by value so that it lives in the coroutine between frames.
engine::Routine RoutineCtrl::Rise(float duration, std::function<void(float)> callback) {
    auto report = [&callback](float value) {
        if (callback) callback(value);
    };
    float factor = 0;
    while (factor < 1) {
        report(std::clamp(factor, 0.0f, 1.0f));
        // A zero (or negative) duration counts as over at once; dividing would give NaN while paused.
        factor += duration > 0 ? engine::Time::deltaTime() / duration : 1.0f;
        co_await engine::NextFrame();
    }
    report(1);
}
