#include "engine/runtime/headless.h"

#include "engine/core/world.h"

namespace engine {

Headless::Headless(World& world, HeadlessOptions options) : world_(world), options_(options) {}

void Headless::Step(int frames) {
    for (int i = 0; i < frames && !world_.quitRequested(); ++i) {
        world_.Step(options_.frameSeconds);
        ++frames_;
    }
}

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
