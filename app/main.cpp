// zarvo-runner: the game in a window, or headless with --headless.
#include <cstdio>

#include "app/options.h"
#include "app/runs.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (!ParseAppOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: zarvo-runner [--headless] [--frames N] [--screenshot FILE] [--track-preview]"
                     " [--ads on|off] [--prepared-profile]\n");
        return 2;
    }
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}
