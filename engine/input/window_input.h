#pragma once
// Feeds a window's SDL events to an input system, as they are drained by Window::PumpEvents, and turns
// SDL's text input on and off with the input system's.
#include "engine/input/input_system.h"
#include "engine/render/window.h"

namespace engine {

// Both must outlive the listener; returns its id for Window::RemoveEventListener.
int ConnectWindowInput(Window& window, InputSystem& input);

}  // namespace engine
