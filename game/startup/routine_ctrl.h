#pragma once
// Named routine runners for development: each name gets its own scene object to run routines on.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class RoutineCtrl : public engine::Behaviour {
  public:
    // The runner registered under `name`; a new object "RoutineCtrl_<name>" with a runner when there is
    // none (or its object has been destroyed).
    static RoutineCtrl* Intance(const std::string& name);
    // Registered runners by name; never pruned.
    static std::map<std::string, engine::Ref<RoutineCtrl>>& buffers();

    // Kept for callers that hand in a routine of their own; these run nothing.
    void StartCol(engine::Routine routine);
    void StartCol(engine::Routine routine, const std::any& param);
    // Calls `callback` every frame with a value rising from 0 to 1 over `duration` seconds of game time,
    // ending with exactly 1.
    void StartCol(float duration, std::function<void(float)> callback);
    void StopAllCor();

    // Hides Object::name(): this is the runner's registered name, not its object's.
    std::string name;

  private:
    static engine::Routine Rise(float duration, std::function<void(float)> callback);
};
