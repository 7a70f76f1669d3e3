#pragma once
// Command line of zarvo-runner.
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;
    long frames = -1;  // -1: until the window closes (headless: 600)
    std::string screenshot;
    bool trackPreview = false;     // fly the camera down the laid track instead of playing
    std::optional<bool> adsOn;     // --ads on|off; none: the stored preference stands
    bool preparedProfile = false;  // tutorial done, keys and head starts in stock before the game starts
};

// False on anything it does not understand.
bool ParseAppOptions(int argc, char** argv, AppOptions& out);
