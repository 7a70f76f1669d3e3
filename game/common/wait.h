#pragma once
// A fluent timed wait that runs as a routine:
//   Wait::For(2).UnscaledSeconds().While(stillLoading).ThenInvoke(showHint).StartRoutine();
// A Config is a handle: copies refer to the same wait, so the caller can keep one and read isDone later.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/routine.h"
#include "game/common/time_utility.h"

namespace engine {
class Component;
}

namespace Zarvo::Common {

namespace Wait {

class Config {
  public:
    class TimeConfig;

    Config();

    // Sets the time-out (0 or less: none); choose the clock next.
    TimeConfig For(float time);
    // Keep waiting while it returns true.
    Config& While(std::function<bool()> condition);
    // The time-out clock stands still while it returns true.
    Config& PauseWhile(std::function<bool()> condition);
    // Runs once when the wait ends by itself (not when its host stops it).
    Config& ThenInvoke(std::function<void()> action);

    // On the shared runner of RoutineUtil.
    engine::Coroutine StartRoutine() const;
    engine::Coroutine StartRoutineOn(engine::Component& host) const;
    // The routine, not started.
    engine::Routine WaitRoutine() const;

    bool isDone() const;
    bool didTimeout() const;
    float time() const;
    TimeOption timeOption() const;

  private:
    struct State;
    static engine::Routine Run(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

// Offers only the choice of clock for the wait it wraps.
class Config::TimeConfig {
  public:
    explicit TimeConfig(Config config) : config_(std::move(config)) {}
    Config ScaledSeconds();
    Config UnscaledSeconds();

  private:
    Config config_;
};

// A new wait with that time-out; choose its clock next.
Config::TimeConfig For(float time);

}  // namespace Wait
}  // namespace Zarvo::Common
