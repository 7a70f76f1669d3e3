#pragma once
// A shared routine runner that survives scene loads, and a join over routines that run elsewhere.
#include <vector>

#include "engine/core/routine.h"

namespace engine {
class Component;
}

namespace Zarvo::Common::RoutineUtil {

// Runs the routine on the shared runner, created on first use (again if it was destroyed). Throws
// std::logic_error while no world runs: the runner object would outlive everything that could stop it.
engine::Coroutine StartRoutine(engine::Routine routine);

// Starts WaitForAllRoutine on `proxy`, or on the shared runner when there is none.
engine::Coroutine WaitForAll(std::vector<engine::Coroutine> list, engine::Component* proxy = nullptr);

// Waits for each routine of the list in list order and ends after the last one, so it ends once all of
// them have ended.
engine::Routine WaitForAllRoutine(std::vector<engine::Coroutine> list);

}  // namespace Zarvo::Common::RoutineUtil
