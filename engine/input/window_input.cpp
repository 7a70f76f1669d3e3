#include "engine/input/window_input.h"

#include <SDL.h>

#include <vector>

#include "engine/input/sdl_input.h"

namespace engine {

int ConnectWindowInput(Window& window, InputSystem& input) {
    // SDL's text events (and an on-screen keyboard where there is one) only while a field is typed into.
    input.SetTextInputHandler([](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    return window.AddEventListener([&window, &input](const SDL_Event& event) {
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window.handle(), &windowWidth, &windowHeight);
        float scale = windowWidth > 0
                          ? static_cast<float>(window.drawableWidth()) / static_cast<float>(windowWidth)
                          : 1;
        input.SetScreenSize(window.drawableWidth(), window.drawableHeight());
        std::vector<InputEvent> events;
        TranslateSdlEvent(event, window.drawableHeight(), scale, events);
        for (const auto& e : events) input.Push(e);
    });
}

}  // namespace engine
