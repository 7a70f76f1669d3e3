/*
 * Converts one SDL event into at most one InputEvent appended to the caller's list.
 * TranslateSdlEvent fills a local event according to the SDL type, taking key and button numbers
 * from the two lookup helpers and turning mouse coordinates into drawable pixels with y pointing
 * up. The append comes last, so each early return leaves the list as it was.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <cstring>

namespace engine {
namespace {

// The three range cases add an offset to a base enumerator, so KeyCode must keep its letters,
// digits and F-keys consecutive in SDL's order: SDLK_c is 2 past SDLK_a and becomes A + 2.
KeyCode KeyOf(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + static_cast<int>(sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + static_cast<int>(sym - SDLK_F1));
    switch (sym) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// A lookup rather than a subtraction, because the orders differ: SDL counts middle as 2 and right
// as 3, while here right is 1 and middle 2. Other buttons give -1, which the caller rejects.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

bool TranslateSdlEvent(const SDL_Event& event, int drawableHeight, float scale,
                       std::vector<InputEvent>& out) {
    // With scale 2 and a drawable 1200 high, window point (50, 100) becomes (100, 1000): y is
    // scaled before the subtraction because the height is already in drawable pixels.
    auto at = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * scale,
                         static_cast<float>(drawableHeight) - static_cast<float>(y) * scale);
    };
    InputEvent e;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                       : InputEvent::Kind::PointerUp;
            e.button = ButtonOf(event.button.button);
            if (e.button < 0) return false;
            e.position = at(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            e.kind = InputEvent::Kind::PointerMove;
            e.position = at(event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key's repeats count as handled yet add nothing, so a true result does not
            // promise a new event.
            if (event.key.repeat) return true;
            e.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            e.key = KeyOf(event.key.keysym.sym);
            if (e.key == KeyCode::None) return false;
            break;
        case SDL_TEXTINPUT:
            e.kind = InputEvent::Kind::Text;
            // The bound ends the read at the edge of SDL's fixed array even if no terminator is
            // found.
            e.text.assign(event.text.text, strnlen(event.text.text, sizeof(event.text.text)));
            break;
        case SDL_QUIT:
            e.kind = InputEvent::Kind::QuitRequested;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    e.kind = InputEvent::Kind::FocusLost;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    e.kind = InputEvent::Kind::FocusGained;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    e.kind = InputEvent::Kind::Minimised;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    e.kind = InputEvent::Kind::Restored;
                    break;
                case SDL_WINDOWEVENT_MAXIMIZED:
                    e.kind = InputEvent::Kind::Maximised;
                    break;
                default:
                    return false;
            }
            break;
        default:
            return false;
    }
    out.push_back(e);
    return true;
}

}  // namespace engine
