/*
 * Walks the arguments once, left to right, writing into the caller's struct as it goes. The first
 * one it cannot use ends the walk with false, and fields set before it stay set.
 */
#include "app/options.h"

#include <cstdlib>
#include <string_view>

bool ParseAppOptions(int argc, char** argv, AppOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            out.frames = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character it cannot use, so "12x" leaves end at the x and
            // is refused, as is -5.
            if (!end || *end || out.frames < 0) return false;
        } else if (arg == "--prepared-profile") {
            out.preparedProfile = true;
        } else if (arg == "--track-preview") {
            out.trackPreview = true;
        } else if (arg == "--ads" && i + 1 < argc) {
            std::string_view value = argv[++i];
            if (value != "on" && value != "off") return false;
            out.adsOn = value == "on";
        } else if (arg == "--screenshot" && i + 1 < argc) {
            out.screenshot = argv[++i];
        } else {
            // An option that needs a value also lands here when it is the last argument.
            return false;
        }
    }
    return true;
}
