#pragma once
// Input as the back-ends hand it over: a stream of small events, applied when the next frame starts.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/input.h"

namespace engine {

struct InputEvent {
    enum class Kind : std::uint8_t {
        PointerDown,  // touch 0 begins at `position`
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        FocusLost,
        FocusGained,
        Minimised,
        Restored,  // from minimised or maximised to a normal window
        Maximised,
        QuitRequested,
        Text,  // typed text, UTF-8 in `text`; only taken while text input is on
    };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
    int button = 0;
    KeyCode key = KeyCode::None;
    std::string text = {};
};

}  // namespace engine
