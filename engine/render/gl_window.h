#pragma once
// An SDL window with an OpenGL 3.3 core context, portrait 9:16 (540 x 960) by default and resizable.
#include <memory>
#include <string>

#include "engine/render/window.h"

namespace engine {

struct WindowOptions {
    std::string title = "Zarvo Runner";
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool fullscreen = false;
};

// Null, with the reason logged, when there is no display or no OpenGL 3.3.
std::unique_ptr<Window> CreateGlWindow(const WindowOptions& options = {});

}  // namespace engine
