/*
 * Starts coroutines on a shared component, and joins a list of running ones by awaiting them in
 * turn. The runner sits in a static reference and is made anew when it is gone or belongs to
 * another world. A join runs on the caller's proxy if given, else through StartRoutine, which
 * needs a current world.
 */
#include "game/common/routine_util.h"

#include <stdexcept>
#include <utility>

#include "engine/core/singletons.h"
#include "engine/core/world.h"

namespace Zarvo::Common::RoutineUtil {
namespace {

// The bare component the shared routines run on.
class RoutineRunner final : public engine::Behaviour {};

engine::Ref<RoutineRunner>& Runner() {
    static engine::Ref<RoutineRunner> runner;
    static const int resetHook = engine::Singletons::Register([] { runner.Reset(); });
    (void)resetHook;
    return runner;
}

RoutineRunner& RunnerIn(engine::World& world) {
    engine::Ref<RoutineRunner>& runner = Runner();
    if (!runner || &runner->world() != &world) {
        engine::GameObject* host = world.CreateGameObject("RoutineUtil");
        world.DontDestroyOnLoad(host);
        runner.Reset(host->AddComponent<RoutineRunner>());
    }
    return *runner.get();
}

}  // namespace

engine::Coroutine StartRoutine(engine::Routine routine) {
    engine::World* world = engine::World::Current();
    if (!world)
        throw std::logic_error(
            "RoutineUtil.StartRoutine can only be called while the game is running, or its runner object "
            "would leak");
    return RunnerIn(*world).StartCoroutine(std::move(routine));
}

engine::Coroutine WaitForAll(std::vector<engine::Coroutine> list, engine::Component* proxy) {
    engine::Routine join = WaitForAllRoutine(std::move(list));
    return proxy ? proxy->StartCoroutine(std::move(join)) : StartRoutine(std::move(join));
}

engine::Routine WaitForAllRoutine(std::vector<engine::Coroutine> list) {
    // The routines run on while this waits: with 3 s and 1 s left, the second is over by the time
    // the first ends. The list is a by-value parameter, so the coroutine frame keeps it across
    // suspensions.
    for (engine::Coroutine routine : list) co_await routine;
}

}  // namespace Zarvo::Common::RoutineUtil
