// zarvo-runner: the game in a window, or headless with --headless.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/runtime/headless.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1;  // -1: until the window closes (headless: 600)
    std::string screenshot;
};

bool ParseArgs(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            out.frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end || out.frames < 0) return false;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            out.screenshot = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

int RunHeadless(const Options& options) {
    engine::World world;
    engine::Headless headless(world);
    long frames = options.frames < 0 ? 600 : options.frames;
    headless.Step(static_cast<int>(frames));
    std::printf("headless: %lld frames, %.2f s of game time, %zu objects\n",
                static_cast<long long>(headless.framesRun()), world.time().time, world.objects().size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        std::fprintf(stderr, "usage: zarvo-runner [--headless] [--frames N] [--screenshot FILE]\n");
        return 2;
    }
    // The window back-end arrives with the drawing module; until then every run is headless.
    return RunHeadless(options);
}
