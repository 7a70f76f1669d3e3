#pragma once
// Turns SDL events into the engine's input events.
#include <vector>

#include "engine/input/input_event.h"

union SDL_Event;

namespace engine {

// `drawableHeight` flips SDL's top-down y; `scale` maps window coordinates to drawable pixels.
// Returns false when the event is not input (the caller may handle it elsewhere).
bool TranslateSdlEvent(const SDL_Event& event, int drawableHeight, float scale, std::vector<InputEvent>& out);

}  // namespace engine
