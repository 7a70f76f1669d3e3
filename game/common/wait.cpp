/*
 * Runs a configurable wait as a coroutine that ends when its condition turns false or its time is
 * used up. The builder calls fill one State, which Run shares and rereads as it steps, so later
 * changes to the conditions or the time limit reach a running wait. The outcome goes back through
 * the same State, where isDone() and didTimeout() read it.
 */
#include "game/common/wait.h"

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "game/common/routine_util.h"

namespace Zarvo::Common::Wait {

struct Config::State {
    float time = 0;
    TimeOption timeOption = TimeOption::ScaledTime;
    std::function<bool()> whileCondition;
    std::function<bool()> pauseWhileCondition;
    std::function<void()> thenInvoke;
    bool isDone = false;
    bool didTimeout = false;
};

namespace {

double Now(TimeOption option) {
    const engine::TimeState& clock = engine::Time::state();
    return option == TimeOption::UnscaledTime ? clock.realtimeSinceStartup : clock.time;
}

}  // namespace

Config::Config() : state_(std::make_shared<State>()) {}

Config::TimeConfig Config::For(float time) {
    state_->time = time;
    return TimeConfig(*this);
}

Config& Config::While(std::function<bool()> condition) {
    state_->whileCondition = std::move(condition);
    return *this;
}

Config& Config::PauseWhile(std::function<bool()> condition) {
    state_->pauseWhileCondition = std::move(condition);
    return *this;
}

Config& Config::ThenInvoke(std::function<void()> action) {
    state_->thenInvoke = std::move(action);
    return *this;
}

engine::Coroutine Config::StartRoutine() const {
    return RoutineUtil::StartRoutine(WaitRoutine());
}

engine::Coroutine Config::StartRoutineOn(engine::Component& host) const {
    return host.StartCoroutine(WaitRoutine());
}

engine::Routine Config::WaitRoutine() const {
    return Run(state_);
}

bool Config::isDone() const {
    return state_->isDone;
}

bool Config::didTimeout() const {
    return state_->didTimeout;
}

float Config::time() const {
    return state_->time;
}

TimeOption Config::timeOption() const {
    return state_->timeOption;
}

// Taking the pointer by value keeps the State alive in the coroutine frame even after the Config
// is gone.
engine::Routine Config::Run(std::shared_ptr<State> s) {
    auto finish = [&s] {
        // Set before the action runs, so the action finds the wait already done.
        s->isDone = true;
        // A copy, so an action that reconfigures the wait does not destroy itself while it runs.
        if (auto action = s->thenInvoke) action();
    };

    const double start = Now(s->timeOption);
    double current = start;
    double pausedTotal = 0;
    double currentPaused = 0;
    // A flag rather than a pause start of 0, which is also a valid clock reading (the first frame).
    bool paused = false;
    double pauseStart = 0;
    // A wait that begins paused counts the pause from `start`, so none of it is charged as waited
    // time.
    if (s->pauseWhileCondition && s->pauseWhileCondition()) {
        paused = true;
        pauseStart = start;
    }

    for (;;) {
        // Tested before the first frame wait too, so a condition that is already false finishes
        // without passing a frame.
        if (s->whileCondition && !s->whileCondition()) {
            finish();
            co_return;
        }
        co_await engine::NextFrame();
        // A time of 0 or less sets no limit; only the while condition can then finish the wait.
        if (s->time <= 0) continue;
        if (s->pauseWhileCondition) {
            // A pause counts from the previous step, so the frame it began in is not waited time.
            const double previous = current;
            current = Now(s->timeOption);
            if (s->pauseWhileCondition()) {
                if (!paused) {
                    paused = true;
                    pauseStart = previous;
                }
                currentPaused = current - pauseStart;
            } else if (paused) {
                // Adds the pause as measured at the last paused step, so the step that ends it
                // counts as waited time.
                pausedTotal += currentPaused;
                currentPaused = 0;
                paused = false;
            }
        } else {
            current = Now(s->timeOption);
        }
        // Example for 2 s with steps at 0, 1, 2 and 3 s and a pause seen only at 2: it spans 1 to
        // 2, so 1 s is waited at step 2 and 2 s at step 3. The limit must be exceeded, so the wait
        // goes on for another frame.
        if ((current - start) - (pausedTotal + currentPaused) > s->time) {
            s->didTimeout = true;
            finish();
            co_return;
        }
    }
}

Config::TimeConfig For(float time) {
    return Config().For(time);
}

Config Config::TimeConfig::ScaledSeconds() {
    config_.state_->timeOption = TimeOption::ScaledTime;
    return config_;
}

Config Config::TimeConfig::UnscaledSeconds() {
    config_.state_->timeOption = TimeOption::UnscaledTime;
    return config_;
}

}  // namespace Zarvo::Common::Wait
