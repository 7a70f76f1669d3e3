/*
 * Drives a world with a fixed frame time and feeds it scripted input, kept in a map from frame
 * number to events. Step hands over the events due for a frame just before running it, and the
 * other methods build on that.
 */
#include "engine/runtime/headless.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/util/random.h"

namespace engine {

Headless::Headless(World& world, HeadlessOptions options) : world_(world), options_(options) {
    Random::InitState(options_.seed);
}

// Events of one frame keep the order they were added in. Step looks up only the next frame, so
// `frame` must be greater than framesRun().
void Headless::ScheduleInput(std::int64_t frame, const InputEvent& event) {
    script_[frame].push_back(event);
}

void Headless::PressKey(KeyCode key) {
    InputEvent down;
    down.kind = InputEvent::Kind::KeyDown;
    down.key = key;
    InputEvent up = down;
    up.kind = InputEvent::Kind::KeyUp;
    // Both events fall in the same frame, down first: after 10 frames run, they arrive as frame 11
    // begins.
    ScheduleInput(frames_ + 1, down);
    ScheduleInput(frames_ + 1, up);
}

void Headless::Step(int frames) {
    for (int i = 0; i < frames && !world_.quitRequested(); ++i) {
        if (auto it = script_.find(frames_ + 1); it != script_.end()) {
            auto& input = world_.GetSystem<InputSystem>();
            for (const auto& e : it->second) input.Push(e);
            script_.erase(it);
        }
        world_.Step(options_.frameSeconds);
        ++frames_;
    }
}

// `done` is not asked before the first frame, so one frame runs even if it already holds.
int Headless::RunUntil(const std::function<bool()>& done, int maxFrames) {
    int ran = 0;
    while (ran < maxFrames && !world_.quitRequested()) {
        Step(1);
        ++ran;
        if (done()) break;
    }
    return ran;
}

}  // namespace engine
